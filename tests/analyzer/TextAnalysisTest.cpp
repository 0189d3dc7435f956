#include "analyzer/TextAnalysis.h"
#include "tests/analyzer/EntryPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelto {
namespace {

using Entries = std::vector<AnalyzerEntry>;

AnalysisResult Analyzed(std::string_view file, bool words = true, bool phrases = false) {
    return AnalyzeText(PrepareText(file).Analysis, {words, phrases});
}

// Distinct filler words that never repeat, to pass the distinct-word guard of the phrase search.
std::string Filler(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += " filler";
        for (int k = i; k > 0; k /= 26)
            text += static_cast<char>('a' + k % 26);
        text += 'x';
    }
    return text + " ";
}

TEST(AnalyzeText, CountsWordsMergingCapitalsAndRanking) {
    const AnalysisResult result = Analyzed("The cat saw the cat.");
    EXPECT_EQ(result.Entries, (Entries{{"the", 2}, {"cat", 2}, {"saw", 1}}));
    EXPECT_EQ(result.TokenCount, 8u);
}

TEST(AnalyzeText, ListsWordsByTheRulesOfAWord) {
    struct Case {
        const char* text;
        Entries entries;
    };
    const std::string letters34(34, 'q');
    const std::string letters35(35, 'r');
    const Case cases[] = {
        {"the end and end", {{"end", 2}, {"the", 1}, {"and", 1}}},
        {"zzz ZZZ Zzz word", {{"word", 1}}},
        {"3.14 1999 'quoted' e.g. don't", {{"e.g", 1}, {"don't", 1}}},
        {"Hello HELLO", {{"Hello", 2}}},
        {"hello Hello", {{"hello", 2}}},
        {".net ,x", {{"net", 1}, {"x", 1}}},
        // Single-byte Cyrillic ("Кот кот") merges by its own letter case.
        {"\xCA\xEE\xF2 \xEA\xEE\xF2", {{"\xEA\xEE\xF2", 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Analyzed(c.text).Entries, c.entries) << c.text;
    EXPECT_EQ(Analyzed(letters34 + " " + letters35).Entries, (Entries{{letters34, 1}}));
}

TEST(AnalyzeText, PhrasesMatchWholeWordsAndTheEarliestCandidateGoesFirst) {
    // "of the" starts first, so its first occurrence is taken before "the people" is counted;
    // "of them" and "bathe cat" hold no occurrence.
    const std::string text = "of the people, by the people, for the people." + Filler(14) +
                             ". of them and of the rest. the cat, bathe cat, the cat";
    EXPECT_EQ(Analyzed(text, false, true).Entries,
              (Entries{{"of the", 2}, {"the people", 2}, {"the cat", 2}}));
}

TEST(AnalyzeText, APhraseInsideALongerRepeatedPhraseIsNotCountedAgain) {
    const std::string text = "one of the best, one of the best, of the" + Filler(16);
    EXPECT_EQ(Analyzed(text, false, true).Entries, (Entries{{"one of the best", 2}}));
}

TEST(AnalyzeText, SkipsPhraseLengthsWithTooFewDistinctWords) {
    // "a b" repeats; with 12 distinct words phrases of two words need 14.
    EXPECT_TRUE(Analyzed("a b. a b." + Filler(10), false, true).Entries.empty());
    EXPECT_EQ(Analyzed("a b. a b." + Filler(12), false, true).Entries, (Entries{{"a b", 2}}));
}

TEST(AnalyzeText, SearchesPhrasesFromEveryStartOfALongText) {
    // Few distinct words and a long text: the phrase stands far beyond the first starts.
    std::string text = Filler(14);
    for (int k = 0; k < 3000; ++k)
        text += "word. ";
    text += "late phrase. late phrase.";
    EXPECT_EQ(Analyzed(text, false, true).Entries, (Entries{{"late phrase", 2}}));
}

TEST(AnalyzeText, HoldsAtMostTheEntryLimit) {
    const std::string text = Filler(static_cast<int>(kMaxAnalyzerEntries) + 4) + "last last";
    const AnalysisResult result = Analyzed(text, true, true);
    ASSERT_EQ(result.Entries.size(), kMaxAnalyzerEntries);
    EXPECT_TRUE(std::none_of(result.Entries.begin(), result.Entries.end(),
                             [](const AnalyzerEntry& entry) { return entry.Text == "last"; }));
}

TEST(AnalyzeText, ReportsRisingProgressUpToTheEnd) {
    std::string text;
    for (int k = 0; k < 20000; ++k)
        text += "the cat saw the dog. ";
    std::vector<int> reported;
    AnalyzeText(PrepareText(text + Filler(20)).Analysis, {true, true},
                [&](int percent) { reported.push_back(percent); });
    ASSERT_GT(reported.size(), 10u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GE(reported.front(), 0);
    EXPECT_EQ(reported.back(), 100);
}

} // namespace
} // namespace kelto
