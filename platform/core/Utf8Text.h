#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// Text files written by other programs: a file in UTF-8 is recognised by its byte-order mark, or
// by being valid UTF-8 that is not plain ASCII (single-byte Cyrillic or Latin text practically
// never is), and is converted to the program's single-byte code pages; a character the code page
// lacks becomes "?". Any other file is single-byte text already and is taken as it is.

// The lines of the text (CR LF or LF line ends): each turned into single bytes by fromUtf8 when
// the text is UTF-8 (without its byte-order mark), taken as they are otherwise.
std::vector<std::string>
LinesFromText(std::string_view bytes, const std::function<std::string(std::string_view)>& fromUtf8);

// The whole text in codePage.
std::string TextInCodePage(std::string_view bytes, const std::string& codePage);

// The whole text in UTF-8, for showing: taken as it is when it is UTF-8 (its byte-order mark
// dropped; a malformed sequence in a marked file shown as U+FFFD), converted from the program's
// code page (cp1251) otherwise, as a file made on Windows is.
std::string TextAsUtf8(std::string_view bytes);

// The lines of the text (CR LF or LF line ends) in the code pages of word=meaning lines: the
// part of each line before the first "=" in wordCodePage, the part after it in
// meaningCodePage; a line without "=" is a word.
std::vector<std::string> EqualsLinesInCodePages(std::string_view bytes,
                                                const std::string& wordCodePage,
                                                const std::string& meaningCodePage);

} // namespace kelto
