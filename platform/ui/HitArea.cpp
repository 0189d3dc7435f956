#include "platform/ui/HitArea.h"

namespace kelto {

HitArea::HitArea(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void HitArea::mousePressEvent(QMouseEvent*) {
    emit Pressed();
}

void HitArea::mouseReleaseEvent(QMouseEvent*) {
    emit Released();
}

void HitArea::enterEvent(QEnterEvent*) {
    // Qt still delivers entering to a disabled widget; a disabled button ignores the pointer.
    if (isEnabled())
        emit Entered();
}

} // namespace kelto
