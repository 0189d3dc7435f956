/*
 * Builds the installer windows' parts from Qt widgets: a fixed window with a pixel font, the
 * painted page area with its etched line, and child texts, buttons, pictures and separators placed
 * at given rectangles and owned by their parent through Qt's parent-child tree. File bytes become
 * display text through a UTF-8 conversion.
 */
#include "platform/ui/InstallerLook.h"

#include "platform/core/Utf8Text.h"
#include "platform/ui/WindowParts.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kelto::InstallerLook {

void SetUpWindow(QWidget& window, const QSize& size, const QPoint& position) {
    // The flags leave out a maximise button, and the fixed size keeps the user from resizing.
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(size);
    window.move(position);
    window.setFont(PixelFont(window.font(), kFontPixels, false));
}

void Paint(QPainter& painter, int width, int pageHeight) {
    painter.fillRect(0, 0, width, pageHeight, Qt::white);
    // Etched: a shadow line with a light line below it.
    painter.setPen(QColor(160, 160, 160));
    // The shadow lies one pixel below the page and leaves row pageHeight unpainted; for pageHeight
    // 60 the lines sit at rows 61 and 62.
    painter.drawLine(0, pageHeight + 1, width, pageHeight + 1);
    painter.setPen(Qt::white);
    painter.drawLine(0, pageHeight + 2, width, pageHeight + 2);
}

QLabel* NewText(QWidget* parent, const char* objectName, const QRect& box, bool bold) {
    QLabel* label =
        NewLabel(parent, objectName, PixelFont(parent->font(), kFontPixels, bold), Qt::black);
    label->setGeometry(box);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* objectName, const QRect& box) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(box);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* NewPicture(QWidget* parent, const QImage& image, int left, int top) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setGeometry(left, top, image.width(), image.height());
    return picture;
}

QFrame* NewSeparator(QWidget* parent, int y, int width) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // A frame three pixels high that starts one pixel above y, so its middle row is y: for y 100
    // it spans rows 99 to 101.
    line->setGeometry(0, y - 1, width, 3);
    return line;
}

QString FileText(const std::string& bytes) {
    // Converts to UTF-8 first, because QString::fromStdString reads its bytes as UTF-8.
    return QString::fromStdString(TextAsUtf8(bytes));
}

} // namespace kelto::InstallerLook
