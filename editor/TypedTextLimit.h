#pragma once

#include <cstddef>
#include <string_view>

namespace kelto {

// Whether an edit that turns before into after keeps within a limit on typed characters. Typing
// may not make a text longer than limit; a longer text that the program put there (an item
// chosen from a list, a value read from a file) may still be shortened by deleting characters,
// but nothing may be typed into it.
bool AllowsTypedText(std::u16string_view before, std::u16string_view after, std::size_t limit);

} // namespace kelto
