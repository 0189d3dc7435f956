/*
 * Gives the rounded-rectangle outline of the 650 × 326 windows and stretches it to other sizes by
 * shifting the points that lie past the midlines.
 */
#include "platform/ui/WindowOutline.h"

namespace kelto {

QPolygon StandardOutline() {
    return QPolygon({{19, 1},    {631, 1},   {637, 3},   {641, 5},   {647, 13},  {649, 19},
                     {649, 303}, {648, 309}, {644, 317}, {638, 322}, {630, 325}, {19, 325},
                     {11, 322},  {5, 317},   {1, 310},   {0, 303},   {0, 21},    {2, 13},
                     {6, 7},     {11, 3},    {19, 1}});
}

QPolygon StandardOutline(QSize size) {
    QPolygon outline = StandardOutline();
    // Points of the right and lower halves move with the right and lower edges.
    for (QPoint& point : outline) {
        // On a 700 × 400 window, 631,1 moves to 681,1 and 19,325 moves to 19,399, so each rounded
        // corner keeps its shape.
        if (point.x() > 650 / 2)
            point.rx() += size.width() - 650;
        if (point.y() > 326 / 2)
            point.ry() += size.height() - 326;
    }
    return outline;
}

QRegion OutlineRegion(const QPolygon& outline) {
    return QRegion(outline, Qt::OddEvenFill);
}

} // namespace kelto
