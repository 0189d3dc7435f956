// The installer Setup. It installs what the script setup.ini beside it says, through its wizard
// or, with --unattended, without a window.

#include "common/SystemServices.h"
#include "platform/core/OwnExecutable.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/QtPrompts.h"
#include "setup/InstallEngine.h"
#include "setup/SetupArguments.h"
#include "setup/SetupUnit.h"
#include "setup/Unattended.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace kelto;

    const std::string folder = FolderWithSlash(OwnExecutablePath(argv[0]));
    const auto parsed = ParseSetupArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "Setup: %s\n%s\n", error->c_str(), kSetupUsage);
        return 2;
    }
    const auto& arguments = std::get<SetupArguments>(parsed);
    // Before any window: a scripted install needs no screen.
    if (arguments.Unattended)
        return RunUnattendedSetup(folder, arguments.Language, arguments.Dest, arguments.Replace);

    QtPrompts prompts;
    GuardedApplication application(argc, argv, prompts);
    const SystemServices services = SystemServices::Real();
    InstallEngine engine(folder, services);
    TSetupForm form(engine, services, prompts);
    // Message boxes carry the window's caption.
    QGuiApplication::setApplicationDisplayName(form.windowTitle());
    form.show();
    return application.exec();
}
