#include "platform/ui/PaintedWindow.h"

#include "platform/ui/WindowOutline.h"
#include "platform/ui/WindowPlacement.h"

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
    QDialog::setVisible(visible);
}

void PaintedWindow::HideKeepingModalRun() {
    ReadPositionBeforeHiding();
    QWidget::setVisible(false);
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
    StartMove();
}

void PaintedWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool PaintedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        StartMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PaintedWindow::StartMove() {
    // The window system moves the window with the pointer until the button is released; it
    // takes over the mouse for that, so no capture of ours stands in its way.
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

} // namespace kelto
