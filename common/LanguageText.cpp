/*
 * Two small helpers for language texts: one fills the first "%s" with a value, the other turns
 * each backslash-n pair into a blank line.
 */
#include "common/LanguageText.h"

namespace kelto {

std::string FormatText(std::string_view text, std::string_view value) {
    std::string formatted(text);
    const std::size_t at = formatted.find("%s");
    // Only the first "%s" is replaced. "Copy %s to %s" with "a" gives "Copy a to %s".
    if (at != std::string::npos)
        formatted.replace(at, 2, value);
    return formatted;
}

std::string WithLineBreaks(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += "\n\n";
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace kelto
