/*
 * Reads and writes the fields of one record directly in its 456 bytes at fixed offsets. Each text
 * is a length byte followed by a 128-byte field: the word at 0, the meaning at 129 and the
 * transcription at 258. Dates are 8-byte doubles at 392 and from 400 to 431. The 16-bit words
 * follow: the entry number at 432, reserved at 434, five levels from 436, stages at 446 and
 * reserved at 448. Integers are put together byte by byte, so the layout does not depend on the
 * host's byte order. Bytes that no accessor covers, such as 387 to 391 and 450 to 455, are never
 * written.
 */
#include "store/VocRecord.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace kelto {

namespace {

// The file holds IEEE-754 bit patterns, which std::bit_cast only carries over unchanged on a host
// whose double uses that format.
static_assert(std::numeric_limits<double>::is_iec559, "dates are stored as IEEE-754 doubles");

constexpr std::size_t kWordOffset = 0;
constexpr std::size_t kMeaningOffset = 129;
constexpr std::size_t kTranscriptionOffset = 258;
constexpr std::size_t kWordBoxDateOffset = 392;
constexpr std::size_t kFirstDateOffset = 400;
constexpr std::size_t kEntryNumberOffset = 432;
constexpr std::size_t kReserved434Offset = 434;
constexpr std::size_t kLevelsOffset = 436;
constexpr std::size_t kStagesOffset = 446;
constexpr std::size_t kReserved448Offset = 448;
constexpr int kWordBoxSlot = 4;

// The word box's date comes first, ahead of slots 0 to 3.
std::size_t DateOffset(int slot) {
    // Slot 4 maps to 392, and slot 2 to 400 + 16 = 416. Slot 3's date ends at 431, just before the
    // entry number.
    return slot == kWordBoxSlot ? kWordBoxDateOffset
                                : kFirstDateOffset + 8 * static_cast<std::size_t>(slot);
}

std::size_t LevelOffset(int slot) {
    // Slot 4's level is at 444 and ends at 445, just before the stages word at 446.
    return kLevelsOffset + 2 * static_cast<std::size_t>(slot);
}

} // namespace

std::string_view TVocRecord::Word() const {
    return Text(kWordOffset);
}

std::string_view TVocRecord::Meaning() const {
    return Text(kMeaningOffset);
}

std::string_view TVocRecord::Transcription() const {
    return Text(kTranscriptionOffset);
}

void TVocRecord::SetWord(std::string_view text) {
    SetText(kWordOffset, text);
}

void TVocRecord::SetMeaning(std::string_view text) {
    SetText(kMeaningOffset, text);
}

void TVocRecord::SetTranscription(std::string_view text) {
    SetText(kTranscriptionOffset, text);
}

double TVocRecord::LevelDate(int slot) const {
    const std::size_t offset = DateOffset(slot);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(Bytes[offset + i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

void TVocRecord::SetLevelDate(int slot, double days) {
    const std::size_t offset = DateOffset(slot);
    const auto bits = std::bit_cast<std::uint64_t>(days);
    for (std::size_t i = 0; i < 8; ++i)
        Bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint16_t TVocRecord::EntryNumber() const {
    return U16(kEntryNumberOffset);
}

void TVocRecord::SetEntryNumber(std::uint16_t number) {
    SetU16(kEntryNumberOffset, number);
}

std::uint16_t TVocRecord::Reserved434() const {
    return U16(kReserved434Offset);
}

void TVocRecord::SetReserved434(std::uint16_t value) {
    SetU16(kReserved434Offset, value);
}

std::uint16_t TVocRecord::Level(int slot) const {
    return U16(LevelOffset(slot));
}

void TVocRecord::SetLevel(int slot, std::uint16_t level) {
    SetU16(LevelOffset(slot), level);
}

VocLevels TVocRecord::Levels() const {
    VocLevels levels{};
    for (int k = 0; k < kLevelSlotCount; ++k)
        levels[static_cast<std::size_t>(k)] = Level(k);
    return levels;
}

std::uint16_t TVocRecord::Stages() const {
    return U16(kStagesOffset);
}

void TVocRecord::SetStages(std::uint16_t stages) {
    SetU16(kStagesOffset, stages);
}

int TVocRecord::StageOf(int slot) const {
    // With stages 0x24, slot 1 gives (0x24 >> 2) & 3 = 1 and slot 2 gives (0x24 >> 4) & 3 = 2.
    return (Stages() >> (2 * slot)) & 3;
}

std::uint16_t TVocRecord::Reserved448() const {
    return U16(kReserved448Offset);
}

void TVocRecord::SetReserved448(std::uint16_t value) {
    SetU16(kReserved448Offset, value);
}

void TVocRecord::Clear() {
    // Only the length bytes are zeroed. The old characters stay in place but read as an empty
    // text, and IsEmpty looks at byte 0 alone.
    Bytes[kWordOffset] = 0;
    Bytes[kMeaningOffset] = 0;
    Bytes[kTranscriptionOffset] = 0;
    // Entry number, reserved word, levels, stages and the second reserved word lie side by side.
    std::fill(Bytes.begin() + kEntryNumberOffset, Bytes.begin() + kReserved448Offset + 2, 0);
}

void TVocRecord::RestartProgress(double now) {
    for (int k = 0; k < kLevelSlotCount; ++k) {
        SetLevel(k, 0);
        SetLevelDate(k, now);
    }
    SetStages(0);
    // In the header this word is HeaderReserved. The entry number is left alone.
    SetReserved448(0);
}

std::string_view TVocRecord::Text(std::size_t offset) const {
    // A length byte can hold up to 255, and clamping it keeps the view inside its 128-byte field.
    const std::size_t length = std::min<std::size_t>(Bytes[offset], MaxTextLength);
    return {reinterpret_cast<const char*>(Bytes.data() + offset + 1), length};
}

void TVocRecord::SetText(std::size_t offset, std::string_view text) {
    const std::size_t length = std::min(text.size(), MaxTextLength);
    Bytes[offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, Bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1));
    // Zeroing the field's tail stops a shorter text from leaving the end of a longer one in the
    // bytes that are saved and compared by operator==.
    std::fill(Bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1 + length),
              Bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1 + MaxTextLength), 0);
}

std::uint16_t TVocRecord::U16(std::size_t offset) const {
    // The bytes 0x34 and 0x12 give 0x1234.
    return static_cast<std::uint16_t>(Bytes[offset] | (Bytes[offset + 1] << 8));
}

void TVocRecord::SetU16(std::size_t offset, std::uint16_t value) {
    Bytes[offset] = static_cast<std::uint8_t>(value);
    Bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace kelto
