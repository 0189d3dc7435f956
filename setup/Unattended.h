#pragma once

#include <optional>
#include <string>

namespace kelto {

// The install run without a window, for scripted installs: the given language (else the first
// one) and destination (else the script's). Status lines go to standard output. 0 when the run
// was made; 2, with a message on standard error, when the script is missing, the language is
// unknown, the destination cannot be used, or it holds files the run would replace and replace
// is not set (--replace on the command line).
int RunUnattendedSetup(const std::string& installerFolder, std::optional<std::string> language,
                       std::optional<std::string> dest, bool replace = false);

} // namespace kelto
