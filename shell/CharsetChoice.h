#pragma once

#include <string_view>

namespace kelto {

// The character set a language gets when its character-set list reads text: the number of the
// character-set name it reads exactly, or else inForce, the set the language has now, so that a
// half-typed or misspelt name changes nothing.
int ChosenCharset(int inForce, std::string_view text);

} // namespace kelto
