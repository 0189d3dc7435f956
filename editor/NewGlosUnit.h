#pragma once

#include <QDialog>

namespace kelto {

struct TrainerState;
class Prompts;

// The new-word-list dialog: asks for the name and the languages of a list the main window then
// creates, and offers the detached lists of the data folder for adding back. On "Create / Add"
// it sets the state's ListName, ListLanguage1, ListLanguage2, ListCommentLanguage,
// ThirdColumnFont and NewListCreated = 1 and leaves the new list's words in the open list; on
// "Cancel" NewListCreated = 0.
class TNewGlosForm : public QDialog {
    Q_OBJECT
public:
    TNewGlosForm(TrainerState& state, Prompts& prompts, QWidget* parent = nullptr);

private:
    TrainerState& state_;
    Prompts& prompts_;
};

} // namespace kelto
