/*
 * Maps a word list's language codes to keyboard layout identifiers through a fixed table, and
 * builds the three per-field layouts the editor switches between. LoadKeyboardLayouts looks each
 * language up with KeyboardLayoutFor, which falls back to kDefaultKeyboardLayout for any code the
 * table lacks. Automatic switching is allowed only when both the foreign and the native code are
 * found.
 */
#include "editor/KeyboardLayouts.h"

#include <algorithm>

namespace kelto {

const std::array<KeyboardLayoutEntry, 17> KeyboardLayoutTable = {{
    {"En", "00000409"},
    {"De", "00000407"},
    {"Ru", "00000419"},
    {"Fr", "0000040c"},
    {"It", "00000410"},
    {"Es", "0000080a"},
    {"Uk", "00000422"},
    {"Pt", "00000816"},
    {"Ba", "00000409"},
    {"Ni", "00000413"},
    {"Gr", "00000408"},
    {"Tr", "0000041f"},
    {"Pl", "00000415"},
    {"Cz", "00000405"},
    {"Ro", "00000418"},
    {"Hu", "0000040e"},
    {"Da", "00000406"},
}};

namespace {

// Linear search with exact byte comparison, so "en" or an empty code misses. The first matching
// entry wins, and nullptr means the code is absent.
const KeyboardLayoutEntry* Find(std::string_view code) {
    const auto found =
        std::find_if(KeyboardLayoutTable.begin(), KeyboardLayoutTable.end(),
                     [code](const KeyboardLayoutEntry& entry) { return entry.code == code; });
    return found == KeyboardLayoutTable.end() ? nullptr : &*found;
}

} // namespace

std::string_view KeyboardLayoutFor(std::string_view code) {
    const KeyboardLayoutEntry* entry = Find(code);
    return entry == nullptr ? kDefaultKeyboardLayout : entry->layout;
}

bool IsKeyboardLanguage(std::string_view code) {
    return Find(code) != nullptr;
}

KeyboardLayouts LoadKeyboardLayouts(std::string_view language1, std::string_view language2,
                                    std::string_view commentLanguage) {
    KeyboardLayouts result;
    result.layouts[EditorField::ThirdColumn] = KeyboardLayoutFor(commentLanguage);
    result.layouts[EditorField::Word] = KeyboardLayoutFor(language1);
    result.layouts[EditorField::Meaning] = KeyboardLayoutFor(language2);
    // The comment language does not take part here: an empty or unknown third-column code still
    // gets the default layout, and switching stays allowed.
    result.automaticSwitchAllowed = IsKeyboardLanguage(language1) && IsKeyboardLanguage(language2);
    return result;
}

} // namespace kelto
