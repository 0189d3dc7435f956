/*
 * Runs InstallEngine end to end in a temporary tree: an installer folder holding setup.ini, .lng
 * language files and the program's files, beside a home, data folders and recording system
 * services and progress. Each test writes a script and builds an engine from it. Most then confirm
 * a language, because texts and the destination stay empty until one is chosen. They check macro
 * expansion, texts, the files Install moves, its uninstall log, registry and ini files, desktop
 * entries and the programs it starts.
 */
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

// Texts are looked up by number, and %s takes the application name. "\\n" here is a literal
// backslash-n that Multiline turns into two line breaks. Texts 3 and 30 to 34 reappear as 1 to 6
// in the log's [uninstall13] section.
constexpr const char* kEnglish = "[language]\n"
                                 "3=Cancel\n"
                                 "4=Welcome to %s\n"
                                 "20=Copying %s\n"
                                 "21=Files are in place\n"
                                 "22=Writing settings\n"
                                 "23=Making shortcuts\n"
                                 "24=Registering %s\n"
                                 "29=Stop installing %s?\\nNothing is changed yet.\n"
                                 "30=Uninstall\n"
                                 "31=Remove %s\n"
                                 "32=This removes %s from your computer.\n"
                                 "33=Remove\n"
                                 "34=%s is removed.\n";

// Every test starts from fresh folders with English.lng already written, so a test can leave out
// the script or add languages.
class InstallEngineTest : public testing::Test {
protected:
    InstallEngineTest() { folders.Root.Write("installer/English.lng", kEnglish); }

    // The [setup13] header is prefixed, so lines without a header go to the main section, and any
    // later [..] header starts another section.
    void WriteScript(const std::string& lines) {
        folders.Root.Write("installer/setup.ini", "[setup13]\n" + lines);
    }
    // Each call builds a new engine that reads the script and language files present at that
    // moment, so a test that changes them afterwards builds another.
    InstallEngine Engine() const {
        return InstallEngine(folders.Installer(), services.Services(), folders.Folders);
    }
    // The program's tree in the installer folder: three files, nested folders and an empty one.
    void WriteTree() const {
        // z-empty gets no file, so only the folder log shows it; it sorts after sub.
        for (const char* sub : {"installer/Kelto/sub/deeper", "installer/Kelto/z-empty"})
            fs::create_directories(folders.Root.File(sub));
        folders.Root.Write("installer/Kelto/a.txt", "a");
        folders.Root.Write("installer/Kelto/sub/b.txt", "b");
        folders.Root.Write("installer/Kelto/sub/deeper/c.txt", "c");
    }
    // No trailing separator; tests pass it both with and without one.
    std::string Dest() const { return folders.Root.File("dest/Kelto"); }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        // A missing file gives an empty string, because the failed stream yields no characters.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    InstallTestFolders folders;
    RecordingSystemServices services;
    RecordingProgress progress;
};

// %PROGRAM FILES% stands for the data home, so with English chosen the destination becomes the
// data home plus /English.
TEST_F(InstallEngineTest, MacrosExpandInAnyCaseInTheirOrderAndDoubledSeparatorsFoldOnce) {
    WriteScript("dest=%PROGRAM FILES%\\%LANG%\n");
    InstallEngine engine = Engine();
    // Before a language is chosen the destination and the language are empty.
    EXPECT_EQ(engine.ExpandMacros("%DEST%|%LANG%"), "|");
    ASSERT_TRUE(engine.ConfirmLanguage("English"));
    const std::string home = folders.Home("");
    const std::string tmp = folders.Root.File("tmp") + "/";
    // Separators are turned to '/' and then one pass folds each "//" to "/". For example
    // "%temp%\\dorvask.tmp" becomes tmp + "/" + "/" + "dorvask.tmp" and folds to tmp/dorvask.tmp.
    // Three backslashes become "//" and four slashes "//". Unknown macros stay as written, and
    // %FAVORITES%, %SENDTO% and %WINDOWS% expand to nothing.
    const struct {
        const char* text;
        std::string expanded;
    } cases[] = {
        {"%temp%\\dorvask.tmp", tmp + "dorvask.tmp"},
        {"%Temp%%TEMP%", tmp + folders.Root.File("tmp").substr(1) + "/"},
        {"%DESKTOP%|%PROGRAMS%|%MYDOCS%",
         home + "Desktop|" + folders.Applications() + "|" + home + "Documents"},
        {"%STARTUP%|%STARTMENU%|%FONTS%", home + ".config/autostart|" + folders.Applications() +
                                              "|" + folders.DataHome() + "/fonts"},
        {"%APPDATA%|%SYSTEM%|%COMMON%",
         home + ".config|" + home + ".local/lib|" + folders.DataHome()},
        {"%FAVORITES%|%SENDTO%|%WINDOWS%", "||"},
        {"%INSTALLER%\\setup.ini", folders.Installer() + "setup.ini"},
        {"%DEST%\\Kelto8", folders.DataHome() + "/English/Kelto8"},
        {"%program files%\\%lang%", folders.DataHome() + "/English"},
        {"a\\\\\\b////c", "a//b//c"},
        {"%UNKNOWN%\\x", "%UNKNOWN%/x"},
    };
    // The case's text is printed with a failure, since all cases share the loop.
    for (const auto& c : cases)
        EXPECT_EQ(engine.ExpandMacros(c.text), c.expanded) << c.text;
    // The destination is the expanded dest= line, and the default name is its last part.
    EXPECT_EQ(engine.DestFolder(), folders.DataHome() + "/English");
    EXPECT_EQ(engine.DefaultDestName(), "English");
}

