/*
 * Checks the pure vocabulary rules with GoogleTest: the dictionary name label, where the list
 * scrolls for a found entry, which entry stays selected after a delete, and what kind an opened
 * file is. It also covers where dictionary files go, how their names are read back, the start-up
 * visibility setting, and how dictionary paths are stored in settings. The last test checks which
 * names for a new dictionary are refused and with what message. Only that test creates files,
 * inside a temporary folder.
 */
#include "dictionary/VocabularyRules.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

// The CountWord value picks the suffix: Short gives "wd." and Long gives "words". An empty name
// still keeps the " - " separator, so the label then starts with a blank.
TEST(VocabularyRulesTest, NameLabelUsesTheShortCountWordExceptAfterADelete) {
    EXPECT_EQ(NameLabelText("User", 3, CountWord::Short), "User - 3 wd.");
    EXPECT_EQ(NameLabelText("Tale", 32500, CountWord::Long), "Tale - 32500 words");
    EXPECT_EQ(NameLabelText("", 0, CountWord::Short), " - 0 wd.");
}

// Entries 0 to 4 are their own top row. From entry 5 on, the top is the entry before, so 5 gives 4
// and 32499 gives 32498.
TEST(VocabularyRulesTest, FoundEntryKeepsItsPredecessorInSightFromTheSixthEntryOn) {
    const struct {
        int found;
        int top;
    } cases[] = {{0, 0}, {4, 4}, {5, 4}, {32499, 32498}};
    for (const auto& c : cases)
        EXPECT_EQ(ListTopForFound(c.found), c.top) << c.found;
}

// The second argument is the count left after the delete. An index still inside it stays (2 of 5).
// An index at the end moves back one (4 with 4 left gives 3). With nothing left there is no
// selection.
TEST(VocabularyRulesTest, SelectionAfterDeleteStaysInPlaceOrMovesToTheNewLastEntry) {
    EXPECT_EQ(SelectionAfterDelete(2, 5), 2);
    EXPECT_EQ(SelectionAfterDelete(4, 4), 3);
    EXPECT_EQ(SelectionAfterDelete(0, 1), 0);
    EXPECT_EQ(SelectionAfterDelete(0, 0), std::nullopt);
}

