#include "platform/ui/QtModalRunner.h"

#include "platform/ui/OnTopWindows.h"

#include <QDialog>

namespace kelto {

int QtModalRunner::Run(QDialog& window) {
    // Modal to its owner alone: the windows that work beside the owner (the dictionary beside
    // the editor) take the mouse and the keys meanwhile. A window without an owner has nothing
    // else to stand for and blocks every other window.
    window.setWindowModality(window.parentWidget() != nullptr ? Qt::WindowModal
                                                              : Qt::ApplicationModal);
    KeepAboveOnTopWindows(window);
    return window.exec();
}

} // namespace kelto
