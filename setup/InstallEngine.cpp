/*
 * Carries out a setup script. The constructor reads the script's names, ConfirmLanguage loads a
 * .lng file and sets the default destination, and Install performs the numbered steps in order:
 * moving the program's tree, copying other files, writing registry values and ini keys, running
 * programs, deleting items, and writing desktop entries for shortcuts. Paths taken from the script
 * go through ExpandMacros first. When the script asks for an uninstaller, each step also records
 * what it made in uninstall.ini through log_, which Install opens at its start and releases at its
 * end. Until a language is loaded, Text and every message built on it are empty.
 */
#include "setup/InstallEngine.h"

#include "common/DesktopEntry.h"
#include "common/FileOperations.h"
#include "common/FileRegistry.h"
#include "common/LanguageText.h"
#include "common/Process.h"
#include "common/UninstallKeyName.h"
#include "platform/core/AnsiCase.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PlainFileName.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace kelto {

namespace fs = std::filesystem;

namespace {

// Section of the script holding its settings and the counts of each numbered item list.
constexpr std::string_view kScriptSection = "setup13";
constexpr std::string_view kLanguageSection = "language";
// Log section holding the registry count, the uninstaller's texts and the program name.
constexpr std::string_view kLogSection = "uninstall13";
constexpr std::string_view kUninstallerName = "Uninstall";
// Logged in place of an other file that was there before the install, so that the uninstaller
// deletes a harmless file instead of the one the user had.
constexpr std::string_view kPlaceholderName = "dorvask.tmp";

// Every occurrence of macro, in any letter case, replaced by value; the inserted value is not
// searched again.
void ReplaceMacro(std::string& text, std::string_view macro, std::string_view value) {
    // Matches are found in a lowercased copy while the text is taken from the original, so text
    // between matches keeps its case. Searching continues in the lowercased copy, which never
    // holds the inserted value. For example, macro "%DEST%" with value "/opt/a" turns "%dest%/Bin"
    // into "/opt/a/Bin".
    const std::string lowerMacro = AnsiLowerCase(macro);
    std::string result;
    std::size_t done = 0;
    const std::string lower = AnsiLowerCase(text);
    for (std::size_t at = lower.find(lowerMacro); at != std::string::npos;
         at = lower.find(lowerMacro, done)) {
        result.append(text, done, at - done);
        result += value;
        done = at + macro.size();
    }
    result.append(text, done, std::string::npos);
    text = std::move(result);
}

// The characters after the last "/".
std::string LastComponent(const std::string& path) {
    // "/opt/app" gives "app", "/opt/app/" gives "", and text without a slash is returned whole.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The characters up to and including the last "/".
std::string FolderPart(const std::string& path) {
    // "/opt/app/x.so" gives "/opt/app/"; text without a slash gives an empty string.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Builds the section name of a numbered item, e.g. ("oth", 3) gives "oth3".
std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// Whether folder is path or holds it: a tree moved into its own inside would never end.
bool Contains(const std::string& folder, const std::string& path) {
    // Both paths are resolved as far as they exist before they are compared element by element. If
    // either cannot be resolved, the answer is false.
    std::error_code error;
    const fs::path outer = fs::weakly_canonical(folder, error);
    if (error)
        return false;
    const fs::path inner = fs::weakly_canonical(path, error);
    if (error)
        return false;
    auto o = outer.begin();
    auto i = inner.begin();
    // The loop stops at an empty element, which a trailing slash produces, so "/a/b/" contains
    // "/a/b/c". Whole elements are compared, so "/a/b" does not contain "/a/bc".
    for (; o != outer.end() && !o->empty(); ++o, ++i)
        if (i == inner.end() || *o != *i)
            return false;
    return true;
}

// The entries of a folder sorted by name, so that every run walks a tree in the same order.
std::vector<fs::directory_entry> SortedEntries(const std::string& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // If the folder cannot be opened, or reading fails part-way, the function returns the entries
    // read so far, possibly none.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return entries;
}

// A real folder, not a symbolic link to one: trees are walked without leaving them.
bool IsRealFolder(const fs::directory_entry& entry) {
    std::error_code error;
    // is_directory follows links, so the symlink test is needed. A link to a folder therefore goes
    // down the file branch of the walks.
    return entry.is_directory(error) && !entry.is_symlink(error);
}

} // namespace

// Only these four names are read here; every other setting is read from the script when it is
// needed.
InstallEngine::InstallEngine(std::string installerFolder, SystemServices services,
                             UserFolders folders)
    : installerFolder_(std::move(installerFolder)), services_(std::move(services)),
      folders_(std::move(folders)) {
    const IniFile script = Script();
    windowName_ = script.ReadString(kScriptSection, "windowname");
    appName_ = script.ReadString(kScriptSection, "appname");
    linkText_ = script.ReadString(kScriptSection, "text");
    site_ = script.ReadString(kScriptSection, "site");
}

bool InstallEngine::HasScript() const {
    return Script().Exists();
}

bool InstallEngine::Reboot() const {
    return Script().ReadBool(kScriptSection, "reboot");
}

// Names of regular files ending in ".lng" in any case, with the suffix removed, in sorted order.
// "English.LNG" gives "English"; a file named only ".lng" fails the length test.
std::vector<std::string> InstallEngine::Languages() const {
    std::vector<std::string> names;
    for (const auto& entry : SortedEntries(installerFolder_)) {
        std::error_code error;
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && AnsiLowerCase(name.substr(name.size() - 4)) == ".lng" &&
            entry.is_regular_file(error))
            names.push_back(name.substr(0, name.size() - 4));
    }
    return names;
}

// The language name and the destination are set before any check, so %LANG% and destFolder_ hold
// the new values even when this returns false. After a false return no language is loaded.
bool InstallEngine::ConfirmLanguage(const std::string& name) {
    languageName_ = name;
    destFolder_ = ExpandMacros(Script().ReadString(kScriptSection, "dest"));
    defaultDestName_ = LastComponent(destFolder_);
    language_.reset();
    if (!IsPlainFileName(name + ".lng"))
        return false;
    // The installer folder is joined to the file name without a separator, here and in LicenceText
    // and Install, so installerFolder_ is expected to end in "/".
    language_.emplace(installerFolder_ + name + ".lng");
    return language_->Exists();
}

void InstallEngine::ReleaseLanguage() {
    language_.reset();
}

// Looks up the key as a decimal string in the "language" section; returns empty when no language
// is loaded.
std::string InstallEngine::Text(int key) const {
    return language_ ? language_->ReadString(kLanguageSection, std::to_string(key)) : std::string();
}

std::string InstallEngine::Formatted(int key) const {
    return FormatText(Text(key), appName_);
}

std::string InstallEngine::Multiline(int key) const {
    return WithLineBreaks(Formatted(key));
}

// Macros are replaced in the order listed. A value inserted by one macro is still searched by the
// macros after it, so a %LANG% inside destFolder_ is expanded too.
std::string InstallEngine::ExpandMacros(std::string_view text) const {
    const std::pair<std::string_view, const std::string&> macros[] = {
        {"%DESKTOP%", folders_.Desktop},
        {"%PROGRAMS%", folders_.Programs},
        {"%MYDOCS%", folders_.MyDocs},
        {"%FAVORITES%", folders_.Favorites},
        {"%STARTUP%", folders_.Startup},
        {"%SENDTO%", folders_.SendTo},
        {"%STARTMENU%", folders_.StartMenu},
        {"%FONTS%", folders_.Fonts},
        {"%APPDATA%", folders_.AppData},
        {"%SYSTEM%", folders_.System},
        {"%COMMON%", folders_.Common},
        {"%WINDOWS%", folders_.Windows},
        {"%TEMP%", folders_.Temp},
        {"%INSTALLER%", installerFolder_},
        {"%DEST%", destFolder_},
        {"%PROGRAM FILES%", folders_.ProgramFiles},
        {"%LANG%", languageName_},
    };
    std::string expanded(text);
    for (const auto& [macro, value] : macros)
        ReplaceMacro(expanded, macro, value);
    // Scripts written with Windows separators keep working; a macro ending in "/" may be
    // followed by one, folded in one left-to-right pass.
    std::replace(expanded.begin(), expanded.end(), '\\', '/');
    // Two slashes in a row become one, e.g. "/opt/app/" + "/bin" gives "/opt/app/bin".
    std::string folded;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        folded += expanded[i];
        if (expanded[i] == '/' && i + 1 < expanded.size() && expanded[i + 1] == '/')
            ++i;
    }
    return folded;
}

