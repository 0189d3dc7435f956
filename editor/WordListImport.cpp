/*
 * Feeds parsed text lines into a word list one by one and counts how each line fared.
 */
#include "editor/WordListImport.h"

#include "store/TextLine.h"
#include "store/Voc.h"

namespace kelto {

// The three parse buffers are reused from line to line. A line ParseTextLine rejects counts
// nowhere; AddWord's slot sorts the rest: ListFull is dropped, 0 has no word, any other slot is
// added.
TextLinesAdded AddTextLines(TVoc& voc, const std::vector<std::string>& lines) {
    TextLinesAdded result;
    std::string word;
    std::string transcription;
    std::string meaning;
    for (const std::string& line : lines) {
        if (!ParseTextLine(line, word, transcription, meaning))
            continue;
        const std::uint16_t slot = voc.AddWord(word, transcription, meaning);
        if (slot == TVoc::ListFull)
            ++result.dropped;
        else if (slot == 0)
            ++result.withoutWord;
        else
            ++result.added;
    }
    return result;
}

} // namespace kelto
