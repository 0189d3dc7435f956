/*
 * Runs external programs without a shell and finds executables on the PATH. A command line is
 * split into words, and the words are started with posix_spawnp, optionally in another working
 * folder. FindOnPath only reports whether and where an executable lies. None of these functions
 * keeps state between calls.
 */
#include "common/Process.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kelto {

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : commandLine) {
        // A quote toggles the quoted state and marks a word as begun, so two quotes with nothing
        // between them still give an empty word. For example, a b"c d"e splits into a and bc de.
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

bool StartProcess(const std::vector<std::string>& words, const std::string& workingFolder,
                  bool wait) {
    if (words.empty() || words.front().empty())
        return false;
    std::vector<char*> arguments;
    for (const std::string& word : words)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t child = 0;
    const int result =
        posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        return false;
    if (wait) {
        int status = 0;
        // The wait is retried when a signal interrupts it. The child's exit status is not looked
        // at, so true only means the program was started.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return true;
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    // A name that holds a "/" is a path, not something to search for, so it gives empty. An unset
    // PATH also gives empty.
    if (name.empty() || name.find('/') != std::string::npos || path == nullptr)
        return {};
    const std::string folders(path);
    std::size_t start = 0;
    // start may reach the size itself, so an empty last entry after a trailing colon is still
    // visited. Empty entries are skipped.
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty())
            continue;
        const std::string candidate = folder + "/" + name;
        struct stat info {};
        // A candidate must be a regular file that the process may execute. A folder or a
        // non-executable file of that name lets the search go on to the next folder.
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

} // namespace kelto
