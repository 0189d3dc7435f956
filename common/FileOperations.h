#pragma once

#include <string>

namespace kelto {

// Whether a path may be given to an operation that walks a whole folder tree: absolute and not
// the root, however written. An empty or relative path would address wherever the program
// happens to run.
bool IsTreePath(const std::string& path);

// The path without the "/" at its end; the root stays "/".
std::string WithoutTrailingSlashes(std::string path);
// The folder as the engines take it, ending in "/".
std::string WithTrailingSlash(std::string folder);

// Copies source over target through a temporary file beside target that is renamed into place,
// keeping source's permissions. False when nothing was copied; target is then as it was.
bool CopyFileReplacing(const std::string& source, const std::string& target);

// Moves source over target: a rename where both are on one file system, else a copy as above
// and then the removal of source. False when target was not written; source then stays.
bool MoveFileReplacing(const std::string& source, const std::string& target);

// Removes one file or symbolic link; a folder is never removed. False when nothing was removed.
bool RemoveFile(const std::string& path);

// Removes a folder only when it is empty. False when it was not removed.
bool RemoveEmptyFolder(const std::string& path);

} // namespace kelto
