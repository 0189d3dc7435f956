#include "exercises/SpellingNormalize.h"

#include "platform/core/AnsiCase.h"
#include "store/Trim.h"

namespace kelto {

std::string NormalizeTyped(std::string_view text) {
    std::string normalized;
    for (char c : AnsiLowerCase(text)) {
        if (c == ',')
            c = ' ';
        if (c == ' ' && !normalized.empty() && normalized.back() == ' ')
            continue;
        normalized += c;
    }
    return normalized;
}

std::string NormalizeTarget(std::string_view word) {
    const std::string normalized = NormalizeTyped(Trimmed(word));
    return std::string(
        Trimmed(std::string_view(normalized).substr(0, normalized.find_first_of("(?."))));
}

} // namespace kelto
