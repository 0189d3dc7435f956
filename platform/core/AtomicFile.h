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

// A file the user made read-only (no write permission for anyone, or none for this user): it is
// not replaced, although the folder would allow the rename.
class ReadOnlyFileError : public FileError {
public:
    using FileError::FileError;
};

// Writes the bytes to a temporary file beside path, flushes it to the disk and renames it over
// path, so a crash or a full disk leaves either the old file or the new one, never half of one.
// A symbolic link stays and its target is replaced; a replaced file keeps its permissions.
// Throws FileError, leaving the old file as it was; ReadOnlyFileError for a read-only file.
// The temporary file's name is path's followed by ".kelto-tmp-" and six letters or digits.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporary files that WriteFileAtomically left in the folder when the program was
// killed in the middle of a write; the files they were to replace are whole. Only for a folder
// no other program writes to at the same time. Failures are ignored: the next start tries again.
void RemoveStaleTemporaryFiles(const std::string& folder);

// The whole file, or false and empty bytes when it cannot be opened or read (a folder included).
bool ReadWholeFile(const std::string& path, std::string& bytes);

// What a save says when it refuses to write over a file that was there but could not be read:
// the file may hold the user's data and stays as it was, rather than being replaced by defaults
// after a passing read error.
FileError UnreadFileKeptError(const std::string& path);

} // namespace kelto
