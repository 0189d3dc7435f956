#pragma once

#include <QString>

namespace kelto {

// The text of a window in the interface language (0 English, 1 Russian); both texts are UTF-8
// literals. Any other language number reads as English.
QString InterfaceText(int interfaceLanguage, const char* english, const char* russian);

} // namespace kelto
