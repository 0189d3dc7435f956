#pragma once

#include <QString>

#include <string>

class QFrame;
class QImage;
class QLabel;
class QPainter;
class QPoint;
class QPushButton;
class QRect;
class QSize;
class QWidget;

// The look of the installer's and the uninstaller's windows: a fixed window with a white page
// area across its top and an etched line under it, texts 11 pixels high in a font with Cyrillic
// letters, headings in bold, and buttons that show a hand.
namespace kelto::InstallerLook {

inline constexpr int kFontPixels = 11;

// A fixed window of that size at that place on the screen, which cannot be maximised.
void SetUpWindow(QWidget& window, const QSize& size, const QPoint& position);

// The page area, pageHeight high across width, and the line under it.
void Paint(QPainter& painter, int width, int pageHeight);

// A label with its object name (tests find controls by it) that wraps its text within box.
QLabel* NewText(QWidget* parent, const char* objectName, const QRect& box, bool bold);
QPushButton* NewButton(QWidget* parent, const char* objectName, const QRect& box);
// A picture at its own size with its top left at (left, top).
QLabel* NewPicture(QWidget* parent, const QImage& image, int left, int top);
// The etched line across a page under its heading, centred on y.
QFrame* NewSeparator(QWidget* parent, int y, int width);

// A text of the script, a language file or the install log, as the windows show it: UTF-8 when
// it is UTF-8, else cp1251 (a file made on Windows).
QString FileText(const std::string& bytes);

} // namespace kelto::InstallerLook
