#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// A command line split into words as a shell does for blanks and double quotes: blanks and tabs
// separate words, a double-quoted stretch keeps its blanks and loses its quotes. Nothing else is
// special, so a backslash stays a backslash.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Starts the program (posix_spawn, never a shell) and, when wait is set, waits for its end.
// False when it could not be started.
bool StartProcess(const std::vector<std::string>& words, const std::string& workingFolder,
                  bool wait);

// The full path of an executable file of that name in a folder of the PATH, or empty.
std::string FindOnPath(const std::string& name);

} // namespace kelto
