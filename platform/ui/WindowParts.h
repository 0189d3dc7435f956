#pragma once

#include "resources/ThemeLayout.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

namespace kelto {

// Small pieces every painted window builds its controls from.

inline QRect ToRect(const ThemeLayout::Box& box) {
    return QRect(box.left, box.top, box.width, box.height);
}

// The font at a size in pixels, so that texts fit the pictures whatever the screen's dots.
QFont PixelFont(QFont font, int pixelSize, bool bold);

// A label with its object name (tests find controls by it), font and text colour.
QLabel* NewLabel(QWidget* parent, const char* objectName, const QFont& font, const QColor& colour);

} // namespace kelto