std::string InstallEngine::LicenceText() const {
    std::string bytes;
    ReadWholeFile(installerFolder_ + "setup.rtf", bytes);
    return bytes;
}

// Trailing slashes are removed before IsTreePath judges the folder; the answer is empty when
// IsTreePath rejects it.
std::optional<std::string> InstallEngine::UsableDestination(std::string_view boxText) {
    std::string folder = WithoutTrailingSlashes(std::string(boxText));
    if (!IsTreePath(folder))
        return std::nullopt;
    return folder;
}

// The checks match Install's, and the walk follows MoveTree's order. Each destination path where
// anything already exists is listed; symlink_status counts a broken link too. The list is empty
// when the destination or the source is unusable, or when the source holds the destination.
std::vector<std::string> InstallEngine::FilesInTheWay(std::string_view destinationBoxText) const {
    std::vector<std::string> files;
    const std::optional<std::string> destination = UsableDestination(destinationBoxText);
    const std::string source = ExpandMacros(Script().ReadString(kScriptSection, "src"));
    if (!destination || !IsTreePath(source) || Contains(source, *destination))
        return files;
    // The tree's files in the order the run moves them, each at its place in the destination.
    std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& from,
                                                                           const std::string& to) {
        for (const auto& entry : SortedEntries(from)) {
            const std::string name = entry.path().filename().string();
            std::error_code error;
            if (IsRealFolder(entry))
                walk(from + "/" + name, to + "/" + name);
            else if (fs::exists(fs::symlink_status(to + "/" + name, error)))
                files.push_back(to + "/" + name);
        }
    };
    walk(source, *destination);
    return files;
}

