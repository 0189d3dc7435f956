#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// One control tag of the text stream, such as "\Spd=160\": its name "Spd" and value "160".
struct ControlTag {
    std::string Name;
    std::string Value;
    friend bool operator==(const ControlTag&, const ControlTag&) = default;
};

// The tags of a text made only of tags, one after the other; nothing when anything else is in it
// or a tag is not closed.
std::optional<std::vector<ControlTag>> ParseControlTags(std::string_view text);

} // namespace kelto
