/*
 * Builds word-list file bytes for tests. RecordBytes holds one 456-byte record that starts zeroed,
 * and its chainable setters write length-prefixed texts, little-endian 16-bit values and
 * little-endian IEEE doubles at the offsets below. WordRecord and TranscriptionHeader fill the
 * usual text fields. Join lays records end to end to form a file, with the header first when the
 * caller passes it first.
 */
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kelto {

// Offsets of a word-list record, written out here so that fixtures do not lean on the code they
// test.
inline constexpr std::size_t kRecordSize = 456;
// Each text field is a length byte followed by 128 bytes, so the three fields span 0-128, 129-257
// and 258-386. Bytes 387-391 lie unused before the dates.
inline constexpr std::size_t kWordAt = 0;
inline constexpr std::size_t kMeaningAt = 129;
inline constexpr std::size_t kTranscriptionAt = 258;
// kDateAt[k] is slot k's date, eight bytes each. Slot 4's date is stored first, at 392.
inline constexpr std::array<std::size_t, 5> kDateAt = {400, 408, 416, 424, 392};
// In a header record this field holds the word count, and the stages field holds the has-comment
// flag.
inline constexpr std::size_t kEntryNumberAt = 432;
inline constexpr std::size_t kReserved434At = 434;
inline constexpr std::array<std::size_t, 5> kLevelAt = {436, 438, 440, 442, 444};
// Two bits per level slot: slot k uses bits 2k and 2k+1.
inline constexpr std::size_t kStagesAt = 446;
// Bytes 450-455 follow this field as spare.
inline constexpr std::size_t kReserved448At = 448;

// One record of a word-list file built byte by byte.
class RecordBytes {
public:
    RecordBytes& Raw(std::size_t offset, std::string_view bytes) {
        bytes_.replace(offset, bytes.size(), bytes);
        return *this;
    }
    RecordBytes& Text(std::size_t offset, std::string_view text) {
        // Writes only the length byte and the text. Bytes after them keep whatever they held.
        bytes_[offset] = static_cast<char>(text.size());
        return Raw(offset + 1, text);
    }
    // Writes the low byte first, so 0x1234 becomes bytes 34 12.
    RecordBytes& Word16(std::size_t offset, std::uint16_t value) {
        bytes_[offset] = static_cast<char>(value & 0xFF);
        bytes_[offset + 1] = static_cast<char>(value >> 8);
        return *this;
    }
    RecordBytes& Date(std::size_t offset, double days) {
        // Writes the double's bit pattern low byte first.
        const auto bits = std::bit_cast<std::uint64_t>(days);
        for (std::size_t i = 0; i < 8; ++i)
            bytes_[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        return *this;
    }
    RecordBytes& AllDates(double days) {
        for (std::size_t offset : kDateAt)
            Date(offset, days);
        return *this;
    }
    RecordBytes& AllLevels(std::uint16_t level) {
        for (std::size_t offset : kLevelAt)
            Word16(offset, level);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_ = std::string(kRecordSize, '\0');
};

inline RecordBytes WordRecord(std::string_view word, std::string_view transcription = "",
                              std::string_view meaning = "") {
    RecordBytes record;
    // The meaning goes at 129 and the transcription at 258, though the arguments come
    // transcription first.
    record.Text(kWordAt, word).Text(kTranscriptionAt, transcription).Text(kMeaningAt, meaning);
    return record;
}

// A header in transcription form: the identifier, language 2, language 1.
inline RecordBytes TranscriptionHeader(std::string_view language1, std::string_view language2) {
    RecordBytes header;
    // Language 1 sits in the transcription field and language 2 in the meaning field. VocTest
    // shows that any other first text makes the loader read the comment form.
    header.Text(kWordAt, "Kelto5").Text(kMeaningAt, language2).Text(kTranscriptionAt, language1);
    return header;
}

// A list file: the records one after another.
inline std::string Join(std::initializer_list<RecordBytes> records) {
    std::string bytes;
    for (const RecordBytes& record : records)
        bytes += record.Bytes();
    return bytes;
}

} // namespace kelto
