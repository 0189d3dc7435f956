/*
 * A fixed 415 × 145 frameless message dialog: a word-wrapped, centred grey label showing the lines
 * joined by line breaks, and an OK button that accepts. It is centred on the screen each time it
 * shows, and it paints a white background with a one-pixel dark frame.
 */
#include "shell/MsgUnit.h"

#include "shell/CentreOnScreen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kelto {

namespace {

constexpr QColor kFrame{18, 74, 98};
constexpr QColor kText{128, 128, 128};

} // namespace

TMsgForm::TMsgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), lines_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Kelto Message Dialog"));
    setFixedSize(415, 145);

    lines_->setObjectName(QStringLiteral("lines"));
    // A 4-pixel margin on every side, and 102 pixels high so the text ends above the button at y
    // 111.
    lines_->setGeometry(4, 4, width() - 8, 102);
    lines_->setAlignment(Qt::AlignCenter);
    lines_->setWordWrap(true);
    QPalette palette = lines_->palette();
    palette.setColor(QPalette::WindowText, kText);
    lines_->setPalette(palette);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    // (415 − 80) / 2 = 167 centres the 80-pixel button.
    ok->setGeometry((width() - 80) / 2, 111, 80, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TMsgForm::SetLines(const QStringList& lines) {
    lines_->setText(lines.join(u'\n'));
}

void TMsgForm::showEvent(QShowEvent* event) {
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TMsgForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kFrame);
    // Shrinking by one pixel keeps the outline's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kelto
