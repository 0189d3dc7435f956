/*
 * Shows a letter row as a drawn image and follows the pointer. The image is redrawn only in
 * SetLetters, and paintEvent just copies it. Mouse moves switch the cursor through CubeAt, with
 * the letter count as the cube count.
 */
#include "exercises/LetterRowView.h"

#include "exercises/ExercisePictures.h"
#include "exercises/LetterRow.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelto {

LetterRowView::LetterRowView(QWidget* parent)
    : QWidget(parent), image_(DrawLetterRow(QString(), font())) {
    setFixedSize(kLetterRowWidth, kLetterRowHeight);
    setFocusPolicy(Qt::NoFocus);
    // With tracking on, moves arrive with no button held, so the cursor changes on hover.
    setMouseTracking(true);
}

void LetterRowView::SetLetters(const QString& letters, const QFont& font) {
    letters_ = letters;
    image_ = DrawLetterRow(letters, font);
    // The cubes moved under a pointer that stands still.
    PointAt(mapFromGlobal(QCursor::pos()).x());
    update();
}

void LetterRowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void LetterRowView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Pressed(event->position().toPoint().x());
}

void LetterRowView::mouseMoveEvent(QMouseEvent* event) {
    PointAt(event->position().toPoint().x());
}

void LetterRowView::PointAt(int x) {
    const bool overCube = CubeAt(x, static_cast<std::size_t>(letters_.size())).has_value();
    setCursor(overCube ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace kelto
