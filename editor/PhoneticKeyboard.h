#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelto {

// One key of the editor's phonetic keyboard. Character keys type their character, which the
// phonetic font RidediviZI draws as a phonetic symbol; the transcription is stored as those
// plain characters.
struct PhoneticKey {
    enum class Kind { Character, Space, Backspace };
    enum class State {
        Enabled,
        // Shown disabled; does nothing.
        Disabled,
        // Shown enabled, but does nothing.
        Inert,
    };

    int row = 0; // 1 to 6, top to bottom
    Kind kind = Kind::Character;
    char character = 0;
    State state = State::Enabled;

    // The key's caption: its character, or "Space" and "<---  Bk Sp" for the wide keys.
    std::string Caption() const;
};

inline constexpr int kPhoneticKeyboardRows = 6;

// The 60 keys, row by row and left to right within a row; each of rows 1 and 5 ends with a wide
// key.
extern const std::array<PhoneticKey, 60> PhoneticKeyboard;

// Presses a key on the third-column text. Keys act only while that field is the current one
// (currentField 0, as SwitchKeyboard numbers the fields). Returns whether the text changed.
bool PressPhoneticKey(const PhoneticKey& key, int currentField, std::string& thirdColumn);

} // namespace kelto