TEST_F(InstallEngineTest, AMacroInAnEarlierValueIsExpandedByALaterMacroButNotTheOtherWay) {
    // A language file named %TEMP%.lng makes a language whose name is literally %TEMP%.
    folders.Root.Write("installer/%TEMP%.lng", kEnglish);
    fs::create_directory(folders.Root.File("installer/%LANG%"));
    // The installer folder's own name holds %LANG% and the language is %TEMP%. Expanding
    // %INSTALLER% leaves %LANG%, which the later %LANG% step turns into %TEMP%. That %TEMP% then
    // stays, because its step came earlier, and the same holds for %LANG% alone.
    InstallEngine engine(folders.Installer() + "%LANG%/", services.Services(), folders.Folders);
    engine.ConfirmLanguage("%TEMP%");
    EXPECT_EQ(engine.ExpandMacros("%INSTALLER%"), folders.Installer() + "%TEMP%/");
    EXPECT_EQ(engine.ExpandMacros("%LANG%"), "%TEMP%");
}

// Only regular files ending in .lng, in any case, become languages, named by their stem and
// sorted. Folder.lng and notes.txt are left out.
TEST_F(InstallEngineTest, LanguagesAreTheLngFilesSortedAndTheirTextsFollowTheChoice) {
    WriteScript("appname=Kelto 8.1\ndest=%PROGRAM FILES%\\Kelto\n");
    // The section header differs in case from English.lng's and is still read.
    folders.Root.Write("installer/Russian.lng", "[Language]\n4=Добро пожаловать в %s\n");
    folders.Root.Write("installer/Upper.LNG", "");
    folders.Root.Write("installer/notes.txt", "");
    fs::create_directory(folders.Root.File("installer/Folder.lng"));
    InstallEngine engine = Engine();
    EXPECT_EQ(engine.Languages(), (std::vector<std::string>{"English", "Russian", "Upper"}));
    // No language is confirmed yet, so every text is empty.
    EXPECT_EQ(engine.Text(4), "");

    ASSERT_TRUE(engine.ConfirmLanguage("Russian"));
    EXPECT_EQ(engine.Formatted(4), "Добро пожаловать в Kelto 8.1");
    ASSERT_TRUE(engine.ConfirmLanguage("English"));
    EXPECT_EQ(engine.Text(4), "Welcome to %s");
    EXPECT_EQ(engine.Formatted(4), "Welcome to Kelto 8.1");
    EXPECT_EQ(engine.Multiline(29), "Stop installing Kelto 8.1?\n\nNothing is changed yet.");
    // The default destination name is the last part of the dest= line, here Kelto.
    EXPECT_EQ(engine.DefaultDestName(), "Kelto");
    // Releasing the language empties the texts again.
    engine.ReleaseLanguage();
    EXPECT_EQ(engine.Text(4), "");

    // Refused names load nothing: a missing language, and a name with path parts even when it
    // leads to an existing file.
    EXPECT_FALSE(engine.ConfirmLanguage("Missing"));
    EXPECT_FALSE(engine.ConfirmLanguage("../installer/English"));
    EXPECT_EQ(engine.Text(4), "");
}

