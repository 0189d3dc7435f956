/*
 * Turns a clipboard capture into a dictionary search text. Captures of a single character are
 * rejected first, with a surrogate pair counting as one character.
 */
#include "dictionary/CapturedText.h"

namespace kelto {
namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool HasMoreThanOneCharacter(std::u16string_view text) {
    // Sizes other than two decide by length alone. Two units are one character only when they form
    // a surrogate pair.
    if (text.size() != 2)
        return text.size() > 2;
    return !(IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]));
}

} // namespace

std::u16string CapturedSearchText(std::u16string_view captured) {
    if (!HasMoreThanOneCharacter(captured))
        return {};
    const std::u16string_view beforeBracket = captured.substr(0, captured.find(u'('));
    std::u16string cleaned;
    cleaned.reserve(beforeBracket.size());
    for (const char16_t unit : beforeBracket)
        cleaned.push_back(unit < u'A' ? u' ' : unit);
    const auto first = cleaned.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return {};
    const auto last = cleaned.find_last_not_of(u' ');
    return cleaned.substr(first, last - first + 1);
}

} // namespace kelto
