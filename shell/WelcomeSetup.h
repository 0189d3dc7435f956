#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// The user's folders that receive what the first-run welcome installs.
struct WelcomeFolders {
    std::string Fonts;
    std::string Programs;
    std::string Desktop;
};

// The welcome window's four boxes.
struct WelcomeChoices {
    bool PhoneticFont = true;
    bool CyrillicFont = false;
    bool StartMenu = true;
    bool DesktopShortcut = true;
};

// The rules of the first-run welcome: how the first start is known, its texts in both
// languages, and the installation START performs. Every failure of the installation is
// silent: the program runs from its own folder whatever of it did not happen.
class WelcomeSetup {
public:
    // The file in Data/ that a fresh installation carries. Taking it removes it, so the welcome
    // shows exactly once, also when the user closes it without START. False when it is not
    // there or cannot be removed (a welcome that would come back at every start).
    static bool TakeFirstStartMarker(const std::string& programFolder);
    static std::string FirstStartMarkerPath(const std::string& programFolder);

    // The readme page of the interface language (0 English, 1 Russian).
    static std::string ReadmeName(int language);

    // An empty name (one that sorts before a single blank) is refused.
    static bool NameMissing(std::string_view name);

    // The message before the installation is shown only when something is to be installed.
    static bool AsksBeforeInstalling(const WelcomeChoices& choices);
    static std::vector<std::string> ReadyLines(int language);
    static std::vector<std::string> DoneLines(int language);

    // Creates the two shortcuts and their icon (iconImage, the bytes of a PNG file) in the
    // program's Shortcuts/Kelto8 folder, moves the chosen fonts to the
    // font folder, copies the shortcut folder into the application menu (under a free name) and
    // moves the program's shortcut to the desktop.
    static void Install(const std::string& programFolder, const WelcomeChoices& choices,
                        const WelcomeFolders& folders, std::string_view iconImage);
};

} // namespace kelto
