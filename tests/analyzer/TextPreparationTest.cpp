#include "analyzer/TextAnalysis.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

struct PreparationCase {
    const char* file;
    const char* analysis;
};

TEST(PrepareText, CleansTheTextBetweenTheBoundaryWords) {
    const PreparationCase cases[] = {
        {"", "zzz  . zzz"},
        {"The cat saw the cat.", "zzz The cat saw the cat  . zzz"},
        // Lines of every ending are trimmed and joined; empty lines go.
        {"  one\r\n\r\ntwo\t\nthree\rfour  ", "zzz one two three four  . zzz"},
        // Control characters inside a line become blanks, and blank runs shrink to one.
        {"a\x01\x02"
         "b    c",
         "zzz a b c  . zzz"},
        // Separating punctuation marks a break.
        {"yes, (no) \"maybe\"; a=b", "zzz yes  no  maybe  a b  . zzz"},
        // A dot, slash, colon or hyphen goes only before a blank, digit-free sign or another
        // that goes.
        {"3.14 e.g. well-known a/b x: e.g.: -y", "zzz 3.14 e.g  well-known a/b x  e.g  -y  . zzz"},
        {"don't 'quoted'", "zzz don't 'quoted'  . zzz"},
    };
    for (const PreparationCase& c : cases)
        EXPECT_EQ(PrepareText(c.file).Analysis, c.analysis) << c.file;
}

TEST(PrepareText, DisplayKeepsTheTextUpToItsLimitAndTheFinalBlank) {
    EXPECT_EQ(PrepareText("Hello,  world.\n").Display, "Hello, world. ");
    const std::string longLine(70000, 'x');
    const PreparedText prepared = PrepareText(longLine);
    EXPECT_EQ(prepared.Display, std::string(59999, 'x') + " ");
    EXPECT_EQ(prepared.Analysis, "zzz " + longLine + "  . zzz");
}

TEST(TextInCodePage, ConvertsUtf8ToTheCodePageOfTheListsCharacterSet) {
    // "Привет" for a Russian list, "café" for a Western one; single-byte text stays.
    EXPECT_EQ(TextInCodePage("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 204),
              "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(TextInCodePage("caf\xC3\xA9", 0), "caf\xE9");
    EXPECT_EQ(TextInCodePage("\xCF\xF0\xE8", 204), "\xCF\xF0\xE8");
}

} // namespace
} // namespace kelto
