#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelto {

// A language code of a word list and the keyboard layout that types it (a Windows layout
// identifier).
struct KeyboardLayoutEntry {
    std::string_view code;
    std::string_view layout;
};

extern const std::array<KeyboardLayoutEntry, 17> KeyboardLayoutTable;

// The layout of a code not in the table, the empty comment language included: US English.
inline constexpr std::string_view kDefaultKeyboardLayout = "00000409";

// The layout for a language code; codes are compared exactly, as the lists store them.
std::string_view KeyboardLayoutFor(std::string_view code);
bool IsKeyboardLanguage(std::string_view code);

// The editor's fields in the order SwitchKeyboard numbers them.
namespace EditorField {
inline constexpr int ThirdColumn = 0;
inline constexpr int Word = 1;
inline constexpr int Meaning = 2;
} // namespace EditorField

// The layouts of the open list's three fields, indexed by EditorField, and whether the editor
// may switch between them as the user moves between the fields: only when both languages are
// codes of the table.
struct KeyboardLayouts {
    std::array<std::string, 3> layouts;
    bool automaticSwitchAllowed = false;
};

KeyboardLayouts LoadKeyboardLayouts(std::string_view language1, std::string_view language2,
                                    std::string_view commentLanguage);

} // namespace kelto
