/*
 * Builds the text of a freedesktop desktop entry and writes it to disk. Every value is escaped so
 * that it stays on its own line, and an Exec argument can be quoted before it goes into the
 * command. Writing replaces the file through WriteFileAtomically and then adds execute permission.
 */
#include "common/DesktopEntry.h"

#include "platform/core/AtomicFile.h"

#include <filesystem>

namespace kelto {

namespace fs = std::filesystem;

namespace {

// A value of a desktop entry: backslashes and line ends escaped.
std::string EntryValue(std::string_view text) {
    std::string value;
    // A line end in a value becomes the two characters \n, so a name can never add a line to the
    // entry.
    for (const char c : text) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\r')
            value += "\\r";
        else if (c == '\t')
            value += "\\t";
        else
            value += c;
    }
    return value;
}

} // namespace

std::string QuotedExecArgument(std::string_view argument) {
    // Inside the quotes ", `, $ and \ take a backslash; % is doubled as a field code would be.
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // For example, 50% becomes "50%%" and a$b becomes "a\$b".
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

std::string DesktopEntry(std::string_view name, std::string_view command,
                         std::string_view workingFolder, std::string_view icon) {
    // The command is escaped again here, so a backslash added by QuotedExecArgument is doubled.
    // For example, a$b ends up as "a\\$b" on the Exec line.
    return "[Desktop Entry]\nType=Application\nName=" + EntryValue(name) +
           "\nExec=" + EntryValue(command) + "\nPath=" + EntryValue(workingFolder) +
           "\nIcon=" + EntryValue(icon) + "\nTerminal=false\n";
}

void MarkEntryExecutable(const std::string& path) {
    std::error_code ignored;
    // Execute permission is added for owner, group and others while the other bits are kept. A
    // failure is ignored.
    fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ignored);
}

bool WriteDesktopEntryFile(const std::string& path, const std::string& entry) {
    try {
        WriteFileAtomically(path, entry);
    } catch (const FileError&) {
        return false;
    }
    // Permission is changed only after a successful write, and its failure does not change the
    // true result.
    MarkEntryExecutable(path);
    return true;
}

} // namespace kelto
