/*
 * Binds the real services to the process helpers. Start and FindProgram pass straight through.
 * Open runs xdg-open on the target without waiting, and Restart runs "systemctl reboot" without
 * waiting and drops its result.
 */
#include "common/SystemServices.h"

#include "common/Process.h"

namespace kelto {

SystemServices SystemServices::Real() {
    SystemServices services;
    services.Start = [](const std::vector<std::string>& words, const std::string& workingFolder,
                        bool wait) { return StartProcess(words, workingFolder, wait); };
    services.Open = [](const std::string& target) {
        return StartProcess({"xdg-open", target}, {}, false);
    };
    services.Restart = [] { StartProcess({"systemctl", "reboot"}, {}, false); };
    services.FindProgram = [](const std::string& name) { return FindOnPath(name); };
    return services;
}

} // namespace kelto
