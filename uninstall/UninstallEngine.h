#pragma once

#include "common/IniFile.h"
#include "common/InstallProgress.h"
#include "common/SystemServices.h"
#include "common/UserFolders.h"

#include <array>
#include <string>

namespace kelto {

// The uninstaller: reads the install log beside it and removes, in a fixed order, what the log
// lists, then the log, its own program file and, when it is empty, the installation folder.
// Every removal that fails is skipped; a folder is removed only when empty.
class UninstallEngine {
public:
    // uninstallerFolder ends in "/"; executable is the running program's own file.
    UninstallEngine(std::string uninstallerFolder, std::string executable, SystemServices services,
                    UserFolders folders = UserFolders::FromEnvironment());

    bool HasLog() const;
    const std::string& AppName() const { return appName_; }
    // Log texts "1" to "6" as their bytes, read when the engine is made, so that the closing
    // text is there after the run has removed the log.
    std::string Text(int key) const;
    // The text with its "%s" replaced by AppName.
    std::string Formatted(int key) const;
    // The log's "text": the label at the foot of the window.
    std::string FootText() const;

    // The whole removal run, ending with the removal of the program's own file and folder.
    void Remove(InstallProgress& progress);

private:
    void UnregisterServer(const std::string& file) const;

    std::string uninstallerFolder_;
    std::string executable_;
    SystemServices services_;
    UserFolders folders_;
    IniFile log_;
    std::string appName_;
    std::array<std::string, 6> texts_;
    std::string footText_;
};

} // namespace kelto
