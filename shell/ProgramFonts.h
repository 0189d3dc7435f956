#pragma once

#include <string>
#include <vector>

namespace kelto {

// The program's two font files, shipped in its Help folder.
inline constexpr const char* kPhoneticFontFile = "Divuza__.ttf";
inline constexpr const char* kCyrillicFontFile = "Keltbc__.ttf";

// The font files the trainer registers for its own use each time the main window is shown:
// the phonetic font and the Cyrillic font. Each is taken from the user's font folder, where the
// first-run welcome puts it, or else from the copy shipped in the program's Help folder.
std::vector<std::string> ProgramFontFiles(const std::string& userFontFolder,
                                          const std::string& programFolder);

} // namespace kelto