// Captions are read when the engine is built. The licence is returned byte for byte, its CR LF
// included.
TEST_F(InstallEngineTest, TheScriptsCaptionsAreReadAtStartAndTheLicenceAsItsBytes) {
    WriteScript("windowname=Kelto Setup\nappname=Kelto\ntext=kelto.example\n"
                "site=https://kelto.example/\nreboot=1\n");
    folders.Root.Write("installer/setup.rtf", "{\\rtf1 \\'e0\\par}\r\n");
    InstallEngine engine = Engine();
    EXPECT_TRUE(engine.HasScript());
    EXPECT_EQ(engine.WindowName(), "Kelto Setup");
    EXPECT_EQ(engine.AppName(), "Kelto");
    EXPECT_EQ(engine.LinkText(), "kelto.example");
    EXPECT_EQ(engine.Site(), "https://kelto.example/");
    EXPECT_TRUE(engine.Reboot());
    EXPECT_EQ(engine.LicenceText(), "{\\rtf1 \\'e0\\par}\r\n");
    // RestartWindows goes to the system services, which count one restart.
    engine.RestartWindows();
    EXPECT_EQ(services.Calls->Restarts, 1);

    // Without script and licence the engine still builds. It has no script, asks for no reboot and
    // gives an empty licence.
    fs::remove(folders.Root.File("installer/setup.rtf"));
    fs::remove(folders.Root.File("installer/setup.ini"));
    InstallEngine without = Engine();
    EXPECT_FALSE(without.HasScript());
    EXPECT_FALSE(without.Reboot());
    EXPECT_EQ(without.LicenceText(), "");
}

