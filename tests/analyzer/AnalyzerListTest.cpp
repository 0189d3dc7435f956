/*
 * Tests AnalyzerFilter and AnalyzerList. AnalyzerFilter is the sorted list of words to drop,
 * loaded from and saved to a .msk file. AnalyzerList holds the ranked entries, which can be
 * filtered, cut, pruned, translated, saved as text and added to a TVoc. Filter tests go through
 * real files in a TemporaryFolder. List tests build an AnalyzerList directly with ListOf, and the
 * AddToWordList fixture supplies a TVoc with a fixed clock and scripted prompts.
 */
#include "analyzer/AnalyzerList.h"
#include "tests/analyzer/EntryPrinting.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "store/Voc.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace kelto {
namespace {

TEST(AnalyzerFilter, StartsWithThreeWordsWhenUnreadableAndRoundTrips) {
    TemporaryFolder folder;
    // No such file exists yet, so Load falls back to its three starting words.
    AnalyzerFilter filter = AnalyzerFilter::Load(folder.File("Wordlistmsk.msk"));
    EXPECT_EQ(filter.Words(), (std::vector<std::string>{"a", "and", "the"}));
    // Add lower-cases the word and returns its position in the sorted list. "Of" goes in as "of"
    // at position 2, and adding "of" again keeps a single copy and returns the same position.
    EXPECT_EQ(filter.Add("Of"), 2u);
    EXPECT_EQ(filter.Add("of"), 2u);
    filter.Save(folder.File("Wordlistmsk.msk"));
    // Save writes the words in sorted order, each followed by CRLF.
    EXPECT_EQ(folder.Read("Wordlistmsk.msk"), "a\r\nand\r\nof\r\nthe\r\n");
    EXPECT_EQ(AnalyzerFilter::Load(folder.File("Wordlistmsk.msk")).Words(), filter.Words());
}

TEST(AnalyzerFilter, AFileThatIsThereButCannotBeReadIsNeverWrittenOver) {
    TemporaryFolder folder;
    // A link to itself is there but cannot be read, as a user's filter behind a passing read
    // error or a permission is; the tests run as root, where permissions do not hold.
    const std::string path = folder.File("Wordlistmsk.msk");
    std::filesystem::create_symlink(path, path);
    AnalyzerFilter filter = AnalyzerFilter::Load(path);
    EXPECT_EQ(filter.Words(), (std::vector<std::string>{"a", "and", "the"}));
    // Save throws FileError rather than replace a file that Load could not read, and afterwards
    // the link is still there.
    EXPECT_THROW(filter.Save(path), FileError);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST(AnalyzerFilter, LoadsAnyLineEndingSortedAndDropsEmptyLines) {
    TemporaryFolder folder;
    // The file mixes CRLF and LF endings and has a blank line and a repeated "of". Unlike Add,
    // Load keeps "An" as written, and it keeps one "of".
    folder.Write("Wordlistmsk.msk", "of\r\n\r\nAn\nthe\r\nof\r\n");
    EXPECT_EQ(AnalyzerFilter::Load(folder.File("Wordlistmsk.msk")).Words(),
              (std::vector<std::string>{"An", "of", "the"}));
    folder.Write("Empty.msk", "");
    // An existing empty file gives an empty filter, not the three starting words: the fallback is
    // for a file that cannot be read.
    EXPECT_TRUE(AnalyzerFilter::Load(folder.File("Empty.msk")).Words().empty());
}

TEST(AnalyzerFilter, RemovesByPosition) {
    TemporaryFolder folder;
    AnalyzerFilter filter = AnalyzerFilter::Load(folder.File("none.msk"));
    // Position 1 of the starting list is "and"; position 7 lies past the end and changes nothing.
    filter.RemoveAt(1);
    filter.RemoveAt(7);
    EXPECT_EQ(filter.Words(), (std::vector<std::string>{"a", "the"}));
}

using Entries = std::vector<AnalyzerEntry>;

// Builds a list from given entries without running any analysis.
AnalyzerList ListOf(Entries entries) {
    AnalyzerList list;
    list.Set(std::move(entries));
    return list;
}

TEST(AnalyzerList, FilterTakesTheFirstEntryOfEachLowerCaseWord) {
    TemporaryFolder folder;
    folder.Write("f.msk", "The\r\ncat\r\nthe\r\n");
    // Each filter word removes at most one entry. "the" removes "The" 5 and "cat" removes "cat" 3,
    // so the later "the" and "Cat" stay.
    AnalyzerList list = ListOf({{"The", 5}, {"cat", 3}, {"the", 2}, {"Cat", 1}, {"saw", 1}});
    list.ApplyFilter(AnalyzerFilter::Load(folder.File("f.msk")));
    // "The" with a capital never matches; "the" takes the first entry that lower-cases to it.
    EXPECT_EQ(list.Entries(), (Entries{{"the", 2}, {"Cat", 1}, {"saw", 1}}));
}

TEST(AnalyzerList, CutsFromAWholeNumberWithinTheList) {
    // CutFrom keeps the entries before the given index. A whole number from 0 to the size, blanks
    // around it allowed, cuts there; a negative, fractional, non-numeric or empty index leaves all
    // 3.
    const struct {
        const char* index;
        std::size_t left;
    } cases[] = {{"2", 2},  {" 1 ", 1}, {"0", 0}, {"3", 3},
                 {"-1", 3}, {"1.5", 3}, {"x", 3}, {"", 3}};
    for (const auto& c : cases) {
        AnalyzerList list = ListOf({{"a", 3}, {"b", 2}, {"c", 1}});
        list.CutFrom(c.index);
        EXPECT_EQ(list.Entries().size(), c.left) << c.index;
    }
}

TEST(AnalyzerList, RemovesTheEqualEntryWithItsCount) {
    AnalyzerList list = ListOf({{"the", 5}, {"cat", 3}, {"The", 2}});
    // Remove drops only the entry whose text equals "The" exactly, leaving "the"; "dog" is not in
    // the list and changes nothing.
    list.Remove("The");
    list.Remove("dog");
    EXPECT_EQ(list.Entries(), (Entries{{"the", 5}, {"cat", 3}}));
}

TEST(AnalyzerList, TranslatesThroughTheLookupAndSavesTheEntries) {
    const std::map<std::string, std::string, std::less<>> meanings{{"cat", "chat"},
                                                                   {"of the", "du"}};
    AnalyzerList list = ListOf({{"Cat", 3}, {"of the", 2}, {"saw", 1}});
    // Translate calls the lookup for each entry and returns how many it found. "Cat" is found
    // under "cat", so the lookup receives lower-cased text; "saw" has no meaning.
    const std::size_t translated =
        list.Translate([&](std::string_view word) -> std::optional<std::string> {
            const auto found = meanings.find(word);
            return found == meanings.end() ? std::nullopt : std::optional(found->second);
        });
    EXPECT_EQ(translated, 2u);
    EXPECT_TRUE(list.Translated());
    // SaveText writes "text = meaning" for translated entries and the bare text for the others,
    // each line ending in CRLF and keeping the entry's own case.
    EXPECT_EQ(list.SaveText(), "Cat = chat\r\nof the = du\r\nsaw\r\n");
    // Setting new entries clears the translated state.
    list.Set({});
    EXPECT_FALSE(list.Translated());
}

class AddToWordList : public ::testing::Test {
protected:
    FixedClock clock{45000.5};
    ScriptedPrompts prompts;
    TVoc voc{clock, prompts};

    // Adds the given number of distinct words, each with meaning "m" and an empty transcription.
    void Fill(std::size_t words) {
        for (std::size_t k = 0; k < words; ++k) {
            std::string word = "word" + std::to_string(k);
            std::string transcription;
            std::string meaning = "m";
            voc.AddWord(word, transcription, meaning);
        }
    }
};

// With 990 words present, eight new entries are refused with TooMany and none of them is added;
// seven are accepted, bringing the count to 997.
TEST_F(AddToWordList, AcceptsFewerEntriesThanTheRoomLessOne) {
    Fill(990);
    Entries seven;
    for (int k = 0; k < 7; ++k)
        seven.push_back({"new" + std::to_string(k), 1});
    Entries eight = seven;
    eight.push_back({"new7", 1});
    EXPECT_EQ(ListOf(eight).AddTo(voc), AnalyzerList::AddOutcome::TooMany);
    EXPECT_EQ(voc.Count, 990);
    EXPECT_EQ(ListOf(seven).AddTo(voc), AnalyzerList::AddOutcome::Added);
    EXPECT_EQ(voc.Count, 997);
}

TEST_F(AddToWordList, SplitsTranslationsAndLeavesKnownWords) {
    std::string word = "Cat";
    std::string transcription = "kxt";
    std::string meaning = "chat";
    voc.AddWord(word, transcription, meaning);
    // Entries are split at " = " into word and meaning, and leading blanks are trimmed. "cat" is
    // skipped because "Cat" is already present, keeping "chat", so 3 words result.
    ASSERT_EQ(ListOf({{"cat = other", 3}, {"  of the = du de", 2}, {"saw", 1}}).AddTo(voc),
              AnalyzerList::AddOutcome::Added);
    ASSERT_EQ(voc.Count, 3);
    const struct {
        const char* word;
        const char* meaning;
    } expected[] = {{"Cat", "chat"}, {"of the", "du de"}, {"saw", ""}};
    // Slots count from 1 in the order the words were added.
    for (std::uint16_t slot = 1; slot <= 3; ++slot) {
        std::string w, t, m;
        double date = 0;
        voc.GetWord(slot, w, t, m, date);
        EXPECT_EQ(w, expected[slot - 1].word);
        EXPECT_EQ(m, expected[slot - 1].meaning);
    }
}

} // namespace
} // namespace kelto
