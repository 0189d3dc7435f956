#pragma once

#include <QDialog>

namespace kelto {

struct TrainerState;
class Prompts;
class TWordListForm;

// The word-list editor: the user types, corrects, deletes and browses the words of the open
// list, types transcriptions on the phonetic keyboard, hears words read aloud and exports or
// imports the list as text. The main window runs it modally in its own place.
class TGlossaryForm : public QDialog {
    Q_OBJECT
public:
    TGlossaryForm(TrainerState& state, Prompts& prompts, TWordListForm& wordListText,
                  QWidget* parent = nullptr);

private:
    TrainerState& state_;
    Prompts& prompts_;
    TWordListForm& wordListText_;
};

} // namespace kelto
