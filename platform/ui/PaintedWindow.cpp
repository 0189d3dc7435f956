#include "platform/ui/PaintedWindow.h"

#include "platform/ui/WindowOutline.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/X11Window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace kelto {

PaintedWindow::PaintedWindow(QSize size, const QPolygon& outline, const QImage& background,
                             QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), background_(background) {
    setFixedSize(size);
    setMask(OutlineRegion(outline));
}

void PaintedWindow::AddDragHandle(QWidget* handle) {
    handle->installEventFilter(this);
}

std::optional<QPoint> PaintedWindow::ScreenPosition() const {
    return isVisible() ? ReportedPosition(*this) : hiddenAt_;
}

void PaintedWindow::setVisible(bool visible) {
    if (!visible)
        ReadPositionBeforeHiding();
    if (!visible && minimising_)
        QWidget::setVisible(false);
    else
        QDialog::setVisible(visible);
}

void PaintedWindow::MinimiseToIconWindow() {
    if (!ShowIconWindow)
        return;
    minimising_ = true;
    hide();
    minimising_ = false;
    ShowIconWindow();
}

void PaintedWindow::ReadPositionBeforeHiding() {
    // Once the window is hidden the window system no longer reports its place.
    if (isVisible())
        hiddenAt_ = ReportedPosition(*this);
}

void PaintedWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

void PaintedWindow::mousePressEvent(QMouseEvent*) {
    PressToMove();
}

void PaintedWindow::mouseReleaseEvent(QMouseEvent*) {
    ReleaseMove();
}

void PaintedWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool PaintedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        PressToMove();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        ReleaseMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PaintedWindow::PressToMove() {
    moveButtonHeld_ = true;
    moveStarted_ = false;
    // A tap (a touchpad's, or a click with no time between press and release) has its release
    // queued right behind the press. The window system moves the window until the button is
    // released, so a move asked for after the release would keep the window stuck to the
    // pointer: the move starts once the events already queued are handled, if the button is
    // still down by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!moveButtonHeld_ || windowHandle() == nullptr)
                return;
            // The window system takes over the mouse for the move, so no capture of ours
            // stands in its way.
            moveStarted_ = windowHandle()->startSystemMove();
        },
        Qt::QueuedConnection);
}

void PaintedWindow::ReleaseMove() {
    moveButtonHeld_ = false;
    // A release that still reaches the window came before the window system took the mouse for
    // the move; it would wait for a release that never comes.
    if (moveStarted_)
        CancelX11SystemMove(*this);
    moveStarted_ = false;
}

} // namespace kelto
