#pragma once

#include "common/IniFile.h"
#include "common/InstallProgress.h"
#include "common/SystemServices.h"
#include "common/UserFolders.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// The installer: reads the script setup.ini and the language files beside it, expands the
// path macros, and runs the install (moving the program's tree into the destination, other
// files, registry values, ini keys, programs, deletions, shortcuts, the uninstaller and its
// log uninstall.ini). No step reports a failure: what fails is skipped and the run goes on.
class InstallEngine {
public:
    // installerFolder ends in "/".
    InstallEngine(std::string installerFolder, SystemServices services,
                  UserFolders folders = UserFolders::FromEnvironment());

    const std::string& InstallerFolder() const { return installerFolder_; }
    bool HasScript() const;

    // The script's values read at start.
    const std::string& WindowName() const { return windowName_; }
    const std::string& AppName() const { return appName_; }
    const std::string& LinkText() const { return linkText_; }
    const std::string& Site() const { return site_; }
    bool Reboot() const;

    // The stems of the installer folder's "*.lng" files, sorted by name.
    std::vector<std::string> Languages() const;
    // Chooses the language: the destination becomes the script's expanded dest. False when
    // no language file of that name is there (its texts then read empty).
    bool ConfirmLanguage(const std::string& name);
    // Back on the language page: no language file until the next confirmation.
    void ReleaseLanguage();
    const std::string& LanguageName() const { return languageName_; }

    // A text of the language file (keys 1 to 35) as its bytes.
    std::string Text(int key) const;
    // The text with its "%s" replaced by AppName.
    std::string Formatted(int key) const;
    // Formatted, with every backslash-n turned into two line breaks.
    std::string Multiline(int key) const;

    const std::string& DestFolder() const { return destFolder_; }
    // The last component of the destination as the language confirmation set it.
    const std::string& DefaultDestName() const { return defaultDestName_; }

    std::string ExpandMacros(std::string_view text) const;

    // The bytes of setup.rtf, or empty.
    std::string LicenceText() const;

    // The destination box text as the run will use it (trailing "/" removed), or nothing when
    // it names no folder the run could fill (empty, relative or the root).
    static std::optional<std::string> UsableDestination(std::string_view boxText);

    // The files already in the destination that the run would replace with the program's own
    // (a user's word lists and dictionary among them, when the program is installed again), so
    // that the user is asked before the run.
    std::vector<std::string> FilesInTheWay(std::string_view destinationBoxText) const;

    // The whole install run into the folder of the destination box. False, with nothing done,
    // when the box names no usable folder.
    bool Install(std::string_view destinationBoxText, InstallProgress& progress);
    bool Finished() const { return finished_; }

    void RestartWindows();

    // The operations of the run, each skipped silently when it fails.
    void ForceFolders(const std::string& path) const;
    // Adds the files and sub-folders of the tree to the counters.
    void CountTree(const std::string& folder, int& files, int& folders) const;
    void MoveTree(const std::string& source, const std::string& target, InstallProgress& progress);
    void DeleteTreeFiles(const std::string& folder) const;
    void RunProgram(const std::string& commandLine, bool wait) const;
    void RegisterServer(const std::string& file) const;
    void WriteRegistryString(std::string_view rootName, std::string_view key, std::string_view name,
                             std::string_view data) const;
    void WriteIniString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value) const;
    void ExecuteItem(const std::string& commandLine, bool wait, bool shell) const;
    void DeleteItem(const std::string& path, bool isFolder) const;
    // Writes a desktop entry for target at linkFile (".lnk" becomes ".desktop") and returns the
    // path of the entry.
    std::string CreateShortcut(const std::string& target, const std::string& arguments,
                               const std::string& workingFolder, const std::string& linkFile,
                               int iconIndex, const std::string& iconFile) const;
    // The path a shortcut's entry takes for the link file the script names.
    static std::string ShortcutPath(const std::string& linkFile);
    void RegisterUninstaller() const;

private:
    void StartIn(const std::vector<std::string>& words, const std::string& folder, bool wait) const;
    IniFile Script() const { return IniFile(installerFolder_ + "setup.ini"); }

    std::string installerFolder_;
    SystemServices services_;
    UserFolders folders_;
    std::string windowName_;
    std::string appName_;
    std::string linkText_;
    std::string site_;
    std::string languageName_;
    std::optional<IniFile> language_;
    std::string destFolder_;
    std::string defaultDestName_;
    std::optional<IniFile> log_;
    int loggedFiles_ = 0;
    int loggedFolders_ = 0;
    bool finished_ = false;
};

} // namespace kelto
