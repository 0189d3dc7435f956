#include "platform/core/AnsiCase.h"

#include "platform/core/CodePages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <optional>
#include <string>

namespace kelto {
namespace {

// Case mapping of the C library's Unicode tables, used as the reference the byte tables are
// checked against.
class UnicodeCase {
public:
    UnicodeCase() : locale_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {}
    ~UnicodeCase() {
        if (locale_ != nullptr)
            ::freelocale(locale_);
    }
    bool Available() const { return locale_ != nullptr; }

    // The byte holding the other case of byte c in codePage, c itself when the letter has none
    // there, or nothing when the byte is undefined in codePage.
    std::optional<unsigned char> Map(unsigned char c, const std::string& codePage,
                                     bool toLower) const {
        const std::string utf8 = ToUtf8(std::string(1, static_cast<char>(c)), codePage);
        if (utf8 == "?" && c != '?')
            return std::nullopt;
        const locale_t previous = ::uselocale(locale_);
        std::mbstate_t state{};
        wchar_t wide = 0;
        std::mbrtowc(&wide, utf8.data(), utf8.size(), &state);
        const wint_t mapped = toLower ? std::towlower(static_cast<wint_t>(wide))
                                      : std::towupper(static_cast<wint_t>(wide));
        char encoded[MB_LEN_MAX];
        state = {};
        const std::size_t length = std::wcrtomb(encoded, static_cast<wchar_t>(mapped), &state);
        ::uselocale(previous);
        const std::string back = FromUtf8(std::string(encoded, length), codePage);
        if (back.size() != 1 || (back == "?" && mapped != L'?'))
            return c;
        return static_cast<unsigned char>(back[0]);
    }

private:
    locale_t locale_;
};

// cp1251 is the program's own code page: every one of its letters must map both ways.
TEST(AnsiCaseTest, MatchesUnicodeCaseForEveryCp1251Byte) {
    const UnicodeCase unicode;
    ASSERT_TRUE(unicode.Available());
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        const auto lower = unicode.Map(byte, "CP1251", true);
        const auto upper = unicode.Map(byte, "CP1251", false);
        SCOPED_TRACE(c);
        EXPECT_EQ(AnsiLower(byte), lower.value_or(byte));
        EXPECT_EQ(AnsiUpper(byte), upper.value_or(byte));
    }
}

// cp1252's Latin letters follow their own case wherever the byte is not a cp1251 letter, which
// takes precedence (0xD7 is Ч there, not ×).
TEST(AnsiCaseTest, MatchesCp1252CaseWhereCp1251HasNoLetter) {
    const UnicodeCase unicode;
    ASSERT_TRUE(unicode.Available());
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        if (unicode.Map(byte, "CP1251", true) != byte || unicode.Map(byte, "CP1251", false) != byte)
            continue;
        SCOPED_TRACE(c);
        EXPECT_EQ(AnsiLower(byte), unicode.Map(byte, "CP1252", true).value_or(byte));
        EXPECT_EQ(AnsiUpper(byte), unicode.Map(byte, "CP1252", false).value_or(byte));
    }
    EXPECT_EQ(AnsiLower(0xC9), 0xE9); // É
    EXPECT_EQ(AnsiLower(0x8A), 0x9A); // Š, also Љ
}

TEST(AnsiCaseTest, ConvertsWholeTextsByteForByte) {
    // "ПРИВЕТ World Ё", a zero byte, and an undefined byte.
    const std::string text("\xCF\xD0\xC8\xC2\xC5\xD2 World \xA8\0\x98", 17);
    EXPECT_EQ(AnsiLowerCase(text), std::string("\xEF\xF0\xE8\xE2\xE5\xF2 world \xB8\0\x98", 17));
    EXPECT_EQ(AnsiUpperCase(AnsiLowerCase(text)),
              std::string("\xCF\xD0\xC8\xC2\xC5\xD2 WORLD \xA8\0\x98", 17));
}

} // namespace
} // namespace kelto
