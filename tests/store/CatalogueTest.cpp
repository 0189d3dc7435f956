/*
 * Exercises Catalogue, a name list read from a text file with one name per line and written back
 * with CRLF endings. It also exercises DetachedListNames, which finds list files that a catalogue
 * lacks. Each test writes its files into a TemporaryFolder, loads them, checks Names(), and where
 * it matters saves and then rereads the bytes or reloads. A failed load on a path that exists
 * makes the next save throw FileError.
 */
#include "store/Catalogue.h"

#include "platform/core/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

using Names = std::vector<std::string>;

TEST(CatalogueTest, ReadsLinesSortedWithoutRegardToCaseAndWritesThemBackWithCrLf) {
    TemporaryFolder folder;
    folder.Write("Vocab.lst", "zebra\r\nApple\nbanana\r\n\r\nЯблоко\r\nарбуз\r\napple\r\n");
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFromFile(folder.File("Vocab.lst")));
    // Case-equal names are both kept. Latin names precede Cyrillic ones, and "арбуз" precedes
    // "Яблоко" once case is ignored. The blank CRLF line gave no name.
    EXPECT_EQ(catalogue.Names(), (Names{"Apple", "apple", "banana", "zebra", "арбуз", "Яблоко"}));

    catalogue.SaveToFile(folder.File("Vocab.lst"));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(folder.File("Vocab.lst"), bytes));
    EXPECT_EQ(bytes, "Apple\r\napple\r\nbanana\r\nzebra\r\nарбуз\r\nЯблоко\r\n");
}

TEST(CatalogueTest, LinesOfCrAloneNameNoListAndLinesThatAreNoFileNamesAreKept) {
    struct Case {
        const char* what;
        std::string file;
        Names names;
    };
    // A line holding a lone CR is dropped, but a CR before the CRLF of a line with text stays in
    // the name ("b\r"). Sorting ignores case, so the name holding a NUL, which starts with 'U',
    // comes after "b\r". Path-like names are kept verbatim.
    const Case cases[] = {
        {"a lone CR line", "a\r\n\r\r\nb\r\n", {"a", "b"}},
        {"a last line of CR alone", "a\r\n\r", {"a"}},
        {"names that are no file names",
         std::string("User.voc\0junk", 13) + "\r\n../../escape\r\n..\r\nb\r\r\n",
         {"..", "../../escape", "b\r", std::string("User.voc\0junk", 13)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        folder.Write("Vocab.lst", c.file);
        Catalogue catalogue;
        ASSERT_TRUE(catalogue.LoadFromFile(folder.File("Vocab.lst")));
        EXPECT_EQ(catalogue.Names(), c.names);

        // Writing the catalogue after a change keeps every line it showed.
        catalogue.SaveToFile(folder.File("Vocab.lst"));
        // The reload shows that the writer kept the CR and the NUL byte inside the names.
        ASSERT_TRUE(catalogue.LoadFromFile(folder.File("Vocab.lst")));
        EXPECT_EQ(catalogue.Names(), c.names);
    }
}

TEST(CatalogueTest, AnUnreadableFileLeavesNoNames) {
    TemporaryFolder folder;
    Catalogue catalogue;
    EXPECT_FALSE(catalogue.LoadFromFile(folder.File("Vocab.lst")));
    EXPECT_TRUE(catalogue.Names().empty());
}

TEST(CatalogueTest, AFileThatIsThereButCannotBeReadIsNotWrittenOver) {
    // A link to the user's catalogue on a drive that is not there right now: a new list or a
    // deletion must not replace the names in it by the few the window shows.
    TemporaryFolder folder;
    const std::string path = folder.File("Vocab.lst");
    std::filesystem::create_symlink("/nonexistent-drive/Vocab.lst", path);
    Catalogue catalogue;
    EXPECT_FALSE(catalogue.LoadFromFile(path));
    catalogue.Add("Animals");
    // The failed load met an existing path, so saving throws rather than replacing the catalogue.
    // The link stays and no other file appears in the folder.
    EXPECT_THROW(catalogue.SaveToFile(path), FileError);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(folder.Listing(), "Vocab.lst\n");
    // A missing catalogue is simply written.
    std::filesystem::remove(path);
    // Once the path is gone, the failed load no longer blocks the save.
    EXPECT_FALSE(catalogue.LoadFromFile(path));
    catalogue.Add("Animals");
    catalogue.SaveToFile(path);
    EXPECT_EQ(folder.Read("Vocab.lst"), "Animals\r\n");
}

TEST(CatalogueTest, AddedNamesTakeTheirSortedPlaceAndPrefixesAreFoundIgnoringCase) {
    Catalogue catalogue;
    // Add returns the sorted index. "animals" takes 0, ahead of "Verbs"; "Колors" takes 2, after
    // both Latin names; "food" takes 1, between them.
    EXPECT_EQ(catalogue.Add("Verbs"), 0u);
    EXPECT_EQ(catalogue.Add("animals"), 0u);
    EXPECT_EQ(catalogue.Add("Колors"), 2u);
    EXPECT_EQ(catalogue.Add("food"), 1u);
    EXPECT_EQ(catalogue.Names(), (Names{"animals", "food", "Verbs", "Колors"}));

    // FindPrefix folds Cyrillic case too, so "кол" finds index 3. It finds nothing for a prefix
    // longer than every name. Contains compares with case exactly.
    EXPECT_EQ(catalogue.FindPrefix("verb"), 2u);
    EXPECT_EQ(catalogue.FindPrefix("кол"), 3u);
    EXPECT_EQ(catalogue.FindPrefix("Verbsx"), std::nullopt);
    EXPECT_TRUE(catalogue.Contains("Verbs"));
    EXPECT_FALSE(catalogue.Contains("verbs"));

    catalogue.RemoveAt(2);
    // Index 10 is past the end and changes nothing.
    catalogue.RemoveAt(10);
    EXPECT_EQ(catalogue.Names(), (Names{"animals", "food", "Колors"}));
}

TEST(CatalogueTest, DetachedListsAreTheListFilesMissingFromTheCatalogueWithTheSameCapitals) {
    TemporaryFolder folder;
    // A line end in a file name would split the name into two catalogue lines.
    for (const char* file :
         {"A.gls", "b.gls", "C.gls", "notes.txt", "d.gls.bak", "e\nf.gls", "g\r.gls", "..gls"})
        folder.Write(file, std::string(456, '\0'));
    // Only ".gls" files count, not those whose names hold a line end, nor "..gls". "C" is reported
    // because the catalogue's "c" differs in case, while "A" matches. The result sorts ignoring
    // case.
    EXPECT_EQ(DetachedListNames(folder.Path(), {"A", "c"}), (Names{"b", "C"}));
    // A folder that does not exist gives an empty result, not an error.
    EXPECT_EQ(DetachedListNames(folder.File("missing"), {}), Names{});
}

} // namespace
} // namespace kelto
