#pragma once

#include <cstddef>
#include <optional>

namespace kelto {

// A row of letter cubes in the word box: 575 by 24 pixels, white, with one yellow cube with a
// red border every 24 pixels, its letter at size 14 in the language-1 font.
inline constexpr int kLetterRowWidth = 575;
inline constexpr int kLetterRowHeight = 24;
inline constexpr int kCubePitch = 24;
// A cube covers (24k, 0) to (24k + 23, 23).
inline constexpr int kCubeSize = 23;
inline constexpr int kCubeFontSize = 14;
inline constexpr int kCubeTextTop = 1;

// Left edge of cube k (0 first).
inline int CubeLeft(std::size_t k) {
    return static_cast<int>(k) * kCubePitch;
}

// Where a letter stands in its cube, so that narrow and wide letters look centred: 7 for "I",
// 2 for "W", 5 for "J", 4 for every other character.
int LetterOffset(char letter);

// The cube (0 first) under x in a row of `length` cubes; nothing left of the row or beyond its
// last cube. The pointer is a hand exactly where there is a cube.
std::optional<std::size_t> CubeAt(int x, std::size_t length);

} // namespace kelto
