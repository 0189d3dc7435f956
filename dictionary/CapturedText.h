#pragma once

#include <string>
#include <string_view>

namespace kelto {

// The search text made from a captured clipboard text: the part before the first "(", every
// character below "A" (digits, punctuation, blanks, control characters) turned into a blank, then
// trimmed of blanks. A text of one character or none gives an empty search text. Characters are
// UTF-16 code units as the clipboard gives them; a surrogate pair counts as one character.
std::u16string CapturedSearchText(std::u16string_view captured);

} // namespace kelto