TEST_F(InstallEngineTest, TheLogOfASmallScriptHasItsExactText) {
    WriteTree();
    // The uninstaller has owner-only permissions, which its copy must keep.
    folders.Root.Write("installer/Uninstall", "uninstaller program");
    fs::permissions(folders.Root.File("installer/Uninstall"), fs::perms::owner_all);
    folders.Root.Write("installer/new.so", "new server");
    folders.Root.Write("installer/old.so", "replacing server");
    // %DESKTOP%\\..\\lib leads to home/lib, where an old.so already exists, so oth2 replaces a
    // file and oth1 does not.
    fs::create_directories(folders.Home("lib"));
    folders.Root.Write("home/lib/old.so", "the user's server");
    // With regsvr32 on the PATH, each dllocx=1 entry is registered by starting it.
    services.Calls->OnPath["regsvr32"] = "/usr/bin/regsvr32";
    WriteScript("appname=Kelto 8.1\n"
                "dest=%PROGRAM FILES%\\Kelto\n"
                "src=%INSTALLER%Kelto\n"
                "uninstaller=1\nreguninstaller=1\n"
                "othcount=2\nregcount=2\ninicount=1\nlnkcount=1\n"
                "[oth1]\nfile=%INSTALLER%new.so\ndest=%DESKTOP%\\..\\lib\\new.so\ndllocx=1\n"
                "[oth2]\nfile=%INSTALLER%old.so\ndest=%DESKTOP%\\..\\lib\\old.so\ndllocx=1\n"
                "[reg1]\nroot=hkey_local_machine\nkey=Software\\Kelto\nvalue=Path\n"
                "data=%DEST%\n"
                "[reg2]\nroot=HKLM\nkey=Software\\Kelto\nvalue=Language\ndata=%LANG%\n"
                "[ini1]\nfile=%APPDATA%\\kelto.ini\nsection=Main\nvalue=Folder\n"
                "data=%DEST%\\Data\n"
                "[lnk1]\nfile=%DEST%\\Kelto8\narg=--quiet\nfolder=%DEST%\n"
                "lnkfile=%PROGRAMS%\\Kelto\\Kelto8.lnk\nicon=%DEST%\\Kelto8.png\nindex=0\n");
    fs::create_directories(folders.Home(".config"));
    InstallEngine engine = Engine();
    ASSERT_TRUE(engine.ConfirmLanguage("English"));
    const std::string dest = engine.DestFolder();
    // The destination is passed with a trailing separator.
    ASSERT_TRUE(engine.Install(dest + "/", progress));
    EXPECT_TRUE(engine.Finished());

    const std::string lib = folders.Home("Desktop/../lib/");
    const std::string entry = folders.Applications() + "/Kelto/Kelto8.desktop";
    // Files are logged in the order a.txt, sub/b.txt, sub/deeper/c.txt, and folders with
    // sub/deeper before sub. [oth] keeps count=2, but its entry 1 holds new.so with its dllocx
    // flag, and entry 2 holds the temp dorvask.tmp instead of old.so. Registry sections keep root,
    // key and value without data. The uninstaller's texts are copied from the language file.
    EXPECT_EQ(Read(dest + "/uninstall.ini"),
              "[files]\n1=" + dest + "/a.txt\n2=" + dest + "/sub/b.txt\n3=" + dest +
                  "/sub/deeper/c.txt\ncount=3\n"
                  "[folders]\n1=" +
                  dest + "/sub/deeper\n2=" + dest + "/sub\n3=" + dest +
                  "/z-empty\ncount=3\n"
                  "[oth]\ncount=2\n1=" +
                  lib + "new.so\n1dllocx=1\n2=" + folders.Root.File("tmp") +
                  "/dorvask.tmp\n"
                  "[uninstall13]\nregcount=2\ntext=Uninstaller\n1=Cancel\n2=Uninstall\n"
                  "3=Remove %s\n4=This removes %s from your computer.\n5=Remove\n"
                  "6=%s is removed.\nappname=Kelto 8.1\n"
                  "[reg1]\nroot=hkey_local_machine\nkey=Software\\Kelto\nvalue=Path\n"
                  "[reg2]\nroot=HKLM\nkey=Software\\Kelto\nvalue=Language\n"
                  "[lnk]\ncount=1\n1=" +
                  entry + "\n1folder=" + folders.Applications() + "/Kelto\n");

    // The tree moved, the source's folders stay empty.
    EXPECT_EQ(Read(dest + "/sub/deeper/c.txt"), "c");
    // The file left the source, so it was moved and not copied, while its emptied source folders
    // remain.
    EXPECT_FALSE(fs::exists(folders.Root.File("installer/Kelto/sub/deeper/c.txt")));
    EXPECT_TRUE(fs::is_directory(folders.Root.File("installer/Kelto/sub/deeper")));
    // The file that was there is overwritten but its registration is never undone.
    EXPECT_EQ(Read(lib + "old.so"), "replacing server");
    // Both servers are started with /s in script order. Their empty second field differs from the
    // exe run, whose second field is its own folder.
    EXPECT_EQ(services.Calls->Starts,
              (std::vector<RecordingSystemServices::Started>{
                  {{"/usr/bin/regsvr32", "/s", lib + "new.so"}, "", true},
                  {{"/usr/bin/regsvr32", "/s", lib + "old.so"}, "", true}}));
    // The local machine in lower case, and the abbreviation taken as the current user.
    EXPECT_EQ(Read(folders.RegistryFile("HKEY_LOCAL_MACHINE")),
              "[Software\\Kelto]\nPath=" + dest +
                  "\n"
                  "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kelto_8_1]\n"
                  "DisplayName=Kelto 8.1\nDisplayIcon=" +
                  dest + "/Uninstall\nUninstallString=" + dest + "/Uninstall\n");
    EXPECT_EQ(Read(folders.RegistryFile("HKEY_CURRENT_USER")),
              "[Software\\Kelto]\nLanguage=English\n");
    // %APPDATA% is home/.config, made before the run, and the value's %DEST% is expanded.
    EXPECT_EQ(Read(folders.Home(".config/kelto.ini")), "[Main]\nFolder=" + dest + "/Data\n");
    // The .lnk becomes a .desktop entry in the Kelto menu folder. Exec quotes the target and
    // appends arg, Path comes from folder and Icon from icon.
    EXPECT_EQ(Read(entry), "[Desktop Entry]\nType=Application\nName=Kelto8\nExec=\"" + dest +
                               "/Kelto8\" --quiet\nPath=" + dest + "\nIcon=" + dest +
                               "/Kelto8.png\nTerminal=false\n");
    // The uninstaller's menu entry is named Uninstall_ plus the uninstall key.
    EXPECT_NE(Read(folders.Applications() + "/Uninstall_Kelto_8_1.desktop")
                  .find("Name=Uninstall Kelto 8.1\nExec=\"" + dest + "/Uninstall\"\n"),
              std::string::npos);
    EXPECT_EQ(Read(dest + "/Uninstall"), "uninstaller program");
    // The uninstaller is copied with its owner-only permissions.
    EXPECT_EQ(fs::status(dest + "/Uninstall").permissions(), fs::perms::owner_all);
}

