#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// What the new-list dialog makes of the name the user asks for.
enum class NewListNameVerdict {
    // Nothing typed: the dialog ignores the request.
    Empty,
    Accepted,
    // "/", a control character, "." or "..", or blanks only: no file Data/NAME.gls can be made
    // from it, or the catalogue's one-name-per-line file could not hold it.
    NotAFileName,
    // The catalogue names it or Data/ holds its file: creating it would overwrite that list.
    Taken,
};

// Decides whether name (UTF-8) may become a new list. catalogueLines are the catalogue's names as
// read from its file. reclaimedName is the detached list whose file was just loaded whole into
// the open list, or empty: adding it back under its own name writes its words back, so that name
// alone may have a file already.
NewListNameVerdict CheckNewListName(std::string_view name,
                                    const std::vector<std::string>& catalogueLines,
                                    const std::string& dataFolder, std::string_view reclaimedName);

// The rule a list name breaks when it is NotAFileName, as a sentence in the interface language
// (0 English, 1 Russian), UTF-8.
std::string ListFileNameRule(int interfaceLanguage);

// The refusal message of a verdict other than Accepted and Empty, in the interface language
// (0 English, 1 Russian), UTF-8.
std::string NewListNameMessage(NewListNameVerdict verdict, int interfaceLanguage);

// Whether the open list holds all of its file: the file is exactly the header and count word
// records. A file that failed to load, had words beyond the list's room or empty records among
// its words is not, and must not be written over by adding it back.
bool ListFileLoadedWhole(const std::string& path, std::uint16_t count);

} // namespace kelto
