#pragma once

#include <string>

namespace kelto {

// Texts typed in a UTF-8 editor are stored in the code page; anything else is taken to be in that
// code page already. A UTF-8 byte-order mark is dropped.
std::string TextInCodePage(std::string bytes, const std::string& codePage);

} // namespace kelto
