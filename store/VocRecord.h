#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace kelto {

// Number of level slots of a word: 0 multiple choice from language 1, 1 multiple choice from
// language 2, 2 flash cards, 3 spelling, 4 word box.
inline constexpr int kLevelSlotCount = 5;

// The five levels of a word, level slot 0 first.
using VocLevels = std::array<std::uint16_t, kLevelSlotCount>;

// One 456-byte record of a word-list file, held as the bytes that are read and written, so that
// bytes nobody interprets travel from the file back into it unchanged. Integers and dates are
// little-endian whatever the host. Record 0 of a file is the list header, which reuses the
// word's text fields and the words at 432, 446 and 448.
class TVocRecord {
public:
    static constexpr std::size_t Size = 456;
    static constexpr std::size_t MaxTextLength = 128;

    std::array<std::uint8_t, Size> Bytes{};

    // Texts are single bytes as typed. A length byte above 128 (a damaged file) reads as 128.
    std::string_view Word() const;
    std::string_view Meaning() const;
    std::string_view Transcription() const;
    // Longer texts are cut to their first 128 characters; the unused rest of the field is zeroed.
    void SetWord(std::string_view text);
    void SetMeaning(std::string_view text);
    void SetTranscription(std::string_view text);

    // A record without a word is an empty slot; its other fields mean nothing.
    bool IsEmpty() const { return Bytes[0] == 0; }

    // Days since 1899-12-30 when the level of the slot (0 to 4) last changed.
    double LevelDate(int slot) const;
    void SetLevelDate(int slot, double days);

    std::uint16_t EntryNumber() const;
    void SetEntryNumber(std::uint16_t number);
    std::uint16_t Reserved434() const;
    void SetReserved434(std::uint16_t value);
    std::uint16_t Level(int slot) const;
    void SetLevel(int slot, std::uint16_t level);
    VocLevels Levels() const;
    // The stage counters, slot k in bits 2k and 2k + 1.
    std::uint16_t Stages() const;
    void SetStages(std::uint16_t stages);
    int StageOf(int slot) const;
    std::uint16_t Reserved448() const;
    void SetReserved448(std::uint16_t value);

    // The header's words share their places with the word record's.
    std::uint16_t HeaderWordCount() const { return EntryNumber(); }
    void SetHeaderWordCount(std::uint16_t count) { SetEntryNumber(count); }
    std::uint16_t HeaderHasComment() const { return Stages(); }
    void SetHeaderHasComment(std::uint16_t value) { SetStages(value); }
    std::uint16_t HeaderReserved() const { return Reserved448(); }
    void SetHeaderReserved(std::uint16_t value) { SetReserved448(value); }

    // Empties the slot: text lengths, entry number, levels, stages and both reserved words become
    // 0. Dates, padding and spare bytes keep their contents.
    void Clear();
    // Progress starts again: levels, stages and the reserved word at 448 become 0 and every level
    // date becomes now.
    void RestartProgress(double now);

    friend bool operator==(const TVocRecord&, const TVocRecord&) = default;

private:
    std::string_view Text(std::size_t offset) const;
    void SetText(std::size_t offset, std::string_view text);
    std::uint16_t U16(std::size_t offset) const;
    void SetU16(std::size_t offset, std::uint16_t value);
};

static_assert(sizeof(TVocRecord) == TVocRecord::Size);
static_assert(std::is_trivially_copyable_v<TVocRecord>);

} // namespace kelto
