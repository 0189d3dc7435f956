#include "editor/TypedTextLimit.h"

#include <algorithm>
#include <iterator>

namespace kelto {

bool AllowsTypedText(std::u16string_view before, std::u16string_view after, std::size_t limit) {
    if (after.size() <= limit)
        return true;
    if (after.size() >= before.size())
        return after == before;
    // A pure deletion leaves a common beginning and a common end that together cover after.
    const std::size_t head = static_cast<std::size_t>(
        std::mismatch(after.begin(), after.end(), before.begin()).first - after.begin());
    const std::size_t tail = static_cast<std::size_t>(
        std::mismatch(after.rbegin(), after.rend(), before.rbegin()).first - after.rbegin());
    return head + tail >= after.size();
}

} // namespace kelto
