#pragma once

#include <string>
#include <string_view>

namespace kelto {

// The part of a word the exercises and the word show use: the text before its first "(" (all
// of it without one), trimmed. "to be (was, been)" gives "to be".
std::string CutWord(std::string_view word);

// The part of a meaning the word show puts under the word: the text before its first "(", "/"
// or "[", trimmed, so that "house / home [haus]" gives "house". A meaning of one character is
// kept as it is, even when that character is one of the three.
std::string CutMeaning(std::string_view meaning);

} // namespace kelto
