#pragma once

#include <string>
#include <string_view>

namespace kelto {

// Blanks and control characters (codes 0 to 32) that never belong at either end of a text.
inline bool IsTrimmedByte(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

inline std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsTrimmedByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmedByte(text.back()))
        text.remove_suffix(1);
    return text;
}

inline void TrimInPlace(std::string& text) {
    const std::string_view kept = Trimmed(text);
    const auto start = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(start + kept.size());
    text.erase(0, start);
}

} // namespace kelto
