#pragma once

#include <string_view>

namespace kelto {

// Whether a name the user typed or a file holds may become one file's name inside a folder:
// not empty, not "." or "..", not blanks only, and without "/", NUL or other control
// characters. A name that fails could reach another folder, a file cut short at its NUL, or no
// file at all.
bool IsPlainFileName(std::string_view name);

} // namespace kelto
