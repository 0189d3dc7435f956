/*
 * Checks the installer's command line. Without --unattended it returns the defaults at once.
 * Otherwise it walks every argument, sets the flag or takes the value that follows, and returns
 * the first error text it meets.
 */
#include "setup/SetupArguments.h"

#include <algorithm>

namespace kelto {

std::variant<SetupArguments, std::string>
ParseSetupArguments(const std::vector<std::string>& arguments) {
    SetupArguments parsed;
    if (std::find(arguments.begin(), arguments.end(), "--unattended") == arguments.end())
        return parsed;
    parsed.Unattended = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--unattended")
            continue;
        if (argument == "--replace") {
            if (parsed.Replace)
                return argument + " is given twice";
            parsed.Replace = true;
            continue;
        }
        // Both value options share one path: the pointer picks the field, so the duplicate and
        // missing-value checks exist once. For example, "--dest" as the last argument returns
        // "--dest needs a value".
        std::optional<std::string>* value = argument == "--language" ? &parsed.Language
                                            : argument == "--dest"   ? &parsed.Dest
                                                                     : nullptr;
        if (value == nullptr)
            return "unknown argument " + argument;
        if (*value)
            return argument + " is given twice";
        if (i + 1 >= arguments.size())
            return argument + " needs a value";
        *value = arguments[++i];
    }
    return parsed;
}

} // namespace kelto
