/*
 * Tests the uninstall engine on a fixture installation: the program, a list in Data/Lists and the
 * uninstaller, with uninstall.ini written by each test as INI text. Each test makes an engine from
 * the destination with a trailing slash, the uninstaller's path, recorded system services and the
 * test folders. It then either reads texts only, or calls Remove with a RecordingProgress and
 * inspects what is left. Remove is expected to delete logged files, then logged folders that are
 * empty, then the log, the uninstaller and the installation folder, and to undo logged registry
 * values and menu entries. Two tests run the real InstallEngine first, so the log checked is the
 * one the installer writes.
 */
#include "uninstall/UninstallEngine.h"

#include "setup/InstallEngine.h"
#include "tests/support/InstallTestFolders.h"
#include "tests/support/RecordingProgress.h"
#include "tests/support/RecordingSystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// An installation as the installer leaves it: the program's files, the uninstaller and a log
// written byte by byte here.
class UninstallEngineTest : public testing::Test {
protected:
    UninstallEngineTest() {
        fs::create_directories(Dest() + "/Data/Lists");
        folders.Root.Write("dest/Kelto/Kelto8", "program");
        folders.Root.Write("dest/Kelto/Data/Lists/a.gls", "list");
        folders.Root.Write("dest/Kelto/Uninstall", "uninstaller");
    }

    // The installation folder, kept under dest so that dest itself survives removal and shows in
    // listings.
    std::string Dest() const { return folders.Root.File("dest/Kelto"); }
    std::string Executable() const { return Dest() + "/Uninstall"; }
    void WriteLog(const std::string& text) const {
        folders.Root.Write("dest/Kelto/uninstall.ini", text);
    }
    // The log of the installation above, with the given other sections and texts.
    std::string Log(const std::string& more) const {
        const std::string d = Dest();
        // Folders are listed deepest first, Data/Lists before Data, the order in which each can
        // become empty; the caller's sections follow the folder count.
        return "[files]\n1=" + d + "/Kelto8\n2=" + d +
               "/Data/Lists/a.gls\ncount=2\n"
               "[folders]\n1=" +
               d + "/Data/Lists\n2=" + d + "/Data\ncount=2\n" + more;
    }
    UninstallEngine Engine() const {
        // Each call makes a new engine that holds the log's texts from the moment it is built, so
        // tests write the log first.
        return UninstallEngine(Dest() + "/", Executable(), services.Services(), folders.Folders);
    }
    // Every path below the temporary folder with its bytes, to see that nothing changed.
    std::string Snapshot() const {
        std::string all;
        std::vector<std::string> lines;
        for (const auto& entry : fs::recursive_directory_iterator(folders.Root.Path())) {
            std::string line = entry.path().string();
            // Only regular files get their bytes appended; folders appear by path alone, so an
            // added or removed empty folder still changes the snapshot.
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                line += "=" + std::string(std::istreambuf_iterator<char>(in), {});
            }
            lines.push_back(line);
        }
        // Directory iteration order is unspecified, so lines are sorted to make two snapshots
        // comparable.
        std::sort(lines.begin(), lines.end());
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }

    // Root is the temporary folder; Home, Applications, Installer and the registry files all name
    // places inside it.
    InstallTestFolders folders;
    // Records each program start in Calls->Starts and answers program lookups from Calls->OnPath.
    RecordingSystemServices services;
    RecordingProgress progress;
};

// The log is found under the name Uninstall.INI, so its name is matched regardless of case. Text
// returns an entry as written, Formatted puts appname in place of %s, and an absent number gives
// an empty string.
TEST_F(UninstallEngineTest, TheWindowsTextsComeFromTheLogAndTheLogsNameInAnyCase) {
    folders.Root.Write("dest/Kelto/Uninstall.INI", "[uninstall13]\ntext=kelto.example\n"
                                                   "1=Cancel\n2=Uninstall\n3=Remove %s\n"
                                                   "6=%s is removed.\nappname=Kelto 8.1\n");
    const UninstallEngine engine = Engine();
    EXPECT_TRUE(engine.HasLog());
    EXPECT_EQ(engine.AppName(), "Kelto 8.1");
    EXPECT_EQ(engine.Text(1), "Cancel");
    EXPECT_EQ(engine.Text(3), "Remove %s");
    EXPECT_EQ(engine.Formatted(3), "Remove Kelto 8.1");
    EXPECT_EQ(engine.Formatted(6), "Kelto 8.1 is removed.");
    EXPECT_EQ(engine.Formatted(4), "");
    EXPECT_EQ(engine.FootText(), "kelto.example");
}

