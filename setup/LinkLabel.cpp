/*
 * A clickable label whose look follows the mouse. The constructor and leaveEvent set it bold and
 * blue without underline, and enterEvent sets it red and underlined. A left-button release over
 * the label calls the callback given at construction.
 */
#include "setup/LinkLabel.h"

#include "platform/ui/InstallerLook.h"

#include <QMouseEvent>

namespace kelto {

LinkLabel::LinkLabel(QWidget* parent, std::function<void()> open)
    : QLabel(parent), open_(std::move(open)) {
    setCursor(Qt::PointingHandCursor);
    SetLook(Qt::blue, false);
}

void LinkLabel::SetLook(const QColor& colour, bool underline) {
    QFont face(QStringLiteral("Tahoma"));
    face.setPixelSize(InstallerLook::kFontPixels);
    face.setBold(true);
    face.setUnderline(underline);
    setFont(face);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    // The label is resized to fit its text in the new font.
    adjustSize();
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    SetLook(QColor(255, 0, 0), true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    SetLook(QColor(45, 103, 255), false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the label before the button is released opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open_();
    QLabel::mouseReleaseEvent(event);
}

} // namespace kelto
