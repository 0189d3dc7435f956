#include "editor/NewGlosUnit.h"

#include "shell/TrainerState.h"

namespace kelto {

TNewGlosForm::TNewGlosForm(TrainerState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts) {}

} // namespace kelto
