#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelto {

// The character sets the fonts window offers, in list order, with their Windows GDI numbers.
struct CharsetName {
    const char* name;
    int number;
};
extern const std::array<CharsetName, 19> kCharsetNames;

// The program's own code page, which DEFAULT_CHARSET (1) and unknown numbers stand for.
inline constexpr const char* kProgramCodePage = "CP1251";

// iconv name of the code page that stores texts of a character set: 204 -> "CP1251",
// 0 -> "CP1252", 238 -> "CP1250", ... 1 and unknown numbers -> kProgramCodePage.
std::string CodePageForCharset(int charset);

// The character set of a word list's third column, transcription or comment, wherever it is
// shown, typed, imported or exported. Its font is chosen without a character set of its own, so
// it is DEFAULT_CHARSET (1), the program's own code page, whatever the languages' sets are; the
// transcriptions are the phonetic font's keys, which are plain ASCII in every code page.
int ThirdColumnCharset();

// Single-byte text in codePage to UTF-8. Bytes the code page leaves undefined become "?".
// Both conversions throw std::invalid_argument for a code page iconv does not know.
std::string ToUtf8(std::string_view bytes, const std::string& codePage);
// UTF-8 to single-byte text in codePage; a character the code page lacks becomes "?", and so
// does every byte of malformed UTF-8.
std::string FromUtf8(std::string_view utf8, const std::string& codePage);

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, surrogates or values above
// U+10FFFF.
bool IsValidUtf8(std::string_view text);
// The text with every byte that starts no well-formed sequence replaced by U+FFFD, as a text
// editor shows a damaged UTF-8 file.
std::string RepairedUtf8(std::string_view text);
bool IsPlainAscii(std::string_view text);

} // namespace kelto
