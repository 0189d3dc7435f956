/*
 * Checks how desktop entries are built and written. QuotedExecArgument wraps a path in double
 * quotes for an Exec line, and DesktopEntry assembles a fixed list of keys from escaped values.
 * WriteDesktopEntryFile stores that text and marks it as executable by its owner.
 */
#include "common/DesktopEntry.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// Inside the quotes, a double quote, dollar sign or backtick each gains a backslash, a backslash
// doubles, a percent sign becomes %%, and blanks stay as they are.
TEST(DesktopEntryTest, AnExecArgumentKeepsBlanksQuotesDollarsAndPercentSigns) {
    const struct {
        const char* path;
        const char* quoted;
    } cases[] = {
        {"/opt/Kelto8/Kelto8", "\"/opt/Kelto8/Kelto8\""},
        {"/home/ann/my programs/Kelto8", "\"/home/ann/my programs/Kelto8\""},
        {"/home/ann/\"a\"/$x/`y`/Kelto8", "\"/home/ann/\\\"a\\\"/\\$x/\\`y\\`/Kelto8\""},
        {"/home/ann/100%/a\\b", "\"/home/ann/100%%/a\\\\b\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedExecArgument(c.path), c.quoted);
}

TEST(DesktopEntryTest, AnEntryEscapesBackslashesAndLineEndsOfItsValues) {
    // The Exec value arrives already quoted, yet its two backslashes still double to four, and the
    // line break in Path becomes a backslash followed by n.
    const std::string entry = DesktopEntry("Kelto8", "\"/a\\\\b/Kelto8\"", "/a\\b\nc", "/a/i.png");
    EXPECT_EQ(entry, "[Desktop Entry]\nType=Application\nName=Kelto8\n"
                     "Exec=\"/a\\\\\\\\b/Kelto8\"\nPath=/a\\\\b\\nc\nIcon=/a/i.png\n"
                     "Terminal=false\n");
}

// A target inside a folder that does not exist makes the write fail instead of creating the
// folder.
TEST(DesktopEntryTest, AWrittenEntryMayBeStartedAndAFolderThatIsNotThereFails) {
    TemporaryFolder folder;
    const std::string entry = DesktopEntry("A", "\"/a\"", "/", "");
    ASSERT_TRUE(WriteDesktopEntryFile(folder.File("a.desktop"), entry));
    EXPECT_EQ(folder.Read("a.desktop"), entry);
    EXPECT_NE(fs::status(folder.File("a.desktop")).permissions() & fs::perms::owner_exec,
              fs::perms::none);
    EXPECT_FALSE(WriteDesktopEntryFile(folder.File("missing/a.desktop"), entry));
}

} // namespace
} // namespace kelto
