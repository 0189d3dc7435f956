/*
 * Finds a path where nothing exists yet. symlink_status looks at a link itself, not its target,
 * and base is numbered from 2 on until a free path turns up.
 */
#include "platform/core/FreePath.h"

#include <filesystem>

namespace kelto {

bool PathIsFree(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() ==
           std::filesystem::file_type::not_found;
}

std::string FirstFreePath(const std::string& base) {
    std::string path = base;
    for (int number = 2; !PathIsFree(path); ++number)
        path = base + std::to_string(number);
    return path;
}

} // namespace kelto
