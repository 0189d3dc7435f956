/*
 * Tests the conversions between UTF-8 and single-byte Windows code pages, the mapping from font
 * character-set numbers to code pages, the kCharsetNames table, and the UTF-8 and ASCII checks.
 * The tests fix the failure rules: a character a page lacks, and each byte of malformed UTF-8,
 * becomes one '?'. A byte a page leaves undefined becomes '?' on the way back, and an unknown page
 * name throws std::invalid_argument.
 */
#include "platform/core/CodePages.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace kelto {
namespace {

// Punctuation and spaces must pass through both directions unchanged between the letters.
TEST(CodePagesTest, RussianTextRoundTripsThroughCp1251) {
    const std::string utf8 = "Привет, мир! Ёё";
    const std::string cp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8";
    EXPECT_EQ(FromUtf8(utf8, "CP1251"), cp1251);
    EXPECT_EQ(ToUtf8(cp1251, "CP1251"), utf8);
}

// Each character set stores a letter of its own script in its own code page; the sets without a
// single-byte Windows page (DEFAULT, SYMBOL, MAC, the Asian ones, OEM, unknown numbers) store
// through the program's own page.
TEST(CodePagesTest, CharsetsStoreTheirLettersInTheirCodePage) {
    struct Case {
        int charset;
        const char* letter;
        const char* stored;
    };
    // Numbers 1, 2, 77, 128, 255, -1 and 9999 store ж as the same byte as charset 204, which is
    // what falling back to the program's own page means here.
    const Case cases[] = {
        {204, "ж", "\xE6"},  {0, "é", "\xE9"},   {238, "ő", "\xF5"}, {161, "λ", "\xEB"},
        {162, "ş", "\xFE"},  {177, "ש", "\xF9"}, {178, "ش", "\xD4"}, {186, "ą", "\xE0"},
        {163, "đ", "\xF0"},  {222, "ก", "\xA1"}, {1, "ж", "\xE6"},   {2, "ж", "\xE6"},
        {77, "ж", "\xE6"},   {128, "ж", "\xE6"}, {255, "ж", "\xE6"}, {-1, "ж", "\xE6"},
        {9999, "ж", "\xE6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        const std::string codePage = CodePageForCharset(c.charset);
        EXPECT_EQ(FromUtf8(c.letter, codePage), c.stored);
        EXPECT_EQ(ToUtf8(c.stored, codePage), c.letter);
    }
}

TEST(CodePagesTest, CharsetListIsInNumberOrderWithUniqueNames) {
    std::set<std::string> names;
    // Starting below zero lets the first entry pass the strictly increasing check.
    int previous = -1;
    for (const CharsetName& entry : kCharsetNames) {
        EXPECT_GT(entry.number, previous) << entry.name;
        previous = entry.number;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    }
    EXPECT_STREQ(kCharsetNames.front().name, "ANSI_CHARSET");
    EXPECT_STREQ(kCharsetNames.back().name, "OEM_CHARSET");
}

TEST(CodePagesTest, CharactersACodePageLacksBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* codePage;
        const char* expected;
    };
    // The euro sign exists in CP1251, so it maps to a single byte instead of '?'.
    const Case cases[] = {
        {"ж", "CP1252", "?"},        {"aжb", "CP1252", "a?b"},
        {"日本語", "CP1253", "???"}, {"x😀y", "CP1251", "x?y"}, // a four-byte character is one "?"
        {"€", "CP1251", "\x88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(FromUtf8(c.utf8, c.codePage), c.expected);
    }
}

TEST(CodePagesTest, MalformedUtf8BecomesOneQuestionMarkPerByte) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // The count of '?' follows the bytes, not the characters: a three-byte surrogate gives three.
    // A valid letter after a stray continuation byte still converts, and a NUL byte passes
    // through.
    const Case cases[] = {
        {"\x80", "?"},
        {"a\xFF"
         "b",
         "a?b"},
        {"a\xD0", "a?"},              // cut off at the end
        {"a\xE2\x82", "a??"},         // cut off at the end
        {"\xC0\xAF", "??"},           // overlong "/"
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // above U+10FFFF
        {"\xD0\xB6\x80\xD0\xB6", "\xE6?\xE6"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        // PrintToString shows the bytes escaped, so the trace stays readable for invalid input.
        SCOPED_TRACE(testing::PrintToString(c.input));
        EXPECT_EQ(FromUtf8(c.input, "CP1251"), c.expected);
    }
}

TEST(CodePagesTest, BytesACodePageLeavesUndefinedBecomeQuestionMarks) {
    // A byte the page leaves undefined turns into '?', not a replacement character.
    EXPECT_EQ(ToUtf8("a\x98"
                     "b",
                     "CP1251"),
              "a?b");
    EXPECT_EQ(ToUtf8("\xAA", "CP1253"), "?");
    EXPECT_EQ(ToUtf8("\xDB", "CP874"), "?");
}

// The Vietnamese converter holds each letter back until it knows no accent follows; the last
// letter of the text must still come out.
TEST(CodePagesTest, Cp1258KeepsTheLastLetter) {
    EXPECT_EQ(ToUtf8("a", "CP1258"), "a");
    EXPECT_EQ(ToUtf8("Vi\xEAt Nam", "CP1258"), "Viêt Nam");
}

TEST(CodePagesTest, LongTextConvertsWhole) {
    std::string utf8;
    std::string cp1251;
    // 5000 repetitions give 10000 bytes of CP1251 and 15000 of UTF-8, and text of that size must
    // convert without being cut.
    for (int i = 0; i < 5000; ++i) {
        utf8 += "жx";
        cp1251 += "\xE6x";
    }
    EXPECT_EQ(FromUtf8(utf8, "CP1251"), cp1251);
    EXPECT_EQ(ToUtf8(cp1251, "CP1251"), utf8);
}

TEST(CodePagesTest, UnknownCodePageIsRejected) {
    // Both directions reject a page name the converter does not know.
    EXPECT_THROW(ToUtf8("a", "NO-SUCH-PAGE"), std::invalid_argument);
    EXPECT_THROW(FromUtf8("a", "NO-SUCH-PAGE"), std::invalid_argument);
}

TEST(CodePagesTest, RecognisesWellFormedUtf8AndPlainAscii) {
    struct Case {
        std::string text;
        bool utf8;
        bool ascii;
    };
    // The empty string counts as both valid UTF-8 and plain ASCII, and so does text with a NUL
    // byte. The rejected cases include CP1251 bytes, overlong forms, surrogates, values past
    // U+10FFFF and sequences cut short.
    const Case cases[] = {
        {"", true, true},
        {"plain text\r\n", true, true},
        {std::string("a\0b", 3), true, true},
        {"кошка", true, false},
        {"\xF0\x9F\x98\x80", true, false},      // U+1F600
        {"\xF4\x8F\xBF\xBF", true, false},      // U+10FFFF
        {"\xEF\xBF\xBF", true, false},          // U+FFFF
        {"\xEA\xEE\xF8\xEA\xE0", false, false}, // cp1251 bytes
        {"\xC0\x80", false, false},
        {"\xE0\x9F\xBF", false, false},
        {"\xED\xBF\xBF", false, false},
        {"\xF0\x8F\xBF\xBF", false, false},
        {"\xF4\x90\x80\x80", false, false},
        {"\xF5\x80\x80\x80", false, false},
        {"\xD0", false, false},
        {"\xE2\x82"
         "a",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(IsValidUtf8(c.text), c.utf8);
        EXPECT_EQ(IsPlainAscii(c.text), c.ascii);
    }
}

} // namespace
} // namespace kelto
