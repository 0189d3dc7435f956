/*
 * Sets or clears a window's stay-on-top flag by whether another visible top-level window of the
 * program has it.
 */
#include "platform/ui/OnTopWindows.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace kelto {

namespace {

// The window itself is skipped, so its own flag from an earlier call does not count.
bool AnotherWindowStaysOnTop(const QWidget& window) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&window](const QWidget* other) {
        return other != &window && other->isVisible() &&
               other->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

void KeepAboveOnTopWindows(QWidget& window) {
    window.setWindowFlag(Qt::WindowStaysOnTopHint, AnotherWindowStaysOnTop(window));
}

} // namespace kelto
