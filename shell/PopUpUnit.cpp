#include "shell/PopUpUnit.h"

namespace kelto {

TPopUpForm::TPopUpForm(QWidget* parent) : QWidget(parent) {}

} // namespace kelto
