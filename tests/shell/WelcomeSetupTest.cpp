/*
 * Tests WelcomeSetup's first-start helpers: the one-time FirstStart marker, the name check, and
 * the messages and readme for each interface language. It also tests Install, which moves the
 * ticked fonts into the user's font folder and writes a program shortcut and a help shortcut under
 * Shortcuts/Kelto8 in the program folder. Install then places those shortcuts in the menu and
 * desktop folders. In the cases shown, files already in the user's folders are left as they are,
 * and the program's own copies then stay where they were. WelcomeFolders carries the target
 * folders, so every test points them into a temporary folder.
 */
#include "shell/WelcomeSetup.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// A program folder as the installation lays it out, and a user's home with its XDG folders,
// all in one temporary folder.
class WelcomeInstallTest : public testing::Test {
protected:
    // home/share and home/Desktop exist while the fonts and applications folders do not, so a test
    // can see whether Install made them.
    WelcomeInstallTest() {
        for (const char* sub : {"program/Help", "program/Data", "home/share", "home/Desktop"})
            fs::create_directories(folder.File(sub));
        folder.Write("program/Help/Divuza__.ttf", "phonetic font");
        folder.Write("program/Help/Keltbc__.ttf", "cyrillic font");
        // The program file takes the name Kelto8 in the program folder.
        folder.Write("program/Kelto8", "the program");
        // Fonts and Programs name folders not made yet; Desktop names one that exists unless a
        // test removes it.
        folders = {.Fonts = folder.File("home/share/fonts"),
                   .Programs = folder.File("home/share/applications"),
                   .Desktop = folder.File("home/Desktop")};
    }

    void Install(const WelcomeChoices& choices) {
        // The last argument is the content written as the menu folder's icon file, read back later
        // as "icon bytes".
        WelcomeSetup::Install(Program(), choices, folders, "icon bytes");
    }
    std::string Program() const { return folder.File("program"); }
    bool Exists(const std::string& relative) const { return fs::exists(folder.File(relative)); }

    TemporaryFolder folder;
    WelcomeFolders folders;
};

// The marker is removed when it is taken, so a second call reports false.
TEST(WelcomeMarkerTest, TheFirstStartIsKnownOnceAndTheMarkerIsGone) {
    TemporaryFolder folder;
    fs::create_directory(folder.File("Data"));
    folder.Write("Data/FirstStart", "");
    EXPECT_TRUE(WelcomeSetup::TakeFirstStartMarker(folder.Path()));
    EXPECT_FALSE(fs::exists(folder.File("Data/FirstStart")));
    EXPECT_FALSE(WelcomeSetup::TakeFirstStartMarker(folder.Path()));
}

