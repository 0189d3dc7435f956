#pragma once

#include <string_view>
#include <vector>

namespace kelto {

// The lines of a text file with CR LF or LF line ends, without their line ends. A line end at the
// very end of the text starts no further line, so writing each line followed by a line end gives
// the same lines back. A CR that is not followed by LF stays in its line.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace kelto
