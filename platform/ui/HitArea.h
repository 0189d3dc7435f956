#pragma once

#include <QWidget>

namespace kelto {

// The transparent, picture-less top layer of an image button that receives the mouse. Being an
// ordinary widget, it keeps the mouse from a press until the release, even when the pointer
// leaves it, and a disabled one receives no mouse events at all.
class HitArea final : public QWidget {
    Q_OBJECT
public:
    explicit HitArea(QWidget* parent);

signals:
    void Pressed();
    void Released();
    void Entered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};

} // namespace kelto
