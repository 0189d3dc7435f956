#pragma once

#include "store/Voc.h"

#include <cstdint>
#include <vector>

namespace kelto {

// The level chart: one black bar per word, left to right in list order, hanging from the top and
// longer with the word's level. Cleared, the whole chart is purple.
inline constexpr int kLevelChartWidth = 150;
inline constexpr int kLevelChartHeight = 48;

// One word's bar: a filled rectangle from (Left, 0) to (Right, Height).
struct ChartBar {
    int Left = 0;
    int Right = 0;
    int Height = 0;
    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

// x(i) = i * 149 / wordCount, rounded to the nearest integer, a half to the even neighbour.
int ChartX(int i, int wordCount);

// Bar height of a level: 0, 15, 31 or 47 for level 0, 1, 2 or 3; a higher level, which an old
// list may hold, is as learnt as 3.
int ChartBarHeight(std::uint16_t level);

// The bars of the given words (record indexes) in the level slot.
std::vector<ChartBar> LevelChartBars(const TVoc& voc, int slot,
                                     const std::vector<std::uint16_t>& words);
// The bars of every word of the list.
std::vector<ChartBar> LevelChartBars(const TVoc& voc, int slot);

} // namespace kelto
