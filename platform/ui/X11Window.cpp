/*
 * Talks to the X server directly, through the XCB connection Qt already holds, to read a window's
 * origin on screen and to tell the window manager to cancel a move. Both calls first find the root
 * window from the window's geometry. Every reply is freed by ReplyPointer. A missing connection,
 * reply or atom makes either call return without effect.
 */
#include "platform/ui/X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace kelto {

namespace {

// Owns a reply that XCB allocated with malloc, so it must be released with free.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen screen of the tests offers the interface without a connection.
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    // XCB_NONE stands for a failed request or a window the server does not know.
    return geometry ? geometry->root : XCB_NONE;
}

} // namespace

std::optional<QPoint> X11WindowPosition(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_NONE)
        return std::nullopt;
    // Translating 0,0 from the window to the root gives the window's top left on screen, including
    // any offset from the manager's frame.
    const ReplyPointer<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return std::nullopt;
    return QPoint(origin->dst_x, origin->dst_y);
}

void CancelX11SystemMove(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return;
    constexpr char kName[] = "_NET_WM_MOVERESIZE";
    const ReplyPointer<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(kName), kName),
                              nullptr),
        &std::free);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    if (!atom || atom->atom == XCB_NONE || root == XCB_NONE)
        return;
    // The cancel code goes in the third data word; the other words stay zero from the
    // value-initialised message.
    constexpr std::uint32_t kCancel = 11;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom->atom;
    message.data.data32[2] = kCancel;
    // Sent to the root with the substructure masks, where the window manager listens; flush pushes
    // it out without waiting.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace kelto