// Returns false only for an unusable destination. Every later step runs in order without stopping,
// and the run reports true whatever those steps did.
bool InstallEngine::Install(std::string_view destinationBoxText, InstallProgress& progress) {
    const std::optional<std::string> destination = UsableDestination(destinationBoxText);
    if (!destination)
        return false;
    const IniFile script = Script();
    auto count = [&script](std::string_view key) {
        return script.ReadInteger(kScriptSection, key);
    };
    auto item = [&script](std::string_view prefix, int i, std::string_view key) {
        return script.ReadString(Numbered(prefix, i), key);
    };
    auto status = [&progress](const std::string& text) {
        progress.SetStatus(text);
        progress.Repaint();
    };

    // 1. The destination's parent folders.
    destFolder_ = *destination;
    // Only folders up to the last "/" are made here; MoveTree creates the destination itself.
    ForceFolders(destFolder_);

    // 2. The install log.
    log_.reset();
    loggedFiles_ = 0;
    loggedFolders_ = 0;
    const bool logging = script.ReadBool(kScriptSection, "uninstaller");
    if (logging)
        log_.emplace(destFolder_ + "/uninstall.ini");

    // 3. The program's tree.
    const std::string source = ExpandMacros(script.ReadString(kScriptSection, "src"));
    int files = 0;
    int folders = 0;
    // The tree is counted only under the condition on which MoveTree moves it; otherwise the
    // progress maximum stays 0.
    if (IsTreePath(source) && !Contains(source, destFolder_))
        CountTree(source, files, folders);
    progress.SetMaximum(files);
    MoveTree(source, destFolder_, progress);

    // 4.
    if (log_) {
        log_->WriteInteger("files", "count", files);
        log_->WriteInteger("folders", "count", folders);
    }

    // 5. Other files.
    const int others = count("othcount");
    if (log_)
        log_->WriteInteger("oth", "count", others);
    // The bar restarts only when there are other files; otherwise it stays where the tree left it.
    if (others > 0) {
        progress.SetPosition(0);
        progress.SetMaximum(others);
    }
    for (int i = 1; i <= others; ++i) {
        const std::string file = ExpandMacros(item("oth", i, "file"));
        const std::string target = ExpandMacros(item("oth", i, "dest"));
        status(FormatText(Text(20), LastComponent(target)));
        progress.SetPosition(i);
        ForceFolders(FolderPart(target));
        std::error_code error;
        // Checked before the copy, without following links. A file that was already there is
        // logged as the placeholder in the temp folder, and its dllocx flag is not logged.
        const bool existed = !target.empty() && fs::exists(fs::symlink_status(target, error));
        CopyFileReplacing(file, target);
        if (log_)
            log_->WriteString("oth", std::to_string(i),
                              existed ? folders_.Temp + std::string(kPlaceholderName) : target);
        // Registration is tried for every file marked dllocx, whether it is new or was already
        // there.
        if (script.ReadBool(Numbered("oth", i), "dllocx")) {
            status(FormatText(Text(24), LastComponent(target)));
            RegisterServer(target);
            if (log_ && !existed)
                log_->WriteBool("oth", std::to_string(i) + "dllocx", true);
        }
    }

    // 6.
    progress.SetPosition(0);
    status(Text(21));

    // 7. Registry values.
    const int values = count("regcount");
    if (log_)
        log_->WriteInteger(kLogSection, "regcount", values);
    for (int i = 1; i <= values; ++i) {
        const std::string root = item("reg", i, "root");
        const std::string key = item("reg", i, "key");
        const std::string name = item("reg", i, "value");
        WriteRegistryString(root, key, name, ExpandMacros(item("reg", i, "data")));
        if (log_) {
            log_->WriteString(Numbered("reg", i), "root", root);
            log_->WriteString(Numbered("reg", i), "key", key);
            log_->WriteString(Numbered("reg", i), "value", name);
        }
    }

    // 8. Ini keys.
    status(Text(22));
    // The file and the data are expanded, while the section and the key are used as written. An
    // empty file name writes nothing.
    for (int i = 1, n = count("inicount"); i <= n; ++i)
        WriteIniString(ExpandMacros(item("ini", i, "file")), item("ini", i, "section"),
                       item("ini", i, "value"), ExpandMacros(item("ini", i, "data")));

    // 9. Programs.
    status("Please Wait!..");
    // Each program is started as it comes, waiting for it only when its "wait" flag is set.
    for (int i = 1, n = count("execount"); i <= n; ++i)
        ExecuteItem(ExpandMacros(item("exe", i, "file")),
                    script.ReadBool(Numbered("exe", i), "wait"),
                    script.ReadBool(Numbered("exe", i), "shell"));

    // 10. Deletions, of paths used as written.
    for (int i = 1, n = count("delcount"); i <= n; ++i)
        DeleteItem(item("del", i, "src"), script.ReadBool(Numbered("del", i), "dir"));

    // 11. Shortcuts.
    status(Text(23));
    const int shortcuts = count("lnkcount");
    if (log_)
        log_->WriteInteger("lnk", "count", shortcuts);
    for (int i = 1; i <= shortcuts; ++i) {
        const std::string linkFile = ExpandMacros(item("lnk", i, "lnkfile"));
        // A menu folder the shortcut makes is logged too, so that uninstalling does not leave
        // it empty in the user's menu.
        const fs::path linkFolder = fs::path(ShortcutPath(linkFile)).parent_path();
        // Checked before the shortcut is made. An empty parent counts as present, so nothing is
        // logged for it. For example, "%PROGRAMS%/App/Run.lnk" has parent ".../App"; if that
        // folder was absent and exists afterwards, it is logged under "1folder".
        std::error_code error;
        const bool folderWasThere = linkFolder.empty() || fs::exists(linkFolder, error);
        const std::string written = CreateShortcut(
            ExpandMacros(item("lnk", i, "file")), ExpandMacros(item("lnk", i, "arg")),
            ExpandMacros(item("lnk", i, "folder")), linkFile,
            script.ReadInteger(Numbered("lnk", i), "index"), ExpandMacros(item("lnk", i, "icon")));
        if (log_) {
            // Logs the path CreateShortcut returns, even when that function returned early without
            // writing a file.
            log_->WriteString("lnk", std::to_string(i), written);
            if (!folderWasThere && fs::is_directory(linkFolder, error))
                log_->WriteString("lnk", std::to_string(i) + "folder", linkFolder.string());
        }
    }

    // 12. The uninstaller and the rest of its log.
    if (log_) {
        CopyFileReplacing(installerFolder_ + std::string(kUninstallerName),
                          destFolder_ + "/" + std::string(kUninstallerName));
        if (script.ReadBool(kScriptSection, "reguninstaller"))
            RegisterUninstaller();
        const std::string text = script.ReadString(kScriptSection, "text");
        // The log keeps the uninstaller's texts: key 1 takes text 3, and keys 2 to 6 take texts 30
        // to 34.
        log_->WriteString(kLogSection, "text", text.empty() ? "Uninstaller" : text);
        log_->WriteString(kLogSection, "1", Text(3));
        for (int key = 2; key <= 6; ++key)
            log_->WriteString(kLogSection, std::to_string(key), Text(key + 28));
        log_->WriteString(kLogSection, "appname", appName_);
        // Releasing the log ends logging for this run.
        log_.reset();
    }

    // 13.
    finished_ = true;
    return true;
}

