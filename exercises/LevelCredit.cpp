/*
 * Raises a word's level in one slot by one; once judged is set, further calls change nothing.
 */
#include "exercises/LevelCredit.h"

namespace kelto {

bool CreditRightAnswer(TVoc& voc, std::uint16_t word, int slot, bool& judged) {
    if (judged)
        return false;
    judged = true;
    VocLevels levels = voc.GetLevels(word);
    ++levels[static_cast<std::size_t>(slot)];
    voc.SetLevels(word, levels);
    return true;
}

} // namespace kelto
