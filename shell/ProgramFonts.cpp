/*
 * Returns the paths of the phonetic and the Cyrillic font files, in that order. Each path points
 * to the user's font folder when a regular file of that name is there, and to the program folder's
 * Help subfolder otherwise.
 */
#include "shell/ProgramFonts.h"

#include <filesystem>

namespace kelto {

std::vector<std::string> ProgramFontFiles(const std::string& userFontFolder,
                                          const std::string& programFolder) {
    std::vector<std::string> files;
    for (const char* name : {kPhoneticFontFile, kCyrillicFontFile}) {
        const std::string installed = userFontFolder + "/" + name;
        // The error-code overload does not throw, and any failure to check the file counts as
        // absent.
        std::error_code error;
        files.push_back(std::filesystem::is_regular_file(installed, error)
                            ? installed
                            : programFolder + "/Help/" + name);
    }
    return files;
}

} // namespace kelto
