#pragma once

class QWidget;

namespace kelto {

// A window that opens while another window of the program stays above all others (the
// dictionary) would open beneath that one, out of the user's reach: it stays above the others
// too, for as long as it is open. Called before the window shows; without such a window it is a
// window like any other.
void KeepAboveOnTopWindows(QWidget& window);

} // namespace kelto
