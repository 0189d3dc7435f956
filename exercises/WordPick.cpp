/*
 * Chooses the next word an exercise asks in a level slot, skipping words above level 2 and giving
 * 0 once the slot's learnt count covers the list.
 */
#include "exercises/WordPick.h"

namespace kelto {

bool SlotComplete(const TVoc& voc, int slot) {
    return voc.LearntCounts[static_cast<std::size_t>(slot)] >= voc.Count;
}

bool IsUnlearnt(const TVoc& voc, std::uint16_t index, int slot) {
    return voc.GetLevels(index)[static_cast<std::size_t>(slot)] <= 2;
}

std::uint16_t PickNextWord(const TVoc& voc, Random& random, int slot, OrderMode mode,
                           std::uint16_t current) {
    if (SlotComplete(voc, slot))
        return 0;
    const std::uint16_t count = voc.Count;
    std::uint16_t r = current;
    do {
        if (mode == OrderMode::Random) {
            r = static_cast<std::uint16_t>(random.Between(1, count));
        } else {
            // Sequential order wraps: with 5 words and current 5, r goes to 1.
            ++r;
            if (r > count)
                r = 1;
        }
    } while (!IsUnlearnt(voc, r, slot));
    return r;
}

} // namespace kelto
