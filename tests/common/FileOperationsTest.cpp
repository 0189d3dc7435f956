/*
 * Checks the path guard, the copy, move and remove helpers, and the message-text formatters. Each
 * file test works inside its own TemporaryFolder and reads the results back from disk after the
 * calls. The checks cover both the success path and what must stay untouched after a failure.
 */
#include "common/FileOperations.h"
#include "common/LanguageText.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

namespace fs = std::filesystem;

TEST(FileOperationsTest, OnlyAnAbsolutePathBelowTheRootMayBeWalked) {
    const struct {
        const char* path;
        bool walked;
    } cases[] = {{"", false},    {"/", false},    {"//", false},      {"Kelto", false},
                 {"./x", false}, {"/.", false},   {"/tmp/..", false}, {"/./", false},
                 {"/a", true},   {"/a/b/", true}, {"//a", true}};
    // Empty and relative paths are refused, and so are paths that come down to the root through
    // dots, such as /tmp/.. or /./. A doubled leading slash before a name still counts as
    // absolute.
    for (const auto& c : cases)
        EXPECT_EQ(IsTreePath(c.path), c.walked) << c.path;
    TemporaryFolder folder;
    // A symbolic link to the root is refused with or without a trailing slash, so the check looks
    // at the filesystem and not only at the text of the path.
    fs::create_directory_symlink("/", folder.File("root"));
    EXPECT_FALSE(IsTreePath(folder.File("root")));
    EXPECT_FALSE(IsTreePath(folder.File("root/")));
    EXPECT_TRUE(IsTreePath(folder.Path()));
}

TEST(FileOperationsTest, ACopyReplacesTheTargetAndKeepsTheProgramsPermissions) {
    TemporaryFolder folder;
    folder.Write("prog", "new program");
    fs::permissions(folder.File("prog"), fs::perms::owner_all);
    folder.Write("target", "old");
    EXPECT_TRUE(CopyFileReplacing(folder.File("prog"), folder.File("target")));
    EXPECT_EQ(folder.Read("target"), "new program");
    EXPECT_EQ(fs::status(folder.File("target")).permissions(), fs::perms::owner_all);
    EXPECT_EQ(folder.Read("prog"), "new program");
    // A missing source makes the copy fail and leaves the target's earlier content as it was.
    EXPECT_FALSE(CopyFileReplacing(folder.File("missing"), folder.File("target")));
    EXPECT_EQ(folder.Read("target"), "new program");
}

TEST(FileOperationsTest, AMoveThatCannotWriteItsTargetKeepsTheSource) {
    TemporaryFolder folder;
    folder.Write("a", "data");
    fs::create_directory(folder.File("folder"));
    // Both a folder as target and a target inside a missing folder fail, and the source file stays
    // in place afterwards.
    EXPECT_FALSE(MoveFileReplacing(folder.File("a"), folder.File("folder")));
    EXPECT_FALSE(MoveFileReplacing(folder.File("a"), folder.File("missing/a")));
    EXPECT_EQ(folder.Read("a"), "data");
    EXPECT_TRUE(MoveFileReplacing(folder.File("a"), folder.File("b")));
    EXPECT_EQ(folder.Read("b"), "data");
    EXPECT_FALSE(fs::exists(folder.File("a")));
}

TEST(FileOperationsTest, RemovingTakesFilesAndLinksButOnlyEmptyFolders) {
    TemporaryFolder folder;
    fs::create_directories(folder.File("full/inner"));
    fs::create_directory(folder.File("empty"));
    folder.Write("full/file", "x");
    fs::create_directory_symlink(folder.File("full"), folder.File("link"));
    // RemoveFile refuses a real folder but removes a link to one without touching the files behind
    // it. RemoveEmptyFolder refuses a folder that has content, and an empty path fails for both.
    EXPECT_FALSE(RemoveFile(folder.File("full")));
    EXPECT_TRUE(RemoveFile(folder.File("link")));
    EXPECT_TRUE(fs::exists(folder.File("full/file")));
    EXPECT_FALSE(RemoveEmptyFolder(folder.File("full")));
    EXPECT_TRUE(RemoveEmptyFolder(folder.File("empty")));
    EXPECT_TRUE(RemoveFile(folder.File("full/file")));
    EXPECT_FALSE(RemoveFile(""));
    EXPECT_FALSE(RemoveEmptyFolder(""));
    EXPECT_EQ(folder.Listing(), "full\n");
}

TEST(LanguageTextTest, TheFirstPercentSTakesTheValueAndBackslashNBecomesTwoLineBreaks) {
    // Only the first %s is replaced, a lone percent sign stays, and a %s inside the value is not
    // expanded again. In a\\n the second backslash still pairs with n, while backslashes before
    // other characters or at the end stay.
    EXPECT_EQ(FormatText("Install %s now, %s", "Kelto 8"), "Install Kelto 8 now, %s");
    EXPECT_EQ(FormatText("100% done", "x"), "100% done");
    EXPECT_EQ(FormatText("%s", "%s"), "%s");
    EXPECT_EQ(WithLineBreaks("Cancel?\\nAll is lost.\\n"), "Cancel?\n\nAll is lost.\n\n");
    EXPECT_EQ(WithLineBreaks("a\\\\n \\x \\"), "a\\\n\n \\x \\");
}

} // namespace
} // namespace kelto