// Install reports progress in a fixed order. The maximum is first the tree's three files, with a
// step before each status. It is then reset for the one other file, whose position is set before
// it is copied and again before it is registered.
TEST_F(InstallEngineTest, TheRunShowsItsStepsInOrder) {
    WriteTree();
    folders.Root.Write("installer/x.so", "x");
    WriteScript("src=%INSTALLER%Kelto\nothcount=1\nexecount=1\n"
                "[oth1]\nfile=%INSTALLER%x.so\ndest=%DEST%\\lib\\x.so\ndllocx=1\n"
                "[exe1]\nfile=\"%DEST%\\sub\\b.txt\" --first run\nwait=1\n");
    InstallEngine engine = Engine();
    engine.ConfirmLanguage("English");
    ASSERT_TRUE(engine.Install(Dest(), progress));
    // "Registering x.so" is shown although no regsvr32 is started. "Please Wait!.." appears
    // although the language file lacks it.
    EXPECT_EQ(progress.Events,
              (std::vector<std::string>{"maximum 3", "step", "status Copying a.txt", "step",
                                        "status Copying b.txt", "step", "status Copying c.txt",
                                        "position 0", "maximum 1", "status Copying x.so",
                                        "position 1", "status Registering x.so", "position 0",
                                        "status Files are in place", "status Writing settings",
                                        "status Please Wait!..", "status Making shortcuts"}));
    // Progress repaints at least three times during the run.
    EXPECT_GE(progress.Repaints, 3);
    EXPECT_EQ(Read(Dest() + "/lib/x.so"), "x");
    // No regsvr32 on the PATH: nothing to register; the program runs in its own folder.
    EXPECT_EQ(services.Calls->Starts,
              (std::vector<RecordingSystemServices::Started>{
                  {{Dest() + "/sub/b.txt", "--first", "run"}, Dest() + "/sub/", true}}));
}

// uninstaller=0 overrides reguninstaller=1. The tree still moves, but no log, uninstaller copy,
// registry file or menu entry is made.
TEST_F(InstallEngineTest, WithoutTheUninstallerNothingIsLoggedCopiedOrRegistered) {
    WriteTree();
    folders.Root.Write("installer/Uninstall", "uninstaller program");
    WriteScript("appname=Kelto\nsrc=%INSTALLER%Kelto\nuninstaller=0\nreguninstaller=1\n");
    InstallEngine engine = Engine();
    engine.ConfirmLanguage("English");
    ASSERT_TRUE(engine.Install(Dest(), progress));
    EXPECT_EQ(Read(Dest() + "/a.txt"), "a");
    EXPECT_FALSE(fs::exists(Dest() + "/uninstall.ini"));
    EXPECT_FALSE(fs::exists(Dest() + "/Uninstall"));
    EXPECT_FALSE(fs::exists(folders.RegistryFile("HKEY_LOCAL_MACHINE")));
    EXPECT_FALSE(fs::exists(folders.Applications() + "/Uninstall_Kelto.desktop"));
}

TEST_F(InstallEngineTest, ASourceThatNamesNoFolderTreeMovesNothing) {
    WriteTree();
    // An empty, missing, relative or installer-folder source is no folder tree. Nothing moves,
    // even with the destination inside the source.
    for (const char* source : {"", "src=\n", "src=Kelto\n", "src=%INSTALLER%\n"}) {
        WriteScript(std::string("uninstaller=1\n") + source);
        InstallEngine engine = Engine();
        engine.ConfirmLanguage("English");
        // The destination inside the source: the tree would be moved into itself.
        ASSERT_TRUE(engine.Install(folders.Installer() + "Kelto/inside", progress)) << source;
        // The first 34 characters are 8 for "[files]\n", 8 for "count=0\n", 10 for "[folders]\n"
        // and 8 for the last "count=0\n": both counts are zero.
        EXPECT_EQ(Read(folders.Installer() + "Kelto/inside/uninstall.ini").substr(0, 34),
                  "[files]\ncount=0\n[folders]\ncount=0\n")
            << source;
        EXPECT_EQ(Read(folders.Installer() + "Kelto/a.txt"), "a") << source;
        // The destination is removed so the next source starts without an old log.
        fs::remove_all(folders.Installer() + "Kelto/inside");
    }
}

