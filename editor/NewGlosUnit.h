#pragma once

#include "store/Catalogue.h"

#include <QDialog>

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kelto {

struct TrainerState;
class Prompts;

// The new-word-list dialog: asks for the name and the languages of a list the main window then
// creates, and offers the detached lists of the data folder for adding back. On "Create / Add"
// it sets the state's ListName, ListLanguage1, ListLanguage2, ListCommentLanguage,
// ThirdColumnFont and NewListCreated = 1 and leaves the new list's words in the open list; on
// "Cancel" (or closing the window) NewListCreated = 0. A name that would overwrite another list
// or cannot name a file is refused with a message and the dialog stays open.
//
// Controls carry object names for tests: nameField, language1Box, thirdColumnBox,
// language2Box, availableList, createButton, cancelButton and the caption labels.
class TNewGlosForm : public QDialog {
    Q_OBJECT
public:
    TNewGlosForm(TrainerState& state, Prompts& prompts, QWidget* parent = nullptr);

    // "Cancel": no list is created.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaptions();
    void OfferDetachedLists();
    void CentreOnDesktop();
    // Loads the list a row names into the open list; false when that list is already the one
    // picked and named in the name field.
    bool PickAvailableList(const QListWidgetItem* item);
    void CreateOrAdd();

    TrainerState& state_;
    Prompts& prompts_;
    // The catalogue's names as read when the dialog was shown.
    Catalogue catalogue_;
    // The detached list last loaded into the open list, and that list's name when its whole file
    // was loaded (it may then be added back under that name).
    std::string loadedName_;
    std::string reclaimedName_;

    QGroupBox* createGroup_;
    QLabel* availableTitle_;
    QListWidget* availableList_;
    QLabel* nameLabel_;
    QLineEdit* nameField_;
    QLabel* languagesLabel_;
    QLabel* language1Label_;
    QComboBox* language1Box_;
    QLabel* thirdColumnLabel_;
    QComboBox* thirdColumnBox_;
    QLabel* language2Label_;
    QComboBox* language2Box_;
    QPushButton* createButton_;
    QPushButton* cancelButton_;
};

} // namespace kelto
