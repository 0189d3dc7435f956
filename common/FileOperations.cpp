/*
 * Path checks and single-file operations on POSIX paths. Copies go through WriteFileAtomically so
 * the target is replaced whole. Moves try a rename first and fall back to copy and remove.
 * Removals use unlink and rmdir directly, so neither removal ever recurses into a folder.
 */
#include "common/FileOperations.h"

#include "platform/core/AtomicFile.h"

#include <filesystem>
#include <unistd.h>

namespace kelto {

namespace fs = std::filesystem;

bool IsTreePath(const std::string& path) {
    // An empty or relative path is refused before anything touches the file system.
    if (path.empty() || path.front() != '/')
        return false;
    // "/." and "/tmp/.." name the root too, and so does a link to it.
    if (fs::path(path).lexically_normal().relative_path().empty())
        return false;
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    // canonical fails for a path that does not exist. Such a path is accepted here, while one that
    // resolves to the root is refused.
    return error || !real.relative_path().empty();
}

std::string WithoutTrailingSlashes(std::string path) {
    // "/a//" becomes "/a" and "///" becomes "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string WithTrailingSlash(std::string folder) {
    // An empty folder becomes "/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool CopyFileReplacing(const std::string& source, const std::string& target) {
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        return false;
    // Permissions are read before copying and applied afterwards. Failing to apply them still
    // returns true.
    const fs::perms permissions = fs::status(source, error).permissions();
    std::string bytes;
    if (error || !ReadWholeFile(source, bytes))
        return false;
    try {
        WriteFileAtomically(target, bytes);
    } catch (const FileError&) {
        return false;
    }
    fs::permissions(target, permissions, error);
    return true;
}

bool MoveFileReplacing(const std::string& source, const std::string& target) {
    std::error_code error;
    // The source is checked without following links, so a link to a folder is moved as a link. A
    // folder as target refuses the move.
    if (fs::is_directory(fs::symlink_status(source, error)) || fs::is_directory(target, error))
        return false;
    // A rename fails across file systems, among other cases; the copy then stands in. A failed
    // removal of the source afterwards still returns true.
    fs::rename(source, target, error);
    if (!error)
        return true;
    if (!CopyFileReplacing(source, target))
        return false;
    fs::remove(source, error);
    return true;
}

bool RemoveFile(const std::string& path) {
    std::error_code error;
    if (path.empty() || fs::is_directory(fs::symlink_status(path, error)))
        return false;
    // unlink removes a symbolic link itself, not the file it points to.
    return ::unlink(path.c_str()) == 0;
}

bool RemoveEmptyFolder(const std::string& path) {
    return !path.empty() && ::rmdir(path.c_str()) == 0;
}

} // namespace kelto
