/*
 * Turns the destination box's text into the folder a dialog opens in, by climbing to the nearest
 * existing parent; it returns empty for relative text.
 */
#include "setup/BrowseStart.h"

#include <filesystem>

namespace kelto {

std::string BrowseStartFolder(const std::string& boxText) {
    if (boxText.empty() || boxText.front() != '/')
        return {};
    std::filesystem::path folder = std::filesystem::path(boxText).lexically_normal();
    // "/opt/app/" normalises to a path with an empty filename, so two parent_path calls are needed
    // to reach "/opt".
    if (folder.has_filename())
        folder = folder.parent_path();
    else
        folder = folder.parent_path().parent_path();
    std::error_code error;
    while (!std::filesystem::is_directory(folder, error) && folder != folder.root_path())
        folder = folder.parent_path();
    return folder.string();
}

} // namespace kelto
