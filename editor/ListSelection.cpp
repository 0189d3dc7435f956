#include "editor/ListSelection.h"

#include "platform/core/AnsiCase.h"
#include "store/Trim.h"
#include "store/Voc.h"

#include <algorithm>
#include <string>

namespace kelto {

std::uint16_t FindWordPosition(const TVoc& voc, std::string_view typed) {
    if (voc.Count == 0)
        return 0;
    const std::string key = AnsiLowerCase(Trimmed(typed));
    std::uint16_t candidate = 1;
    for (std::uint16_t k = 1; k <= voc.Count; ++k) {
        // std::string compares as unsigned bytes, the order AddWord keeps.
        if (key > AnsiLowerCase(voc.Records[k].Word()))
            candidate = static_cast<std::uint16_t>(k + 1);
    }
    return std::min(candidate, voc.Count);
}

std::uint16_t FindEqualWord(const TVoc& voc, std::string_view word) {
    // The first word the text is not greater than is the equal one, if the list holds it.
    const std::uint16_t position = FindWordPosition(voc, word);
    if (position == 0 ||
        AnsiLowerCase(Trimmed(word)) != AnsiLowerCase(Trimmed(voc.Records[position].Word())))
        return 0;
    return position;
}

std::uint16_t SelectionAfterDelete(std::uint16_t deleted, std::uint16_t remaining) {
    if (remaining == 0)
        return 0;
    if (deleted > 1)
        return std::min<std::uint16_t>(static_cast<std::uint16_t>(deleted - 1), remaining);
    return 1;
}

} // namespace kelto
