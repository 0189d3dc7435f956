#include "platform/ui/WindowPosition.h"

#include <charconv>
#include <string_view>

namespace kelto {

namespace {

int ParseCoordinate(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return WindowPosition::kUnreadable;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return WindowPosition::kUnreadable;
    return value;
}

} // namespace

WindowPosition ParseWindowPosition(const std::string& left, const std::string& top) {
    return {ParseCoordinate(left), ParseCoordinate(top)};
}

} // namespace kelto
