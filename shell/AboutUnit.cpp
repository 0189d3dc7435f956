#include "shell/AboutUnit.h"

#include "shell/TrainerState.h"

namespace kelto {

TAboutForm::TAboutForm(TrainerState& state, QWidget* parent) : QDialog(parent), state_(state) {}

} // namespace kelto
