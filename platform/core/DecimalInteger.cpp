/*
 * Parses integers in the form the program writes them: a hand check allows only a sign and digits,
 * then std::from_chars converts them and rejects values outside int.
 */
#include "platform/core/DecimalInteger.h"

#include <algorithm>
#include <charconv>

namespace kelto {

std::optional<int> ParseDecimalInteger(std::string_view text) {
    const bool hasSign = text.starts_with('+') || text.starts_with('-');
    const std::string_view digits = text.substr(hasSign ? 1 : 0);
    // "", "+", "-", " 5" or "0x1F" fail here, before from_chars sees them.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // from_chars takes "-" but not "+".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "99999999999" passes the digit check but fails here, because from_chars reports it out of
    // range.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace kelto
