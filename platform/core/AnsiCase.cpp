#include "platform/core/AnsiCase.h"

#include <utility>

namespace kelto {

namespace {

LetterCase BuildTables() {
    LetterCase t;
    for (int c = 0; c < 256; ++c) {
        t.Lower[c] = static_cast<unsigned char>(c);
        t.Upper[c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int upperCode, int lowerCode) {
        t.Lower[upperCode] = static_cast<unsigned char>(lowerCode);
        t.Upper[lowerCode] = static_cast<unsigned char>(upperCode);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    // А..Я and а..я; in cp1252 the same bytes are À..Þ and à..þ, apart from 0xD7 and 0xDF.
    for (int c = 0xC0; c <= 0xDF; ++c)
        pair(c, c + 32);
    // The other cp1251 letters: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ. Љ Њ Ћ share their bytes with
    // cp1252's Š Œ Ž, whose lower-case letters lie at the same places.
    const std::pair<int, int> cyrillic[] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
        {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
        {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
    };
    for (const auto& [upperCode, lowerCode] : cyrillic)
        pair(upperCode, lowerCode);
    return t;
}

} // namespace

const LetterCase& AnsiLetterCase() {
    static const LetterCase tables = BuildTables();
    return tables;
}

std::string LetterCase::Mapped(std::string_view text, const std::array<unsigned char, 256>& map) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    return result;
}

unsigned char AnsiLower(unsigned char c) {
    return AnsiLetterCase().Lower[c];
}

unsigned char AnsiUpper(unsigned char c) {
    return AnsiLetterCase().Upper[c];
}

std::string AnsiLowerCase(std::string_view text) {
    return AnsiLetterCase().LowerCase(text);
}

std::string AnsiUpperCase(std::string_view text) {
    return AnsiLetterCase().UpperCase(text);
}

} // namespace kelto
