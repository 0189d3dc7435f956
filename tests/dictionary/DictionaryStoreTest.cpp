/*
 * Exercises DictionaryStore on files in a temporary folder set as ProgramFolder, so the default
 * dictionary is its Data/User.voc. Loading covers missing, damaged, oversized and other
 * dictionaries, the sample entries, the fallback to the default, backups and the renaming of a
 * damaged default at save; then adding, importing, deleting, searching and lookup. Messages are
 * read from ScriptedPrompts.Asked, in the language interfaceLanguage selects.
 */
#include "dictionary/DictionaryStore.h"
#include "platform/core/ScriptedPrompts.h"
#include "tests/dictionary/EntryBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kelto {
namespace {

// The three entries a store falls back to when no dictionary is read: 3 × 203 = 609 bytes.
const std::string kSampleBytes = EntryBytes("a", "", "first letter of alphabet") +
                                 EntryBytes("b", "", "second letter of alphabet") +
                                 EntryBytes("c", "", "third letter of alphabet");

class DictionaryStoreTest : public ::testing::Test {
protected:
    DictionaryStoreTest() {
        std::filesystem::create_directory(folder.File("Data"));
        store->ProgramFolder = folder.Path();
    }

    // The path, relative to the temporary folder, of a file in the Data subfolder.
    std::string DataFile(std::string_view name) const { return "Data/" + std::string(name); }

    // Loads a dictionary file holding the given words, each with meaning "m-" + word.
    void LoadWords(const std::vector<std::string>& words) {
        std::string bytes;
        for (const auto& word : words)
            bytes += EntryBytes(word, "", "m-" + word);
        folder.Write(DataFile("User.voc"), bytes);
        // With no DictionaryPath set the store reads Data/User.voc under ProgramFolder.
        store->LoadDictionary();
        ASSERT_TRUE(prompts.Asked.empty());
    }

    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (int i = 0; i < store->EntryCount(); ++i)
            words.emplace_back(store->Entry(i).EntryWord());
        return words;
    }

    // A store that finds the files as the program after it would.
    void LoadAgain() {
        // A new store keeps nothing from the old one in memory, and it is given the fixture's
        // interfaceLanguage variable, whose later changes show in its messages.
        store = std::make_unique<DictionaryStore>(prompts, interfaceLanguage);
        store->ProgramFolder = folder.Path();
        store->LoadDictionary();
    }

    TemporaryFolder folder;
    ScriptedPrompts prompts;
    // 0 gives English messages and 1 Russian, as the expected texts show.
    int interfaceLanguage = 0;
    std::unique_ptr<DictionaryStore> store =
        std::make_unique<DictionaryStore>(prompts, interfaceLanguage);
};

