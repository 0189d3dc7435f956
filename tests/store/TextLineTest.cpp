#include "store/TextLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kelto {
namespace {

// "кошка" and "собака" in cp1251.
const std::string kCatRu = "\xEA\xEE\xF8\xEA\xE0";
const std::string kDogRu = "\xF1\xEE\xE1\xE0\xEA\xE0";

TEST(TextLineTest, FormatsWordTranscriptionAndMeaning) {
    EXPECT_EQ(FormatTextLine("cat", "kAt", kCatRu), "cat [kAt]  =  " + kCatRu);
    EXPECT_EQ(FormatTextLine("dog", "", kDogRu), "dog []  =  " + kDogRu);
    EXPECT_EQ(FormatTextLine("", "", ""), " []  =  ");
}

struct ParseCase {
    std::string line;
    std::string word;
    std::string transcription;
    std::string meaning;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.line << '"';
}

class ParseTextLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTextLineTest, SplitsTheLine) {
    const ParseCase& c = GetParam();
    std::string word = "old", transcription = "old", meaning = "old";
    EXPECT_TRUE(ParseTextLine(c.line, word, transcription, meaning));
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(transcription, c.transcription);
    EXPECT_EQ(meaning, c.meaning);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseTextLineTest,
    ::testing::Values(
        ParseCase{"cat [kAt]  =  " + kCatRu, "cat", "kAt", kCatRu},
        ParseCase{"dog = " + kDogRu, "dog", "", kDogRu},
        ParseCase{"dog []  =  " + kDogRu, "dog", "", kDogRu},
        ParseCase{"just a phrase", "just a phrase", "", ""},
        // Blanks and control characters go at both ends of the line and of every part.
        ParseCase{"\t  ice cream\x01 [ aIs ]\t=\t" + kCatRu + " \r\n", "ice cream", "aIs", kCatRu},
        // A typed transcription ends at the "=": its first "]" goes.
        ParseCase{"w [a]b] = m", "w", "ab]", "m"}, ParseCase{"w [a]b]=m", "w", "ab]", "m"},
        ParseCase{"w [a = b] = c", "w", "a", "b] = c"},
        // The "]  =  " the writer puts after the third column ends it, whatever it holds.
        ParseCase{"w [a]b]  =  m", "w", "a]b", "m"},
        ParseCase{"der Hund [m = masc.]  =  x", "der Hund", "m = masc.", "x"},
        ParseCase{"w [see [1]]  =  m", "w", "see [1]", "m"},
        ParseCase{"w [a]  =  b]  =  c", "w", "a", "b]  =  c"},
        // An empty meaning leaves "]  =" at the end of the trimmed line.
        ParseCase{"w [m = n]  =  ", "w", "m = n", ""}, ParseCase{"w [x]]  =", "w", "x]", ""},
        // The meaning runs to the end of the line, further "=" included.
        ParseCase{"a [b]  =  c = d", "a", "b", "c = d"}, ParseCase{"a = c = d", "a", "", "c = d"},
        // Without "=" after the "[" there is no meaning.
        ParseCase{"word [trans", "word", "trans", ""}, ParseCase{"word [", "word", "", ""},
        ParseCase{"word =", "word", "", ""}, ParseCase{"[kAt] = cat", "", "kAt", "cat"},
        // A "[" after the "=" belongs to the meaning.
        ParseCase{"hot = warm [adj]", "hot", "", "warm [adj]"},
        ParseCase{"a = b [c] = d", "a", "", "b [c] = d"}));

TEST(TextLineTest, FormattedLinesReadBackAsTheyWere) {
    const ParseCase words[] = {
        {"", "cat", "kAt", kCatRu},
        {"", "ice cream", "", "a cold sweet"},
        {"", "x", "trxns'kripS(q)n", ""},
        {"", kDogRu, "d", "dog"},
        {"", "der Hund", "m = masc.", "x"},
        {"", "w", "see [1]", ""},
        {"", "w", "a]b", "c  =  d"},
        {"", "a", "", "b]  =  c"},
        {"", "a", "]", "= ]"},
    };
    for (const ParseCase& w : words) {
        std::string word, transcription, meaning;
        ASSERT_TRUE(ParseTextLine(FormatTextLine(w.word, w.transcription, w.meaning), word,
                                  transcription, meaning));
        EXPECT_EQ(word, w.word);
        EXPECT_EQ(transcription, w.transcription);
        EXPECT_EQ(meaning, w.meaning);
    }
}

TEST(TextLineTest, ABlankLineHoldsNoWord) {
    for (const std::string& line :
         {std::string(), std::string("   "), std::string("\t\r\n"), std::string("\0 \x1F", 3)}) {
        std::string word = "old", transcription = "old", meaning = "old";
        EXPECT_FALSE(ParseTextLine(line, word, transcription, meaning));
        EXPECT_EQ(word, "");
        EXPECT_EQ(transcription, "");
        EXPECT_EQ(meaning, "");
    }
}

} // namespace
} // namespace kelto