void InstallEngine::RestartWindows() {
    // Restarting is left to the service; nothing happens when none is set.
    if (services_.Restart)
        services_.Restart();
}

// Each prefix that ends before a "/" is made, starting after index 0 so the root is never asked
// for. "/opt/kelto/bin" makes "/opt" and "/opt/kelto"; the last part is made only when the path
// ends in "/". Errors, such as a folder that already exists, are ignored.
void InstallEngine::ForceFolders(const std::string& path) const {
    std::error_code ignored;
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        fs::create_directory(path.substr(0, slash), ignored);
}

// Adds to the caller's counts rather than resetting them; links to folders are counted as files.
void InstallEngine::CountTree(const std::string& folder, int& files, int& folders) const {
    for (const auto& entry : SortedEntries(folder)) {
        if (IsRealFolder(entry)) {
            ++folders;
            CountTree(entry.path().string(), files, folders);
        } else {
            ++files;
        }
    }
}

// The target is created before the source is checked, so the destination folder exists even when
// there is nothing to move. Each folder is logged after everything inside it, so the folder list
// runs from the innermost folders outward.
void InstallEngine::MoveTree(const std::string& source, const std::string& target,
                             InstallProgress& progress) {
    if (!IsTreePath(target))
        return;
    std::error_code ignored;
    fs::create_directory(target, ignored);
    if (!IsTreePath(source) || Contains(source, target))
        return;
    for (const auto& entry : SortedEntries(source)) {
        const std::string name = entry.path().filename().string();
        const std::string from = source + "/" + name;
        const std::string to = target + "/" + name;
        if (IsRealFolder(entry)) {
            MoveTree(from, to, progress);
            if (log_)
                log_->WriteString("folders", std::to_string(++loggedFolders_), to);
            continue;
        }
        // The source file goes only once it is in place: a failed copy keeps it.
        MoveFileReplacing(from, to);
        if (log_)
            log_->WriteString("files", std::to_string(++loggedFiles_), to);
        // One progress step per file, matching the maximum that CountTree set.
        progress.Step();
        progress.SetStatus(FormatText(Text(20), name));
        progress.Repaint();
    }
}

