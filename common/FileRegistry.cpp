/*
 * Keeps registry-style string values in ini files, one per root, under a single folder. Registry
 * keys map to ini sections and value names to ini keys. Every call reopens the root's file through
 * IniFile, so nothing is cached between calls.
 */
#include "common/FileRegistry.h"

#include "common/IniFile.h"
#include "common/RootKeys.h"

#include <filesystem>

namespace kelto {

FileRegistry::FileRegistry(std::string folder) : folder_(std::move(folder)) {}

std::string FileRegistry::RootFile(std::string_view rootName) const {
    if (folder_.empty())
        return {};
    // For example, folder "/h/reg" gives "/h/reg/" + RootKeyName(rootName) + ".ini".
    return folder_ + "/" + std::string(RootKeyName(rootName)) + ".ini";
}

std::string FileRegistry::ReadString(std::string_view rootName, std::string_view key,
                                     std::string_view name) const {
    if (folder_.empty())
        return {};
    return IniFile(RootFile(rootName)).ReadString(key, name);
}

bool FileRegistry::WriteString(std::string_view rootName, std::string_view key,
                               std::string_view name, std::string_view data) {
    if (folder_.empty())
        return false;
    std::error_code ignored;
    // The folder is created before writing. A failure is ignored, because the write that follows
    // then fails on its own.
    std::filesystem::create_directories(folder_, ignored);
    IniFile root(RootFile(rootName));
    return root.WriteString(key, name, data);
}

bool FileRegistry::DeleteValue(std::string_view rootName, std::string_view key,
                               std::string_view name) {
    if (folder_.empty())
        return false;
    IniFile root(RootFile(rootName));
    // A registry value is an ini key, so deleting one removes a single line. A missing file or
    // section returns true.
    return root.DeleteKey(key, name);
}

bool FileRegistry::DeleteKey(std::string_view rootName, std::string_view key) {
    if (folder_.empty())
        return false;
    IniFile root(RootFile(rootName));
    // A registry key is a whole ini section, so its header and every line up to the next section
    // go.
    return root.DeleteSection(key);
}

} // namespace kelto
