#pragma once

#include <optional>
#include <string_view>

namespace kelto {

// Optional "+" or "-" and decimal digits, within the range of int, and nothing else: no blanks,
// no hexadecimal forms. The program writes its numbers so; anything else where a number belongs
// is taken as damage.
std::optional<int> ParseDecimalInteger(std::string_view text);

} // namespace kelto
