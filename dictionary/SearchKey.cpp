/*
 * Builds an entry's search key by cutting, trimming and lower-casing its word into a fixed buffer.
 */
#include "dictionary/SearchKey.h"

#include "platform/core/AnsiCase.h"
#include "store/Trim.h"

#include <algorithm>

namespace kelto {

SearchKey::SearchKey(std::string_view entryWord) {
    // Cutting at "(" before trimming also drops the blank before it; the first cut keeps the copy
    // within bytes_.
    std::string_view key = entryWord.substr(0, std::min(entryWord.size(), sizeof bytes_));
    key = Trimmed(key.substr(0, key.find('(')));
    length_ = static_cast<std::uint8_t>(key.size());
    std::transform(key.begin(), key.end(), bytes_, [](char c) {
        return static_cast<char>(AnsiLower(static_cast<unsigned char>(c)));
    });
}

} // namespace kelto
