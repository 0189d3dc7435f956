#pragma once

#include "platform/core/AnsiCase.h"

#include <QString>
#include <string>
#include <string_view>

namespace kelto {

// Texts of a word list are single bytes in the code page of their language's character set
// (settings lines 28 and 29); windows show them as QString and store what the user typed back
// as bytes. A character the code page lacks is stored as "?".
QString ListTextToQString(std::string_view bytes, int charset);
std::string QStringToListText(const QString& text, int charset);

// The letter case of the code page of a character set: a letter changes case where the code page
// holds the other case of it, and stays as it is otherwise.
LetterCase ListLetterCase(int charset);

} // namespace kelto
