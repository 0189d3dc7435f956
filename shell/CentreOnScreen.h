#pragma once

class QWidget;

namespace kelto {

// Puts a window in the middle of its screen.
void CentreOnScreen(QWidget& window);

} // namespace kelto
