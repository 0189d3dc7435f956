/*
 * Turns one slot's levels into chart bars. Word i spans ChartX(i - 1) to ChartX(i), and its height
 * comes from its level.
 */
#include "exercises/LevelChart.h"

#include <array>
#include <numeric>

namespace kelto {

int ChartX(int i, int wordCount) {
    const int scaled = i * (kLevelChartWidth - 1);
    const int quotient = scaled / wordCount;
    // Doubling the remainder rounds half to even without floating point. For i 1 of 2 words,
    // scaled is 149, the quotient is 74 and twiceRemainder is 2, which equals wordCount; 74 is
    // even, so the result is 74.
    const int twiceRemainder = 2 * (scaled % wordCount);
    if (twiceRemainder > wordCount || (twiceRemainder == wordCount && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

int ChartBarHeight(std::uint16_t level) {
    constexpr std::array<int, 4> heights{0, 15, 31, 47};
    // Any level above 3 takes the last height, 47.
    return heights[level < heights.size() ? level : heights.size() - 1];
}

std::vector<ChartBar> LevelChartBars(const TVoc& voc, int slot,
                                     const std::vector<std::uint16_t>& words) {
    std::vector<ChartBar> bars;
    const int wordCount = static_cast<int>(words.size());
    for (int i = 1; i <= wordCount; ++i) {
        const std::uint16_t level =
            voc.GetLevels(words[static_cast<std::size_t>(i - 1)])[static_cast<std::size_t>(slot)];
        bars.push_back({ChartX(i - 1, wordCount), ChartX(i, wordCount), ChartBarHeight(level)});
    }
    return bars;
}

std::vector<ChartBar> LevelChartBars(const TVoc& voc, int slot) {
    std::vector<std::uint16_t> words(voc.Count);
    // Record indexes run from 1 to Count.
    std::iota(words.begin(), words.end(), std::uint16_t{1});
    return LevelChartBars(voc, slot, words);
}

} // namespace kelto
