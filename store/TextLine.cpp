#include "store/TextLine.h"

#include "store/Trim.h"

#include <algorithm>

namespace kelto {

std::string FormatTextLine(std::string_view word, std::string_view transcription,
                           std::string_view meaning) {
    std::string line;
    line.reserve(word.size() + transcription.size() + meaning.size() + 8);
    line.append(word).append(" [").append(transcription).append("]  =  ").append(meaning);
    return line;
}

bool ParseTextLine(std::string_view line, std::string& word, std::string& transcription,
                   std::string& meaning) {
    word.clear();
    transcription.clear();
    meaning.clear();
    const std::string_view text = Trimmed(line);
    if (text.empty())
        return false;

    // One cursor runs through the line: word, then the transcription when the word ended at a
    // "[", then whatever follows the "=" it stopped at. A "[" that only appears after the "=" is
    // part of the meaning ("hot = warm [adj]"), so such a line keeps its meaning.
    std::size_t cursor = std::min(text.find_first_of("[="), text.size());
    word = Trimmed(text.substr(0, cursor));
    if (cursor < text.size() && text[cursor] == '[') {
        const std::size_t start = cursor + 1;
        cursor = std::min(text.find('=', start), text.size());
        transcription = text.substr(start, cursor - start);
        if (const std::size_t bracket = transcription.find(']'); bracket != std::string::npos)
            transcription.erase(bracket, 1);
        TrimInPlace(transcription);
    }
    if (cursor < text.size())
        meaning = Trimmed(text.substr(cursor + 1));
    return true;
}

} // namespace kelto
