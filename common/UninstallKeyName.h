#pragma once

#include <string>
#include <string_view>

namespace kelto {

// The name of an application's uninstall entry: AppName with every "." and then every " "
// replaced by "_".
std::string UninstallKeyName(std::string_view appName);

// The registry key (under HKEY_LOCAL_MACHINE) of that entry.
std::string UninstallKeyPath(std::string_view appName);
inline constexpr std::string_view kUninstallRoot = "HKEY_LOCAL_MACHINE";

// The file name of the menu entry that starts the uninstaller, or empty when the application's
// name cannot make one.
std::string UninstallMenuEntryName(std::string_view appName);

} // namespace kelto
