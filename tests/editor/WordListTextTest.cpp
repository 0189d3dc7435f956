/*
 * Tests the plain-text form of a word list. This covers completing a chosen file name, writing
 * lines with CR LF endings, reading a file's bytes into lines in the code pages of the list's
 * languages, saving and loading such files, and adding parsed lines to a TVoc. Reading converts
 * UTF-8, with or without a byte-order mark, to the single-byte page chosen for each part of a
 * line, writing '?' for characters that page lacks. A file that is not UTF-8 and has no mark is
 * kept as it is.
 */
#include "editor/WordListImport.h"
#include "editor/WordListTextFile.h"

#include "platform/core/Clock.h"
#include "platform/core/CodePages.h"
#include "platform/core/ScriptedPrompts.h"
#include "store/TextLine.h"
#include "store/Voc.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kelto {
namespace {

using Lines = std::vector<std::string>;

constexpr int kCyrillic = 204; // cp1251
constexpr int kWestern = 0;    // cp1252
constexpr int kDefault = 1;    // the program's own code page, cp1251

// "собака" in cp1251 and in UTF-8; "café" in cp1252 and in UTF-8.
const std::string kDogCp1251 = "\xF1\xEE\xE1\xE0\xEA\xE0";
const std::string kDogUtf8 = "\xD1\x81\xD0\xBE\xD0\xB1\xD0\xB0\xD0\xBA\xD0\xB0";
const std::string kCafeCp1252 = "caf\xE9";
const std::string kCafeUtf8 = "caf\xC3\xA9";
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// ".txt" is added only when the last path component has no extension. A dot in a folder name does
// not count, an upper-case extension is kept, and a trailing dot counts as an extension.
TEST(CompleteTextFileNameTest, AddsTxtOnlyToANameWithoutExtension) {
    const struct {
        const char* chosen;
        const char* completed;
    } cases[] = {
        {"/home/user/words", "/home/user/words.txt"},
        {"/home/user/words.lst", "/home/user/words.lst"},
        {"/home/user/words.TXT", "/home/user/words.TXT"},
        {"/home/user.name/words", "/home/user.name/words.txt"},
        {"words", "words.txt"},
        {"words.", "words."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompleteTextFileName(c.chosen), c.completed) << c.chosen;
}

TEST(WordListTextBytesTest, EndsEveryLineWithCrLf) {
    // No lines give no bytes. An empty line still gets its CR LF, and so does the last line. A
    // word with empty transcription and meaning is written with its empty brackets and separator.
    EXPECT_EQ(WordListTextBytes({}), "");
    EXPECT_EQ(
        WordListTextBytes({FormatTextLine("word", "", ""), "", "cat [kAt]  =  " + kDogCp1251}),
        "word []  =  \r\n\r\ncat [kAt]  =  " + kDogCp1251 + "\r\n");
}

// Words and meanings in the code pages of the language's character sets, the third column as
// transcriptions or comments.
ListTextCodePages CodePages(int charset1, int charset2, bool transcriptions = true) {
    // Charset numbers go through CodePageForCharset, so each case names charsets as the list state
    // does.
    return {CodePageForCharset(charset1), CodePageForCharset(charset2), transcriptions};
}

constexpr bool kComments = false;

struct ReadCase {
    const char* name;
    std::string bytes;
    ListTextCodePages codePages;
    Lines lines;
};

// gtest prints a failing parameter with this, by its name instead of its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class WordListTextLinesTest : public testing::TestWithParam<ReadCase> {};

TEST_P(WordListTextLinesTest, GivesListText) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(WordListTextLines(c.bytes, c.codePages), c.lines);
}

// A line with no separator is all word, so a UTF-8 meaning on its own becomes six '?' in cp1252.
// Text after the meaning's separator, including a further " = ", stays in the meaning's page, so a
// trailing "café" becomes "caf?" in cp1251. With transcriptions, IPA symbols become the phonetic
// font's keys and a symbol with no key becomes '?'. With comments, the bracketed text comes out in
// cp1251 even when both languages are Western, so é becomes '?' there.
INSTANTIATE_TEST_SUITE_P(
    Files, WordListTextLinesTest,
    testing::Values(ReadCase{"cp1251 file as it is",
                             "dog [dOg]  =  " + kDogCp1251 + "\r\nx\r\n",
                             CodePages(kWestern, kCyrillic),
                             {"dog [dOg]  =  " + kDogCp1251, "x"}},
                    ReadCase{"plain ASCII with LF and a last line without end",
                             "a\n\nb",
                             CodePages(kDefault, kDefault),
                             {"a", "", "b"}},
                    ReadCase{"UTF-8 meanings to cp1251",
                             "dog [dOg]  =  " + kDogUtf8 + "\r\n" + kDogUtf8 + "\r\n",
                             CodePages(kWestern, kCyrillic),
                             {"dog [dOg]  =  " + kDogCp1251, std::string(6, '?')}},
                    ReadCase{"UTF-8 words and meanings each to their own code page",
                             kCafeUtf8 + " []  =  " + kDogUtf8 + " = " + kCafeUtf8 + "\n",
                             CodePages(kWestern, kCyrillic),
                             {kCafeCp1252 + " []  =  " + kDogCp1251 + " = caf?"}},
                    ReadCase{"UTF-8 with both languages in the program's code page",
                             kDogUtf8 + " =" + kDogUtf8,
                             CodePages(kDefault, kCyrillic),
                             {kDogCp1251 + " =" + kDogCp1251}},
                    ReadCase{"byte-order mark dropped from an ASCII file",
                             kByteOrderMark + "dog = x\r\n",
                             CodePages(kDefault, kDefault),
                             {"dog = x"}},
                    ReadCase{"byte-order mark: malformed bytes become question marks",
                             kByteOrderMark + "a = \xF1\r\n",
                             CodePages(kDefault, kDefault),
                             {"a = ?"}},
                    ReadCase{"UTF-8 IPA transcriptions in the phonetic font's keys",
                             "mango [\u02C8m\u00E6\u014B\u0261\u0259\u028A]  =  " + kDogUtf8 +
                                 "\n" + "x [\u03B2 \u00E6]\n",
                             CodePages(kWestern, kCyrillic),
                             {"mango ['mxNgqW]  =  " + kDogCp1251, "x [? x]"}},
                    ReadCase{"UTF-8 comments in the third column's code page, whatever charset1",
                             "Hund [tr\u00E8s " + kDogUtf8 + " = m]  =  " + kDogUtf8 + "\n",
                             CodePages(kWestern, kCyrillic, kComments),
                             {"Hund [tr?s " + kDogCp1251 + " = m]  =  " + kDogCp1251}},
                    ReadCase{"UTF-8 parts of a hand-typed line",
                             kCafeUtf8 + " [" + kCafeUtf8 + "] = " + kCafeUtf8,
                             CodePages(kWestern, kWestern, kComments),
                             {kCafeCp1252 + " [caf?] = " + kCafeCp1252}},
                    ReadCase{"empty file", "", CodePages(kDefault, kDefault), {}}));

class WordListTextFileTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(WordListTextFileTest, SavedLinesLoadBack) {
    const Lines lines = {"cat [kAt]  =  " + kDogCp1251, "word []  =  "};
    // The saved file must hold exactly the bytes WordListTextBytes gives for the same lines.
    ASSERT_TRUE(SaveWordListText(folder.File("words.txt"), lines));
    EXPECT_EQ(folder.Read("words.txt"), WordListTextBytes(lines));