TEST(WelcomeTextsTest, ANameThatSortsBeforeABlankIsMissing) {
    const struct {
        std::string name;
        bool missing;
    } cases[] = {{"", true},   {"\t", true},   {std::string(1, '\0') + "Ann", true},
                 {" ", false}, {"Ann", false}, {"\xC0\xED\xED\xE0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(WelcomeSetup::NameMissing(c.name), c.missing) << c.name;
}

TEST(WelcomeTextsTest, TheFirstMessageOnlyWhenFontOneMenuOrDesktopIsTicked) {
    const struct {
        WelcomeChoices choices;
        bool asks;
    } cases[] = {
        {{.PhoneticFont = true,
          .CyrillicFont = false,
          .StartMenu = false,
          .DesktopShortcut = false},
         true},
        {{.PhoneticFont = false,
          .CyrillicFont = false,
          .StartMenu = true,
          .DesktopShortcut = false},
         true},
        {{.PhoneticFont = false,
          .CyrillicFont = false,
          .StartMenu = false,
          .DesktopShortcut = true},
         true},
        // The Cyrillic font alone is no reason to ask.
        {{.PhoneticFont = false,
          .CyrillicFont = true,
          .StartMenu = false,
          .DesktopShortcut = false},
         false},
        {{.PhoneticFont = false,
          .CyrillicFont = false,
          .StartMenu = false,
          .DesktopShortcut = false},
         false},
    };
    // The index labels a failure, since the cases have no names.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(WelcomeSetup::AsksBeforeInstalling(cases[i].choices), cases[i].asks) << i;
}

TEST(WelcomeTextsTest, MessagesAndReadmeFollowTheChosenLanguage) {
    // Index 0 gives English and index 1 gives Russian.
    EXPECT_EQ(WelcomeSetup::ReadmeName(0), "Readme_en.htm");
    EXPECT_EQ(WelcomeSetup::ReadmeName(1), "Readme_ru.htm");
    EXPECT_EQ(WelcomeSetup::ReadyLines(0),
              (std::vector<std::string>{"", "You are now ready to initialize Kelto.", "",
                                        "Press OK button and wait a moment."}));
    EXPECT_EQ(WelcomeSetup::ReadyLines(1),
              (std::vector<std::string>{"", "Вы готовы к инициализации Kelto.", "",
                                        "Нажмите кнопку \"OK\" и подождите секунду."}));
    // Only the first English line is compared, while all six Russian lines are.
    EXPECT_EQ(WelcomeSetup::DoneLines(0).front(),
              "Kelto is successfully installed on your system !");
    EXPECT_EQ(WelcomeSetup::DoneLines(1),
              (std::vector<std::string>{"Kelto успешно установлена !", "",
                                        "Сейчас программа будет закрыта для сохранения установок.",
                                        "Вы сможете запустить ее в любое время.", "",
                                        "Спасибо за Ваш выбор!"}));
}

TEST_F(WelcomeInstallTest, EverythingTickedLandsInTheUsersFolders) {
    Install(
        {.PhoneticFont = true, .CyrillicFont = true, .StartMenu = true, .DesktopShortcut = true});
    // Ticked fonts are moved, not copied: the copies in Help are gone afterwards.
    EXPECT_EQ(folder.Read("home/share/fonts/Divuza__.ttf"), "phonetic font");
    EXPECT_EQ(folder.Read("home/share/fonts/Keltbc__.ttf"), "cyrillic font");
    EXPECT_FALSE(Exists("program/Help/Divuza__.ttf"));
    EXPECT_FALSE(Exists("program/Help/Keltbc__.ttf"));

    // The menu has both entries; the program's entry moved from the program folder to the
    // desktop, and may be started from there.
    const std::string programEntry = folder.Read("home/share/applications/Kelto8/Kelto8.desktop");
    // Exec quotes the program path while Path and Icon do not. The icon is named through the
    // program's Shortcuts folder, yet the menu folder gets its own PNG too.
    EXPECT_NE(programEntry.find("Exec=\"" + Program() + "/Kelto8\"\n"), std::string::npos);
    EXPECT_NE(programEntry.find("Path=" + Program() + "\n"), std::string::npos);
    EXPECT_NE(programEntry.find("Icon=" + Program() + "/Shortcuts/Kelto8/Kelto8.png\n"),
              std::string::npos);
    EXPECT_EQ(folder.Read("home/share/applications/Kelto8/Kelto8.png"), "icon bytes");
    // The help entry opens Help/index.html with xdg-open.
    EXPECT_NE(folder.Read("home/share/applications/Kelto8/Kelto8_Help.desktop")
                  .find("Exec=xdg-open \"" + Program() + "/Help/index.html\"\n"),
              std::string::npos);
    // The desktop file equals the program's menu entry and has left the program's Shortcuts
    // folder, while the help entry stays there.
    EXPECT_EQ(folder.Read("home/Desktop/Kelto8.desktop"), programEntry);
    EXPECT_FALSE(Exists("program/Shortcuts/Kelto8/Kelto8.desktop"));
    EXPECT_TRUE(Exists("program/Shortcuts/Kelto8/Kelto8_Help.desktop"));
    // The desktop entry must be executable by its owner to be started from the desktop.
    EXPECT_NE(fs::status(folder.File("home/Desktop/Kelto8.desktop")).permissions() &
                  fs::perms::owner_exec,
              fs::perms::none);
}

TEST_F(WelcomeInstallTest, NothingTickedMakesOnlyTheTwoShortcuts) {
    Install({.PhoneticFont = false,
             .CyrillicFont = false,
             .StartMenu = false,
             .DesktopShortcut = false});
    // Both shortcuts are written into the program folder even when nothing is ticked. No fonts or
    // applications folder is created.
    EXPECT_TRUE(Exists("program/Shortcuts/Kelto8/Kelto8.desktop"));
    EXPECT_TRUE(Exists("program/Shortcuts/Kelto8/Kelto8_Help.desktop"));
    EXPECT_TRUE(Exists("program/Help/Divuza__.ttf"));
    EXPECT_TRUE(Exists("program/Help/Keltbc__.ttf"));
    EXPECT_FALSE(Exists("home/share/fonts"));
    EXPECT_FALSE(Exists("home/share/applications"));
    EXPECT_FALSE(Exists("home/Desktop/Kelto8.desktop"));
}

TEST_F(WelcomeInstallTest, TheUsersOwnFilesAreNeverReplaced) {
    // A menu folder of the same name gets a copy beside it; a font and a desktop entry already
    // there stay as they are, and the program's copies stay where they were.
    fs::create_directories(folder.File("home/share/applications/Kelto8"));
    folder.Write("home/share/applications/Kelto8/Kelto8.desktop", "the user's entry");
    fs::create_directories(folder.File("home/share/fonts"));
    folder.Write("home/share/fonts/Divuza__.ttf", "an earlier copy");
    folder.Write("home/Desktop/Kelto8.desktop", "the user's shortcut");

    Install(
        {.PhoneticFont = true, .CyrillicFont = false, .StartMenu = true, .DesktopShortcut = true});

    EXPECT_EQ(folder.Read("home/share/applications/Kelto8/Kelto8.desktop"), "the user's entry");
    // The occupied Kelto8 menu folder makes Install use Kelto82 for both entries.
    EXPECT_TRUE(Exists("home/share/applications/Kelto82/Kelto8.desktop"));
    EXPECT_TRUE(Exists("home/share/applications/Kelto82/Kelto8_Help.desktop"));
    // The earlier font keeps its content, and the program's font is not moved out of Help.
    EXPECT_EQ(folder.Read("home/share/fonts/Divuza__.ttf"), "an earlier copy");
    EXPECT_TRUE(Exists("program/Help/Divuza__.ttf"));
    EXPECT_EQ(folder.Read("home/Desktop/Kelto8.desktop"), "the user's shortcut");
    // The user's desktop file is kept, so the program's entry stays in Shortcuts.
    EXPECT_TRUE(Exists("program/Shortcuts/Kelto8/Kelto8.desktop"));
    // No name with .kelto-tmp is left in the listing or in the applications folder after writing.
    EXPECT_EQ(folder.Listing().find(".kelto-tmp"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(folder.File("home/share/applications")))
        EXPECT_EQ(entry.path().filename().string().find(".kelto-tmp"), std::string::npos);
}

TEST_F(WelcomeInstallTest, ADesktopFolderThatIsNotThereIsNotMade) {
    // With the Desktop folder removed, Install must not create it again, and the program's entry
    // stays in Shortcuts.
    fs::remove(folder.File("home/Desktop"));
    Install({.PhoneticFont = false,
             .CyrillicFont = false,
             .StartMenu = false,
             .DesktopShortcut = true});
    EXPECT_FALSE(Exists("home/Desktop"));
    EXPECT_TRUE(Exists("program/Shortcuts/Kelto8/Kelto8.desktop"));
}

TEST_F(WelcomeInstallTest, AFontMovedByAnEarlierRunIsLeftWhereItIs) {
    Install({.PhoneticFont = true,
             .CyrillicFont = false,
             .StartMenu = false,
             .DesktopShortcut = false});
    // The second run finds no font left in Help and the moved copy in fonts; that copy must keep
    // its content.
    Install({.PhoneticFont = true,
             .CyrillicFont = false,
             .StartMenu = false,
             .DesktopShortcut = false});
    EXPECT_EQ(folder.Read("home/share/fonts/Divuza__.ttf"), "phonetic font");
}

} // namespace
} // namespace kelto
