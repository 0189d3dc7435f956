/*
 * Reads and writes the three length-prefixed text fields of a dictionary record, keeping every
 * access inside the field's fixed byte array.
 */
#include "dictionary/DictionaryEntry.h"

#include <algorithm>
#include <cstring>

namespace kelto {

namespace {

std::string_view Field(std::uint8_t length, const char* bytes, std::size_t capacity) {
    // The length byte is clamped to the capacity, so a damaged length of 200 in the 36-byte word
    // field reads as 36 bytes.
    return {bytes, std::min<std::size_t>(length, capacity)};
}

void SetField(std::uint8_t& length, char* bytes, std::size_t capacity, std::string_view text) {
    // Every capacity is at most 128, so the kept length always fits the length byte. A 40-byte
    // word keeps its first 36 bytes, and its length reads 36.
    const std::size_t kept = std::min(text.size(), capacity);
    std::copy_n(text.begin(), kept, bytes);
    // Zeroing the tail replaces whatever bytes the slot held before.
    std::memset(bytes + kept, 0, capacity - kept);
    length = static_cast<std::uint8_t>(kept);
}

} // namespace

std::string_view DictionaryEntry::EntryWord() const {
    return Field(WordLength, WordBytes, WordCapacity);
}

std::string_view DictionaryEntry::EntryTranscription() const {
    return Field(TranscriptionLength, TranscriptionBytes, TranscriptionCapacity);
}

std::string_view DictionaryEntry::EntryMeaning() const {
    return Field(MeaningLength, MeaningBytes, MeaningCapacity);
}

void DictionaryEntry::SetEntryWord(std::string_view text) {
    SetField(WordLength, WordBytes, WordCapacity, text);
}

void DictionaryEntry::SetEntryTranscription(std::string_view text) {
    SetField(TranscriptionLength, TranscriptionBytes, TranscriptionCapacity, text);
}

void DictionaryEntry::SetEntryMeaning(std::string_view text) {
    SetField(MeaningLength, MeaningBytes, MeaningCapacity, text);
}

} // namespace kelto
