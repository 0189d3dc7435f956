/*
 * Keeps a dictionary as a fixed table of SlotCount raw records, loaded from and saved to a file
 * whose bytes are exactly the used records. Each add is put at its EntryOrder place. inOrder_
 * records whether the table is ordered, which chooses binary or linear search and the import path.
 * A lazily built vector of search keys runs parallel to the records for FindEntry and
 * LookupMeaning. EntriesChanged drops it, and UpdateKey patches it after a single add. modified_
 * decides whether a save writes, and loadFailed_ makes the first save keep an unreadable file
 * aside.
 */
#include "dictionary/DictionaryStore.h"

#include "dictionary/DictionaryMessages.h"
#include "dictionary/EntryOrder.h"
#include "platform/core/AnsiCase.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FreePath.h"
#include "platform/core/Utf8Text.h"
#include "store/Trim.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace kelto {

namespace {

constexpr std::size_t kEntrySize = sizeof(DictionaryEntry);

std::string FileStem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

std::string WithExtension(const std::string& path, const char* extension) {
    return std::filesystem::path(path).replace_extension(extension).string();
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// A line "word=meaning"; empty lines and lines that begin with a control character are skipped.
bool IsImportLine(std::string_view line) {
    // Comparing with " " rejects an empty line and one starting with a control character, since
    // both sort below a blank.
    return line.find('=') != std::string_view::npos && line > std::string_view(" ");
}

struct EntryWordLess {
    // Lets the import's map of waiting words use the same order and sameness as the table.
    bool operator()(std::string_view a, std::string_view b) const { return EntryOrder(a, b) < 0; }
};

} // namespace

DictionaryStore::DictionaryStore(Prompts& prompts, const int& interfaceLanguage)
    : prompts_(prompts), interfaceLanguage_(interfaceLanguage),
      slots_(std::make_unique<DictionaryEntry[]>(SlotCount)) {
    // Reserving room for every slot means inserting a key never reallocates.
    keys_.reserve(SlotCount);
}

void DictionaryStore::LoadDictionary() {
    modified_ = false;
    loadFailed_ = false;
    // A stored path of "0" stands for the default dictionary.
    if (DictionaryPath == "0")
        DictionaryPath = DefaultPath();
    // One message for each load: the first thing that went wrong.
    bool told = false;
    // A non-default path that PathIsFree reports as free is told to the user and replaced by the
    // default path.
    if (DictionaryPath != DefaultPath() && PathIsFree(DictionaryPath)) {
        prompts_.Information(MissingDictionaryText(DictionaryPath, interfaceLanguage_));
        told = true;
        DictionaryPath = DefaultPath();
    }
    bool read = ReadRecords();
    // A file that exists but cannot be read at a non-default path gets one more try at the default
    // path.
    if (!read && DictionaryPath != DefaultPath()) {
        prompts_.Information("Cannot open Vocabulary");
        told = true;
        DictionaryPath = DefaultPath();
        read = ReadRecords();
    }
    // When nothing could be read, the table starts with three sample entries. modified_ makes the
    // next save write them, and loadFailed_ makes that save first keep the unread file.
    if (!read) {
        EmptySlots();
        if (!told)
            prompts_.Information("Cannot open Vocabulary");
        StoreSampleEntries();
        modified_ = true;
        loadFailed_ = true;
    }
    inOrder_ = true;
    // The table counts as ordered only when every used slot has a word and each word sorts
    // strictly after the one before. A file with two equal words is therefore searched linearly.
    for (int i = 0; i < entryCount_ && inOrder_; ++i)
        inOrder_ = !slots_[i].IsEmpty() &&
                   (i == 0 || EntryOrder(slots_[i - 1].EntryWord(), slots_[i].EntryWord()) < 0);
    EntriesChanged();
    // The backup is written only after a successful load, so a .bak never holds the sample
    // entries.
    if (!loadFailed_)
        BackupDictionary();
    DictionaryName = FileStem(DictionaryPath);
}

// Straight into the slots: the file is as large as the table, and its size is checked first so
// that no file can write past the table.
bool DictionaryStore::ReadRecords() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(DictionaryPath, error);
    // Example: 609 bytes pass as three 203-byte records. 610 bytes, an empty file or a file with
    // more records than slots is rejected before anything is read.
    if (error || size == 0 || size % kEntrySize != 0 || size / kEntrySize > SlotCount)
        return false;
    std::ifstream file(DictionaryPath, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(slots_.get()), static_cast<std::streamsize>(size)))
        return false;
    entryCount_ = static_cast<int>(size / kEntrySize);
    // Slots past the file's records are zeroed, so they read as empty.
    std::memset(static_cast<void*>(&slots_[entryCount_]), 0,
                static_cast<std::size_t>(SlotCount - entryCount_) * kEntrySize);
    return true;
}

