/*
 * Converts the word show's colours to and from settings lines, stored as decimal numbers with red
 * in the low byte, green next and blue above.
 */
#include "exercises/ShowColours.h"

#include "platform/core/DecimalInteger.h"
#include "state/Settings.h"

namespace kelto {

std::string ColourNumber(const Colour& colour) {
    // Example: the default background, blue 0x80, gives 0x800000, written as 8388608.
    return std::to_string(colour.red | colour.green << 8 | colour.blue << 16);
}

std::optional<Colour> ColourFromNumber(std::string_view text) {
    const std::optional<int> number = ParseDecimalInteger(text);
    // Text that does not parse, or a number outside 0 to 0xFFFFFF, gives no colour.
    if (!number || *number < 0 || *number > 0x00FFFFFF)
        return std::nullopt;
    return Colour{static_cast<std::uint8_t>(*number & 0xFF),
                  static_cast<std::uint8_t>(*number >> 8 & 0xFF),
                  static_cast<std::uint8_t>(*number >> 16 & 0xFF)};
}

ShowColours ShowColours::FromSettings(const Settings& settings) {
    ShowColours colours;
    Colour* const targets[] = {&colours.Background, &colours.Word, &colours.Meaning};
    for (int i = 0; i < 3; ++i) {
        // The colours sit on consecutive lines from WordShowColours: background, word, meaning. A
        // line without a colour leaves its default.
        if (const auto colour = ColourFromNumber(settings.Line(SettingsLine::WordShowColours + i)))
            *targets[i] = *colour;
    }
    return colours;
}

void ShowColours::WriteTo(Settings& settings) const {
    const Colour* const sources[] = {&Background, &Word, &Meaning};
    for (int i = 0; i < 3; ++i)
        settings.SetLine(SettingsLine::WordShowColours + i, ColourNumber(*sources[i]));
}

} // namespace kelto
