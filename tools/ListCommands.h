#pragma once

#include "platform/core/Clock.h"
#include "tools/CommandLine.h"

#include <string>

namespace kelto {

// What a command produced: the bytes for standard output, the messages for standard error and
// the exit status (0 done, 1 a file could not be read or written).
struct CommandResult {
    int status = 0;
    std::string output;
    std::string errors;
};

// Each command works on the list named by request.listPath, wherever it lies; a list that cannot
// be read gives "Cannot open file  " and the list's name, status 1, and writes nothing.
CommandResult ShowList(const CliRequest& request, const Clock& clock);
CommandResult ExportList(const CliRequest& request, const Clock& clock);
CommandResult ImportList(const CliRequest& request, const Clock& clock);

} // namespace kelto
