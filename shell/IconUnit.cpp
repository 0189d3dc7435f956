#include "shell/IconUnit.h"

namespace kelto {

TIconForm::TIconForm(QWidget* parent) : QDialog(parent) {}

void TIconForm::SetRestoreAction(int target, std::function<void()> restore) {
    restoreActions_[target] = std::move(restore);
}

} // namespace kelto
