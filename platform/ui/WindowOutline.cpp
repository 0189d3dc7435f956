#include "platform/ui/WindowOutline.h"

namespace kelto {

QPolygon StandardOutline() {
    return QPolygon({{19, 1},    {631, 1},   {637, 3},   {641, 5},   {647, 13},  {649, 19},
                     {649, 303}, {648, 309}, {644, 317}, {638, 322}, {630, 325}, {19, 325},
                     {11, 322},  {5, 317},   {1, 310},   {0, 303},   {0, 21},    {2, 13},
                     {6, 7},     {11, 3},    {19, 1}});
}

QRegion OutlineRegion(const QPolygon& outline) {
    return QRegion(outline, Qt::OddEvenFill);
}

} // namespace kelto
