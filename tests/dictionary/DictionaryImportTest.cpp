/*
 * Drives ImportDictionaryText against a store loaded with apple and pear: which lines of a text
 * become entries, how existing words are replaced or dropped, the progress callback, a full store,
 * and the conversion of UTF-8 text into the code pages of words and meanings. Results are read
 * back as word|transcription|meaning strings in store order.
 */
#include "dictionary/DictionaryStore.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"
#include "tests/dictionary/EntryBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kelto {
namespace {

class DictionaryImportTest : public ::testing::Test {
protected:
    DictionaryImportTest() {
        folder.Write("User.voc", EntryBytes("apple", "'xpl", "old") + EntryBytes("pear", "", "p"));
        store->DictionaryPath = folder.File("User.voc");
        store->LoadDictionary();
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < store->EntryCount(); ++i) {
            const DictionaryEntry& entry = store->Entry(i);
            entries.push_back(std::string(entry.EntryWord()) + "|" +
                              std::string(entry.EntryTranscription()) + "|" +
                              std::string(entry.EntryMeaning()));
        }
        return entries;
    }

    TemporaryFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<DictionaryStore> store = std::make_unique<DictionaryStore>(prompts);
};

TEST_F(DictionaryImportTest, AddsTheLinesWithAnEqualsSign) {
    // Of the nine lines five become entries: a line needs an '=' with a word before it, must not
    // begin with a control byte, splits at its first '=', is trimmed around both parts, and the
    // last counts without a line end; the 126-byte meaning exceeds the 125 an entry takes.
    folder.Write("words.txd", "Apple=\xFF\xE1\xEB\xEE\xEA\xEE\r\n" // replaces apple
                              "no equals sign\r\n"
                              "\r\n"
                              "\tcontrol=first\n" // begins with a control byte
                              " x = y \n"
                              "a=b=c\n"
                              "=no word\n"
                              "long=" +
                                  std::string(126, 'm') +
                                  "\n"
                                  "last=line");
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    store->ImportDictionaryText(
        folder.File("words.txd"), false, {},
        [&progress](std::size_t done, std::size_t total) { progress.emplace_back(done, total); });
    // Apple keeps its own spelling and takes the place of apple, and the list stays in order.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a||b=c", "Apple||\xFF\xE1\xEB\xEE\xEA\xEE",
                                                   "last||line", "pear||p", "x||y"}));
    EXPECT_TRUE(store->DictModified());
    EXPECT_TRUE(prompts.Asked.empty());
    // The callback runs once per line, skipped lines included, each time with the total of nine.
    ASSERT_EQ(progress.size(), 9u);
    EXPECT_EQ(progress.front(), std::make_pair(std::size_t{1}, std::size_t{9}));
    EXPECT_EQ(progress.back(), std::make_pair(std::size_t{9}, std::size_t{9}));
}

TEST_F(DictionaryImportTest, ReplacingKeepsOnlyTheTextsEntries) {
    folder.Write("Fruit.txt", "kiwi=k\nbanana=b\nkiwi=second\n");
    store->DictionaryPath = folder.File("Fruit.voc");
    // Replacing drops apple and pear; of the two kiwi lines the later one wins.
    store->ImportDictionaryText(folder.File("Fruit.txt"), true);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"banana||b", "kiwi||second"}));
    EXPECT_EQ(store->DictionaryName, "Fruit");
    store->SaveDictionary();
    EXPECT_EQ(folder.Read("Fruit.voc"),
              EntryBytes("banana", "", "b") + EntryBytes("kiwi", "", "second"));
}

TEST_F(DictionaryImportTest, AnUnreadableTextChangesNothing) {
    // A missing file throws FileError and leaves the entries and the modified flag as they were.
    EXPECT_THROW(store->ImportDictionaryText(folder.File("missing.txt"), true), FileError);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"apple|'xpl|old", "pear||p"}));
    EXPECT_FALSE(store->DictModified());
}

TEST_F(DictionaryImportTest, StopsAddingNewWordsWhenTheStoreIsFullButTakesReplacements) {
    std::string text;
    for (int i = 0; i < 40000; ++i)
        text += NumberedWord(100000 + i) + "=m\r\n";
    // Two entries were there before, so the first MaxEntries - 2 lines, w100000 to w132497, fit;
    // after that apple and w100001 are replaced and w139999 is dropped without a message.
    text += "apple=replaced when full\r\nw139999=no room\r\nw100001=replaced too\r\n";
    folder.Write("big.txt", text);
    store->ImportDictionaryText(folder.File("big.txt"), false);
    EXPECT_EQ(store->EntryCount(), DictionaryStore::MaxEntries);
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_EQ(store->Entry(0).EntryMeaning(), "replaced when full");
    // Index 3 follows apple, pear and w100000.
    EXPECT_EQ(store->Entry(3).EntryMeaning(), "replaced too");
    // The first 32,498 lines fill the store, in order.
    EXPECT_EQ(store->Entry(1).EntryWord(), "pear");
    EXPECT_EQ(store->Entry(2).EntryWord(), "w100000");
    EXPECT_EQ(store->Entry(DictionaryStore::MaxEntries - 1).EntryWord(), "w132497");
}

TEST_F(DictionaryImportTest, AUtf8TextIsStoredInTheCodePagesOfWordsAndMeanings) {
    const std::string cp1251Apple = "\xFF\xE1\xEB\xEE\xEA\xEE"; // яблоко
    // In the second case only the first '=' splits, so the meaning keeps ' = bistro' and takes the
    // second code page while the word takes the first; the third case's byte-order mark is
    // dropped, and the last case is not UTF-8 and is stored unchanged.
    const struct {
        const char* what;
        std::string bytes;
        ImportCodePages codePages;
        std::vector<std::string> entries;
    } cases[] = {
        {"UTF-8",
         "kiwi=\xD0\xBA\xD0\xB8\xD0\xB2\xD0\xB8\napple=яблоко\n",
         {},
         {"apple||" + cp1251Apple, "kiwi||\xEA\xE8\xE2\xE8"}},
        {"UTF-8, words in cp1252",
         "café=кафе = bistro\n",
         {"CP1252", "CP1251"},
         {"caf\xE9||\xEA\xE0\xF4\xE5 = bistro"}},
        {"byte-order mark, ASCII",
         "\xEF\xBB\xBF"
         "fig=fig\n",
         {},
         {"fig||fig"}},
        {"cp1251 as it is", "apple=" + cp1251Apple + "\n", {}, {"apple||" + cp1251Apple}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("words.txt", c.bytes);
        // Each case replaces the dictionary, so only its own lines remain.
        store->ImportDictionaryText(folder.File("words.txt"), true, c.codePages);
        EXPECT_EQ(Entries(), c.entries);
    }
}

} // namespace
} // namespace kelto
