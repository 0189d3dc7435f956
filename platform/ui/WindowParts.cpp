/*
 * Helpers for the fonts and labels of painted windows.
 */
#include "platform/ui/WindowParts.h"

#include <QLabel>
#include <QPalette>

namespace kelto {

// The font is taken by value, so the caller's copy is untouched, and setPixelSize replaces any
// point size it had.
QFont PixelFont(QFont font, int pixelSize, bool bold) {
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* NewLabel(QWidget* parent, const char* objectName, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(objectName));
    label->setFont(font);
    QPalette palette = label->palette();
    // Only WindowText changes, so the other roles keep the colours the label inherited.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace kelto
