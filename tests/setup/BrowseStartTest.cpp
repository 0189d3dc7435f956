/*
 * Checks that BrowseStartFolder gives the nearest existing folder strictly above the box's path,
 * in a temporary home that holds only .local. "." and doubled separators are folded and a trailing
 * separator is ignored. The box itself is never returned even when it exists, as the .local case
 * shows, and relative or empty boxes give an empty start.
 */
#include "setup/BrowseStart.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

TEST(BrowseStartTest, TheDialogOpensInTheNearestExistingFolderAboveTheBoxsFolder) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.File("home/.local"));
    const std::string home = folder.File("home");
    struct Case {
        std::string box;
        std::string start;
    };
    const Case cases[] = {
        {home + "/.local/share/Kelto", home + "/.local"},
        {home + "/.local/Kelto", home + "/.local"},
        {home + "/.local/Kelto/", home + "/.local"},
        {home + "/.local", home},
        {home + "/./.local//Kelto", home + "/.local"},
        {"/Kelto", "/"},
        {"/", "/"},
        {"relative/Kelto", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // All cases share one assertion, so the trace names the box that failed.
        SCOPED_TRACE(c.box);
        EXPECT_EQ(BrowseStartFolder(c.box), c.start);
    }
}

} // namespace
} // namespace kelto