TEST_F(UninstallEngineTest, NotRemovingTouchesNothing) {
    WriteLog(Log("[uninstall13]\nappname=Kelto\n3=Remove %s\n"));
    const std::string before = Snapshot();
    {
        const UninstallEngine engine = Engine();
        EXPECT_EQ(engine.Formatted(3), "Remove Kelto");
        // With no text key in the log, the foot text is empty.
        EXPECT_EQ(engine.FootText(), "");
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(services.Calls->Starts.empty());
}

TEST_F(UninstallEngineTest, EverythingLoggedGoesAndThenTheUninstallerAndItsFolder) {
    WriteLog(Log("[uninstall13]\nappname=Kelto\n6=%s is removed.\ntext=Uninstaller\n"));
    UninstallEngine engine = Engine();
    engine.Remove(progress);
    // The closing message comes after the log is gone.
    EXPECT_EQ(engine.Formatted(6), "Kelto is removed.");
    EXPECT_EQ(engine.FootText(), "Uninstaller");
    EXPECT_FALSE(fs::exists(Dest()));
    // Only the installation folder goes; dest, which holds it, stays beside the other fixture
    // folders.
    EXPECT_EQ(folders.Root.Listing(), "dest\nhome\ninstaller\ntmp\n");
    // Two passes with two steps each, first the two logged files and then the two logged folders;
    // each sets its maximum from its section's count, with the bar reset to 0 between them.
    EXPECT_EQ(progress.Events, (std::vector<std::string>{"maximum 2", "step", "step", "position 0",
                                                         "maximum 2", "step", "step"}));
}

// A file that is not in the log keeps its folder, the folder's parent and the installation folder,
// because folders go only when empty.
TEST_F(UninstallEngineTest, AFolderHoldingTheUsersFileStaysAndSoDoesTheInstallationFolder) {
    WriteLog(Log("[uninstall13]\nappname=Kelto\n"));
    folders.Root.Write("dest/Kelto/Data/Lists/mine.gls", "the user's list");
    UninstallEngine engine = Engine();
    engine.Remove(progress);
    EXPECT_EQ(folders.Root.Read("dest/Kelto/Data/Lists/mine.gls"), "the user's list");
    EXPECT_EQ(folders.Root.Listing(), "dest\nhome\ninstaller\ntmp\n");
    // Only the user's file and the folders holding it are left.
    std::vector<std::string> left;
    // What remains under Dest shows that the logged files, the log and the uninstaller went, and
    // nothing else.
    for (const auto& entry : fs::recursive_directory_iterator(Dest()))
        left.push_back(entry.path().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{Dest() + "/Data", Dest() + "/Data/Lists",
                                              Dest() + "/Data/Lists/mine.gls"}));
}

TEST_F(UninstallEngineTest, AFlaggedOtherFileIsUnregisteredWhileItIsThereThenDeleted) {
    fs::create_directories(folders.Home("lib"));
    folders.Root.Write("home/lib/server.so", "server");
    folders.Root.Write("home/lib/kept.so", "the user's");
    folders.Root.Write("tmp/dorvask.tmp", "");
    const std::string server = folders.Home("lib/server.so");
    // Entry 1 of [oth] carries 1dllocx=1 and so is unregistered before it is deleted; entry 2 is
    // only deleted; kept.so is not logged and must stay.
    WriteLog(Log("[oth]\ncount=2\n1=" + server + "\n1dllocx=1\n2=" +
                 folders.Root.File("tmp/dorvask.tmp") + "\n[uninstall13]\nappname=Kelto\n"));
    // regsvr32 is located through the program lookup, and the start uses the returned path.
    services.Calls->OnPath["regsvr32"] = "/usr/bin/regsvr32";
    bool thereWhenUnregistered = false;
    SystemServices recording = services.Services();
    // checking wraps the recorded Start to note whether the server file still existed when the
    // call came, which proves unregistering comes before deleting.
    SystemServices checking = recording;
    checking.Start = [&](const std::vector<std::string>& words, const std::string& folder,
                         bool wait) {
        thereWhenUnregistered = fs::exists(server);
        return recording.Start(words, folder, wait);
    };
    UninstallEngine engine(Dest() + "/", Executable(), checking, folders.Folders);
    engine.Remove(progress);
    EXPECT_EQ(services.Calls->Starts, (std::vector<RecordingSystemServices::Started>{
                                          {{"/usr/bin/regsvr32", "/u", "/s", server}, "", true}}));
    EXPECT_TRUE(thereWhenUnregistered);
    EXPECT_FALSE(fs::exists(server));
    EXPECT_FALSE(fs::exists(folders.Root.File("tmp/dorvask.tmp")));
    EXPECT_EQ(folders.Root.Read("home/lib/kept.so"), "the user's");
}