bool DictionaryStore::SaveDictionary() {
    if (!modified_)
        return true;
    // An empty table gets one entry before writing, because ReadRecords rejects a zero-byte file
    // and the next load would fall back to the sample entries.
    if (entryCount_ == 0)
        Put({"a", "", "first letter of alphabet"});
    try {
        if (loadFailed_)
            KeepUnreadFile();
        WriteTo(DictionaryPath);
        modified_ = false;
        return true;
    } catch (const FileError& error) {
        // modified_ stays set on failure, so a later save tries again.
        prompts_.Information(DictionaryNotSavedText(error.what(), interfaceLanguage_));
        return false;
    }
}

// The sample entries of a failed load must not take the place of a file the user may still
// recover words from, nor of a copy kept from an earlier failed load.
void DictionaryStore::KeepUnreadFile() {
    if (!PathIsFree(DictionaryPath)) {
        // FirstFreePath picks a name from the .old path, so a copy kept from an earlier failed
        // load is not replaced.
        const std::string kept = FirstFreePath(WithExtension(DictionaryPath, ".old"));
        std::error_code error;
        std::filesystem::rename(DictionaryPath, kept, error);
        // A failed rename throws before loadFailed_ is cleared. The next save then tries to keep
        // the file again and writes nothing until it can.
        if (error)
            throw FileError("Cannot rename file " + DictionaryPath + " to " + kept + ": " +
                            error.message());
        prompts_.Information(UnreadDictionaryKeptText(FileNameOf(DictionaryPath), FileNameOf(kept),
                                                      interfaceLanguage_));
    }
    // The flag is also cleared when nothing lies at the path, which leaves nothing to keep.
    loadFailed_ = false;
}

void DictionaryStore::BackupDictionary() const {
    // A failed backup is silent, because the load it follows has already succeeded.
    try {
        WriteTo(WithExtension(DictionaryPath, ".bak"));
    } catch (const FileError&) {
    }
}

std::optional<int> DictionaryStore::AddEntry(std::string_view word, std::string_view transcription,
                                             std::string_view meaning) {
    Candidate entry{word, transcription, meaning};
    const Verdict verdict = CheckForAdd(entry);
    // Only TooLong and Full are told to the user; an empty word is Ignored without a message. The
    // result is the slot of the added or replaced entry.
    if (verdict == Verdict::TooLong)
        prompts_.Information("Expression is too long");
    if (verdict == Verdict::Full)
        prompts_.Information(DictionaryFullText(interfaceLanguage_));
    if (verdict != Verdict::Accepted)
        return std::nullopt;
    return Put(entry);
}

std::optional<int> DictionaryStore::ImportEntry(std::string_view word,
                                                std::string_view transcription,
                                                std::string_view meaning) {
    Candidate entry{word, transcription, meaning};
    // These are the same checks as AddEntry, but a rejected line gives no message.
    if (CheckForAdd(entry) != Verdict::Accepted)
        return std::nullopt;
    return Put(entry);
}

