#pragma once

#include <string>
#include <string_view>

namespace kelto {

// The three fields of the editor as they go into the word list.
struct EditedWord {
    std::string word;
    std::string transcription;
    std::string meaning;
};

// Every run of blanks becomes a single blank.
std::string CollapseBlankRuns(std::string_view text);

// What the user typed, cleaned for storing: each field trimmed of blanks and control characters;
// the word and the meaning have their runs of blanks collapsed, the transcription keeps its
// blanks, which may be part of the way it is written.
EditedWord CleanEditedWord(std::string_view word, std::string_view transcription,
                           std::string_view meaning);

} // namespace kelto
