#include "uninstall/UninstallEngine.h"

#include "common/FileOperations.h"
#include "common/FileRegistry.h"
#include "common/LanguageText.h"
#include "common/UninstallKeyName.h"
#include "platform/core/AnsiCase.h"

#include <filesystem>

namespace kelto {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogSection = "uninstall13";
constexpr std::string_view kLogName = "uninstall.ini";

// The install log beside the uninstaller; its name is matched without regard to letter case,
// as a log made elsewhere may spell it "Uninstall.ini".
std::string LogPath(const std::string& folder) {
    const std::string exact = folder + std::string(kLogName);
    std::error_code error;
    if (fs::exists(exact, error))
        return exact;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (AnsiLowerCase(it->path().filename().string()) == kLogName)
            return it->path().string();
    }
    return exact;
}

// Only a full path names a file to remove; anything else would depend on where the program
// happens to run.
void RemoveLoggedFile(const std::string& path) {
    if (!path.empty() && path.front() == '/')
        RemoveFile(path);
}

} // namespace

UninstallEngine::UninstallEngine(std::string uninstallerFolder, std::string executable,
                                 SystemServices services, UserFolders folders)
    : uninstallerFolder_(std::move(uninstallerFolder)), executable_(std::move(executable)),
      services_(std::move(services)), folders_(std::move(folders)),
      log_(LogPath(uninstallerFolder_)) {
    appName_ = log_.ReadString(kLogSection, "appname");
    for (std::size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = log_.ReadString(kLogSection, std::to_string(i + 1));
    footText_ = log_.ReadString(kLogSection, "text");
}

bool UninstallEngine::HasLog() const {
    return log_.Exists();
}

std::string UninstallEngine::Text(int key) const {
    return key >= 1 && key <= static_cast<int>(texts_.size())
               ? texts_[static_cast<std::size_t>(key - 1)]
               : std::string();
}

std::string UninstallEngine::Formatted(int key) const {
    return FormatText(Text(key), appName_);
}

std::string UninstallEngine::FootText() const {
    return footText_;
}

void UninstallEngine::UnregisterServer(const std::string& file) const {
    const std::string regsvr32 = services_.FindProgram ? services_.FindProgram("regsvr32") : "";
    if (!regsvr32.empty() && services_.Start)
        services_.Start({regsvr32, "/u", "/s", file}, {}, true);
}

void UninstallEngine::Remove(InstallProgress& progress) {
    // Other files; one that was there before the install is logged as a placeholder.
    for (int i = 1, n = log_.ReadInteger("oth", "count"); i <= n; ++i) {
        const std::string path = log_.ReadString("oth", std::to_string(i));
        if (log_.ReadBool("oth", std::to_string(i) + "dllocx"))
            UnregisterServer(path);
        RemoveLoggedFile(path);
    }

    FileRegistry registry(folders_.Registry);
    for (int i = 1, n = log_.ReadInteger(kLogSection, "regcount"); i <= n; ++i) {
        const std::string section = "reg" + std::to_string(i);
        registry.DeleteValue(log_.ReadString(section, "root"), log_.ReadString(section, "key"),
                             log_.ReadString(section, "value"));
    }

    const int shortcuts = log_.ReadInteger("lnk", "count");
    for (int i = 1; i <= shortcuts; ++i)
        RemoveLoggedFile(log_.ReadString("lnk", std::to_string(i)));
    // The menu folders the shortcuts were made in, once all shortcuts are gone from them.
    for (int i = 1; i <= shortcuts; ++i) {
        const std::string folder = log_.ReadString("lnk", std::to_string(i) + "folder");
        if (IsTreePath(folder))
            RemoveEmptyFolder(folder);
    }

    // The uninstall entry, whether or not the installer made it, and its menu entry.
    registry.DeleteKey(kUninstallRoot, UninstallKeyPath(appName_));
    const std::string menuEntry = UninstallMenuEntryName(appName_);
    if (!menuEntry.empty() && !folders_.Applications.empty())
        RemoveLoggedFile(folders_.Applications + "/" + menuEntry);

    const int files = log_.ReadInteger("files", "count");
    if (files > 0) {
        progress.SetMaximum(files);
        for (int i = 1; i <= files; ++i) {
            RemoveLoggedFile(log_.ReadString("files", std::to_string(i)));
            progress.Step();
            progress.Repaint();
        }
    }

    // Innermost first; a folder the user put files into stays.
    progress.SetPosition(0);
    const int folders = log_.ReadInteger("folders", "count");
    if (folders > 0) {
        progress.SetMaximum(folders);
        for (int i = 1; i <= folders; ++i) {
            const std::string path = log_.ReadString("folders", std::to_string(i));
            if (!path.empty() && path.front() == '/')
                RemoveEmptyFolder(path);
            progress.Step();
            progress.Repaint();
        }
    }

    RemoveFile(log_.Path());

    // A running program may delete its own file on Linux; the folder goes when nothing else is
    // left in it.
    RemoveLoggedFile(executable_);
    const std::string folder = WithoutTrailingSlashes(uninstallerFolder_);
    if (IsTreePath(folder))
        RemoveEmptyFolder(folder);
}

} // namespace kelto
