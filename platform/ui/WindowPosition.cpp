/*
 * Each coordinate falls back on its own: left "abc" with top "200" gives the position 10, 200.
 */
#include "platform/ui/WindowPosition.h"

#include "platform/core/DecimalInteger.h"

namespace kelto {

WindowPosition ParseWindowPosition(const std::string& left, const std::string& top) {
    return {ParseDecimalInteger(left).value_or(WindowPosition::kUnreadable),
            ParseDecimalInteger(top).value_or(WindowPosition::kUnreadable)};
}

} // namespace kelto
