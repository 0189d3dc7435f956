#pragma once

#include <cstddef>

namespace kelto {

// The font size that lets a text of this many characters fit its line in flash cards and
// spelling: 12 below 40 characters, 10 below 70, 8 for longer texts.
inline int FittingFontSize(std::size_t length) {
    return length < 40 ? 12 : length < 70 ? 10 : 8;
}

// Multiple choice has less room: 10 below the limit, 8 from it on.
inline int ChoiceFontSize(std::size_t length, std::size_t limit) {
    return length < limit ? 10 : 8;
}

} // namespace kelto
