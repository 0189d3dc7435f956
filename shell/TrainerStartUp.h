#pragma once

#include "platform/core/Prompts.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelto {

struct TrainerState;

// What the main window does to the trainer's state when it is created, each time it is shown
// and when it closes: reading and repairing the settings and the catalogue, taking the fonts
// and the interface language from the settings, and writing the settings back.
class TrainerStartUp {
public:
    // Reads Data/Vocab.ini (the defaults when it cannot be read) and repairs what the program
    // reads from it, takes the fonts and character sets from it, reads the catalogue ("Cannot
    // open file Vocab.lst" when it cannot be read) and leaves no list open.
    void Create(TrainerState& state, const std::string& programFolder, Prompts& prompts);

    // Each showing: the interface language from the settings, and "DefFont" in a font member
    // becomes the font of the main window's title.
    static void PrepareShow(TrainerState& state, const std::string& defaultFontName);

    // After the program's fonts are registered: a font member or comment font (settings line 3)
    // that names no installed family falls back to the default, the font of the main window's
    // title ("DefFont" in the line). The phonetic font's name stays: it marks a transcription
    // list's third column.
    static void ForgetUnknownFonts(TrainerState& state,
                                   const std::vector<std::string>& installedFamilies);

    // Puts the fonts, the window's left and top and the kept number into the settings and writes
    // them to Data/Vocab.ini. A position that could not be read leaves lines 8 and 9 as they
    // are. Throws FileError when the file cannot be written.
    void WriteSettings(TrainerState& state, std::optional<std::pair<int, int>> leftTop) const;

private:
    // Settings line 19 as read at start-up, written back unchanged.
    std::string keptNumber_;
};

} // namespace kelto
