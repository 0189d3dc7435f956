#pragma once

#include <QPolygon>
#include <QRegion>

namespace kelto {

// The outline of the 650 × 326 windows (main window, editor, exercises, analyzer): a rectangle
// with rounded corners, as a closed polygon of 21 points.
QPolygon StandardOutline();
// The standard outline's corners on a window of another size (the voice window).
QPolygon StandardOutline(QSize size);

// The pixels a window keeps for drawing and for the mouse: the polygon filled with the
// alternate (odd-even) rule.
QRegion OutlineRegion(const QPolygon& outline);

} // namespace kelto