    // "old" is gone after loading, so a load replaces the vector's contents rather than appending.
    Lines loaded = {"old"};
    ASSERT_TRUE(LoadWordListText(folder.File("words.txt"), CodePages(kWestern, kCyrillic), loaded));
    EXPECT_EQ(loaded, lines);
}

// A save into a missing folder returns false and creates nothing. A failed load returns false and
// leaves the vector empty, and a folder given as the file also fails.
TEST_F(WordListTextFileTest, FailuresAreReportedByResultOnly) {
    EXPECT_FALSE(SaveWordListText(folder.File("missing/words.txt"), {"a"}));
    EXPECT_EQ(folder.Listing(), "");

    Lines loaded = {"old"};
    EXPECT_FALSE(
        LoadWordListText(folder.File("missing.txt"), CodePages(kDefault, kDefault), loaded));
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(LoadWordListText(folder.Path(), CodePages(kDefault, kDefault), loaded));
}

class AddTextLinesTest : public testing::Test {
protected:
    struct Entry {
        std::string word;
        std::string transcription;
        std::string meaning;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        // Slots run from 1 to Count. The date GetWord fills is dropped.
        for (std::uint16_t slot = 1; slot <= voc->Count; ++slot) {
            Entry entry;
            double date = 0;
            voc->GetWord(slot, entry.word, entry.transcription, entry.meaning, date);
            entries.push_back(entry);
        }
        return entries;
    }

    FixedClock clock{DateTimeToDays(2024, 5, 2, 9, 0)};
    ScriptedPrompts prompts;
    std::unique_ptr<TVoc> voc = std::make_unique<TVoc>(clock, prompts);
};

// Of seven lines, the two blank ones are skipped without being counted, and "[only] =
// transcription" is the one counted as withoutWord. The other four are added, but "Cat" replaces
// "cat" as the same word regardless of case, leaving three entries in sorted order. The third
// column goes into the transcription.
TEST_F(AddTextLinesTest, AddsEachWordInOrderAndSkipsLinesWithoutWord) {
    const TextLinesAdded result = AddTextLines(*voc, {
                                                         "  dog [dOg]  =  " + kDogCp1251,
                                                         "",
                                                         "   \t",
                                                         "a whole line",
                                                         "[only] = transcription",
                                                         "cat = kitten",
                                                         "Cat [kAt] = cat again",
                                                     });
    EXPECT_EQ(result.added, 4u);
    EXPECT_EQ(result.dropped, 0u);
    EXPECT_EQ(result.withoutWord, 1u);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"a whole line", "", ""},
                                             {"Cat", "kAt", "cat again"},
                                             {"dog", "dOg", kDogCp1251}}));
    EXPECT_TRUE(voc->Modified);
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(AddTextLinesTest, AFullListDropsTheSurplusSilently) {
    Lines lines;
    for (int n = 0; n < TVoc::MaxWords + 3; ++n)
        lines.push_back("w" + std::to_string(1000 + n) + " = m");
    const TextLinesAdded result = AddTextLines(*voc, lines);

    EXPECT_EQ(result.added, std::size_t{TVoc::MaxWords});
    EXPECT_EQ(result.dropped, 3u);
    EXPECT_EQ(voc->Count, TVoc::MaxWords);
    EXPECT_EQ(Entries().back().word, "w1998");
    // Dropped lines are only counted; nothing is asked or beeped.
    EXPECT_TRUE(prompts.Asked.empty());
}

} // namespace
} // namespace kelto
