#pragma once

#include <cstdint>

namespace kelto {

// The efficiency bar beside the statistics: 7 by 48 pixels, red with a green part rising from
// the bottom.
inline constexpr int kEfficiencyBarWidth = 7;
inline constexpr int kEfficiencyBarHeight = 48;

// What the statistics panel shows.
struct ExerciseStatistics {
    int Learnt = 0;
    std::uint32_t Correct = 0;
    // Right answers per hundred asked, truncated: 1 of 3 is 33, 2 of 3 is 66; 0 before any
    // question.
    int Efficiency = 0;
    // Top edge of the green part of the efficiency bar, one pixel per 2 %; at 100 % it lies above
    // the bar and the bar is all green.
    int GreenTop = kEfficiencyBarHeight;
    // Every word of the exercise is learnt: the completion display follows.
    bool Complete = false;
};

// The statistics of an exercise whose slot has learnt of wordCount words learnt.
ExerciseStatistics StatisticsOf(int learnt, std::uint32_t correct, std::uint32_t asked,
                                int wordCount);

} // namespace kelto
