#pragma once

#include <string>

namespace kelto {

// The removal run without a window. Status lines and the closing text go to standard output.
// 0 when the run was made; 2, with a message on standard error, when there is no install log.
int RunUnattendedUninstall(const std::string& uninstallerFolder, const std::string& executable);

} // namespace kelto
