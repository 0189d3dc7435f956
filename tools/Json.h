#pragma once

#include <string>
#include <string_view>

namespace kelto {

// A JSON string literal of UTF-8 text: quotes and backslashes escaped, control characters as
// \u00XX.
std::string JsonString(std::string_view utf8);

// A number that reads back as the same double; null for infinities and NaN, which JSON lacks.
std::string JsonNumber(double value);

} // namespace kelto
