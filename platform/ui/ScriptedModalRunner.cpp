/*
 * Stands in for a modal loop: records the dialog, presets its queued result, lets User act on it,
 * then returns result().
 */
#include "platform/ui/ScriptedModalRunner.h"

#include <QDialog>

namespace kelto {

int ScriptedModalRunner::Run(QDialog& window) {
    Ran.push_back(&window);
    int result = QDialog::Rejected;
    if (!Results.empty()) {
        result = Results.front();
        Results.pop_front();
    }
    window.setResult(result);
    window.show();
    if (User)
        User(window);
    window.hide();
    return window.result();
}

} // namespace kelto
