#pragma once

#include "platform/core/Prompts.h"

#include <string>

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

    // Puts the fonts, the window's position and the kept number into the settings and writes
    // them to Data/Vocab.ini. Throws FileError when the file cannot be written.
    void WriteSettings(TrainerState& state, int left, int top) const;

private:
    // Settings line 19 as read at start-up, written back unchanged.
    std::string keptNumber_;
};

} // namespace kelto
