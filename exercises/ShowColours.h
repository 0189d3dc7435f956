#pragma once

#include "platform/core/Prompts.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelto {

class Settings;

// The word show's three colours. Settings lines 16, 17 and 18 keep them as the decimal number
// of the colour in the form 0x00BBGGRR; a single blank means "not set" and keeps the default.
struct ShowColours {
    Colour Background{0x00, 0x00, 0x80};
    Colour Word{0xFF, 0xFF, 0x00};
    Colour Meaning{0x00, 0xFF, 0xFF};

    friend bool operator==(const ShowColours&, const ShowColours&) = default;

    // The defaults, each replaced by its line when that line holds a colour. A line that is no
    // such number (damaged by hand, or another program's system-colour code) keeps the default
    // too, so the show still starts.
    static ShowColours FromSettings(const Settings& settings);
    void WriteTo(Settings& settings) const;
};

std::string ColourNumber(const Colour& colour);
// The colour a line holds: a decimal number from 0 to 0x00FFFFFF.
std::optional<Colour> ColourFromNumber(std::string_view text);

} // namespace kelto
