#include "tools/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kelto {

std::string JsonString(std::string_view utf8) {
    std::string result = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            result += escape;
        } else {
            result += c;
        }
    }
    result += '"';
    return result;
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value))
        return "null";
    // The shortest digits that read back as the same double, without an exponent: dates read
    // better as 45000.5 than as 4.50005e+04. The longest fixed form of a double is under 400.
    char text[512];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : "null";
}

} // namespace kelto
