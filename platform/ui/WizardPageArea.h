#pragma once

class QPainter;

// The look of the installer's and the uninstaller's windows: a white page area across the top of
// the window, an etched line under it, and the controls' texts 11 pixels high.
namespace kelto::WizardPageArea {

inline constexpr int kFontPixels = 11;

// The page area, pageHeight high across width, and the line under it.
void Paint(QPainter& painter, int width, int pageHeight);

} // namespace kelto::WizardPageArea
