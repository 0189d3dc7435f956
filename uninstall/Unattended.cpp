#include "uninstall/Unattended.h"

#include "common/FileOperations.h"
#include "common/PrintedProgress.h"
#include "uninstall/UninstallEngine.h"

#include <iostream>

namespace kelto {

int RunUnattendedUninstall(const std::string& uninstallerFolder, const std::string& executable) {
    const std::string folder = WithTrailingSlash(uninstallerFolder);
    UninstallEngine engine(folder, executable, SystemServices::Real());
    // Without a log there is nothing to undo, and the program would only delete itself.
    if (!engine.HasLog()) {
        std::cerr << "Uninstall: there is no install log uninstall.ini in " << folder << "\n";
        return 2;
    }
    PrintedProgress progress(std::cout);
    engine.Remove(progress);
    std::cout << engine.Formatted(6) << "\n";
    return 0;
}

} // namespace kelto
