#pragma once

#include "dictionary/DictionaryEntry.h"

#include <cstdint>
#include <string_view>

namespace kelto {

// What the search as you type and the exact lookup compare an entry by: its word up to its
// first "(", trimmed and Windows-ANSI lower-cased, so that "Cat (animal)" is found as "cat".
class SearchKey {
public:
    SearchKey() = default;
    explicit SearchKey(std::string_view entryWord);

    std::string_view Text() const { return {bytes_, length_}; }

private:
    std::uint8_t length_ = 0;
    char bytes_[DictionaryEntry::WordCapacity] = {};
};

} // namespace kelto