TEST_F(DictionaryStoreTest, MissingFileGivesTheSampleEntriesAndSavingWritesThem) {
    store->LoadDictionary();
    // A missing default gives one message, the sample entries, and the modified flag set so the
    // next save writes them.
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{"information: Cannot open Vocabulary"});
    EXPECT_EQ(store->DictionaryPath, folder.File("Data/User.voc"));
    EXPECT_EQ(store->DictionaryName, "User");
    EXPECT_EQ(Words(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(store->Entry(1).EntryMeaning(), "second letter of alphabet");
    EXPECT_TRUE(store->DictModified());

    store->SaveDictionary();
    EXPECT_EQ(folder.Read(DataFile("User.voc")), kSampleBytes);
    EXPECT_EQ(kSampleBytes.size(), 609u);
    EXPECT_FALSE(store->DictModified());
    // A failed load writes no backup: it would hold the sample entries only.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/User.bak")));
}

TEST_F(DictionaryStoreTest, UnreadableFilesGiveTheSampleEntries) {
    const std::string entry = EntryBytes("word", "", "meaning");
    std::string tooMany;
    for (int i = 0; i < DictionaryStore::SlotCount + 1; ++i)
        tooMany += entry;
    // Each case breaks one bound: no record, a record one byte short of 203, a stray byte after a
    // record, and SlotCount + 1 records.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short record", entry.substr(0, 202)},
        {"partial second record", entry + "x"},
        {"32,552 records", tooMany},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        prompts.Asked.clear();
        folder.Write(DataFile("Other.voc"), bytes);
        store->DictionaryPath = folder.File("Data/Other.voc");
        store->LoadDictionary();
        EXPECT_EQ(prompts.Asked, std::vector<std::string>{"information: Cannot open Vocabulary"});
        // A failed file sends the store back to the default path; that file is missing here too,
        // so the sample entries appear, and no backup of the failed file is written.
        EXPECT_EQ(store->DictionaryPath, folder.File("Data/User.voc"));
        EXPECT_EQ(Words(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_FALSE(std::filesystem::exists(folder.File("Data/Other.bak")));
    }
}

TEST_F(DictionaryStoreTest, LoadsTheFullestReadableFileAndTakesOnlyReplacements) {
    std::string bytes;
    for (int i = 0; i < DictionaryStore::SlotCount; ++i)
        bytes += EntryBytes(NumberedWord(100000 + i), "", "m");
    folder.Write(DataFile("User.voc"), bytes);
    // A file of SlotCount records loads though it holds more than MaxEntries; the store then takes
    // no new word, silently from ImportEntry, but still takes a replacement of its last word.
    store->LoadDictionary();
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_EQ(store->EntryCount(), DictionaryStore::SlotCount);
    EXPECT_EQ(store->ImportEntry("a", "", "m"), std::nullopt);
    EXPECT_EQ(store->ImportEntry("w132550", "", "changed"), DictionaryStore::SlotCount - 1);
    EXPECT_EQ(store->Entry(DictionaryStore::SlotCount - 1).EntryMeaning(), "changed");
    EXPECT_EQ(store->EntryCount(), DictionaryStore::SlotCount);
    EXPECT_TRUE(prompts.Asked.empty());
    // A delete still works on the overfull store.
    EXPECT_TRUE(store->DeleteEntry(DictionaryStore::SlotCount - 1));
    EXPECT_EQ(store->EntryCount(), DictionaryStore::SlotCount - 1);
}

TEST_F(DictionaryStoreTest, LoadingWritesTheBackupAndChangesNothing) {
    // The entries are out of order, and loading keeps them as the file has them, b before a.
    const std::string bytes = EntryBytes("b", "bi:", "second") + EntryBytes("a", "", "first");
    folder.Write("Mine.voc", bytes);
    folder.Write("NoExtension", bytes);
    const struct {
        const char* file;
        const char* backup;
        const char* name;
    } cases[] = {{"Mine.voc", "Mine.bak", "Mine"},
                 {"NoExtension", "NoExtension.bak", "NoExtension"}};
    for (const auto& [file, backup, name] : cases) {
        SCOPED_TRACE(file);
        store->DictionaryPath = folder.File(file);
        store->LoadDictionary();
        EXPECT_TRUE(prompts.Asked.empty());
        EXPECT_EQ(store->DictionaryName, name);
        EXPECT_EQ(Words(), (std::vector<std::string>{"b", "a"}));
        EXPECT_EQ(store->Entry(0).EntryTranscription(), "bi:");
        EXPECT_EQ(folder.Read(backup), bytes);
        EXPECT_FALSE(store->DictModified());
    }
    // Nothing changed: saving leaves the file alone.
    std::filesystem::remove(folder.File("NoExtension"));
    store->SaveDictionary();
    EXPECT_FALSE(std::filesystem::exists(folder.File("NoExtension")));
}

TEST_F(DictionaryStoreTest, AnotherDictionaryThatFailsFallsBackToReadingTheDefault) {
    const std::string mine = EntryBytes("mine", "", "my word");
    folder.Write(DataFile("User.voc"), mine);
    folder.Write(DataFile("Damaged.voc"), "broken");
    // A dictionary that cannot be found gets a message naming it and the default; a damaged one
    // gets the general message.
    const struct {
        const char* what;
        std::string path;
        std::string message;
    } cases[] = {
        {"unreadable", folder.File("Data/Damaged.voc"), "information: Cannot open Vocabulary"},
        {"gone", "/media/stick/Words.voc",
         "information: The dictionary \"/media/stick/Words.voc\" cannot be found. Kelto uses the "
         "dictionary of its own folder, Data/User.voc."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.Asked.clear();
        store->DictionaryPath = c.path;
        store->LoadDictionary();
        EXPECT_EQ(prompts.Asked, std::vector<std::string>{c.message});
        EXPECT_EQ(store->DictionaryPath, folder.File("Data/User.voc"));
        EXPECT_EQ(store->DictionaryName, "User");
        EXPECT_EQ(Words(), std::vector<std::string>{"mine"});
        EXPECT_FALSE(store->DictModified());
        // Each case adds a word and saves: the default then holds two entries (406 bytes), the
        // failed file is left as it was, and since the default itself was read no User.old is
        // made.
        store->AddEntry("new", "", "m");
        EXPECT_TRUE(store->SaveDictionary());
        EXPECT_EQ(folder.Read(DataFile("User.voc")).size(), 2 * 203u);
        EXPECT_EQ(folder.Read(DataFile("Damaged.voc")), "broken");
        EXPECT_FALSE(std::filesystem::exists(folder.File("Data/User.old")));
        // Restores the one-entry default for the next case.
        folder.Write(DataFile("User.voc"), mine);
    }
    EXPECT_FALSE(std::filesystem::exists("/media/stick/Words.voc"));

    // With the default missing too, one message is enough.
    std::filesystem::remove(folder.File("Data/User.voc"));
    prompts.Asked.clear();
    store->DictionaryPath = folder.File("Data/Gone.voc");
    store->LoadDictionary();
    EXPECT_EQ(prompts.Asked.size(), 1u);
    EXPECT_EQ(Words(), (std::vector<std::string>{"a", "b", "c"}));
    // Loading does not create the missing file the path named.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/Gone.voc")));
}

TEST_F(DictionaryStoreTest, EachUnreadDefaultDictionaryIsKeptUnderAFreeName) {
    // An existing User.old takes the first free name, so the first damaged default is kept as
    // User.old2 and the next as User.old3.
    folder.Write(DataFile("User.old"), "kept before");
    const struct {
        const char* damaged;
        const char* kept;
        int interfaceLanguage;
        const char* message;
    } rounds[] = {
        {"first damage", "User.old2", 0,
         "information: The dictionary file User.voc could not be read. It is kept in its folder "
         "as User.old2, and the new dictionary is saved as User.voc."},
        {"second damage", "User.old3", 1,
         "information: Файл словаря User.voc не удалось прочитать. Он сохранен в той же папке "
         "как User.old3, а новый словарь записан как User.voc."},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.damaged);
        folder.Write(DataFile("User.voc"), round.damaged);
        interfaceLanguage = round.interfaceLanguage;
        prompts.Asked.clear();
        // Each round starts a fresh store, as a restart would, over a newly damaged User.voc.
        LoadAgain();
        EXPECT_EQ(prompts.Asked, std::vector<std::string>{"information: Cannot open Vocabulary"});
        // The rename happens at the first save, not at load: its message comes second, in the
        // round's language, the damaged bytes move to the free name, and User.voc gets the sample
        // entries.
        EXPECT_TRUE(store->SaveDictionary());
        EXPECT_EQ(prompts.Asked.back(), round.message);
        EXPECT_EQ(folder.Read(DataFile(round.kept)), round.damaged);
        EXPECT_EQ(folder.Read(DataFile("User.voc")), kSampleBytes);

        // Told once: later saves write over the new file as usual.
        store->AddEntry("d", "", "fourth");
        EXPECT_TRUE(store->SaveDictionary());
        EXPECT_EQ(prompts.Asked.size(), 2u);
        EXPECT_EQ(folder.Read(DataFile("User.voc")).size(), 4 * 203u);
    }
    EXPECT_EQ(folder.Read(DataFile("User.old")), "kept before");
    EXPECT_EQ(folder.Read(DataFile("User.old2")), "first damage");
}

TEST_F(DictionaryStoreTest, FailedSaveIsShownAndKeepsTheChanges) {
    LoadWords({"a"});
    store->AddEntry("b", "", "m");
    // A folder that does not exist makes the save fail: it returns false, keeps the modified flag,
    // and the message names the path.
    store->DictionaryPath = folder.File("Missing/User.voc");
    EXPECT_FALSE(store->SaveDictionary());
    EXPECT_TRUE(store->DictModified());
    ASSERT_EQ(prompts.Asked.size(), 1u);
    EXPECT_TRUE(prompts.Asked[0].starts_with("information: The dictionary could not be saved: "))
        << prompts.Asked[0];
    EXPECT_NE(prompts.Asked[0].find(folder.File("Missing/User.voc")), std::string::npos);

    store->DictionaryPath = folder.File("Data/User.voc");
    EXPECT_TRUE(store->SaveDictionary());
    EXPECT_EQ(folder.Read(DataFile("User.voc")).size(), 2 * 203u);
}

TEST_F(DictionaryStoreTest, AddingAWordInAnotherCaseReplacesTheEntry) {
    LoadWords({"apple", "banana"});
    // A word matching apart from ASCII case replaces the stored entry in place, spelling included,
    // and AddEntry returns its index.
    EXPECT_EQ(store->AddEntry("Apple", "'xpl", "fruit"), 0);
    EXPECT_EQ(Words(), (std::vector<std::string>{"Apple", "banana"}));
    EXPECT_EQ(store->Entry(0).EntryMeaning(), "fruit");
    EXPECT_EQ(store->Entry(0).EntryTranscription(), "'xpl");
    EXPECT_TRUE(store->DictModified());
}

TEST_F(DictionaryStoreTest, AddingPutsTrimmedWordsInOrder) {
    LoadWords({"b", "d"});
    // Word, transcription and meaning are trimmed of blanks, tabs and line breaks; the returned
    // index is the sorted position: c between b and d is 1, e after d is then 3, and A before b is
    // 0.
    EXPECT_EQ(store->AddEntry("  c\t", " kx ", "\r\nmeaning "), 1);
    EXPECT_EQ(store->AddEntry("e", "", ""), 3);
    EXPECT_EQ(store->AddEntry("A", "", ""), 0);
    EXPECT_EQ(Words(), (std::vector<std::string>{"A", "b", "c", "d", "e"}));
    EXPECT_EQ(store->Entry(2).EntryTranscription(), "kx");
    EXPECT_EQ(store->Entry(2).EntryMeaning(), "meaning");
    // A word that trims to nothing is refused without a message.
    EXPECT_EQ(store->AddEntry(" \t ", "x", "y"), std::nullopt);
    EXPECT_EQ(store->EntryCount(), 5);
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(DictionaryStoreTest, TextsTooLongForAnEntryAreRefused) {
    const std::string w35(35, 'w'), w36(36, 'w'), m125(125, 'm'), m126(126, 'm');
    // The limits shown are 35 bytes for word and transcription and 125 for the meaning, applied
    // after trimming; AddEntry says when a text is too long, ImportEntry refuses without a
    // message.
    const struct {
        std::string word, transcription, meaning;
        bool stored;
    } cases[] = {
        {w35, w35, m125, true},          {w36, "", "", false},
        {"t", w36, "", false},           {"m", "", m126, false},
        {" " + w35 + " ", "", "", true}, // trimmed first
    };
    for (const auto& [word, transcription, meaning, stored] : cases) {
        SCOPED_TRACE(word.size());
        // Clear empties the store each round, so the import after a stored add replaces the same
        // word and the count stays 1.
        store->Clear();
        prompts.Asked.clear();
        const auto added = store->AddEntry(word, transcription, meaning);
        EXPECT_EQ(added.has_value(), stored);
        EXPECT_EQ(prompts.Asked,
                  stored ? std::vector<std::string>{}
                         : std::vector<std::string>{"information: Expression is too long"});
        EXPECT_EQ(store->ImportEntry(word, transcription, meaning).has_value(), stored);
        EXPECT_EQ(prompts.Asked.size(), stored ? 0u : 1u);
        EXPECT_EQ(store->EntryCount(), stored ? 1 : 0);
    }
}

TEST_F(DictionaryStoreTest, AFullStoreTakesReplacementsAndSaysWhenANewWordFindsNoRoom) {
    // Filled through ImportEntry, which adds without messages.
    for (int i = 0; i < DictionaryStore::MaxEntries; ++i)
        store->ImportEntry(NumberedWord(100000 + i), "", "m");
    ASSERT_EQ(store->EntryCount(), DictionaryStore::MaxEntries);
    const std::string last = NumberedWord(100000 + DictionaryStore::MaxEntries - 1);

    // When full, a new word is refused, silently on import; replacements still work, and the
    // import changes the stored word's spelling to W100000 at index 0.
    EXPECT_EQ(store->ImportEntry("new", "", "m"), std::nullopt);
    EXPECT_TRUE(prompts.Asked.empty()) << "imports stay silent";
    EXPECT_EQ(store->AddEntry(last, "", "changed"), DictionaryStore::MaxEntries - 1);
    EXPECT_EQ(store->ImportEntry("W100000", "", "imported"), 0);
    EXPECT_EQ(store->Entry(0).EntryWord(), "W100000");
    EXPECT_EQ(store->Entry(0).EntryMeaning(), "imported");
    EXPECT_EQ(store->Entry(DictionaryStore::MaxEntries - 1).EntryMeaning(), "changed");
    EXPECT_EQ(store->EntryCount(), DictionaryStore::MaxEntries);
    EXPECT_TRUE(prompts.Asked.empty());

    EXPECT_EQ(store->AddEntry("new", "", "m"), std::nullopt);
    // The change after construction shows in the next message, so the store reads the fixture's
    // variable when it speaks.
    interfaceLanguage = 1;
    EXPECT_EQ(store->AddEntry("new", "", "m"), std::nullopt);
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{
                  "information: The dictionary is full: no new word can be added. Delete entries "
                  "you no longer need to make room.",
                  "information: Словарь заполнен: новое слово добавить нельзя. Удалите ненужные "
                  "записи, чтобы освободить место."}));
    EXPECT_EQ(store->EntryCount(), DictionaryStore::MaxEntries);
    EXPECT_TRUE(store->DeleteEntry(5));
    // Deleting any entry makes room; new sorts before the w words, at index 0.
    EXPECT_EQ(store->AddEntry("new", "", "m"), 0);
}

TEST_F(DictionaryStoreTest, DeletingMovesTheRestDown) {
    LoadWords({"a", "b", "c"});
    // Out-of-range indexes, 3 and -1, return false and change nothing.
    EXPECT_FALSE(store->DeleteEntry(3));
    EXPECT_FALSE(store->DeleteEntry(-1));
    EXPECT_FALSE(store->DictModified());
    EXPECT_TRUE(store->DeleteEntry(1));
    EXPECT_EQ(Words(), (std::vector<std::string>{"a", "c"}));
    // The freed last slot is emptied, not left with c's old bytes.
    EXPECT_TRUE(store->Entry(2).IsEmpty());
    // The emptied slot takes part in inserts again.
    EXPECT_EQ(store->AddEntry("d", "", ""), 2);
}

TEST_F(DictionaryStoreTest, DeletingTheOnlyEntrySavesTheLetterA) {
    LoadWords({"word"});
    EXPECT_TRUE(store->DeleteEntry(0));
    EXPECT_EQ(store->EntryCount(), 0);
    // Saving an empty store writes the sample's first entry and puts it in the store as well, so
    // the count becomes 1.
    store->SaveDictionary();
    EXPECT_EQ(folder.Read(DataFile("User.voc")), EntryBytes("a", "", "first letter of alphabet"));
    EXPECT_EQ(store->EntryCount(), 1);
}

TEST_F(DictionaryStoreTest, SearchLandsBetweenKeysAsTyped) {
    // Typed text is trimmed and compared ignoring ASCII case; the expected index is where the
    // search lands, an exact match or a neighbouring entry, and with four entries even zebra lands
    // on 2, not on the last.
    LoadWords({"apple", "apply", "banana", "cherry"});
    const struct {
        const char* typed;
        int found;
    } cases[] = {
        {"bananas", 2}, {"banana", 2},    {"apples", 1}, {"zebra", 2}, {"a", 0},
        {"APPLY", 1},   {"  cherry ", 3}, {"", 0},       {"b", 1},
    };
    for (const auto& [typed, found] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(store->FindEntry(typed), found);
    }
}

TEST_F(DictionaryStoreTest, SearchNeedsTwoEntries) {
    LoadWords({"apple"});
    // With one entry the search gives nullopt.
    EXPECT_EQ(store->FindEntry("apple"), std::nullopt);
    store->AddEntry("zebra", "", "");
    EXPECT_EQ(store->FindEntry("zoo"), 1); // with two entries the last one
}

TEST_F(DictionaryStoreTest, WordsWithACommentAreFoundByTheirWord) {
    LoadWords({"bat", "Cat (animal)", "dog"});
    // The part before the bracket is the word that search and lookup match, in any ASCII case; a
    // beginning of it, or the whole text with its comment, finds no meaning.
    EXPECT_EQ(store->FindEntry("cat"), 1);
    EXPECT_EQ(store->LookupMeaning("cat"), "m-Cat (animal)");
    EXPECT_EQ(store->LookupMeaning("CAT"), "m-Cat (animal)");
    EXPECT_EQ(store->LookupMeaning("ca"), std::nullopt);
    EXPECT_EQ(store->LookupMeaning("cat (animal)"), std::nullopt);
    EXPECT_EQ(store->LookupMeaning(" dog"), std::nullopt); // the word is not trimmed
}

TEST_F(DictionaryStoreTest, LookupFindsCyrillicWordsInAnyCase) {
    LoadWords({"\xDF\xE1\xEB\xEE\xEA\xEE"}); // Яблоко
    // Unlike CompareText, lookup folds Cyrillic case: a differently cased spelling finds the
    // stored entry.
    EXPECT_EQ(store->LookupMeaning("\xFF\xC1\xCB\xCE\xCA\xCE"), "m-\xDF\xE1\xEB\xEE\xEA\xEE");
}

} // namespace
} // namespace kelto
