#pragma once

#include <string>
#include <string_view>

namespace kelto {

// One word of a list as a line of text: word, " [", transcription, "]", "  =  ", meaning.
// An empty transcription still gives " []". Bytes are kept as they are (cp1251 text).
std::string FormatTextLine(std::string_view word, std::string_view transcription,
                           std::string_view meaning);

// Reads a line written by FormatTextLine, or typed by hand. The line is trimmed; the word runs up
// to the first "[" or "=", or is the whole line. Only when the word ends at a "[" does a
// transcription follow, up to the next "="; a "[" after the "=" belongs to the meaning. The meaning
// is what follows the "=" that ended the word or the transcription. The first "]" of the
// transcription is dropped and all three texts are trimmed of blanks and control characters.
// Returns false, with the three texts emptied, for a line that is empty after trimming: such a
// line holds no word and is skipped.
bool ParseTextLine(std::string_view line, std::string& word, std::string& transcription,
                   std::string& meaning);

} // namespace kelto
