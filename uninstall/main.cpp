// The uninstaller Uninstall. It removes what the install log beside it lists, then its own file
// and, when it is empty, its folder: through its window or, with --unattended, without one.

#include "common/SystemServices.h"
#include "platform/core/OwnExecutable.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/QtPrompts.h"
#include "uninstall/Unattended.h"
#include "uninstall/UninstallEngine.h"
#include "uninstall/UninstallUnit.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    using namespace kelto;

    const std::string executable = OwnExecutablePath(argv[0]);
    const std::string folder = FolderWithSlash(executable);
    if (argc > 1 && std::string_view(argv[1]) == "--unattended") {
        if (argc > 2) {
            std::fprintf(stderr, "usage: Uninstall [--unattended]\n");
            return 2;
        }
        // Before any window: a scripted removal needs no screen.
        return RunUnattendedUninstall(folder, executable);
    }

    QtPrompts prompts;
    GuardedApplication application(argc, argv, prompts);
    UninstallEngine engine(folder, executable, SystemServices::Real());
    TUninstallForm form(engine, prompts);
    // The closing message carries the window's caption.
    QGuiApplication::setApplicationDisplayName(form.windowTitle());
    form.show();
    return application.exec();
}
