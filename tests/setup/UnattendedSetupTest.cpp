/*
 * Tests RunUnattendedSetup, which installs from an installer folder without a window, printing
 * progress to stdout and errors to stderr. It returns 0 on success and 2 on failure. The fixture
 * points HOME, the XDG folders and TMPDIR into a temporary folder, then writes a script, two
 * language files and a source tree of two files.
 */
#include "setup/Unattended.h"

#include "common/IniFile.h"
#include "tests/support/TemporaryEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// An installer folder with a two-file tree and two languages, and a temporary home.
class UnattendedSetupTest : public testing::Test {
protected:
    UnattendedSetupTest() {
        for (const char* sub : {"home", "tmp", "installer/Kelto/Data"})
            fs::create_directories(folder.File(sub));
        environment.Set("HOME", folder.File("home"));
        environment.Set("XDG_DATA_HOME", folder.File("home/share"));
        environment.Set("XDG_CONFIG_HOME", folder.File("home/config"));
        environment.Set("TMPDIR", folder.File("tmp"));
        // %PROGRAM FILES% resolves to XDG_DATA_HOME and %LANG% to the language name; the backslash
        // becomes a separator, giving home/share/Kelto-English.
        folder.Write("installer/setup.ini", "[setup13]\nappname=Kelto\nsrc=%INSTALLER%Kelto\n"
                                            "dest=%PROGRAM FILES%\\Kelto-%LANG%\nuninstaller=1\n");
        // Text 20 is the per-file progress line and text 21 the closing line; the Russian file has
        // no text 21.
        folder.Write("installer/English.lng", "[language]\n20=Copying %s\n21=Done\n");
        folder.Write("installer/Russian.lng", "[language]\n20=Копируется %s\n");
        folder.Write("installer/Uninstall", "uninstaller");
        folder.Write("installer/Kelto/Kelto8", "program");
        // Empty, so the later overwrite shows as empty content.
        folder.Write("installer/Kelto/Data/Vocab.lst", "");
    }

    std::string Installer() const { return folder.File("installer"); }

    TemporaryFolder folder;
    TemporaryEnvironment environment;
};

TEST_F(UnattendedSetupTest, WithoutChoicesTheFirstLanguageAndTheScriptsDestinationAreTaken) {
    testing::internal::CaptureStdout();
    // With no language the first, English, is taken; with no dest the script's is used.
    EXPECT_EQ(RunUnattendedSetup(Installer(), std::nullopt, std::nullopt), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Copying Kelto8\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Done\n"), std::string::npos) << out;
    EXPECT_EQ(folder.Read("home/share/Kelto-English/Kelto8"), "program");
    // Two entries, matching the two source files.
    EXPECT_EQ(IniFile(folder.File("home/share/Kelto-English/uninstall.ini"))
                  .ReadInteger("files", "count"),
              2);
}

TEST_F(UnattendedSetupTest, TheGivenLanguageAndDestinationAreUsed) {
    testing::internal::CaptureStdout();
    // A trailing slash on the installer folder is accepted, and the given dest replaces the
    // script's whole path.
    EXPECT_EQ(RunUnattendedSetup(Installer() + "/", "Russian", folder.File("elsewhere/K")), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Копируется Kelto8\n"),
              std::string::npos);
    EXPECT_EQ(folder.Read("elsewhere/K/Kelto8"), "program");
    EXPECT_FALSE(fs::exists(folder.File("home/share/Kelto-Russian")));
}

TEST_F(UnattendedSetupTest, FilesOfAnEarlierInstallAreReplacedOnlyWhenAskedTo) {
    fs::create_directories(folder.File("home/share/Kelto-English/Data"));
    folder.Write("home/share/Kelto-English/Data/Vocab.lst", "My list\r\n");
    testing::internal::CaptureStderr();
    // Without replacing, the clash is reported with its count and a hint to --replace, and nothing
    // is copied or moved.
    EXPECT_EQ(RunUnattendedSetup(Installer(), "English", std::nullopt), 2);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("1 files"), std::string::npos) << error;
    EXPECT_NE(error.find("--replace"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("home/share/Kelto-English/Data/Vocab.lst"), "My list\r\n");
    EXPECT_EQ(folder.Read("installer/Kelto/Kelto8"), "program");

    testing::internal::CaptureStdout();
    // The fourth argument allows replacing, so the old list gets the installer's empty one.
    EXPECT_EQ(RunUnattendedSetup(Installer(), "English", std::nullopt, true), 0);
    // Discards the captured output.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(folder.Read("home/share/Kelto-English/Data/Vocab.lst"), "");
}

TEST_F(UnattendedSetupTest, AMissingScriptAnUnknownLanguageOrAnUnusableDestinationDoNothing) {
    const struct {
        std::string folder;
        std::optional<std::string> language;
        std::optional<std::string> dest;
        const char* message;
    } cases[] = {
        {folder.File("home"), std::nullopt, std::nullopt, "setup.ini"},
        {Installer(), "German", std::nullopt, "English Russian"},
        {Installer(), "English", "/", "cannot be used"},
    };
    // A folder without setup.ini, a language that is not offered (the error lists those that are)
    // and the root as destination each return 2 and leave the source in place.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunUnattendedSetup(c.folder, c.language, c.dest), 2);
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(folder.Read("installer/Kelto/Kelto8"), "program");
    }
}

} // namespace
} // namespace kelto
