#pragma once

#include "common/UserFolders.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <map>
#include <string>

namespace kelto {

// A user's home, temporary folder and installer folder inside one temporary folder, and the
// special folders they give. The home has its menu folder, as desktops make it.
class InstallTestFolders {
public:
    InstallTestFolders() {
        for (const char* sub : {"home/.local/share/applications", "tmp", "installer"})
            std::filesystem::create_directories(Root.File(sub));
        const std::map<std::string, std::string> variables = {{"HOME", Root.File("home")},
                                                              {"TMPDIR", Root.File("tmp")}};
        Folders = UserFolders::From([variables](std::string_view name) {
            const auto found = variables.find(std::string(name));
            return found == variables.end() ? std::nullopt
                                            : std::optional<std::string>(found->second);
        });
    }

    std::string Installer() const { return Root.File("installer") + "/"; }
    std::string Home(std::string_view relative) const {
        return Root.File("home/" + std::string(relative));
    }
    std::string DataHome() const { return Home(".local/share"); }
    std::string Applications() const { return Home(".local/share/applications"); }
    std::string RegistryFile(std::string_view root) const {
        return Home(".config/kelto-registry/" + std::string(root) + ".ini");
    }

    TemporaryFolder Root;
    UserFolders Folders;
};

} // namespace kelto
