/*
 * Sends each event Qt dispatches through RunGuarded with the program's prompts.
 */
#include "platform/ui/GuardedApplication.h"

#include "platform/ui/ActionGuard.h"

namespace kelto {

GuardedApplication::GuardedApplication(int& argc, char** argv, Prompts& prompts)
    : QApplication(argc, argv), prompts_(prompts) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // Stays false if the guarded dispatch does not return, so that event counts as unhandled.
    bool handled = false;
    RunGuarded(prompts_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace kelto
