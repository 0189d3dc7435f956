#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelto {

// A lookup of environment variables: the process's own, or a table in tests.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvironmentLookup ProcessEnvironment();

// The user's folders that the installer's path macros and the uninstall entry name: the Linux
// counterparts of the Windows special folders. A folder without an equivalent, or one that
// needs a home that is not known, is the empty text. Folders come without a trailing "/";
// Temp carries one.
struct UserFolders {
    std::string Desktop;
    std::string Programs;
    std::string MyDocs;
    std::string Favorites;
    std::string Startup;
    std::string SendTo;
    std::string StartMenu;
    std::string Fonts;
    std::string AppData;
    std::string System;
    std::string Common;
    std::string Windows;
    std::string Temp;
    std::string ProgramFiles;
    // Where the file-backed registry lives.
    std::string Registry;
    // Where menu entries go (the uninstall entry's among them).
    std::string Applications;

    // From HOME, TMPDIR, XDG_DATA_HOME, XDG_CONFIG_HOME and the user-dirs.dirs file of the
    // configuration folder.
    static UserFolders From(const EnvironmentLookup& environment);
    static UserFolders FromEnvironment() { return From(ProcessEnvironment()); }
};

} // namespace kelto
