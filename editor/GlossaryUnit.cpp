#include "editor/GlossaryUnit.h"

#include "editor/WordListUnit.h"
#include "shell/TrainerState.h"

namespace kelto {

TGlossaryForm::TGlossaryForm(TrainerState& state, Prompts& prompts, TWordListForm& wordListText,
                             QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts), wordListText_(wordListText) {}

} // namespace kelto
