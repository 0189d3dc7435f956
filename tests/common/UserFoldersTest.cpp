/*
 * Checks how UserFolders::From derives the user's standard folders from an environment lookup and
 * the user-dirs.dirs file. HOME gives the default folders, XDG variables and that file override
 * them, and folders that need a home stay empty without one. Table turns a fixed map into the
 * lookup, so no test depends on the real environment.
 */
#include "common/UserFolders.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// A name missing from the map gives an empty optional, which From treats as unset. The map is
// copied into the lambda, so the lookup outlives its argument.
EnvironmentLookup Table(std::map<std::string, std::string> variables) {
    return [variables](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
}

TEST(UserFoldersTest, AHomeAloneGivesTheUsualFolders) {
    // The trailing slash of HOME is dropped before joining. Programs, StartMenu and Applications
    // share one folder, Temp defaults to /tmp/ with a trailing slash, and folders with no
    // counterpart stay empty.
    const UserFolders folders = UserFolders::From(Table({{"HOME", "/home/ann/"}}));
    EXPECT_EQ(folders.Desktop, "/home/ann/Desktop");
    EXPECT_EQ(folders.Programs, "/home/ann/.local/share/applications");
    EXPECT_EQ(folders.StartMenu, "/home/ann/.local/share/applications");
    EXPECT_EQ(folders.Applications, "/home/ann/.local/share/applications");
    EXPECT_EQ(folders.MyDocs, "/home/ann/Documents");
    EXPECT_EQ(folders.Startup, "/home/ann/.config/autostart");
    EXPECT_EQ(folders.Fonts, "/home/ann/.local/share/fonts");
    EXPECT_EQ(folders.AppData, "/home/ann/.config");
    EXPECT_EQ(folders.System, "/home/ann/.local/lib");
    EXPECT_EQ(folders.Common, "/home/ann/.local/share");
    EXPECT_EQ(folders.ProgramFiles, "/home/ann/.local/share");
    EXPECT_EQ(folders.Registry, "/home/ann/.config/kelto-registry");
    EXPECT_EQ(folders.Temp, "/tmp/");
    EXPECT_EQ(folders.Favorites, "");
    EXPECT_EQ(folders.SendTo, "");
    EXPECT_EQ(folders.Windows, "");
}

TEST(UserFoldersTest, XdgVariablesAndTheUserDirsFileWin) {
    TemporaryFolder folder;
    fs::create_directories(folder.File("config"));
    // $HOME in the file takes the value of HOME, and the trailing slash of the absolute entry is
    // dropped.
    folder.Write("config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                          "XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\n"
                                          "XDG_DOCUMENTS_DIR=\"/data/docs/\"\n");
    const UserFolders folders = UserFolders::From(Table({{"HOME", "/home/ann"},
                                                         {"XDG_CONFIG_HOME", folder.File("config")},
                                                         {"XDG_DATA_HOME", "/data/share"},
                                                         {"TMPDIR", "/var/tmp"}}));
    EXPECT_EQ(folders.Desktop, "/home/ann/Arbeitsfläche");
    EXPECT_EQ(folders.MyDocs, "/data/docs");
    EXPECT_EQ(folders.Programs, "/data/share/applications");
    EXPECT_EQ(folders.ProgramFiles, "/data/share");
    EXPECT_EQ(folders.AppData, folder.File("config"));
    EXPECT_EQ(folders.Registry, folder.File("config") + "/kelto-registry");
    // TMPDIR gains a trailing slash, and Registry follows the config folder instead of HOME.
    EXPECT_EQ(folders.Temp, "/var/tmp/");
}

TEST(UserFoldersTest, WithoutAHomeTheFoldersThatNeedItAreEmpty) {
    // Relative XDG paths do not count, as the XDG rules say.
    const UserFolders folders =
        UserFolders::From(Table({{"XDG_DATA_HOME", "share"}, {"TMPDIR", ""}}));
    for (const std::string* path :
         {&folders.Desktop, &folders.Programs, &folders.MyDocs, &folders.Startup,
          &folders.StartMenu, &folders.Fonts, &folders.AppData, &folders.System, &folders.Common,
          &folders.ProgramFiles, &folders.Registry, &folders.Applications})
        EXPECT_EQ(*path, "");
    // An empty TMPDIR counts as unset, so Temp falls back to /tmp/, the only folder here that
    // needs no home.
    EXPECT_EQ(folders.Temp, "/tmp/");
}

} // namespace
} // namespace kelto
