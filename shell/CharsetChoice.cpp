/*
 * Looks up a typed character-set name in the code-page table by exact comparison.
 */
#include "shell/CharsetChoice.h"

#include "platform/core/CodePages.h"

#include <algorithm>

namespace kelto {

int ChosenCharset(int inForce, std::string_view text) {
    const auto named =
        std::find_if(kCharsetNames.begin(), kCharsetNames.end(),
                     [text](const CharsetName& entry) { return entry.name == text; });
    // Text that matches no entry returns inForce unchanged.
    return named == kCharsetNames.end() ? inForce : named->number;
}

} // namespace kelto
