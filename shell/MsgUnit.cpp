#include "shell/MsgUnit.h"

namespace kelto {

TMsgForm::TMsgForm(QWidget* parent) : QDialog(parent) {}

void TMsgForm::SetLines(const QStringList&) {}

} // namespace kelto
