#include "shell/PopUpUnit.h"

namespace kelto {

TPopUpForm::TPopUpForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral(" Kelto - Pop-Up"));
    // It shows while the user works in another program, which keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TPopUpForm::showEvent(QShowEvent* event) {
    resize(1, 2);
    QWidget::showEvent(event);
}

} // namespace kelto
