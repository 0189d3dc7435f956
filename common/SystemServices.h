#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelto {

// Everything the installer and the uninstaller do to the system that a test cannot undo:
// starting programs, opening a document with the desktop's opener, restarting the machine and
// finding a program on the PATH. The programs pass Real(); tests pass recording fakes.
struct SystemServices {
    // Starts words[0] (searched on the PATH when it holds no "/") with the other words as its
    // arguments, in workingFolder when that is not empty; waits for its end when wait is set.
    // False when it could not be started.
    std::function<bool(const std::vector<std::string>& words, const std::string& workingFolder,
                       bool wait)>
        Start;
    // Opens a file or address with the desktop's opener, without waiting.
    std::function<bool(const std::string& target)> Open;
    // Asks the system to restart.
    std::function<void()> Restart;
    // The full path of a program found on the PATH, or empty.
    std::function<std::string(const std::string& name)> FindProgram;

    static SystemServices Real();
};

} // namespace kelto
