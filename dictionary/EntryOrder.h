#pragma once

#include <string_view>

namespace kelto {

// The order of dictionary entries: both words Windows-ANSI lower-cased, then compared byte by
// byte with 'a'..'z' taken as 'A'..'Z' (so "_x" comes after "z"), unsigned; a word that begins
// another is the smaller. Negative, zero or positive like strcmp.
int EntryOrder(std::string_view a, std::string_view b);

// The comparison of the search as you type: byte by byte, unsigned, with only the ASCII letters
// folded ('a'..'z' taken as 'A'..'Z'); a text that begins another is the smaller.
int CompareText(std::string_view a, std::string_view b);

} // namespace kelto
