#pragma once

#include <string>

namespace kelto {

// Where a window that takes the main window's place appears: its left and top in screen
// pixels, kept in the settings as decimal texts.
struct WindowPosition {
    int left = kUnreadable;
    int top = kUnreadable;

    // The place of a window whose stored position is not a number, as the main window also
    // repairs it.
    static constexpr int kUnreadable = 10;
};

// Reads the two texts as decimal integers (ParseDecimalInteger); a text that is not one gives
// kUnreadable for that coordinate.
WindowPosition ParseWindowPosition(const std::string& left, const std::string& top);

} // namespace kelto
