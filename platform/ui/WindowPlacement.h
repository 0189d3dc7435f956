#pragma once

#include <QPoint>
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace kelto {

// A window's left and top as the settings keep them (lines 8 and 9).
struct WindowPositionTexts {
    std::string left;
    std::string top;
};

// Puts the window at the left and top read from their settings texts.
void PlaceWindow(QWidget& window, const std::string& left, const std::string& top);

// Where the window is on screen as the window system reports it now, asked while the window is
// visible. The toolkit's own record can be stale on a desktop with a window manager: a window the
// manager takes into its frame may be recorded at 0,0 while it shows elsewhere. Nothing for a
// hidden window, whose place the window system no longer reports.
std::optional<QPoint> ReportedPosition(const QWidget& window);

// A position read, as the settings take it.
std::optional<std::pair<int, int>> LeftTop(const std::optional<QPoint>& position);

// The texts of the position the window system reports, or of the last place the window was put
// at while it is hidden.
WindowPositionTexts PositionTextsOf(const QWidget& window);

} // namespace kelto
