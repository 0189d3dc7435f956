#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace kelto {

// What the X server is asked or told about a window directly, where the toolkit offers no call.
// Elsewhere (Wayland, the tests' offscreen screen) these do nothing.

// The window's origin on the screen, translated by the server itself; nothing without an X
// server or for a window it does not know.
std::optional<QPoint> X11WindowPosition(const QWidget& window);

// Tells the window manager to end a move it was asked to start for the window
// (_NET_WM_MOVERESIZE_CANCEL).
void CancelX11SystemMove(const QWidget& window);

} // namespace kelto
