/*
 * Works out the user's folders from environment variables and the XDG user-dirs.dirs file. Every
 * variable is read through an injectable lookup, so tests can supply a table. From first settles
 * the home, data, configuration and temporary folders, each falling back to a fixed place when its
 * variable is unusable. The desktop and documents folders are then read from user-dirs.dirs in the
 * configuration folder before they fall back too. An unknown home leaves every folder derived from
 * it empty rather than relative.
 */
#include "common/UserFolders.h"

#include "common/FileOperations.h"
#include "platform/core/AtomicFile.h"

#include <cstdlib>

namespace kelto {

namespace {

// A variable the XDG rules accept: set and an absolute path. Trailing "/" are dropped.
std::string AbsoluteFolder(const EnvironmentLookup& environment, std::string_view name) {
    std::optional<std::string> value = environment(name);
    // Empty or relative values count as unset, so the caller's fallback applies.
    if (!value || value->empty() || value->front() != '/')
        return {};
    return WithoutTrailingSlashes(*value);
}

std::string Below(const std::string& folder, std::string_view relative) {
    // An empty base stays empty, so an unknown home never turns into a folder relative to the
    // working folder.
    return folder.empty() ? std::string() : folder + "/" + std::string(relative);
}

// A folder of user-dirs.dirs (XDG_DESKTOP_DIR="$HOME/Desktop"), with $HOME replaced; empty
// when the file does not name it or names it otherwise than absolutely or below $HOME.
std::string UserDirectory(const std::string& configHome, const std::string& home,
                          std::string_view name) {
    std::string bytes;
    if (configHome.empty() || !ReadWholeFile(configHome + "/user-dirs.dirs", bytes))
        return {};
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        const std::size_t first = line.find_first_not_of(" \t");
        // Leading blanks and tabs are allowed, and lines holding only blanks are skipped.
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first);
        // The name must be followed at once by "=", so XDG_DESKTOP_DIR_X="/x" does not match
        // XDG_DESKTOP_DIR.
        if (!line.starts_with(name) || line.substr(name.size(), 1) != "=")
            continue;
        std::string_view value = line.substr(name.size() + 1);
        while (!value.empty() &&
               (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.remove_suffix(1);
        // Quotes are dropped only when both ends carry one. The trailing carriage return was
        // already removed, so files with CRLF line ends still match.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Example: with home /home/u, "$HOME/Desktop" gives /home/u/Desktop. An unknown home gives
        // empty, and the caller falls back.
        if (value.starts_with("$HOME"))
            return home.empty() ? std::string()
                                : WithoutTrailingSlashes(home + std::string(value.substr(5)));
        // Any other value must be absolute. The first matching line decides, and later lines
        // naming the same variable are never read.
        return value.starts_with("/") ? WithoutTrailingSlashes(std::string(value)) : std::string();
    }
    return {};
}

} // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
}

UserFolders UserFolders::From(const EnvironmentLookup& environment) {
    const std::string home = AbsoluteFolder(environment, "HOME");
    std::string dataHome = AbsoluteFolder(environment, "XDG_DATA_HOME");
    if (dataHome.empty())
        dataHome = Below(home, ".local/share");
    // The configuration folder must be known before the desktop and documents folders, because
    // both are read from the user-dirs.dirs file in it.
    std::string configHome = AbsoluteFolder(environment, "XDG_CONFIG_HOME");
    if (configHome.empty())
        configHome = Below(home, ".config");
    std::string temp = AbsoluteFolder(environment, "TMPDIR");
    if (temp.empty())
        temp = "/tmp";
    // Only Temp carries a trailing slash: "/tmp" becomes "/tmp/".
    if (temp.back() != '/')
        temp += '/';

    UserFolders folders;
    folders.Desktop = UserDirectory(configHome, home, "XDG_DESKTOP_DIR");
    if (folders.Desktop.empty())
        folders.Desktop = Below(home, "Desktop");
    folders.Programs = Below(dataHome, "applications");
    folders.MyDocs = UserDirectory(configHome, home, "XDG_DOCUMENTS_DIR");
    if (folders.MyDocs.empty())
        folders.MyDocs = Below(home, "Documents");
    folders.Startup = Below(configHome, "autostart");
    // Several names share one place. StartMenu and Applications equal Programs, while Common and
    // ProgramFiles equal the data folder. Favorites, SendTo and Windows stay empty.
    folders.StartMenu = folders.Programs;
    folders.Fonts = Below(dataHome, "fonts");
    folders.AppData = configHome;
    folders.System = Below(home, ".local/lib");
    folders.Common = dataHome;
    folders.Temp = temp;
    folders.ProgramFiles = dataHome;
    folders.Registry = Below(configHome, "kelto-registry");
    folders.Applications = folders.Programs;
    return folders;
}

} // namespace kelto
