/*
 * Cleans the editor's three fields before they are stored: each is trimmed, and only the word and
 * the meaning lose their runs of blanks.
 */
#include "editor/EditedWord.h"

#include "store/Trim.h"

namespace kelto {

// A blank is dropped only when the last kept character is also a blank, so "a   b" becomes "a b".
// Tabs are not blanks here.
std::string CollapseBlankRuns(std::string_view text) {
    std::string collapsed;
    collapsed.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ')
            continue;
        collapsed += c;
    }
    return collapsed;
}

EditedWord CleanEditedWord(std::string_view word, std::string_view transcription,
                           std::string_view meaning) {
    return {CollapseBlankRuns(Trimmed(word)), std::string(Trimmed(transcription)),
            CollapseBlankRuns(Trimmed(meaning))};
}

} // namespace kelto
