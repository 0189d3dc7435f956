#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelto {

// Windows ANSI letter case for the program's single-byte texts: ASCII, the Cyrillic letters of
// cp1251 (the program's own code page) and the Latin letters of cp1252 where both pages agree.
// Where they disagree (0xD7 is Ч in cp1251 but × in cp1252; 0x9F is џ but Ÿ) cp1251 decides.
unsigned char AnsiLower(unsigned char c);
unsigned char AnsiUpper(unsigned char c);
std::string AnsiLowerCase(std::string_view text);
std::string AnsiUpperCase(std::string_view text);

// The letter case of one single-byte code page: for each byte its upper-case and its lower-case
// byte. Windows that know a list's code page build its table (ListLetterCase); the rule above
// is AnsiLetterCase().
struct LetterCase {
    std::array<unsigned char, 256> Upper{};
    std::array<unsigned char, 256> Lower{};

    std::string UpperCase(std::string_view text) const { return Mapped(text, Upper); }
    std::string LowerCase(std::string_view text) const { return Mapped(text, Lower); }

private:
    static std::string Mapped(std::string_view text, const std::array<unsigned char, 256>& map);
};

const LetterCase& AnsiLetterCase();

} // namespace kelto
