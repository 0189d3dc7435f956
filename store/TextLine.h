#pragma once

#include <string>
#include <string_view>

namespace kelto {

// One word of a list as a line of text: word, " [", transcription, "]", "  =  ", meaning.
// An empty transcription still gives " []". Bytes are kept as they are (cp1251 text).
std::string FormatTextLine(std::string_view word, std::string_view transcription,
                           std::string_view meaning);

// Where the three texts of a line lie, as parts of it, untrimmed and in line order.
struct TextLineParts {
    std::string_view word;
    std::string_view transcription;
    std::string_view meaning;
    // The transcription was not closed by the "]  =  " FormatTextLine writes but ran to the next
    // "=", as in a line typed by hand; the first "]" in it closed it and is not part of it.
    bool handTyped = false;
};

// The word runs up to the first "[" or "=", or is the whole line. Only when the word ends at a
// "[" does a third column follow: up to the first "]  =  " after it (or a "]  =" that ends the
// line), so that a comment holding "=" or "]" reads back as written; without one, as in
// "cat [kAt] = cat", up to the next "=". A "[" after the "=" belongs to the meaning. The meaning
// is what follows the "=".
TextLineParts SplitTextLine(std::string_view line);

// Reads a line written by FormatTextLine, or typed by hand, as SplitTextLine splits the trimmed
// line. All three texts are trimmed of blanks and control characters, and the first "]" of a
// hand-typed transcription is dropped. Returns false, with the three texts emptied, for a line
// that is empty after trimming: such a line holds no word and is skipped.
bool ParseTextLine(std::string_view line, std::string& word, std::string& transcription,
                   std::string& meaning);

} // namespace kelto
