#include "common/RootKeys.h"

#include <algorithm>
#include <string>

namespace kelto {

std::string_view RootKeyName(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    for (const std::string_view root : kRootKeyNames)
        if (upper == root)
            return root;
    return kRootKeyNames.front();
}

} // namespace kelto
