/*
 * Maps letters to their offset inside a cube, and pointer x positions to cube indexes.
 */
#include "exercises/LetterRow.h"

namespace kelto {

int LetterOffset(char letter) {
    switch (letter) {
    case 'I':
        return 7;
    case 'W':
        return 2;
    case 'J':
        return 5;
    default:
        return 4;
    }
}

std::optional<std::size_t> CubeAt(int x, std::size_t length) {
    if (x < 0)
        return std::nullopt;
    // x 50 gives cube 2 (50 / 24). Negative x is refused first because the division truncates
    // toward zero.
    const auto k = static_cast<std::size_t>(x / kCubePitch);
    if (k >= length)
        return std::nullopt;
    return k;
}

} // namespace kelto
