/*
 * Turns one word of a list into a line of text and back. FormatTextLine writes the layout that
 * SplitTextLine looks for first, the "]  =  " closing, so that a written line reads back whole.
 * ParseTextLine trims the line, has SplitTextLine find the three parts as views into it, and
 * copies them out trimmed. The views that SplitTextLine returns point into the caller's line, so
 * that line must outlive them.
 */
#include "store/TextLine.h"

#include "store/Trim.h"

#include <algorithm>

namespace kelto {

namespace {

// What FormatTextLine writes after the transcription, and its form at the end of a trimmed line
// whose meaning is empty.
constexpr std::string_view kClosing = "]  =  ";
constexpr std::string_view kClosingAtEnd = "]  =";

} // namespace

std::string FormatTextLine(std::string_view word, std::string_view transcription,
                           std::string_view meaning) {
    std::string line;
    // The 8 extra bytes are the 2 of " [" plus the 6 of kClosing, so the append never reallocates.
    line.reserve(word.size() + transcription.size() + meaning.size() + 8);
    line.append(word).append(" [").append(transcription).append(kClosing).append(meaning);
    return line;
}

TextLineParts SplitTextLine(std::string_view line) {
    const std::size_t wordEnd = std::min(line.find_first_of("[="), line.size());
    // Missing parts are empty views at their place in the line, so the parts stay in order.
    TextLineParts parts{line.substr(0, wordEnd), line.substr(wordEnd, 0), line.substr(line.size())};
    if (wordEnd == line.size())
        return parts;
    if (line[wordEnd] == '=') {
        parts.meaning = line.substr(wordEnd + 1);
        return parts;
    }

    const std::size_t start = wordEnd + 1;
    std::size_t closing = line.find(kClosing, start);
    std::size_t closingLength = kClosing.size();
    // A trimmed line loses the trailing blanks of kClosing when the meaning is empty. The size
    // test keeps the shorter closing after the "[". For "[]  =", start is 1 and closing is 1,
    // which gives an empty transcription.
    if (closing == std::string_view::npos && line.size() >= start + kClosingAtEnd.size() &&
        line.ends_with(kClosingAtEnd)) {
        closing = line.size() - kClosingAtEnd.size();
        closingLength = kClosingAtEnd.size();
    }
    if (closing != std::string_view::npos) {
        parts.transcription = line.substr(start, closing - start);
        parts.meaning = line.substr(closing + closingLength);
        return parts;
    }
    // With no closing, as in "cat [kAt] = cat", the transcription is "kAt] " up to the "=" at 10.
    // The min turns npos into the line's end.
    const std::size_t equals = std::min(line.find('=', start), line.size());
    parts.transcription = line.substr(start, equals - start);
    parts.handTyped = true;
    if (equals < line.size())
        parts.meaning = line.substr(equals + 1);
    return parts;
}

bool ParseTextLine(std::string_view line, std::string& word, std::string& transcription,
                   std::string& meaning) {
    word.clear();
    transcription.clear();
    meaning.clear();
    const std::string_view text = Trimmed(line);
    if (text.empty())
        return false;

    const TextLineParts parts = SplitTextLine(text);
    word = Trimmed(parts.word);
    transcription = parts.transcription;
    // Only a hand-typed transcription still holds its "]", so "kAt] " becomes "kAt".
    if (const std::size_t bracket = transcription.find(']');
        parts.handTyped && bracket != std::string::npos)
        transcription.erase(bracket, 1);
    TrimInPlace(transcription);
    meaning = Trimmed(parts.meaning);
    return true;
}

} // namespace kelto