// A usable destination is an absolute folder other than the root. Empty, relative and root-only
// paths, even "///", are refused, and trailing separators are trimmed.
TEST_F(InstallEngineTest, ADestinationThatNamesNoFolderIsRefusedBeforeAnythingHappens) {
    const struct {
        const char* box;
        std::optional<std::string> folder;
    } cases[] = {{"", std::nullopt},           {"/", std::nullopt},
                 {"///", std::nullopt},        {"Kelto", std::nullopt},
                 {"/opt/Kelto", "/opt/Kelto"}, {"/opt/Kelto//", "/opt/Kelto"}};
    for (const auto& c : cases)
        EXPECT_EQ(InstallEngine::UsableDestination(c.box), c.folder) << c.box;

    WriteTree();
    WriteScript("src=%INSTALLER%Kelto\nuninstaller=1\n");
    InstallEngine engine = Engine();
    engine.ConfirmLanguage("English");
    // A refused destination makes Install return false before any progress event or file move, and
    // the run is not finished.
    EXPECT_FALSE(engine.Install("", progress));
    EXPECT_FALSE(engine.Install("relative/Kelto", progress));
    EXPECT_FALSE(engine.Finished());
    EXPECT_TRUE(progress.Events.empty());
    EXPECT_EQ(Read(folders.Installer() + "Kelto/a.txt"), "a");
}

// FilesInTheWay lists, in tree order, the destination files that source files would overwrite. It
// works with or without a trailing separator, needs no confirmed language, and gives nothing for
// an empty destination.
TEST_F(InstallEngineTest, FilesTheRunWouldReplaceAreKnownBeforeItStarts) {
    WriteTree();
    WriteScript("src=%INSTALLER%Kelto\n");
    InstallEngine engine = Engine();
    EXPECT_EQ(engine.FilesInTheWay(Dest()), std::vector<std::string>{});
    fs::create_directories(Dest() + "/sub/deeper");
    folders.Root.Write("dest/Kelto/sub/deeper/c.txt", "the user's");
    folders.Root.Write("dest/Kelto/a.txt", "the user's");
    folders.Root.Write("dest/Kelto/mine.txt", "the user's");
    // mine.txt is only the user's, so it is not listed.
    EXPECT_EQ(engine.FilesInTheWay(Dest() + "/"),
              (std::vector<std::string>{Dest() + "/a.txt", Dest() + "/sub/deeper/c.txt"}));
    EXPECT_EQ(engine.FilesInTheWay(""), std::vector<std::string>{});
    // Asking changes nothing.
    EXPECT_EQ(Read(folders.Installer() + "Kelto/a.txt"), "a");
}

// A folder named a.txt blocks that one move. The file stays in the source but is still logged
// first, and the other files still move.
TEST_F(InstallEngineTest, AFileThatCannotBeMovedStaysInTheSourceAndIsStillLogged) {
    WriteTree();
    // A folder of the file's name is in the way.
    fs::create_directories(Dest() + "/a.txt");
    WriteScript("src=%INSTALLER%Kelto\nuninstaller=1\n");
    InstallEngine engine = Engine();
    engine.ConfirmLanguage("English");
    ASSERT_TRUE(engine.Install(Dest(), progress));
    EXPECT_EQ(Read(folders.Installer() + "Kelto/a.txt"), "a");
    EXPECT_EQ(IniFile(Dest() + "/uninstall.ini").ReadString("files", "1"), Dest() + "/a.txt");
    EXPECT_EQ(Read(Dest() + "/sub/b.txt"), "b");
}

// A link to a folder moves as a link. Its target's file stays, and it is logged as one file, the
// second of four after a.txt.
TEST_F(InstallEngineTest, ALinkInTheSourceTreeMovesAsALinkWithoutEnteringItsTarget) {
    WriteTree();
    fs::create_directories(folders.Root.File("outside"));
    folders.Root.Write("outside/keep.txt", "keep");
    fs::create_directory_symlink(folders.Root.File("outside"),
                                 folders.Root.File("installer/Kelto/link"));
    WriteScript("src=%INSTALLER%Kelto\nuninstaller=1\n");
    InstallEngine engine = Engine();
    engine.ConfirmLanguage("English");
    ASSERT_TRUE(engine.Install(Dest(), progress));
    EXPECT_EQ(Read(folders.Root.File("outside/keep.txt")), "keep");
    EXPECT_TRUE(fs::is_symlink(Dest() + "/link"));
    const IniFile log(Dest() + "/uninstall.ini");
    EXPECT_EQ(log.ReadInteger("files", "count"), 4);
    EXPECT_EQ(log.ReadString("files", "2"), Dest() + "/link");
}

