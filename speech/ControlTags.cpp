/*
 * Splits a text made only of backslash-enclosed name=value tags into its tags, and fails as a
 * whole on any stray character or malformed tag.
 */
#include "speech/ControlTags.h"

namespace kelto {

std::optional<std::vector<ControlTag>> ParseControlTags(std::string_view text) {
    std::vector<ControlTag> tags;
    while (!text.empty()) {
        if (text.front() != '\\')
            return std::nullopt;
        text.remove_prefix(1);
        const std::size_t end = text.find('\\');
        // In "\Spd\=1\" the '=' lies past the closing backslash, so the text is rejected; "\=1\"
        // is rejected for its empty name.
        const std::size_t equals = text.find('=');
        if (end == std::string_view::npos || equals == std::string_view::npos || equals == 0 ||
            equals > end)
            return std::nullopt;
        tags.push_back({std::string(text.substr(0, equals)),
                        std::string(text.substr(equals + 1, end - equals - 1))});
        text.remove_prefix(end + 1);
    }
    // An empty text gives an empty list, not nothing.
    return tags;
}

} // namespace kelto
