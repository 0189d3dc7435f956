/*
 * Moves windows to the positions stored in the settings and reads their current positions back.
 * When the X server can answer, its answer is preferred over Qt's pos().
 */
#include "platform/ui/WindowPlacement.h"

#include "platform/ui/WindowPosition.h"
#include "platform/ui/X11Window.h"

#include <QWidget>

namespace kelto {

void PlaceWindow(QWidget& window, const std::string& left, const std::string& top) {
    const WindowPosition position = ParseWindowPosition(left, top);
    window.move(position.left, position.top);
}

std::optional<QPoint> ReportedPosition(const QWidget& window) {
    // With no native window, or while hidden, nothing on screen can be asked.
    if (!window.isVisible() || window.windowHandle() == nullptr)
        return std::nullopt;
    if (const std::optional<QPoint> position = X11WindowPosition(window))
        return position;
    // Elsewhere (Wayland, the tests' offscreen screen) the toolkit's record is what there is.
    return window.pos();
}

std::optional<std::pair<int, int>> LeftTop(const std::optional<QPoint>& position) {
    if (!position)
        return std::nullopt;
    return std::pair{position->x(), position->y()};
}

WindowPositionTexts PositionTextsOf(const QWidget& window) {
    // A hidden window has no reported place, so pos(), the last place it was moved to, fills in.
    const QPoint position = ReportedPosition(window).value_or(window.pos());
    return {std::to_string(position.x()), std::to_string(position.y())};
}

} // namespace kelto
