#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelto {

// One 203-byte dictionary record exactly as it lies in a dictionary file: three texts, each a
// length byte and its single-byte characters (cp1251), never converted. Bytes after a text's
// length are not significant; those read from a file travel back into it unchanged.
struct DictionaryEntry {
    static constexpr std::size_t WordCapacity = 36;
    static constexpr std::size_t TranscriptionCapacity = 36;
    static constexpr std::size_t MeaningCapacity = 128;

    std::uint8_t WordLength;
    char WordBytes[WordCapacity];
    std::uint8_t TranscriptionLength;
    char TranscriptionBytes[TranscriptionCapacity];
    std::uint8_t MeaningLength;
    char MeaningBytes[MeaningCapacity];

    // A length byte beyond its field (a damaged file) reads as the whole field, never past it.
    std::string_view EntryWord() const;
    std::string_view EntryTranscription() const;
    std::string_view EntryMeaning() const;
    // Longer texts are cut to the field's capacity; the rest of the field is zeroed, so that a
    // written entry is the same bytes however it came to its slot.
    void SetEntryWord(std::string_view text);
    void SetEntryTranscription(std::string_view text);
    void SetEntryMeaning(std::string_view text);

    // A slot without a word is empty; its other fields mean nothing.
    bool IsEmpty() const { return WordLength == 0; }
};

static_assert(sizeof(DictionaryEntry) == 203);
static_assert(offsetof(DictionaryEntry, TranscriptionLength) == 37);
static_assert(offsetof(DictionaryEntry, MeaningLength) == 74);
static_assert(alignof(DictionaryEntry) == 1);

} // namespace kelto
