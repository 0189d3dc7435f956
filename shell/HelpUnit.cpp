#include "shell/HelpUnit.h"

#include "shell/TrainerState.h"

namespace kelto {

THelpForm::THelpForm(TrainerState& state, QWidget* parent) : QWidget(parent), state_(state) {}

} // namespace kelto
