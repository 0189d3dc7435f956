#include "common/RootKeys.h"

#include "platform/core/AnsiCase.h"

#include <string>

namespace kelto {

std::string_view RootKeyName(std::string_view name) {
    // The names are ASCII, so the program's letter case compares them as ASCII does.
    const std::string upper = AnsiUpperCase(name);
    for (const std::string_view root : kRootKeyNames)
        if (upper == root)
            return root;
    return kRootKeyNames.front();
}

} // namespace kelto
