/*
 * Turns raw counts into the figures the statistics panel shows.
 */
#include "exercises/ExerciseStatistics.h"

namespace kelto {

ExerciseStatistics StatisticsOf(int learnt, std::uint32_t correct, std::uint32_t asked,
                                int wordCount) {
    ExerciseStatistics statistics;
    statistics.Learnt = learnt;
    statistics.Correct = correct;
    // 64 bits, so that a long session's count times 100 cannot overflow.
    const std::uint64_t divisor = asked == 0 ? 1 : asked;
    statistics.Efficiency = static_cast<int>(std::uint64_t{correct} * 100 / divisor);
    // Efficiency 66 gives 48 - 33 = 15; efficiency 100 gives 48 - 50 = -2.
    statistics.GreenTop = kEfficiencyBarHeight - statistics.Efficiency / 2;
    statistics.Complete = learnt >= wordCount;
    return statistics;
}

} // namespace kelto