// The registry is kept as one INI file per root, whose sections are keys. Keys and value names are
// matched regardless of case: software\kelto finds Software\Kelto, and language finds Language.
// The uninstall entry of appname Kelto 8.1 is the key Kelto_8_1, with dots and blanks turned into
// underscores, so the key literally named Kelto 8.1 stays.
TEST_F(UninstallEngineTest, RegistryValuesShortcutsAndTheEntryOfANameWithDotsAndBlanksGo) {
    fs::create_directories(folders.Home(".config/kelto-registry"));
    folders.Root.Write("home/.config/kelto-registry/HKEY_LOCAL_MACHINE.ini",
                       "[Software\\Kelto]\nPath=/x\nOther=y\n"
                       "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kelto_8_1]\n"
                       "DisplayName=Kelto 8.1\n"
                       "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kelto 8.1]\n"
                       "DisplayName=another program\n");
    folders.Root.Write("home/.config/kelto-registry/HKEY_CURRENT_USER.ini",
                       "[Software\\Kelto]\nLanguage=English\n");
    folders.Root.Write("home/.local/share/applications/Uninstall_Kelto_8_1.desktop", "entry");
    folders.Root.Write("home/.local/share/applications/Kelto8.desktop", "shortcut");
    folders.Root.Write("home/.local/share/applications/Other.desktop", "another program's");
    WriteLog(Log("[uninstall13]\nregcount=2\nappname=Kelto 8.1\n"
                 "[reg1]\nroot=hkey_local_machine\nkey=Software\\Kelto\nvalue=Path\n"
                 "[reg2]\nroot=HKLM\nkey=software\\kelto\nvalue=language\n"
                 "[lnk]\ncount=1\n1=" +
                 folders.Applications() + "/Kelto8.desktop\n"));
    UninstallEngine engine = Engine();
    engine.Remove(progress);
    // Sections emptied of their values stay as bare headers.
    EXPECT_EQ(folders.Root.Read("home/.config/kelto-registry/HKEY_LOCAL_MACHINE.ini"),
              "[Software\\Kelto]\nOther=y\n"
              "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kelto 8.1]\n"
              "DisplayName=another program\n");
    EXPECT_EQ(folders.Root.Read("home/.config/kelto-registry/HKEY_CURRENT_USER.ini"),
              "[Software\\Kelto]\n");
    std::vector<std::string> menu;
    for (const auto& entry : fs::directory_iterator(folders.Applications()))
        menu.push_back(entry.path().filename().string());
    // The logged shortcut and Uninstall_Kelto_8_1.desktop go, though neither appears as a file
    // entry; Other.desktop stays.
    EXPECT_EQ(menu, std::vector<std::string>{"Other.desktop"});
}

TEST_F(UninstallEngineTest, OnlyFullPathsOfTheLogAreRemovedAndFoldersOnlyWhenEmpty) {
    fs::create_directories(folders.Root.File("installer/empty"));
    // Relative entries would name files wherever the program runs; a folder logged as a file
    // and a file logged as a folder stay.
    WriteLog("[files]\n1=Kelto8\n2=\n3=" + Dest() +
             "/Data\n4=/\ncount=4\n"
             "[folders]\n1=" +
             Dest() + "/Kelto8\n2=Data\n3=" + folders.Installer() + "empty\ncount=3\n");
    UninstallEngine engine = Engine();
    engine.Remove(progress);
    // Kelto8 is logged only as a relative file and as a folder, so it is kept.
    EXPECT_EQ(folders.Root.Read("dest/Kelto/Kelto8"), "program");
    // Data is logged only as a file, so it and Lists stay.
    EXPECT_TRUE(fs::is_directory(Dest() + "/Data/Lists"));
    // An empty logged folder outside the installation is still removed.
    EXPECT_FALSE(fs::exists(folders.Installer() + "empty"));
    // The log and the uninstaller go even though the installation folder cannot, being non-empty.
    EXPECT_FALSE(fs::exists(Dest() + "/uninstall.ini"));
    EXPECT_FALSE(fs::exists(Executable()));
}

