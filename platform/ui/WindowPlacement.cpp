#include "platform/ui/WindowPlacement.h"

#include "platform/ui/WindowPosition.h"

#include <QWidget>

namespace kelto {

void PlaceWindow(QWidget& window, const std::string& left, const std::string& top) {
    const WindowPosition position = ParseWindowPosition(left, top);
    window.move(position.left, position.top);
}

WindowPositionTexts PositionTextsOf(const QWidget& window) {
    return {std::to_string(window.x()), std::to_string(window.y())};
}

} // namespace kelto
