#pragma once

#include <string>

class QWidget;

namespace kelto {

// A window's left and top as the settings keep them (lines 8 and 9).
struct WindowPositionTexts {
    std::string left;
    std::string top;
};

// Puts the window at the left and top read from their settings texts.
void PlaceWindow(QWidget& window, const std::string& left, const std::string& top);

WindowPositionTexts PositionTextsOf(const QWidget& window);

} // namespace kelto