bool DictionaryStore::DeleteEntry(int index) {
    if (index < 0 || index >= entryCount_)
        return false;
    // Later records move down one slot. The freed last slot gets a zero word length so IsEmpty
    // holds; its other bytes are left as they were.
    std::memmove(&slots_[index], &slots_[index + 1],
                 static_cast<std::size_t>(entryCount_ - index - 1) * kEntrySize);
    --entryCount_;
    slots_[entryCount_].WordLength = 0;
    modified_ = true;
    // Taking a key out of keys in order leaves them in order.
    if (keysValid_)
        keys_.erase(keys_.begin() + index);
    return true;
}

void DictionaryStore::Clear() {
    EmptySlots();
    modified_ = true;
    EntriesChanged();
}

std::optional<int> DictionaryStore::FindEntry(std::string_view text) const {
    const int n = entryCount_;
    // Fewer than two entries give no result.
    if (n <= 1)
        return std::nullopt;
    const std::string_view t = Trimmed(text);
    const std::vector<SearchKey>& keys = Keys();
    // c is one past the last key below t.
    int c = 0;
    if (keysInOrder_) {
        c = static_cast<int>(std::lower_bound(keys.begin(), keys.end(), t,
                                              [](const SearchKey& key, std::string_view typed) {
                                                  return CompareText(key.Text(), typed) < 0;
                                              }) -
                             keys.begin());
    } else {
        // Without ordered keys every key is compared, and c ends one past the last key below the
        // text, wherever that key lies.
        for (int i = 0; i < n; ++i)
            if (CompareText(t, keys[i].Text()) > 0)
                c = i + 1;
    }
    if (c >= n)
        c = n - 1;
    // Example: with keys apple, bear, cat, dog and the text "bz", c is 2 (cat). That key differs
    // from the text, so c steps back to 1 (bear). A c of 0 or 1 is returned as it is.
    if (c > 1 && CompareText(t, keys[c].Text()) != 0)
        --c;
    return c;
}

std::optional<std::string> DictionaryStore::LookupMeaning(std::string_view word) const {
    // The word is lower-cased first, so it compares byte for byte with the keys.
    const std::string key = AnsiLowerCase(word);
    const std::vector<SearchKey>& keys = Keys();
    // Keys hold no upper-case letters, so keys equal in CompareText are equal bytes.
    auto found = keys.end();
    if (keysInOrder_) {
        found = std::lower_bound(keys.begin(), keys.end(), std::string_view(key),
                                 [](const SearchKey& entryKey, std::string_view wanted) {
                                     return CompareText(entryKey.Text(), wanted) < 0;
                                 });
    } else {
        found = std::find_if(keys.begin(), keys.end(),
                             [&key](const SearchKey& entryKey) { return entryKey.Text() == key; });
    }
    if (found == keys.end() || found->Text() != key)
        return std::nullopt;
    // The keys run parallel to the slots, so a key's position is its entry's slot.
    return std::string(slots_[found - keys.begin()].EntryMeaning());
}

void DictionaryStore::ImportDictionaryText(const std::string& path, bool replace,
                                           const ImportCodePages& codePages,
                                           const ImportProgress& progress) {
    std::string text;
    // A file that cannot be read throws before the table changes.
    if (!ReadWholeFile(path, text))
        throw FileError("Cannot open " + path);
    modified_ = true;
    if (replace)
        Clear();
    const std::vector<std::string> converted =
        EqualsLinesInCodePages(text, codePages.word, codePages.meaning);
    // The views point into converted, which lives until this method returns, so the views held in
    // the merging map stay valid throughout.
    const std::vector<std::string_view> lines(converted.begin(), converted.end());
    // An ordered table can take the one-pass merge; otherwise each line goes through Put.
    if (inOrder_)
        ImportLinesMerging(lines, progress);
    else
        ImportLinesInOrder(lines, progress);
    // The merging path writes slots without touching the keys, so they are dropped here and
    // rebuilt on the next search.
    EntriesChanged();
    DictionaryName = FileStem(DictionaryPath);
}

