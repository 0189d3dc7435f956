#pragma once

#include <string>

namespace kelto {

// The full path of the running program's file, links resolved (the target of /proc/self/exe);
// fallback when the system does not tell it.
std::string OwnExecutablePath(const std::string& fallback);

// The folder of a file's path with a trailing "/": "/opt/Kelto/Setup" gives "/opt/Kelto/".
std::string FolderWithSlash(const std::string& filePath);

} // namespace kelto