// Only the exact lower-case endings ".voc", ".txd" and ".txt" of the last path part count.
// Upper-case extensions, a further suffix such as ".bak", a folder named "*.voc" and a bare "voc"
// with no dot are all Other.
TEST(VocabularyRulesTest, OpenedFileKindFollowsTheLowerCaseExtensionOnly) {
    const struct {
        const char* path;
        OpenedFileKind kind;
    } cases[] = {
        {"/home/u/Data/Big.voc", OpenedFileKind::Dictionary},
        {"/home/u/words.txd", OpenedFileKind::Text},
        {"/home/u/words.txt", OpenedFileKind::Text},
        {"/home/u/Big.VOC", OpenedFileKind::Other},
        {"/home/u/words.TXT", OpenedFileKind::Other},
        {"/home/u/Big.voc.bak", OpenedFileKind::Other},
        {"/home/u/folder.voc/words", OpenedFileKind::Other},
        {"voc", OpenedFileKind::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOfOpenedFile(c.path), c.kind) << c.path;
}

// A text file's dictionary takes only the file's stem, so the dot in the folder "books.v2" is not
// read as an extension.
TEST(VocabularyRulesTest, DictionariesLiveInTheDataFolderNamedAfterTheirFile) {
    EXPECT_EQ(DictionaryPathNamed("/opt/kelto", "Words"), "/opt/kelto/Data/Words.voc");
    EXPECT_EQ(DictionaryPathForText("/opt/kelto", "/home/u/books.v2/Tale.txt"),
              "/opt/kelto/Data/Tale.voc");
    EXPECT_EQ(DictionaryNameOf("/opt/kelto/Data/User.voc"), "User");
    // A dot in a parent folder ("u.x") is not taken for the extension, so a name without one comes
    // back whole.
    EXPECT_EQ(DictionaryNameOf("/home/u.x/Notes"), "Notes");
}

// Only the exact value "0" hides the window; even an empty setting keeps it shown.
TEST(VocabularyRulesTest, OnlyZeroHidesTheMainWindowAtStartUp) {
    EXPECT_FALSE(MainWindowStaysVisible("0"));
    EXPECT_TRUE(MainWindowStaysVisible("1"));
    EXPECT_TRUE(MainWindowStaysVisible(""));
}

// Paths inside the program folder are stored relative to it, all others absolute. "/opt/kelto2"
// shares a string prefix with "/opt/kelto", so the check must compare whole folder names.
TEST(VocabularyRulesTest, SettingsKeepADictionaryOfTheProgramFolderRelativeToIt) {
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"/opt/kelto/Data/User.voc", "Data/User.voc"},
        {"/opt/kelto/Words.voc", "Words.voc"},
        {"/media/stick/Words.voc", "/media/stick/Words.voc"},
        {"/opt/kelto2/Data/User.voc", "/opt/kelto2/Data/User.voc"},
    };
    for (const auto& c : cases) {
        // Each case is checked both ways, so storing a path and reading it back must give the same
        // path.
        EXPECT_EQ(DictionarySettingOf(c.path, "/opt/kelto"), c.line);
        EXPECT_EQ(DictionaryPathOfSetting(c.line, "/opt/kelto"), c.path);
    }
    // A copy of the program folder reads its own dictionary; settings of before keep working.
    EXPECT_EQ(DictionaryPathOfSetting("Data/User.voc", "/home/u/copy"),
              "/home/u/copy/Data/User.voc");
    // "0" passes through unchanged, and an empty setting also reads as "0" rather than as a path
    // in the program folder.
    EXPECT_EQ(DictionaryPathOfSetting("0", "/opt/kelto"), "0");
    EXPECT_EQ(DictionaryPathOfSetting("", "/opt/kelto"), "0");
}

// An existing file and a link with a missing target are both Taken. A slash, "..", or a tab makes
// the name NotAFileName, and an empty name has its own verdict.
TEST(VocabularyRulesTest, NewDictionaryNamesThatWouldOverwriteOrAreNoFileNamesAreRefused) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.File("Data"));
    folder.Write("Data/Medical.voc", "x");
    // The link's target does not exist, so only a check that does not follow links sees "Link.voc"
    // as present.
    std::filesystem::create_symlink(folder.File("Data/nowhere"), folder.File("Data/Link.voc"));
    const struct {
        const char* name;
        NewDictionaryNameVerdict verdict;
    } cases[] = {
        {"", NewDictionaryNameVerdict::Empty},
        {"Medical", NewDictionaryNameVerdict::Taken},
        {"Link", NewDictionaryNameVerdict::Taken},
        {"Travel", NewDictionaryNameVerdict::Accepted},
        {"a/b", NewDictionaryNameVerdict::NotAFileName},
        {"..", NewDictionaryNameVerdict::NotAFileName},
        {"tab\tname", NewDictionaryNameVerdict::NotAFileName},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckNewDictionaryName(c.name, folder.Path()), c.verdict) << c.name;

    // The second argument picks the language: 0 gives English, 1 Russian. The text message quotes
    // the clashing dictionary's name, and Accepted gives an empty message.
    EXPECT_EQ(NewDictionaryNameMessage(NewDictionaryNameVerdict::Taken, 0),
              "A dictionary with this name already exists. Please choose another name.");
    EXPECT_EQ(NewDictionaryNameMessage(NewDictionaryNameVerdict::Taken, 1),
              "Словарь с таким названием уже существует. Пожалуйста, выберите другое название.");
    EXPECT_EQ(TextDictionaryNameMessage(NewDictionaryNameVerdict::Taken, "User", 0),
              "A dictionary named \"User\" already exists. Add the text to the active dictionary, "
              "or give the text file another name.");
    EXPECT_EQ(NewDictionaryNameMessage(NewDictionaryNameVerdict::Accepted, 0), "");
}

} // namespace
} // namespace kelto