DictionaryStore::Verdict DictionaryStore::Check(Candidate& entry) {
    // Trimming narrows the views in place, so the caller's candidate holds the trimmed texts
    // afterwards.
    entry.word = Trimmed(entry.word);
    entry.transcription = Trimmed(entry.transcription);
    entry.meaning = Trimmed(entry.meaning);
    if (entry.word.empty())
        return Verdict::Ignored;
    // The lengths checked are the byte counts of the trimmed texts.
    if (entry.transcription.size() > MaxTranscriptionLength || entry.word.size() > MaxWordLength ||
        entry.meaning.size() > MaxMeaningLength)
        return Verdict::TooLong;
    return Verdict::Accepted;
}

DictionaryStore::Verdict DictionaryStore::CheckForAdd(Candidate& entry) const {
    const Verdict verdict = Check(entry);
    // At the limit, a word already in the table is still Accepted, because putting it replaces its
    // entry instead of taking a slot.
    if (verdict == Verdict::Accepted && entryCount_ >= EntryLimit &&
        !HoldsWordAt(InsertionPlace(entry.word), entry.word))
        return Verdict::Full;
    return verdict;
}

std::optional<DictionaryStore::Candidate> DictionaryStore::ParseLine(std::string_view line) {
    if (!IsImportLine(line))
        return std::nullopt;
    const std::size_t equals = line.find('=');
    // The line splits at the first "=": "a=b=c" gives the word "a" and the meaning "b=c", with no
    // transcription.
    return Candidate{line.substr(0, equals), {}, line.substr(equals + 1)};
}

int DictionaryStore::InsertionPlace(std::string_view word) const {
    if (inOrder_) {
        const DictionaryEntry* begin = slots_.get();
        // An ordered table allows a binary search for the first entry that does not sort below the
        // word.
        return static_cast<int>(
            std::lower_bound(begin, begin + entryCount_, word,
                             [](const DictionaryEntry& entry, std::string_view newWord) {
                                 return EntryOrder(entry.EntryWord(), newWord) < 0;
                             }) -
            begin);
    }
    // Entries out of order or with empty words: the first slot that is empty or not smaller.
    int i = 0;
    // The scan stops at the first empty slot as well as at the first word that does not sort below
    // the new one.
    while (i < SlotCount && !slots_[i].IsEmpty() && EntryOrder(slots_[i].EntryWord(), word) < 0)
        ++i;
    return i;
}

bool DictionaryStore::HoldsWordAt(int index, std::string_view word) const {
    // A word equal in EntryOrder counts as the same word, so putting it replaces that entry.
    return index < entryCount_ && !slots_[index].IsEmpty() &&
           EntryOrder(slots_[index].EntryWord(), word) == 0;
}

int DictionaryStore::Put(const Candidate& entry) {
    const int i = InsertionPlace(entry.word);
    const bool inserted = !HoldsWordAt(i, entry.word);
    if (inserted) {
        // A new word shifts the entries from its place up by one slot; a known word is written
        // over in place.
        std::memmove(&slots_[i + 1], &slots_[i],
                     static_cast<std::size_t>(entryCount_ - i) * kEntrySize);
        ++entryCount_;
    }
    Write(slots_[i], entry);
    modified_ = true;
    UpdateKey(i, inserted);
    return i;
}

void DictionaryStore::Write(DictionaryEntry& slot, const Candidate& entry) {
    slot.SetEntryWord(entry.word);
    slot.SetEntryTranscription(entry.transcription);
    slot.SetEntryMeaning(entry.meaning);
}

void DictionaryStore::ImportLinesInOrder(const std::vector<std::string_view>& lines,
                                         const ImportProgress& progress) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto entry = ParseLine(lines[i]))
            ImportEntry(entry->word, entry->transcription, entry->meaning);
        if (progress)
            progress(i + 1, lines.size());
    }
}

