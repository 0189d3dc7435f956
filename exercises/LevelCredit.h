#pragma once

#include "store/Voc.h"

#include <cstdint>

namespace kelto {

// The credit for a right answer: only the first answer to a question counts. While judged is
// false it becomes true and the word's level in the slot rises by one through SetLevels, which
// dates the change, counts the stage and the learnt words and marks the list modified. Returns
// whether the level rose; a wrong answer, a hint or a spelling error only sets judged.
bool CreditRightAnswer(TVoc& voc, std::uint16_t word, int slot, bool& judged);

} // namespace kelto
