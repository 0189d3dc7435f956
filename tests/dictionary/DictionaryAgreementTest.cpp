// The store searches and imports with binary searches and one merge; the slot-by-slot algorithms
// in DirectDictionary must give the very same entries and positions on random data.

#include "dictionary/DictionaryStore.h"
#include "platform/core/ScriptedPrompts.h"
#include "tests/dictionary/DirectDictionary.h"
#include "tests/dictionary/EntryBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace kelto {
namespace {

// Few letters so that words collide in every way: in case, as beginnings of each other, with a
// comment in brackets, with blanks, Cyrillic in both cases, punctuation between 'Z' and 'a'.
class RandomTexts {
public:
    // The seed fixes the whole sequence of words and lines, so a failure traced with its seed
    // repeats exactly.
    explicit RandomTexts(unsigned seed) : random_(seed) {}

    std::string Word(std::size_t longest = 6) {
        static constexpr char kLetters[] = "abAB_ (!\xE0\xC0";
        std::string word(Pick(1, longest), ' ');
        for (char& c : word)
            c = kLetters[Pick(0, sizeof kLetters - 2)];
        // One word in ten gets a bracketed comment.
        if (Pick(0, 9) == 0)
            word += " (x)";
        return word;
    }

    std::string Line() {
        // Ten equal outcomes: an empty line, a word with no '=', a word of up to 40 bytes (more
        // than the 36 a word field holds), a line starting with a tab, and in six cases of ten a
        // word, '=' and a meaning ending in a number.
        switch (Pick(0, 9)) {
        case 0:
            return "";
        case 1:
            return Word();
        case 2:
            return Word(40) + "=" + Word();
        case 3:
            return "\t" + Word() + "=m";
        default:
            return Word() + "=" + Word() + std::to_string(Pick(0, 99));
        }
    }

    // Both bounds are included, as uniform_int_distribution draws from the closed range.
    std::size_t Pick(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(random_);
    }

private:
    std::mt19937 random_;
};

class DictionaryAgreementTest : public ::testing::Test {
protected:
    // Loads the same file into the store and the direct dictionary.
    void LoadBoth(const std::string& bytes) {
        folder.Write("User.voc", bytes);
        store->DictionaryPath = folder.File("User.voc");
        store->LoadDictionary();
        // A message means the store did not take the file, so comparing after it would prove
        // nothing.
        ASSERT_TRUE(prompts.Asked.empty());
        direct->Load(bytes);
    }

    void ImportBoth(const std::string& text) {
        folder.Write("import.txt", text);
        store->ImportDictionaryText(folder.File("import.txt"), false);
        direct->ImportText(text);
    }

    void ExpectSameEntries() const {
        ASSERT_EQ(store->EntryCount(), direct->Count);
        // Compares all SlotCount slots byte for byte, the empty ones past the count included, so
        // bytes a delete or import leaves behind in a slot differ too; Slots must hold at least
        // that many entries.
        const std::string_view stored(reinterpret_cast<const char*>(&store->Entry(0)),
                                      sizeof(DictionaryEntry) * DictionaryStore::SlotCount);
        const std::string_view expected(reinterpret_cast<const char*>(direct->Slots.data()),
                                        stored.size());
        EXPECT_TRUE(stored == expected);
    }

    void ExpectSameSearches(RandomTexts& texts) const {
        for (int i = 0; i < 300; ++i) {
            const std::string typed = texts.Word();
            SCOPED_TRACE(typed);
            EXPECT_EQ(store->FindEntry(typed), direct->FindEntry(typed));
            EXPECT_EQ(store->LookupMeaning(typed), direct->LookupMeaning(typed));
        }
    }

    // Adds and deletes between searches, as the user does while the dictionary window is open.
    void EditBothAndSearch(RandomTexts& texts) {
        for (int i = 0; i < 40; ++i) {
            if (texts.Pick(0, 2) == 0) {
                // The range includes Count, one past the last entry, so refused deletes are
                // compared as well.
                const int index = static_cast<int>(texts.Pick(0, direct->Count));
                store->DeleteEntry(index);
                direct->DeleteEntry(index);
            } else {
                const std::string word = texts.Word();
                store->AddEntry(word, "t", "m");
                direct->ImportEntry(word, "t", "m");
            }
            const std::string typed = texts.Word();
            SCOPED_TRACE(typed);
            EXPECT_EQ(store->FindEntry(typed), direct->FindEntry(typed));
            EXPECT_EQ(store->LookupMeaning(typed), direct->LookupMeaning(typed));
        }
        ExpectSameEntries();
    }

    TemporaryFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<DictionaryStore> store = std::make_unique<DictionaryStore>(prompts);
    std::unique_ptr<DirectDictionary> direct = std::make_unique<DirectDictionary>();
};

TEST_F(DictionaryAgreementTest, ImportsAndSearchesOfOrderedDictionaries) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomTexts texts(seed);
        DirectDictionary built;
        std::string text;
        for (std::size_t i = texts.Pick(0, 300); i > 0; --i)
            text += texts.Line() + "\r\n";
        // Importing into a separate DirectDictionary gives a file already in the store's order for
        // LoadBoth.
        built.ImportText(text);
        LoadBoth(std::string(built.Bytes()));
        ExpectSameSearches(texts);

        text.clear();
        for (std::size_t i = texts.Pick(0, 300); i > 0; --i)
            text += texts.Line() + (texts.Pick(0, 1) ? "\n" : "\r\n");
        ImportBoth(text);
        ExpectSameEntries();
        ExpectSameSearches(texts);
        EditBothAndSearch(texts);
    }
}

TEST_F(DictionaryAgreementTest, FilesInAnyOrderWithEmptyWords) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomTexts texts(seed);
        std::string bytes;
        for (std::size_t i = texts.Pick(1, 100); i > 0; --i)
            bytes += EntryBytes(texts.Pick(0, 20) == 0 ? "" : texts.Word(), "", texts.Word());
        LoadBoth(bytes);
        ExpectSameSearches(texts);

        std::string text;
        for (std::size_t i = texts.Pick(0, 100); i > 0; --i)
            text += texts.Line() + "\n";
        ImportBoth(text);
        ExpectSameEntries();
        ExpectSameSearches(texts);
        EditBothAndSearch(texts);
    }
}

TEST_F(DictionaryAgreementTest, ImportsThatFillTheStore) {
    // 32,490 entries; the text adds new words, replaces old ones and repeats itself around the
    // moment the store becomes full.
    std::string bytes;
    // MaxEntries - 10 words numbered with even numbers from 100000 leave a gap for each odd
    // number.
    for (int i = 0; i < DictionaryStore::MaxEntries - 10; ++i)
        bytes += EntryBytes(NumberedWord(100000 + 2 * i), "", "old");
    LoadBoth(bytes);
    RandomTexts texts(7);
    std::string text;
    // The 60 lines draw from the 61 numbers 100000 to 100060: even ones meet a stored word, though
    // spelled with a capital W, and replace it; odd ones are new and only ten of them fit; numbers
    // drawn twice repeat a line.
    for (int i = 0; i < 60; ++i)
        text +=
            "W" + std::to_string(100000 + texts.Pick(0, 60)) + "=new" + std::to_string(i) + "\n";
    ImportBoth(text);
    EXPECT_EQ(store->EntryCount(), DictionaryStore::MaxEntries);
    ExpectSameEntries();
}

} // namespace
} // namespace kelto
