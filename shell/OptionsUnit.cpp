#include "shell/OptionsUnit.h"

#include "shell/TrainerState.h"

namespace kelto {

TOptionsForm::TOptionsForm(TrainerState& state, QWidget* parent) : QDialog(parent), state_(state) {}

} // namespace kelto
