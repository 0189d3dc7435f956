/*
 * Derives the names of an application's uninstall entry from its name: the entry name, its
 * registry key path and its menu file name.
 */
#include "common/UninstallKeyName.h"

#include "platform/core/PlainFileName.h"

#include <algorithm>

namespace kelto {

std::string UninstallKeyName(std::string_view appName) {
    std::string name(appName);
    // Example: "My App 2.1" becomes "My_App_2_1".
    std::replace(name.begin(), name.end(), '.', '_');
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

std::string UninstallKeyPath(std::string_view appName) {
    return "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + UninstallKeyName(appName);
}

std::string UninstallMenuEntryName(std::string_view appName) {
    const std::string name = "Uninstall_" + UninstallKeyName(appName) + ".desktop";
    // IsPlainFileName decides; a name it rejects gives the empty text.
    return IsPlainFileName(name) ? name : std::string();
}

} // namespace kelto
