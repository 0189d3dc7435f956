#include "platform/ui/ImageButton.h"

#include "platform/ui/HitArea.h"
#include "platform/ui/Pictures.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace kelto {

ImageButton::ImageButton(const ButtonLook& look, QWidget* parent)
    : QWidget(parent), normal_(LoadPicture(look.normal)), pressed_(LoadPicture(look.pressed)),
      caption_(new QLabel(this)), hitArea_(new HitArea(this)) {
    setFixedSize(look.picture);
    caption_->setObjectName(QStringLiteral("caption"));
    caption_->setGeometry(rect());
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hitArea_->setObjectName(QStringLiteral("hitArea"));
    hitArea_->setGeometry(QRect(QPoint((look.picture.width() - look.hitArea.width()) / 2,
                                       (look.picture.height() - look.hitArea.height()) / 2),
                                look.hitArea));
    connect(hitArea_, &HitArea::Pressed, this, &ImageButton::Press);
    connect(hitArea_, &HitArea::Released, this, &ImageButton::Release);
    connect(hitArea_, &HitArea::Entered, this, &ImageButton::Hovered);
}

void ImageButton::SetCaption(const QString& text) {
    caption_->setText(text);
}

void ImageButton::SetCaptionFont(const QFont& font) {
    caption_->setFont(font);
}

void ImageButton::SetCaptionColour(const QColor& colour) {
    // Every colour group, so that a disabled button shows the colour its window chose for it.
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption_->setPalette(palette);
}

void ImageButton::SetHint(const QString& text) {
    hitArea_->setToolTip(text);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, held_ ? pressed_ : normal_);
}

void ImageButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        Restore();
    QWidget::changeEvent(event);
}

void ImageButton::hideEvent(QHideEvent* event) {
    Restore();
    QWidget::hideEvent(event);
}

void ImageButton::Press() {
    // A second mouse button pressed while the first is held changes nothing.
    if (held_)
        return;
    held_ = true;
    caption_->move(-1, -1);
    update();
}

void ImageButton::Release() {
    // Only the first release ends the press: the caption moves back once and the button acts
    // once, however many mouse buttons were down.
    if (!held_)
        return;
    Restore();
    emit Clicked();
}

void ImageButton::Restore() {
    held_ = false;
    caption_->move(0, 0);
    update();
}

} // namespace kelto
