#pragma once

#include <string>
#include <string_view>

namespace kelto {

// The installer's licence or readme text, rich text (RTF) as WordPad or Word save it, turned into
// HTML in UTF-8 for a rich-text box: paragraphs with their alignment, line breaks, tabs, bold,
// italic and underline; \'hh escapes in the code page of the current font's character set, or
// of \ansicpg where the font names none; \uN escapes with their \ucN fallback characters
// skipped; the typographic symbols (\emdash, \lquote, ...). The groups it does not show (font,
// colour and style tables, document information, pictures, field instructions, every "\*"
// destination) are skipped; other control words it does not know are ignored and their text is
// kept.
// A text that does not start with "{\rtf" is plain text: UTF-8 when it is valid UTF-8, else
// cp1251, one paragraph per line.
std::string RtfToHtml(std::string_view rtf);

} // namespace kelto
