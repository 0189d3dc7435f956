/*
 * Runs the install from the command line in a fixed order. It checks for the script, checks and
 * confirms the language, works out the destination, and refuses if files would be replaced without
 * --replace. Then the engine installs while progress lines are printed. Every failure writes one
 * message to standard error and returns 2.
 */
#include "setup/Unattended.h"

#include "common/FileOperations.h"
#include "common/PrintedProgress.h"
#include "setup/InstallEngine.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace kelto {

int RunUnattendedSetup(const std::string& installerFolder, std::optional<std::string> language,
                       std::optional<std::string> dest, bool replace) {
    const std::string folder = WithTrailingSlash(installerFolder);
    InstallEngine engine(folder, SystemServices::Real());
    if (!engine.HasScript()) {
        std::cerr << "Setup: there is no install script setup.ini in " << folder << "\n";
        return 2;
    }
    const std::vector<std::string> languages = engine.Languages();
    // The language is checked before it is confirmed, so an unknown name stops the run and lists
    // the known ones instead of being passed on.
    if (language && std::find(languages.begin(), languages.end(), *language) == languages.end()) {
        std::cerr << "Setup: there is no language " << *language << " here; the languages are:";
        for (const std::string& name : languages)
            std::cerr << " " << name;
        std::cerr << "\n";
        return 2;
    }
    // As in the window, where Next without a choice takes the first language.
    engine.ConfirmLanguage(language ? *language : languages.empty() ? "" : languages.front());
    // The script's destination is read after the language is confirmed; a given --dest replaces
    // it.
    std::string destination = engine.DestFolder();
    if (dest) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(*dest, error);
        // If the absolute form cannot be worked out, the path is used as typed, and engine.Install
        // then decides whether it can be used.
        destination = error ? *dest : absolute.string();
    }
    const std::vector<std::string> inTheWay = engine.FilesInTheWay(destination);
    // With --replace the list is ignored. front() is reached only when the list holds at least one
    // file.
    if (!replace && !inTheWay.empty()) {
        std::cerr << "Setup: " << destination << " already holds " << inTheWay.size()
                  << " files the install would replace, " << inTheWay.front()
                  << " the first; nothing is changed. Give --replace to replace them.\n";
        return 2;
    }
    PrintedProgress progress(std::cout);
    // A failed Install is reported as an unusable destination, since the checks above have already
    // passed.
    if (!engine.Install(destination, progress)) {
        std::cerr << "Setup: the destination folder \"" << destination
                  << "\" cannot be used; give a full path below the root.\n";
        return 2;
    }
    return 0;
}

} // namespace kelto
