// kelto-cli: shows, exports and imports word lists, builds dictionaries and analyses texts from
// the command line, through the same stores the trainer uses.

#include "platform/core/Clock.h"
#include "tools/AnalyzeCommand.h"
#include "tools/CommandLine.h"
#include "tools/DictionaryImport.h"
#include "tools/ListCommands.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The exit status for a command line that cannot be parsed, kept apart from the 1 that commands
// return on failure.
constexpr int kUsageStatus = 2;

// True only when every byte was written and the flush succeeded, so a full or closed stream is
// noticed.
bool WriteAll(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

// Help falls through to the usage text on standard output with status 0.
kelto::CommandResult Run(const kelto::CliRequest& request) {
    const kelto::SystemClock clock;
    switch (request.command) {
    case kelto::CliCommand::Show:
        return kelto::ShowList(request, clock);
    case kelto::CliCommand::Export:
        return kelto::ExportList(request, clock);
    case kelto::CliCommand::Import:
        return kelto::ImportList(request, clock);
    case kelto::CliCommand::DictImport:
        return kelto::ImportDictionary(request);
    case kelto::CliCommand::Analyze:
        return kelto::AnalyzeTextFile(request);
    case kelto::CliCommand::Help:
        break;
    }
    return {0, kelto::kUsage, ""};
}

} // namespace

int main(int argc, char** argv) {
    kelto::CliRequest request;
    try {
        // argv[0] is left out; only the arguments are parsed.
        request = kelto::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const kelto::UsageError& error) {
        WriteAll(stderr, std::string(error.what()) + "\n" + kelto::kUsage);
        return kUsageStatus;
    }
    kelto::CommandResult result;
    try {
        result = Run(request);
    } catch (const std::exception& error) {
        // Any exception escaping a command becomes status 1, with its message on standard error.
        result = {1, "", std::string(error.what()) + "\n"};
    }
    // Output is written before errors; a failed write to standard output turns the status to 1 and
    // adds its own message.
    if (!WriteAll(stdout, result.output)) {
        result.status = 1;
        result.errors += "Cannot write to standard output.\n";
    }
    WriteAll(stderr, result.errors);
    return result.status;
}
