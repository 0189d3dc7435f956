#include "dictionary/VocabularyRules.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(VocabularyRulesTest, NameLabelUsesTheShortCountWordExceptAfterADelete) {
    EXPECT_EQ(NameLabelText("User", 3, CountWord::Short), "User - 3 wd.");
    EXPECT_EQ(NameLabelText("Tale", 32500, CountWord::Long), "Tale - 32500 words");
    EXPECT_EQ(NameLabelText("", 0, CountWord::Short), " - 0 wd.");
}

TEST(VocabularyRulesTest, FoundEntryKeepsItsPredecessorInSightFromTheSixthEntryOn) {
    const struct {
        int found;
        int top;
    } cases[] = {{0, 0}, {4, 4}, {5, 4}, {32499, 32498}};
    for (const auto& c : cases)
        EXPECT_EQ(ListTopForFound(c.found), c.top) << c.found;
}

TEST(VocabularyRulesTest, SelectionAfterDeleteStaysInPlaceOrMovesToTheNewLastEntry) {
    EXPECT_EQ(SelectionAfterDelete(2, 5), 2);
    EXPECT_EQ(SelectionAfterDelete(4, 4), 3);
    EXPECT_EQ(SelectionAfterDelete(0, 1), 0);
    EXPECT_EQ(SelectionAfterDelete(0, 0), std::nullopt);
}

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

TEST(VocabularyRulesTest, DictionariesLiveInTheDataFolderNamedAfterTheirFile) {
    EXPECT_EQ(DictionaryPathNamed("/opt/kelto", "Words"), "/opt/kelto/Data/Words.voc");
    EXPECT_EQ(DictionaryPathForText("/opt/kelto", "/home/u/books.v2/Tale.txt"),
              "/opt/kelto/Data/Tale.voc");
    EXPECT_EQ(DictionaryNameOf("/opt/kelto/Data/User.voc"), "User");
    EXPECT_EQ(DictionaryNameOf("/home/u.x/Notes"), "Notes");
}

TEST(VocabularyRulesTest, OnlyZeroHidesTheMainWindowAtStartUp) {
    EXPECT_FALSE(MainWindowStaysVisible("0"));
    EXPECT_TRUE(MainWindowStaysVisible("1"));
    EXPECT_TRUE(MainWindowStaysVisible(""));
}

} // namespace
} // namespace kelto
