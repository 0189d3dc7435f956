/*
 * Brings typed text and list words to one comparable form, so that case, commas and repeated
 * blanks do not decide a match.
 */
#include "exercises/SpellingNormalize.h"

#include "store/Trim.h"

namespace kelto {

std::string NormalizeTyped(std::string_view text, const LetterCase& letterCase) {
    std::string normalized;
    for (char c : letterCase.LowerCase(text)) {
        if (c == ',')
            c = ' ';
        // Example: "Sit,, sat" becomes "sit sat".
        if (c == ' ' && !normalized.empty() && normalized.back() == ' ')
            continue;
        normalized += c;
    }
    return normalized;
}

std::string NormalizeTarget(std::string_view word, const LetterCase& letterCase) {
    const std::string normalized = NormalizeTyped(Trimmed(word), letterCase);
    return std::string(
        Trimmed(std::string_view(normalized).substr(0, normalized.find_first_of("(?."))));
}

} // namespace kelto