// The log here comes from the real installer, which turns the lnk entry into a .desktop file under
// Applications and writes the registry value.
TEST_F(UninstallEngineTest, WhatTheInstallerLoggedIsRemovedToTheLastFile) {
    fs::remove_all(Dest());
    for (const char* sub : {"installer/Kelto/Data/Lists", "installer/Kelto/Help"})
        fs::create_directories(folders.Root.File(sub));
    folders.Root.Write("installer/Kelto/Kelto8", "program");
    folders.Root.Write("installer/Kelto/Data/Lists/a.gls", "list");
    folders.Root.Write("installer/Kelto/Help/index.html", "help");
    folders.Root.Write("installer/Uninstall", "uninstaller");
    folders.Root.Write("installer/English.lng", "[language]\n3=Cancel\n");
    folders.Root.Write("installer/setup.ini",
                       "[setup13]\nappname=Kelto 8.1\nsrc=%INSTALLER%Kelto\n"
                       "dest=%PROGRAM FILES%\\Kelto\nuninstaller=1\nreguninstaller=1\n"
                       "regcount=1\nlnkcount=1\n"
                       "[reg1]\nroot=HKEY_CURRENT_USER\nkey=Software\\Kelto\nvalue=Path\n"
                       "data=%DEST%\n"
                       "[lnk1]\nfile=%DEST%\\Kelto8\nfolder=%DEST%\n"
                       "lnkfile=%PROGRAMS%\\Kelto\\Kelto8.lnk\n");
    InstallEngine installer(folders.Installer(), services.Services(), folders.Folders);
    installer.ConfirmLanguage("English");
    // Install is given Dest(), and the asserts below confirm the files land there rather than
    // where the setup's dest line points.
    ASSERT_TRUE(installer.Install(Dest(), progress));
    ASSERT_TRUE(fs::exists(Dest() + "/Help/index.html"));
    ASSERT_TRUE(fs::exists(folders.Applications() + "/Kelto/Kelto8.desktop"));
    UninstallEngine engine = Engine();
    engine.Remove(progress);
    EXPECT_FALSE(fs::exists(Dest()));
    EXPECT_FALSE(fs::exists(folders.Applications() + "/Kelto/Kelto8.desktop"));
    EXPECT_FALSE(fs::exists(folders.Applications() + "/Uninstall_Kelto_8_1.desktop"));
    EXPECT_EQ(folders.Root.Read("home/.config/kelto-registry/HKEY_CURRENT_USER.ini"),
              "[Software\\Kelto]\n");
    EXPECT_EQ(folders.Root.Read("home/.config/kelto-registry/HKEY_LOCAL_MACHINE.ini"), "");
    // The menu folder the shortcut made goes with it; the menu itself stays.
    EXPECT_FALSE(fs::exists(folders.Applications() + "/Kelto"));
    EXPECT_TRUE(fs::is_directory(folders.Applications()));
}

// A menu folder that already existed before installing is left, even though the shortcut inside it
// is removed.
TEST_F(UninstallEngineTest, AMenuFolderThatWasThereBeforeStays) {
    fs::create_directories(folders.Applications() + "/Kelto");
    fs::create_directories(folders.Root.File("installer/Kelto"));
    folders.Root.Write("installer/Kelto/Kelto8", "program");
    folders.Root.Write("installer/setup.ini",
                       "[setup13]\nappname=Kelto\nsrc=%INSTALLER%Kelto\nuninstaller=1\n"
                       "lnkcount=1\n"
                       "[lnk1]\nfile=%DEST%\\Kelto8\nlnkfile=%PROGRAMS%\\Kelto\\Kelto8.lnk\n");
    // Dest is removed so that the installer creates it itself.
    fs::remove_all(Dest());
    InstallEngine installer(folders.Installer(), services.Services(), folders.Folders);
    installer.ConfirmLanguage("English");
    ASSERT_TRUE(installer.Install(Dest(), progress));
    ASSERT_TRUE(fs::exists(folders.Applications() + "/Kelto/Kelto8.desktop"));
    Engine().Remove(progress);
    EXPECT_FALSE(fs::exists(folders.Applications() + "/Kelto/Kelto8.desktop"));
    EXPECT_TRUE(fs::is_directory(folders.Applications() + "/Kelto"));
}

} // namespace
} // namespace kelto
