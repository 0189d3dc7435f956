#include "platform/core/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto {

namespace {

// Marks the temporary files of WriteFileAtomically, so that a start after a crash can tell them
// from the user's files.
constexpr std::string_view kTemporaryMarker = ".kelto-tmp-";
constexpr std::size_t kRandomLength = 6;

bool IsTemporaryFileName(std::string_view name) {
    const std::size_t marker = name.rfind(kTemporaryMarker);
    if (marker == std::string_view::npos || marker == 0)
        return false;
    const std::string_view random = name.substr(marker + kTemporaryMarker.size());
    return random.size() == kRandomLength && std::all_of(random.begin(), random.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// No write permission at all (chmod a-w), or none for this user: access() alone would let a
// superuser through, and the folder's permissions would let the rename replace the file anyway.
bool IsReadOnlyFile(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return false;
    return (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

[[noreturn]] void Fail(const std::string& action, const std::string& path, int error) {
    throw FileError("Cannot " + action + " file " + path + ": " + std::strerror(error));
}

// A path that names a symbolic link is replaced at the file the link points to, so the link
// stays and the data do not end up in a second copy beside it.
std::string FollowLinks(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// A replaced file keeps its permissions (a private file stays private); a new one gets those of
// any other file the user creates.
mode_t ModeForReplacement(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = FollowLinks(path);
    if (IsReadOnlyFile(target))
        throw ReadOnlyFileError("Cannot write file " + path + ": the file is read-only.");
    std::string temporary = target + std::string(kTemporaryMarker) + "XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        Fail("create", path, errno);
    ::fchmod(fd, ModeForReplacement(target));

    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temporary.c_str());
            Fail("write", path, error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    const int syncError = ::fsync(fd) == 0 ? 0 : errno;
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    if (syncError != 0 || closeError != 0) {
        ::unlink(temporary.c_str());
        Fail("write", path, syncError != 0 ? syncError : closeError);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("replace", path, error);
    }
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (IsTemporaryFileName(entry.path().filename().string()) &&
            std::filesystem::is_regular_file(entry.symlink_status(ignored)))
            std::filesystem::remove(entry.path(), ignored);
    }
}

// Plain read(2) rather than a stream: a stream takes a read error, or a folder given as the
// path, for the end of an empty file.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    bytes = std::move(content);
    return true;
}

FileError UnreadFileKeptError(const std::string& path) {
    return FileError(path + " could not be read, so it is kept as it was.");
}

} // namespace kelto
