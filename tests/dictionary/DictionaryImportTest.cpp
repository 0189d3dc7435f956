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
        folder.File("words.txd"), false,
        [&progress](std::size_t done, std::size_t total) { progress.emplace_back(done, total); });
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a||b=c", "Apple||\xFF\xE1\xEB\xEE\xEA\xEE",
                                                   "last||line", "pear||p", "x||y"}));
    EXPECT_TRUE(store->DictModified());
    EXPECT_TRUE(prompts.Asked.empty());
    ASSERT_EQ(progress.size(), 9u);
    EXPECT_EQ(progress.front(), std::make_pair(std::size_t{1}, std::size_t{9}));
    EXPECT_EQ(progress.back(), std::make_pair(std::size_t{9}, std::size_t{9}));
}

TEST_F(DictionaryImportTest, ReplacingKeepsOnlyTheTextsEntries) {
    folder.Write("Fruit.txt", "kiwi=k\nbanana=b\nkiwi=second\n");
    store->DictionaryPath = folder.File("Fruit.voc");
    store->ImportDictionaryText(folder.File("Fruit.txt"), true);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"banana||b", "kiwi||second"}));
    EXPECT_EQ(store->DictionaryName, "Fruit");
    store->SaveDictionary();
    EXPECT_EQ(folder.Read("Fruit.voc"),
              EntryBytes("banana", "", "b") + EntryBytes("kiwi", "", "second"));
}

TEST_F(DictionaryImportTest, AnUnreadableTextChangesNothing) {
    EXPECT_THROW(store->ImportDictionaryText(folder.File("missing.txt"), true), FileError);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"apple|'xpl|old", "pear||p"}));
    EXPECT_FALSE(store->DictModified());
}

TEST_F(DictionaryImportTest, StopsAddingWhenTheStoreIsFull) {
    std::string text;
    for (int i = 0; i < 40000; ++i)
        text += NumberedWord(100000 + i) + "=m\r\n";
    text += "apple=too late\r\n";
    folder.Write("big.txt", text);
    store->ImportDictionaryText(folder.File("big.txt"), false);
    EXPECT_EQ(store->EntryCount(), DictionaryStore::MaxEntries);
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_EQ(store->Entry(0).EntryMeaning(), "old");
    // The first 32,498 lines fill the store, in order.
    EXPECT_EQ(store->Entry(1).EntryWord(), "pear");
    EXPECT_EQ(store->Entry(2).EntryWord(), "w100000");
    EXPECT_EQ(store->Entry(DictionaryStore::MaxEntries - 1).EntryWord(), "w132497");
}

} // namespace
} // namespace kelto
