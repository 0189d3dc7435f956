#include "shell/WelcomeSetup.h"

#include "common/DesktopEntry.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FreePath.h"
#include "shell/ProgramFonts.h"

#include <filesystem>

namespace kelto {

namespace fs = std::filesystem;

namespace {

// The folder of the two shortcuts, named as the application menu shows it. The program file
// itself is called Kelto8, so the folder lives one level down.
constexpr const char* kShortcutFolder = "Kelto8";
constexpr const char* kShortcutParent = "Shortcuts";
constexpr const char* kProgramEntry = "Kelto8.desktop";
constexpr const char* kHelpEntry = "Kelto8_Help.desktop";
constexpr const char* kIconName = "Kelto8.png";

// Moves a file without replacing one already at target. A move across file systems copies the
// file under a temporary name first, so the target is never half a file.
bool MoveWithoutReplacing(const std::string& source, const std::string& target) {
    std::error_code error;
    if (!fs::is_regular_file(source, error) || !PathIsFree(target))
        return false;
    fs::create_directories(fs::path(target).parent_path(), error);
    fs::rename(source, target, error);
    if (!error)
        return true;
    std::string bytes;
    if (!ReadWholeFile(source, bytes))
        return false;
    try {
        WriteFileAtomically(target, bytes);
    } catch (const std::exception&) {
        return false;
    }
    fs::remove(source, error);
    return true;
}

void MoveFont(const std::string& programFolder, const std::string& fontFolder,
              const char* fileName) {
    MoveWithoutReplacing(programFolder + "/Help/" + fileName, fontFolder + "/" + fileName);
}

// Copies the shortcut folder into the application menu under its own name, or under the first
// free one when a folder of that name is there. The copy is built under a temporary name and
// renamed into place whole.
void CopyToMenu(const std::string& shortcutFolder, const std::string& menuFolder) {
    std::error_code error;
    if (menuFolder.empty() || !fs::is_directory(shortcutFolder, error))
        return;
    fs::create_directories(menuFolder, error);
    const std::string target = FirstFreePath(menuFolder + "/" + kShortcutFolder);
    const std::string building = FirstFreePath(target + ".kelto-tmp");
    fs::copy(shortcutFolder, building, fs::copy_options::recursive, error);
    if (!error)
        fs::rename(building, target, error);
    if (error)
        fs::remove_all(building, error);
}

} // namespace

std::string WelcomeSetup::FirstStartMarkerPath(const std::string& programFolder) {
    return programFolder + "/Data/FirstStart";
}

bool WelcomeSetup::TakeFirstStartMarker(const std::string& programFolder) {
    std::error_code error;
    return fs::remove(FirstStartMarkerPath(programFolder), error) && !error;
}

std::string WelcomeSetup::ReadmeName(int language) {
    return language == 1 ? "Readme_ru.htm" : "Readme_en.htm";
}

bool WelcomeSetup::NameMissing(std::string_view name) {
    return name < std::string_view(" ");
}

bool WelcomeSetup::AsksBeforeInstalling(const WelcomeChoices& choices) {
    return choices.PhoneticFont || choices.StartMenu || choices.DesktopShortcut;
}

std::vector<std::string> WelcomeSetup::ReadyLines(int language) {
    if (language == 1)
        return {"", "Вы готовы к инициализации Kelto.", "",
                "Нажмите кнопку \"OK\" и подождите секунду."};
    return {"", "You are now ready to initialize Kelto.", "", "Press OK button and wait a moment."};
}

std::vector<std::string> WelcomeSetup::DoneLines(int language) {
    if (language == 1)
        return {"Kelto успешно установлена !",
                "",
                "Сейчас программа будет закрыта для сохранения установок.",
                "Вы сможете запустить ее в любое время.",
                "",
                "Спасибо за Ваш выбор!"};
    return {"Kelto is successfully installed on your system !",
            "",
            "The program will be closed now to save settings.",
            "You can start Kelto any time.",
            "",
            "Thanks for using this software !"};
}

void WelcomeSetup::Install(const std::string& programFolder, const WelcomeChoices& choices,
                           const WelcomeFolders& folders, std::string_view iconImage) {
    const std::string shortcutFolder =
        programFolder + "/" + kShortcutParent + "/" + kShortcutFolder;
    const std::string icon = shortcutFolder + "/" + kIconName;
    std::error_code error;
    fs::create_directories(shortcutFolder, error);
    try {
        WriteFileAtomically(icon, iconImage);
    } catch (const std::exception&) {
        // The entries show the desktop's own icon instead.
    }
    WriteDesktopEntryFile(
        shortcutFolder + "/" + kProgramEntry,
        DesktopEntry("Kelto8", QuotedExecArgument(programFolder + "/Kelto8"), programFolder, icon));
    WriteDesktopEntryFile(
        shortcutFolder + "/" + kHelpEntry,
        DesktopEntry("Kelto8 Help",
                     "xdg-open " + QuotedExecArgument(programFolder + "/Help/index.html"),
                     programFolder, icon));

    if (choices.PhoneticFont)
        MoveFont(programFolder, folders.Fonts, kPhoneticFontFile);
    if (choices.CyrillicFont)
        MoveFont(programFolder, folders.Fonts, kCyrillicFontFile);
    if (choices.StartMenu)
        CopyToMenu(shortcutFolder, folders.Programs);
    // The desktop folder is the user's: it is not created where the desktop has none.
    if (choices.DesktopShortcut && !folders.Desktop.empty() &&
        fs::is_directory(folders.Desktop, error))
        if (MoveWithoutReplacing(shortcutFolder + "/" + kProgramEntry,
                                 folders.Desktop + "/" + kProgramEntry))
            MarkEntryExecutable(folders.Desktop + "/" + kProgramEntry);
}

} // namespace kelto
