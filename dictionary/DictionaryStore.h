#pragma once

#include "dictionary/DictionaryEntry.h"
#include "dictionary/SearchKey.h"
#include "platform/core/CodePages.h"
#include "platform/core/Prompts.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// Lines done and lines in the file, reported for each line of a text import.
using ImportProgress = std::function<void(std::size_t done, std::size_t total)>;

// The code pages a text import stores a UTF-8 text in: the words' and the meanings'.
struct ImportCodePages {
    std::string word = kProgramCodePage;
    std::string meaning = kProgramCodePage;
};

// The user's dictionary: up to 32,500 entries in EntryOrder in one block of 32,551 slots that is
// allocated once, with its file (203-byte records back to back, no header) and its ".bak" backup.
// Texts are single bytes (cp1251) and are never converted here.
//
// Searches run on binary search while the entries stand in order, which every dictionary built
// by this store does; a file in another order is served by the slot-by-slot scans instead, so the
// results are the same either way.
class DictionaryStore {
public:
    static constexpr int SlotCount = 32551;
    static constexpr int MaxEntries = 32500;
    // Longest texts an add accepts; the fields hold 36, 36 and 128.
    static constexpr std::size_t MaxWordLength = 35;
    static constexpr std::size_t MaxTranscriptionLength = 35;
    static constexpr std::size_t MaxMeaningLength = 125;

    static constexpr int EnglishInterface = 0;

    // Messages follow interfaceLanguage (0 English, 1 Russian) as it is at the time.
    explicit DictionaryStore(Prompts& prompts, const int& interfaceLanguage = EnglishInterface);
    DictionaryStore(const DictionaryStore&) = delete;
    DictionaryStore& operator=(const DictionaryStore&) = delete;

    // The program folder, without a trailing "/".
    std::string ProgramFolder;
    // The dictionary file in use (settings line 2); "0" stands for DefaultPath().
    std::string DictionaryPath = "0";
    // The file name of DictionaryPath without folder and extension.
    std::string DictionaryName;
    // New words stop at this many entries; a program that builds a dictionary may leave room
    // below the store's limit.
    int EntryLimit = MaxEntries;

    std::string DefaultPath() const { return ProgramFolder + "/Data/User.voc"; }
    int EntryCount() const { return entryCount_; }
    bool DictModified() const { return modified_; }
    const DictionaryEntry& Entry(int index) const { return slots_[index]; }

    // Reads DictionaryPath, then writes the backup. Another dictionary that is gone is said to
    // be missing, and one that cannot be read (empty, not whole records, more than 32,551 of
    // them) gives "Cannot open Vocabulary"; either way the default dictionary is read in its
    // place, and the missing or unreadable file is never written. When the default cannot be
    // read either, the three sample entries stand in, marked modified; no backup is written
    // then, so the backup keeps the last dictionary that could be read.
    void LoadDictionary();
    // Writes the entries to DictionaryPath when modified; an empty store is saved as the entry
    // "a". The first save after the sample entries stood in moves a file at DictionaryPath to
    // the first free name of ".old", ".old2", ... and tells the user where it went. A failure is
    // shown and leaves the store modified; false then.
    bool SaveDictionary();
    // Writes the entries to DictionaryPath with the extension ".bak"; failures are silent.
    void BackupDictionary() const;

    // Trims the three texts and puts the entry in its place, replacing an entry whose word is
    // equal in EntryOrder, which goes in however full the store is. Nothing happens when the word
    // is empty; a text that is too long shows "Expression is too long", a new word for a full
    // store says that the dictionary is full. Returns the index written.
    std::optional<int> AddEntry(std::string_view word, std::string_view transcription,
                                std::string_view meaning);
    // The same without any message: a full store takes replacements only.
    std::optional<int> ImportEntry(std::string_view word, std::string_view transcription,
                                   std::string_view meaning);
    // Removes the entry at index; false when there is none there.
    bool DeleteEntry(int index);
    // Empties every slot, for a new dictionary; marks the store modified.
    void Clear();
    void MarkModified() { modified_ = true; }

    // The entry the search field lands on for text; nothing when there are fewer than two.
    std::optional<int> FindEntry(std::string_view text) const;
    // The meaning of the first entry whose search key is word lower-cased.
    std::optional<std::string> LookupMeaning(std::string_view word) const;

    // Adds the lines word=meaning of a text file (CR LF or LF); replace empties the store first.
    // A UTF-8 text is stored in codePages, a single-byte text as it is. Throws FileError,
    // changing nothing, when the file cannot be read.
    void ImportDictionaryText(const std::string& path, bool replace,
                              const ImportCodePages& codePages = {},
                              const ImportProgress& progress = {});

private:
    enum class Verdict { Accepted, Ignored, TooLong, Full };
    struct Candidate {
        std::string_view word;
        std::string_view transcription;
        std::string_view meaning;
    };

    // Trims the texts and judges them.
    static Verdict Check(Candidate& entry);
    // Trims and judges the texts, and whether a new word finds room.
    Verdict CheckForAdd(Candidate& entry) const;
    static std::optional<Candidate> ParseLine(std::string_view line);
    static void Write(DictionaryEntry& slot, const Candidate& entry);
    bool ReadRecords();
    void KeepUnreadFile();
    int InsertionPlace(std::string_view word) const;
    bool HoldsWordAt(int index, std::string_view word) const;
    int Put(const Candidate& entry);
    void ImportLinesInOrder(const std::vector<std::string_view>& lines,
                            const ImportProgress& progress);
    void ImportLinesMerging(const std::vector<std::string_view>& lines,
                            const ImportProgress& progress);
    void EmptySlots();
    void StoreSampleEntries();
    void WriteTo(const std::string& path) const;
    void EntriesChanged();
    void UpdateKey(int index, bool inserted);
    const std::vector<SearchKey>& Keys() const;
    std::optional<int> FirstKeyEqualTo(std::string_view key) const;

    Prompts& prompts_;
    const int& interfaceLanguage_;
    std::unique_ptr<DictionaryEntry[]> slots_;
    int entryCount_ = 0;
    bool modified_ = false;
    bool loadFailed_ = false;
    // Entries 0 .. count - 1 have words and stand strictly increasing in EntryOrder.
    bool inOrder_ = true;
    // Search keys of the entries, made again after a change.
    mutable std::vector<SearchKey> keys_;
    mutable bool keysValid_ = false;
    mutable bool keysInOrder_ = true;
};

} // namespace kelto
