#pragma once

#include <string>
#include <string_view>

namespace kelto {

// A freedesktop desktop entry that starts command (already quoted) in workingFolder.
std::string DesktopEntry(std::string_view name, std::string_view command,
                         std::string_view workingFolder, std::string_view icon);

// An argument of an entry's Exec line, quoted and escaped as desktop entries require.
std::string QuotedExecArgument(std::string_view argument);

// Writes the entry (to a temporary file renamed into place) and makes it executable, as
// desktops want before they start it. False when it could not be written.
// Desktops start only entries that may be executed; some also want them trusted.
void MarkEntryExecutable(const std::string& path);

bool WriteDesktopEntryFile(const std::string& path, const std::string& entry);

} // namespace kelto
