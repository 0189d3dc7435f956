#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;

namespace kelto {

// The new-dictionary dialog: a name and whether the present entries go into the new dictionary.
// Widgets carry object names for tests: nameField, addCheck, createButton, cancelButton.
class TNewVocForm final : public QDialog {
    Q_OBJECT
public:
    explicit TNewVocForm(QWidget* parent = nullptr);

    // Set by "Create" when a name was entered; the dictionary window clears it before each run.
    bool NewDictionaryConfirmed = false;
    // Judges the entered name when "Create" is pressed; a name it refuses (after telling the user
    // why) keeps the dialog open.
    std::function<bool(const std::string& name)> NameAccepted;

    // The entered name, trimmed, as UTF-8 (it names a file).
    std::string Name() const;
    // "Add / Create new" ticked: the present entries stay under the new name.
    bool KeepsEntries() const;

private:
    void Create();

    QLineEdit* name_;
    QCheckBox* keepEntries_;
};

} // namespace kelto
