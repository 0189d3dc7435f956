#include "shell/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

namespace kelto {

void CentreOnScreen(QWidget& window) {
    // move() places the frame, so the frame is what is centred where the window has one.
    const QRect screen = window.screen()->geometry();
    const QSize frame = window.frameGeometry().size();
    window.move(screen.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

} // namespace kelto
