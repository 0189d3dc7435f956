#pragma once

#include "platform/core/AnsiCase.h"

#include <string>
#include <string_view>

namespace kelto {

// The typed answer as it is compared: lower case in the letter case of the list's code page, every
// "," a blank, runs of blanks made one. Not trimmed, so a leading blank keeps an answer from
// matching until it is removed.
std::string NormalizeTyped(std::string_view text, const LetterCase& letterCase = AnsiLetterCase());

// The word as an answer must read: lower case, trimmed, commas made blanks and runs of blanks
// made one, then cut before the first "(", "?" or "." and trimmed again. "to be (was, been)" is
// answered by "to be", "How are you?" by "how are you", "sit, sat" by "sit sat".
std::string NormalizeTarget(std::string_view word, const LetterCase& letterCase = AnsiLetterCase());

} // namespace kelto
