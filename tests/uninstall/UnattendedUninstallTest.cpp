/*
 * Tests the unattended uninstall entry point against a fake installation inside a temporary
 * folder. HOME points inside that folder and the XDG data and config variables are unset, so
 * per-user paths resolve there. With a log, the run returns 0, prints the log's closing text with
 * %s replaced by appname, and removes the program folder. Without a log, it returns 2, names
 * uninstall.ini on standard error and leaves every file in place.
 */
#include "uninstall/Unattended.h"

#include "tests/support/TemporaryEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

namespace fs = std::filesystem;

class UnattendedUninstallTest : public testing::Test {
protected:
    UnattendedUninstallTest() {
        fs::create_directories(folder.File("home"));
        fs::create_directories(folder.File("Kelto"));
        environment.Set("HOME", folder.File("home"));
        environment.Unset("XDG_DATA_HOME");
        environment.Unset("XDG_CONFIG_HOME");
        folder.Write("Kelto/Kelto8", "program");
        folder.Write("Kelto/Uninstall", "uninstaller");
    }
    std::string Program() const { return folder.File("Kelto"); }

    TemporaryFolder folder;
    TemporaryEnvironment environment;
};

TEST_F(UnattendedUninstallTest, TheLoggedFilesGoAndTheClosingTextIsPrinted) {
    folder.Write("Kelto/uninstall.ini", "[files]\n1=" + Program() +
                                            "/Kelto8\ncount=1\n"
                                            "[uninstall13]\n6=%s is removed.\nappname=Kelto\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunUnattendedUninstall(Program(), Program() + "/Uninstall"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Kelto is removed.\n");
    // The log lists only Kelto8, yet the whole folder goes, so the log and the uninstaller are
    // removed beyond what was logged.
    EXPECT_FALSE(fs::exists(Program()));
}

TEST_F(UnattendedUninstallTest, WithoutALogNothingIsRemovedNotEvenTheUninstaller) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunUnattendedUninstall(Program() + "/", Program() + "/Uninstall"), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("uninstall.ini"), std::string::npos);
    EXPECT_EQ(folder.Listing(), "Kelto\nhome\n");
    EXPECT_EQ(folder.Read("Kelto/Uninstall"), "uninstaller");
    EXPECT_EQ(folder.Read("Kelto/Kelto8"), "program");
}

} // namespace
} // namespace kelto
