#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelto {

// The installer's command line: nothing for the wizard, or
// --unattended [--language NAME] [--dest DIR] [--replace] for the install run without a window;
// --replace lets it replace files already in the destination.
struct SetupArguments {
    bool Unattended = false;
    std::optional<std::string> Language;
    std::optional<std::string> Dest;
    bool Replace = false;
};

inline constexpr const char* kSetupUsage =
    "usage: Setup [--unattended [--language NAME] [--dest DIR] [--replace]]";

// The arguments after the program's name. Without --unattended they belong to the window
// toolkit and are not examined; with it every argument must be one of the above, each once,
// else the text of the error.
std::variant<SetupArguments, std::string>
ParseSetupArguments(const std::vector<std::string>& arguments);

} // namespace kelto
