/*
 * Orders dictionary words and compares search text with one byte-by-byte loop, steered by a
 * 256-byte table for each comparison that is filled once on first use. EntryOrder's table
 * lower-cases with AnsiLower and then raises ASCII letters; CompareText's only raises ASCII
 * letters.
 */
#include "dictionary/EntryOrder.h"

#include "platform/core/AnsiCase.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kelto {

namespace {

using ByteMap = std::array<unsigned char, 256>;

// Only 'a'..'z' move, down by 32 (for example 'q', 113, becomes 'Q', 81).
unsigned char AsciiUpper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

const ByteMap& EntryOrderMap() {
    static const ByteMap map = [] {
        ByteMap m{};
        for (int c = 0; c < 256; ++c)
            m[c] = AsciiUpper(AnsiLower(static_cast<unsigned char>(c)));
        return m;
    }();
    return map;
}

const ByteMap& AsciiFoldMap() {
    static const ByteMap map = [] {
        ByteMap m{};
        for (int c = 0; c < 256; ++c)
            m[c] = AsciiUpper(static_cast<unsigned char>(c));
        return m;
    }();
    return map;
}

// Returns the difference of the first pair of mapped bytes that differ, so it may be far from 1;
// length decides only when one text begins the other, e.g. "ab" against "abc" gives -1.
int CompareMapped(std::string_view a, std::string_view b, const ByteMap& map) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference =
            map[static_cast<unsigned char>(a[i])] - map[static_cast<unsigned char>(b[i])];
        if (difference != 0)
            return difference;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace

int EntryOrder(std::string_view a, std::string_view b) {
    return CompareMapped(a, b, EntryOrderMap());
}

int CompareText(std::string_view a, std::string_view b) {
    return CompareMapped(a, b, AsciiFoldMap());
}

} // namespace kelto
