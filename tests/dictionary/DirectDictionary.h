/*
 * Keeps a dictionary as SlotCount raw DictionaryEntry records, with the first Count live and held
 * in EntryOrder, and does every operation by linear scans and one-slot-at-a-time shifts. Load
 * copies file bytes straight over the slots and Bytes returns the live prefix, so the layout in
 * memory is the file layout. ImportText feeds ImportEntry line by line, and ImportEntry inserts or
 * replaces in order. FindEntry and LookupMeaning compare against each word lowered, cut before "("
 * and trimmed.
 */
#pragma once

// The dictionary's algorithms written out step by step, slot by slot, as slowly as they read: the
// yardstick that the store's faster searches and imports are held to in the tests and the
// benchmarks.

#include "dictionary/DictionaryEntry.h"
#include "dictionary/DictionaryStore.h"
#include "dictionary/EntryOrder.h"
#include "platform/core/AnsiCase.h"
#include "platform/core/TextLines.h"
#include "store/Trim.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

class DirectDictionary {
public:
    // Slots past Count are kept empty: Load clears them all and DeleteEntry blanks the slot it
    // frees, and ImportEntry's scan stops on the empty slot at Count.
    std::vector<DictionaryEntry> Slots = std::vector<DictionaryEntry>(DictionaryStore::SlotCount);
    int Count = 0;

    // The records of a dictionary file.
    void Load(std::string_view bytes) {
        // Clearing first keeps records of a larger earlier file from lingering past the new Count.
        Slots.assign(Slots.size(), DictionaryEntry{});
        // The bytes must fit in SlotCount records; a trailing partial record is copied but not
        // counted, since Count rounds down.
        std::memcpy(Slots.data(), bytes.data(), bytes.size());
        Count = static_cast<int>(bytes.size() / sizeof(DictionaryEntry));
    }

    std::string_view Bytes() const {
        return {reinterpret_cast<const char*>(Slots.data()),
                static_cast<std::size_t>(Count) * sizeof(DictionaryEntry)};
    }

    void ImportEntry(std::string_view word, std::string_view transcription,
                     std::string_view meaning) {
        word = Trimmed(word);
        transcription = Trimmed(transcription);
        meaning = Trimmed(meaning);
        if (word.empty())
            return;
        // Over-long fields reject the whole entry instead of cutting it: a 36-character word or a
        // 126-character meaning is dropped.
        if (transcription.size() >= 36 || word.size() >= 36 || meaning.size() >= 126)
            return;
        // Stops at the first empty slot or the first word not sorting before the new one; with
        // apple and cherry stored, banana gives i = 1.
        int i = 0;
        while (!Slots[i].IsEmpty() && EntryOrder(Slots[i].EntryWord(), word) < 0)
            ++i;
        // An equal word is overwritten in place and Count stays the same, so replacements get past
        // the full check below.
        if (Slots[i].IsEmpty() || EntryOrder(Slots[i].EntryWord(), word) != 0) {
            // A full dictionary takes replacements only.
            if (Count >= DictionaryStore::MaxEntries)
                return;
            // Shifts from the end down into the empty slot at Count to open slot i.
            for (int j = Count; j > i; --j)
                Slots[j] = Slots[j - 1];
            ++Count;
        }
        Slots[i].SetEntryWord(word);
        Slots[i].SetEntryTranscription(transcription);
        Slots[i].SetEntryMeaning(meaning);
    }

    void DeleteEntry(int index) {
        if (Count == 0 || index < 0 || index >= Count)
            return;
        for (int j = index; j < Count - 1; ++j)
            Slots[j] = Slots[j + 1];
        --Count;
        // The freed slot would otherwise keep a copy of the last record.
        Slots[Count].WordLength = 0;
    }

    void ImportText(std::string_view text) {
        for (std::string_view line : SplitLines(text)) {
            // Skips lines without "=" and lines not above " " in byte order, such as an empty line
            // or a lone space.
            if (line.find('=') == std::string_view::npos || !(line > std::string_view(" ")))
                continue;
            const std::size_t equals = line.find('=');
            // Splits at the first "=", so "a=b=c" gives the word "a" and the meaning "b=c"; no
            // transcription is set.
            ImportEntry(line.substr(0, equals), "", line.substr(equals + 1));
        }
    }

    // "Banana (fruit)" gives "banana".
    static std::string Key(std::string_view word) {
        std::string_view cut = word.substr(0, word.find('('));
        return AnsiLowerCase(Trimmed(cut));
    }

    // Fewer than two entries give no result.
    std::optional<int> FindEntry(std::string_view text) const {
        const int n = Count;
        if (n <= 1)
            return std::nullopt;
        const std::string_view t = Trimmed(text);
        int c = 0;
        for (int i = 0; i < n; ++i)
            if (CompareText(t, Key(Slots[i].EntryWord())) > 0)
                c = i + 1;
        if (c >= n)
            c = n - 1;
        // c is one past the last key below t, held at n - 1, and an inexact hit steps back one
        // when c > 1. With apple, apply, banana and cherry, "ban" gives 2 and then 1, "apples"
        // gives 1 and stays there, and "zebra" gives 4, then 3, then 2.
        if (c > 1 && CompareText(t, Key(Slots[c].EntryWord())) != 0)
            c = c - 1;
        return c;
    }

    // The word itself is lowered but neither trimmed nor cut, and the first key equal to it wins.
    std::optional<std::string> LookupMeaning(std::string_view word) const {
        const std::string lower = AnsiLowerCase(word);
        for (int i = 0; i < Count; ++i) {
            std::string key = AnsiLowerCase(Slots[i].EntryWord());
            key = std::string(Trimmed(std::string_view(key).substr(0, key.find('('))));
            if (key == lower)
                return std::string(Slots[i].EntryMeaning());
        }
        return std::nullopt;
    }
};

} // namespace kelto
