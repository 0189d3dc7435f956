#include "platform/ui/QtModalRunner.h"

#include <QDialog>

namespace kelto {

int QtModalRunner::Run(QDialog& window) {
    return window.exec();
}

} // namespace kelto
