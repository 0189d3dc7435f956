#pragma once

#include <QString>

#include <string>

class QPainter;

// The look of the installer's and the uninstaller's windows: a white page area across the top of
// the window, an etched line under it, and the controls' texts 11 pixels high.
namespace kelto::WizardPageArea {

inline constexpr int kFontPixels = 11;

// The page area, pageHeight high across width, and the line under it.
void Paint(QPainter& painter, int width, int pageHeight);

// A text of the script, a language file or the install log, as the windows show it: UTF-8 when
// it is UTF-8, else cp1251 (a file made on Windows).
QString FileText(const std::string& bytes);

} // namespace kelto::WizardPageArea
