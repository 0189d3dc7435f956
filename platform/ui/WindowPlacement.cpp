#include "platform/ui/WindowPlacement.h"

#include "platform/ui/WindowPosition.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace kelto {

namespace {

// On X11 the server itself says where the window is: its origin translated to the root window.
std::optional<QPoint> PositionOnX11(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // The offscreen screen of the tests offers the interface without a connection.
    if (connection == nullptr)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry)
        return std::nullopt;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return std::nullopt;
    return QPoint(origin->dst_x, origin->dst_y);
}

} // namespace

void PlaceWindow(QWidget& window, const std::string& left, const std::string& top) {
    const WindowPosition position = ParseWindowPosition(left, top);
    window.move(position.left, position.top);
}

std::optional<QPoint> ReportedPosition(const QWidget& window) {
    if (!window.isVisible() || window.windowHandle() == nullptr)
        return std::nullopt;
    if (const std::optional<QPoint> position = PositionOnX11(window))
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
    const QPoint position = ReportedPosition(window).value_or(window.pos());
    return {std::to_string(position.x()), std::to_string(position.y())};
}

} // namespace kelto
