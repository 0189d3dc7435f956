#pragma once

#include "platform/ui/ButtonLook.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace kelto {

class HitArea;

// A button made of four layers at one place, from bottom to top: the normal picture, the pressed
// picture (shown only while the button is held down), a transparent caption and a transparent
// hit area with the hand pointer that receives the mouse. Pressing any mouse button shows the
// pressed picture and moves the caption one pixel left and up; the release puts both back and
// then acts, wherever the pointer is by then. A disabled button neither moves nor acts.
class ImageButton final : public QWidget {
    Q_OBJECT
public:
    ImageButton(const ButtonLook& look, QWidget* parent);

    void SetCaption(const QString& text);
    void SetCaptionFont(const QFont& font);
    void SetCaptionColour(const QColor& colour);
    // A tooltip for the pointer resting on the button; none unless set.
    void SetHint(const QString& text);

signals:
    // The release that ends a press.
    void Clicked();
    // The pointer came onto the enabled button.
    void Hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Press();
    void Release();
    // Puts picture and caption back without acting, for a press that can no longer end in a
    // release (the button was disabled or hidden while held).
    void Restore();

    QImage normal_;
    QImage pressed_;
    QLabel* caption_;
    HitArea* hitArea_;
    bool held_ = false;
};

} // namespace kelto
