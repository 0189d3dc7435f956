#pragma once

#include "tools/CommandLine.h"
#include "tools/ListCommands.h"

namespace kelto {

// The ranked entries of the text file request.textPath, one "entry<TAB>count" line each, the
// entries in UTF-8; a file that cannot be read gives status 1 and no output.
CommandResult AnalyzeTextFile(const CliRequest& request);

} // namespace kelto
