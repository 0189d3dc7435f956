#pragma once

#include "state/Settings.h"
#include "store/Catalogue.h"
#include "store/Voc.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kelto {

class WordSpeaker;

// Font names the program gives a meaning to.
inline constexpr std::string_view kPhoneticFontName = "RidediviZI";
inline constexpr std::string_view kCyrillicFontName = "Kelto Basic Cr";

// What the main window owns and every other window reads and changes while the trainer runs:
// the settings, the one open word list and the main window's record of it, the fonts and
// character sets, the interface language and the flags windows hand back to the main window.
struct TrainerState {
    TrainerState(const Clock& clock, Prompts& prompts)
        : Voc(std::make_unique<TVoc>(clock, prompts)) {}

    std::string ProgramFolder;
    kelto::Settings Settings;
    std::unique_ptr<TVoc> Voc;
    // The names of the user's word lists, as the main window's list shows them.
    kelto::Catalogue Catalogue;

    // The open list as the main window shows it.
    std::string ListName;
    bool ListOpen = false;
    std::string ListLanguage1 = "Lang1";
    std::string ListLanguage2 = "Lang2";
    std::string ListCommentLanguage;
    std::string ThirdColumnFont;

    std::string Font1;
    std::string Font2;
    std::string DefaultFontName;
    int Charset1 = 1;
    int Charset2 = 1;
    int InterfaceLanguage = 0;

    // The record the word show takes next. It is kept while the program runs, whatever list is
    // open: the show goes back to word 1 when the list is shorter.
    std::uint16_t ShowPosition = 1;

    int ExitRequested = 0;
    int NewListCreated = 0;
    int DataBaseMode = 0;
    bool StandardDpi = true;

    // The speak-word operation; the voice window provides it once it exists.
    WordSpeaker* Speaker = nullptr;
};

} // namespace kelto
