#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelto {

// A file that could not be read or written; what() is the text the user sees.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes to a temporary file beside path, flushes it to the disk and renames it over
// path, so a crash or a full disk leaves either the old file or the new one, never half of one.
// A symbolic link stays and its target is replaced; a replaced file keeps its permissions.
// Throws FileError, leaving the old file as it was.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The whole file, or false and empty bytes when it cannot be opened or read (a folder included).
bool ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace kelto
