/*
 * Pins the 203-byte entry layout: reading and writing the word, transcription and meaning fields
 * must match EntryBytes, and a damaged length byte or a long text is cut to its field. EntryOrder,
 * the order of stored entries, and CompareText, the search comparison, are checked on pairs whose
 * order turns on case, punctuation and bytes above 0x7F.
 */
#include "dictionary/DictionaryEntry.h"
#include "dictionary/EntryOrder.h"
#include "tests/dictionary/EntryBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kelto {
namespace {

TEST(DictionaryEntryTest, ReadsTheThreeFieldsAtTheirOffsets) {
    const std::string bytes = EntryBytes("cat", "kxt", "\xEA\xEE\xF8\xEA\xE0");
    ASSERT_EQ(bytes.size(), sizeof(DictionaryEntry));
    DictionaryEntry entry;
    std::memcpy(&entry, bytes.data(), bytes.size());
    EXPECT_EQ(entry.EntryWord(), "cat");
    EXPECT_EQ(entry.EntryTranscription(), "kxt");
    EXPECT_EQ(entry.EntryMeaning(), "\xEA\xEE\xF8\xEA\xE0");
}

TEST(DictionaryEntryTest, WritesTheSameBytesAsTheFileHolds) {
    DictionaryEntry entry;
    // Filling with 'x' first makes the comparison fail if a setter leaves any byte of its field
    // unwritten.
    std::memset(&entry, 'x', sizeof entry);
    entry.SetEntryWord("cat");
    entry.SetEntryTranscription("kxt");
    entry.SetEntryMeaning("animal");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&entry), sizeof entry),
              EntryBytes("cat", "kxt", "animal"));
}

TEST(DictionaryEntryTest, DamagedLengthBytesNeverReadPastTheirField) {
    std::string bytes = EntryBytes("cat", "kxt", "animal");
    // Offsets 0, 37 and 74 hold the three length bytes; 200, 37 and 255 exceed the capacities 36,
    // 36 and 128, and each read is expected to stop at its capacity.
    bytes[0] = static_cast<char>(200);
    bytes[37] = static_cast<char>(37);
    bytes[74] = static_cast<char>(255);
    DictionaryEntry entry;
    std::memcpy(&entry, bytes.data(), bytes.size());
    EXPECT_EQ(entry.EntryWord().size(), 36u);
    EXPECT_EQ(entry.EntryTranscription().size(), 36u);
    EXPECT_EQ(entry.EntryMeaning().size(), 128u);
}

TEST(DictionaryEntryTest, LongTextsAreCutToTheirField) {
    DictionaryEntry entry;
    // 40 and 130 exceed the 36 and 128 bytes of the word and meaning fields.
    entry.SetEntryWord(std::string(40, 'w'));
    entry.SetEntryMeaning(std::string(130, 'm'));
    EXPECT_EQ(entry.EntryWord(), std::string(36, 'w'));
    EXPECT_EQ(entry.EntryMeaning(), std::string(128, 'm'));
}

struct OrderCase {
    const char* smaller;
    const char* larger;
};

TEST(EntryOrderTest, SortsIgnoringCaseWithPunctuationAfterTheLetters) {
    const OrderCase cases[] = {
        {"apple", "Apples"},
        {"Apples", "apply"},
        {"z", "_x"},   // '_' is compared with the upper-cased letters
        {"Z", "["},    // so is everything between 'Z' and 'a'
        {"ab", "abc"}, // a beginning is the smaller
        {"cat", "cat (animal)"},
        {"zebra", "\xE0"},        // unsigned: Cyrillic after ASCII
        {"\xC0\xE1", "\xE0\xE2"}, // Аб < ав: Cyrillic capitals are lower-cased
    };
    for (const auto& [smaller, larger] : cases) {
        SCOPED_TRACE(std::string(smaller) + " < " + larger);
        // Both directions are checked, so the sign of the result must flip with the arguments.
        EXPECT_LT(EntryOrder(smaller, larger), 0);
        EXPECT_GT(EntryOrder(larger, smaller), 0);
    }
}

TEST(EntryOrderTest, WordsDifferingOnlyInCaseAreEqual) {
    EXPECT_EQ(EntryOrder("Apple", "aPPLE"), 0);
    EXPECT_EQ(EntryOrder("\xDF\xC1\xCB\xCE\xCA\xCE", "\xFF\xE1\xEB\xEE\xEA\xEE"), 0); // ЯБЛОКО
    EXPECT_EQ(EntryOrder("", ""), 0);
}

TEST(EntryOrderTest, SearchComparisonFoldsOnlyAsciiLetters) {
    EXPECT_EQ(CompareText("Cat", "cAT"), 0);
    EXPECT_NE(CompareText("\xC0", "\xE0"), 0); // А and а stay different
    // '_' is 0x5F and 'z' compares as 'Z', 0x5A, so '_' is the larger.
    EXPECT_GT(CompareText("_", "z"), 0);
    EXPECT_LT(CompareText("ca", "cat"), 0);
}

} // namespace
} // namespace kelto
