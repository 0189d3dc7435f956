#pragma once

#include <string>
#include <string_view>

namespace kelto {

// A language text with its first "%s" replaced by value.
std::string FormatText(std::string_view text, std::string_view value);

// Every two-character backslash-n of a text replaced by two line breaks.
std::string WithLineBreaks(std::string_view text);

} // namespace kelto
