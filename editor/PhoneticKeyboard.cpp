/*
 * Defines the phonetic keyboard as a fixed table of 60 keys, gives each key its caption and
 * applies a key press to the third-column text. Three small helpers build the character keys and
 * differ only in the state they give, so each entry shows at a glance whether its key types.
 * PressPhoneticKey changes the text only for an enabled key while the third column is the current
 * field; Disabled and Inert keys, and presses in any other field, leave it as it is.
 */
#include "editor/PhoneticKeyboard.h"

#include "editor/KeyboardLayouts.h"

namespace kelto {

namespace {

// Builds an enabled character key for a row; Off and Inert below build the same key with another
// state.
constexpr PhoneticKey Key(int row, char character) {
    return {row, PhoneticKey::Kind::Character, character, PhoneticKey::State::Enabled};
}
constexpr PhoneticKey Off(int row, char character) {
    return {row, PhoneticKey::Kind::Character, character, PhoneticKey::State::Disabled};
}
constexpr PhoneticKey Inert(int row, char character) {
    return {row, PhoneticKey::Kind::Character, character, PhoneticKey::State::Inert};
}

} // namespace

// The initialiser must match the array's 60: one key too many fails to compile, and one too few
// leaves a default key of row 0, kind Character and character 0 at the end.
const std::array<PhoneticKey, 60> PhoneticKeyboard = {{
    Key(1, 'Q'),
    Key(1, 'W'),
    Key(1, 'E'),
    Key(1, 'R'),
    Key(1, 'T'),
    Off(1, 'Y'),
    Off(1, 'U'),
    Key(1, 'I'),
    Key(1, 'O'),
    Key(1, 'P'),
    {1, PhoneticKey::Kind::Backspace, 0, PhoneticKey::State::Enabled},

    Key(2, 'q'),
    Key(2, 'w'),
    Key(2, 'e'),
    Key(2, 'r'),
    Key(2, 't'),
    Off(2, 'y'),
    Key(2, 'u'),
    Key(2, 'i'),
    Key(2, 'o'),
    Key(2, 'p'),

    Key(3, 'A'),
    Key(3, 'S'),
    Key(3, 'D'),
    Key(3, 'F'),
    Key(3, 'G'),
    Key(3, 'H'),
    Key(3, 'J'),
    Inert(3, 'K'),
    Key(3, 'L'),
    Key(3, ':'),
    Key(3, '"'),

    Key(4, 'a'),
    Key(4, 's'),
    Key(4, 'd'),
    Key(4, 'f'),
    Key(4, 'g'),
    Key(4, 'h'),
    Key(4, 'j'),
    Key(4, 'k'),
    Key(4, 'l'),
    Key(4, ';'),
    Key(4, '\''),

    Key(5, 'Z'),
    Off(5, 'X'),
    Key(5, 'C'),
    Key(5, 'V'),
    Off(5, 'B'),
    Key(5, 'N'),
    Off(5, 'M'),
    Off(5, '<'),
    {5, PhoneticKey::Kind::Space, 0, PhoneticKey::State::Enabled},

    Key(6, 'z'),
    Key(6, 'x'),
    Off(6, 'c'),
    Key(6, 'v'),
    Key(6, 'b'),
    Key(6, 'n'),
    Key(6, 'm'),
    Key(6, ','),
}};

std::string PhoneticKey::Caption() const {
    switch (kind) {
    case Kind::Space:
        return "Space";
    case Kind::Backspace:
        return "<---  Bk Sp";
    case Kind::Character:
        break;
    }
    // Only character keys reach this line, each shown as its own one-character caption.
    return std::string(1, character);
}

// Field and state are checked before the kind, so not even Backspace acts outside the third
// column.
bool PressPhoneticKey(const PhoneticKey& key, int currentField, std::string& thirdColumn) {
    if (currentField != EditorField::ThirdColumn || key.state != PhoneticKey::State::Enabled)
        return false;
    switch (key.kind) {
    case PhoneticKey::Kind::Character:
        thirdColumn += key.character;
        return true;
    case PhoneticKey::Kind::Space:
        thirdColumn += ' ';
        return true;
    case PhoneticKey::Kind::Backspace:
        // Backspace on an empty text reports no change, and pop_back is never called on an empty
        // string.
        if (thirdColumn.empty())
            return false;
        thirdColumn.pop_back();
        return true;
    }
    // Reached only by a kind value outside the three the enum names.
    return false;
}

} // namespace kelto