// Removes the files at every level but leaves the folders themselves in place.
void InstallEngine::DeleteTreeFiles(const std::string& folder) const {
    if (!IsTreePath(folder))
        return;
    for (const auto& entry : SortedEntries(folder)) {
        if (IsRealFolder(entry))
            DeleteTreeFiles(entry.path().string());
        else
            RemoveFile(entry.path().string());
    }
}

void InstallEngine::RunProgram(const std::string& commandLine, bool wait) const {
    StartIn(SplitCommandLine(commandLine), {}, wait);
}

void InstallEngine::StartIn(const std::vector<std::string>& words, const std::string& folder,
                            bool wait) const {
    // Does nothing for an empty command or when no start service is set.
    if (!words.empty() && services_.Start)
        services_.Start(words, folder, wait);
}

void InstallEngine::RegisterServer(const std::string& file) const {
    // Linux has no in-process servers to register; a regsvr32 on the PATH is used when there.
    const std::string regsvr32 = services_.FindProgram ? services_.FindProgram("regsvr32") : "";
    if (!regsvr32.empty())
        StartIn({regsvr32, "/s", file}, {}, true);
}

void InstallEngine::WriteRegistryString(std::string_view rootName, std::string_view key,
                                        std::string_view name, std::string_view data) const {
    // A new FileRegistry rooted at folders_.Registry is used for each value.
    FileRegistry(folders_.Registry).WriteString(rootName, key, name, data);
}