// Deletion paths are used as written. The %TEMP% in del1 is not expanded, so tmp/x.txt survives.
// The absolute old.txt is removed, and the empty src of del3 deletes nothing.
TEST_F(InstallEngineTest, DeletionsTakeTheirPathAsWrittenAndNeverAnEmptyOne) {
    fs::create_directories(folders.Root.File("installer/cache/inner"));
    folders.Root.Write("installer/cache/one", "1");
    folders.Root.Write("installer/cache/inner/two", "2");
    folders.Root.Write("installer/old.txt", "old");
    folders.Root.Write("tmp/x.txt", "temporary");
    WriteScript("delcount=5\n"
                "[del1]\nsrc=%TEMP%\\x.txt\n"
                "[del2]\nsrc=" +
                folders.Installer() +
                "old.txt\n"
                "[del3]\nsrc=\ndir=1\n"
                "[del4]\nsrc=" +
                folders.Installer() +
                "cache\ndir=1\n"
                "[del5]\nsrc=x.txt\n");
    InstallEngine engine = Engine();
    engine.ConfirmLanguage("English");
    ASSERT_TRUE(engine.Install(Dest(), progress));
    EXPECT_EQ(Read(folders.Root.File("tmp/x.txt")), "temporary");
    EXPECT_FALSE(fs::exists(folders.Installer() + "old.txt"));
    // dir=1 on cache leaves inner in place but empty.
    EXPECT_TRUE(fs::is_directory(folders.Installer() + "cache/inner"));
    EXPECT_TRUE(fs::is_empty(folders.Installer() + "cache/inner"));
}

// ForceFolders makes a folder at each separator, so the last part is made only when a separator
// ends the path.
TEST_F(InstallEngineTest, FoldersAreForcedAtEverySeparatorAndTheLastOnlyWithATrailingOne) {
    InstallEngine engine = Engine();
    engine.ForceFolders(folders.Root.File("a/b/c"));
    EXPECT_TRUE(fs::is_directory(folders.Root.File("a/b")));
    EXPECT_FALSE(fs::exists(folders.Root.File("a/b/c")));
    engine.ForceFolders(folders.Root.File("a/b/c/"));
    EXPECT_TRUE(fs::is_directory(folders.Root.File("a/b/c")));
}

TEST_F(InstallEngineTest, AShortcutIsADesktopEntryInAFolderMadeOneLevelDeep) {
    const struct {
        const char* link;
        const char* written;
    } cases[] = {{"/a/Kelto8.lnk", "/a/Kelto8.desktop"},
                 {"/a/Kelto8.LNK", "/a/Kelto8.desktop"},
                 {"/a/Kelto8.desktop", "/a/Kelto8.desktop"},
                 {"/a/.lnk", "/a/.desktop"},
                 {"lnk", "lnk"}};
    // A .lnk extension in any case becomes .desktop, and a .desktop path stays. A name without a
    // dot, like "lnk", is left alone.
    for (const auto& c : cases)
        EXPECT_EQ(InstallEngine::ShortcutPath(c.link), c.written);

    InstallEngine engine = Engine();
    const std::string link = folders.Root.File("menu/My Kelto.lnk");
    // The desktop entry takes its Name from the link's stem, spaces kept, and quotes a target that
    // holds spaces.
    EXPECT_EQ(engine.CreateShortcut("/opt/my kelto/Kelto8", "", "/opt", link, 0, ""),
              folders.Root.File("menu/My Kelto.desktop"));
    EXPECT_NE(Read(folders.Root.File("menu/My Kelto.desktop"))
                  .find("Name=My Kelto\nExec=\"/opt/my kelto/Kelto8\"\n"),
              std::string::npos);
    const std::string deep = folders.Root.File("two/levels/Kelto8.lnk");
    // The return value names the entry even though its folder is two levels missing. In that case
    // nothing is created.
    EXPECT_EQ(engine.CreateShortcut("/opt/Kelto8", "", "", deep, 0, ""),
              folders.Root.File("two/levels/Kelto8.desktop"));
    EXPECT_FALSE(fs::exists(folders.Root.File("two")));
}

} // namespace
} // namespace kelto
