#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelto {

inline std::uint64_t Mixed(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

inline std::uint64_t BytesHash(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return Mixed(h);
}

inline std::uint64_t WindowHash(const std::uint32_t* ids, std::size_t n) {
    std::uint64_t h = n;
    for (std::size_t k = 0; k < n; ++k)
        h = Mixed(h * 0x9e3779b97f4a7c15ULL + ids[k]);
    return h;
}

// Open addressing over numbered keys: a slot holds a key's number plus one, 0 when free. The
// caller compares keys; the table only finds the slot.
class SlotTable {
public:
    explicit SlotTable(std::size_t expectedKeys) {
        std::size_t size = 16;
        while (size < expectedKeys * 2)
            size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
    }

    // The number of the key equal to the probe, or the number `next` inserted for it.
    template <typename Equal>
    std::uint32_t FindOrInsert(std::uint64_t hash, std::uint32_t next, const Equal& equal) {
        for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const std::uint32_t held = slots_[slot];
            if (held == 0) {
                slots_[slot] = next + 1;
                return next;
            }
            if (equal(held - 1))
                return held - 1;
        }
    }

    bool NeedsGrowth(std::size_t keys) const { return keys * 2 > slots_.size(); }

private:
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

} // namespace kelto