void InstallEngine::WriteIniString(const std::string& file, std::string_view section,
                                   std::string_view key, std::string_view value) const {
    if (!file.empty())
        IniFile(file).WriteString(section, key, value);
}

// The working folder is the program's path up to its last "/", and is empty for a bare name. With
// shell set, the whole command line goes to the open service, and wait and folder are not used.
void InstallEngine::ExecuteItem(const std::string& commandLine, bool wait, bool shell) const {
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty())
        return;
    // The program runs in its own folder.
    const std::string folder = FolderPart(words.front());
    if (shell) {
        if (services_.Open)
            services_.Open(commandLine);
        return;
    }
    StartIn(words, folder, wait);
}

// A folder goes to DeleteTreeFiles, which checks the path itself; a single file is removed only
// when its path is absolute.
void InstallEngine::DeleteItem(const std::string& path, bool isFolder) const {
    if (isFolder)
        DeleteTreeFiles(path);
    else if (!path.empty() && path.front() == '/')
        RemoveFile(path);
}

// "Run.LNK" becomes "Run.desktop"; any other name is returned unchanged.
std::string InstallEngine::ShortcutPath(const std::string& linkFile) {
    if (linkFile.size() > 4 && AnsiLowerCase(linkFile.substr(linkFile.size() - 4)) == ".lnk")
        return linkFile.substr(0, linkFile.size() - 4) + ".desktop";
    return linkFile;
}

std::string InstallEngine::CreateShortcut(const std::string& target, const std::string& arguments,
                                          const std::string& workingFolder,
                                          const std::string& linkFile, int /*iconIndex*/,
                                          const std::string& iconFile) const {
    // The path is returned even when nothing is written: for a relative path, or a path ending in
    // "/". The icon index is not used.
    const std::string path = ShortcutPath(linkFile);
    if (path.empty() || path.front() != '/' || path.back() == '/')
        return path;
    // Only the entry's own folder is made; its parent must be there.
    std::error_code ignored;
    fs::create_directory(fs::path(path).parent_path(), ignored);
    // The target is quoted as one Exec argument; the arguments are appended as given. The entry's
    // name is the file's stem, e.g. "Run" for ".../Run.desktop".
    std::string command = QuotedExecArgument(target);
    if (!arguments.empty())
        command += " " + arguments;
    WriteDesktopEntryFile(
        path, DesktopEntry(fs::path(path).stem().string(), command, workingFolder, iconFile));
    return path;
}

void InstallEngine::RegisterUninstaller() const {
    // The uninstaller's path comes from %DEST%, which is the destination Install set.
    const std::string uninstaller = ExpandMacros("%DEST%/" + std::string(kUninstallerName));
    FileRegistry registry(folders_.Registry);
    const std::string key = UninstallKeyPath(appName_);
    registry.WriteString(kUninstallRoot, key, "DisplayName", appName_);
    registry.WriteString(kUninstallRoot, key, "DisplayIcon", uninstaller);
    registry.WriteString(kUninstallRoot, key, "UninstallString", uninstaller);
    // The menu entry lets the user find the uninstaller where the desktop lists programs.
    const std::string entry = UninstallMenuEntryName(appName_);
    // The menu entry is written only when both an entry name and the applications folder are
    // known; create_directories then makes that folder's whole chain.
    if (entry.empty() || folders_.Applications.empty())
        return;
    std::error_code ignored;
    fs::create_directories(folders_.Applications, ignored);
    WriteDesktopEntryFile(
        folders_.Applications + "/" + entry,
        DesktopEntry("Uninstall " + appName_, QuotedExecArgument(uninstaller), destFolder_, ""));
}

} // namespace kelto
