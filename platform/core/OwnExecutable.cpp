/*
 * Finds the running program's file through /proc/self/exe, and cuts a path down to its folder.
 */
#include "platform/core/OwnExecutable.h"

#include <filesystem>

namespace kelto {

std::string OwnExecutablePath(const std::string& fallback) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || target.empty())
        return fallback;
    return target.string();
}

std::string FolderWithSlash(const std::string& filePath) {
    const std::size_t slash = filePath.rfind('/');
    // A path without "/" counts as the current folder: "Setup" gives "./".
    return slash == std::string::npos ? std::string("./") : filePath.substr(0, slash + 1);
}

} // namespace kelto