// The same result as importing line by line, without moving the table for every new word:
// words already in the table are replaced in their slots, new words wait in order (a later line
// replacing an earlier one) and are merged into the table once at the end.
void DictionaryStore::ImportLinesMerging(const std::vector<std::string_view>& lines,
                                         const ImportProgress& progress) {
    // The map holds new words only, kept in order and without duplicates by EntryOrder. count is
    // the table's size after the merge, and the limit applies to new words alone.
    std::map<std::string_view, Candidate, EntryWordLess> added;
    int count = entryCount_;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto entry = ParseLine(lines[i]);
        if (entry && Check(*entry) == Verdict::Accepted) {
            // The table keeps its size and order during this loop, so InsertionPlace can keep
            // using binary search.
            const int place = InsertionPlace(entry->word);
            if (HoldsWordAt(place, entry->word)) {
                Write(slots_[place], *entry);
            } else if (const auto waiting = added.find(entry->word); waiting != added.end()) {
                // A later line for a waiting word replaces the earlier one, as a second Put would.
                waiting->second = *entry;
            } else if (count < EntryLimit) {
                // New words beyond EntryLimit are dropped silently.
                added.emplace(entry->word, *entry);
                ++count;
            }
        }
        if (progress)
            progress(i + 1, lines.size());
    }
    int from = entryCount_ - 1;
    int to = count - 1;
    // The merge runs from the back: to walks down from the last slot, and each step either moves
    // an old entry up or writes the largest waiting word. Example: with b, d in the table and a, c
    // waiting, slot 3 gets d, slot 2 c, slot 1 b and slot 0 a. The old entries left below are
    // already in place.
    for (auto it = added.rbegin(); it != added.rend(); --to) {
        if (from >= 0 && EntryOrder(slots_[from].EntryWord(), it->second.word) > 0) {
            slots_[to] = slots_[from--];
        } else {
            Write(slots_[to], it->second);
            ++it;
        }
    }
    entryCount_ = count;
}

void DictionaryStore::EmptySlots() {
    std::memset(static_cast<void*>(slots_.get()), 0, SlotCount * kEntrySize);
    entryCount_ = 0;
    inOrder_ = true;
}

void DictionaryStore::StoreSampleEntries() {
    Put({"a", "", "first letter of alphabet"});
    Put({"b", "", "second letter of alphabet"});
    Put({"c", "", "third letter of alphabet"});
}

void DictionaryStore::WriteTo(const std::string& path) const {
    // Only the used records are written, so the file is always a whole number of records, as
    // ReadRecords requires.
    WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(slots_.get()),
                                               static_cast<std::size_t>(entryCount_) * kEntrySize));
}

void DictionaryStore::EntriesChanged() {
    keysValid_ = false;
}

// One key changes with each add, so the search after it need not make all keys again.
void DictionaryStore::UpdateKey(int index, bool inserted) {
    // Without built keys there is nothing to patch; Keys rebuilds them all when next asked.
    if (!keysValid_)
        return;
    const SearchKey key(slots_[index].EntryWord());
    if (inserted)
        keys_.insert(keys_.begin() + index, key);
    else
        keys_[index] = key;
    const auto notAbove = [this](int lower, int upper) {
        return lower < 0 || upper >= entryCount_ ||
               CompareText(keys_[lower].Text(), keys_[upper].Text()) <= 0;
    };
    // Only the new key's neighbours are compared. Once keysInOrder_ is false, it stays false until
    // the next rebuild.
    keysInOrder_ = keysInOrder_ && notAbove(index - 1, index) && notAbove(index, index + 1);
}

const std::vector<SearchKey>& DictionaryStore::Keys() const {
    // The keys are built on first use after EntriesChanged. The method is const, yet it fills the
    // cache that both search methods share.
    if (!keysValid_) {
        keys_.clear();
        for (int i = 0; i < entryCount_; ++i)
            keys_.emplace_back(slots_[i].EntryWord());
        // Whether the keys ascend (equal neighbours allowed) decides between binary and linear
        // search in FindEntry and LookupMeaning.
        keysInOrder_ =
            std::is_sorted(keys_.begin(), keys_.end(), [](const SearchKey& a, const SearchKey& b) {
                return CompareText(a.Text(), b.Text()) < 0;
            });
        keysValid_ = true;
    }
    return keys_;
}

} // namespace kelto
