#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelto {

class TVoc;

struct TextLinesAdded {
    // Lines whose word went into the list, new or replacing an equal word.
    std::size_t added = 0;
    // Lines with a word that found no room because the list was full.
    std::size_t dropped = 0;
    // Lines that are not blank but hold no word, such as "= meaning".
    std::size_t withoutWord = 0;
};

// Adds the words of lines in the word-list text format to the list, in order. Lines that are
// empty or hold no word are skipped; an equal word is replaced and starts from zero progress;
// once the list is full the remaining words are dropped without a message.
TextLinesAdded AddTextLines(TVoc& voc, const std::vector<std::string>& lines);

} // namespace kelto
