#pragma once

#include <cstdint>

namespace kelto {

// The list's word count when an exercise window was last shown. An exercise keeps its counters
// while it is reopened on a list of the same word count and starts them again from 0 otherwise.
class ShownWordCount {
public:
    // Records the count of this showing; true when it differs from the previous showing's, that
    // is, when the counters start again.
    bool Changed(std::uint16_t count) {
        const bool changed = count != seen_;
        seen_ = count;
        return changed;
    }

private:
    std::uint16_t seen_ = 0;
};

} // namespace kelto
