#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Prompts.h"
#include "store/VocRecord.h"

#include <array>
#include <cstdint>
#include <string>

namespace kelto {

// The open word list: a header and up to 999 words kept in case-insensitive alphabetical order
// in one fixed block of records, with the five progress levels of every word and the decay that
// brings learnt words back after some days.
//
// Slot 0 is the header, words fill slots 1 to Count without gaps, slot 1000 stays empty. The
// object is large (about 450 KB): its owner allocates it on the heap.
//
// Texts are single bytes (the list's code pages) and are never converted here.
class TVoc {
public:
    static constexpr std::uint16_t SlotCount = 1001;
    static constexpr std::uint16_t MaxWords = 999;
    // What AddWord returns when the list is full.
    static constexpr std::uint16_t ListFull = 1000;

    TVoc(const Clock& clock, Prompts& prompts);
    TVoc(const TVoc&) = delete;
    TVoc& operator=(const TVoc&) = delete;

    std::array<TVocRecord, SlotCount> Records{};
    // Number of words, that is of non-empty slots among 1 to 999.
    std::uint16_t Count = 0;
    // The list has changes that are not yet in its file.
    bool Modified = false;
    // The list's name, which is the stem of its file.
    std::string Name;
    // The program folder, without a trailing "/".
    std::string ProgramFolder;
    // When not empty, the folder that holds the list file instead of ProgramFolder + "/Data",
    // for tools that work on lists lying anywhere.
    std::string DataFolderOverride;
    // For every level slot, the number of words learnt in it (level above 2).
    std::array<std::uint16_t, kLevelSlotCount> LearntCounts{};
    std::string Language1;
    std::string Language2;
    // Empty when the third column holds transcriptions.
    std::string CommentLanguage;
    // 1 when the third column holds comments; chooses its font.
    std::uint16_t HasComment = 0;
    std::uint16_t HeaderReserved = 0;
    // The last LoadFromFile could not read the list's file completely: it is damaged, or it holds
    // more words than a list can take. Such a file may still hold words the user can recover, so
    // whoever saves over it first keeps it aside.
    bool LoadFailed = false;

    // Whether loading lets the levels sink by the days since they last changed. Only a study
    // session does; a tool that changes a list for the user keeps the progress as stored.
    enum class LevelDecay { Apply, Skip };

    // ProgramFolder + "/Data/" + Name + ".gls", or the list in DataFolderOverride.
    std::string ListFilePath() const;

    // Empties every slot and the counters; names, languages and header words stay.
    void Clear();
    // Replaces the contents with the list file, decays every level by the days since it last
    // changed and counts words and learnt words. Modified stays false, so the decayed levels reach
    // the file only with a later save. A file that is missing, shorter than one record, ends in a
    // partial record or cannot be read gives the message "Cannot open file  " + Name and leaves
    // Count 0 and the languages as they were; records read before the damage stay in their
    // slots, uncounted. A file with more than 999 words loads its first 999 and is marked
    // LoadFailed, without a message; empty records among the words of a damaged file are closed
    // up so that a save loses no word. A Name that is no plain file name
    // (kelto::IsPlainFileName) opens nothing, with the same message.
    void LoadFromFile(LevelDecay decay = LevelDecay::Apply);
    // Writes the header and words 1 to Count through a temporary file renamed over the list.
    // Throws FileError on failure, leaving the old file and Modified as they were; a Name that is
    // no plain file name fails before anything is written.
    void SaveToFile();
    // Every level and stage of every slot becomes 0 and every date now. Counters and Modified are
    // left alone; the caller saves and reloads.
    void ResetProgress();
    // Trims the three texts (the caller's variables receive the trimmed texts) and puts the word
    // in its alphabetical place, ignoring letter case; a word that is already there is replaced,
    // spelling included, and its progress starts again. Returns the word's slot. A text longer
    // than a record keeps is cut to 128 characters, and the word is compared as it is stored.
    // Returns ListFull, changing nothing but the trimming, for a new word when the list holds 999
    // words; a word the list holds is still replaced.
    // Returns 0, changing nothing but the trimming, when the word is empty after trimming.
    std::uint16_t AddWord(std::string& word, std::string& transcription, std::string& meaning);
    // GetWord, GetLevels, SetLevels and GetEntryNumber take slots 1 to Count and do not compare
    // the index with Count; an index beyond the 1001 slots throws std::out_of_range.

    // The texts of a slot and the date of its word-box level.
    void GetWord(std::uint16_t index, std::string& word, std::string& transcription,
                 std::string& meaning, double& date) const;
    // Removes the word of a slot and closes the gap behind it. Nothing happens for slot 0, slots
    // above 999 or an empty list.
    void DeleteWord(std::uint16_t index);
    VocLevels GetLevels(std::uint16_t index) const;
    // Takes all five levels, changed and unchanged. A level raised to exactly 3 from below
    // advances its stage counter (up to 3); a changed level gets today's date. Recounts the learnt
    // words and marks the list modified, even when nothing changed.
    void SetLevels(std::uint16_t index, const VocLevels& levels);
    std::uint16_t GetEntryNumber(std::uint16_t index) const;

private:
    enum class FileRead { Whole, Oversized, Failed };

    FileRead ReadRecords();
    void CloseGaps();
    void CountWords();
    void CountLearnt();
    void ReadHeader();
    void WriteHeader();
    void Decay();

    const Clock& clock_;
    Prompts& prompts_;
};

} // namespace kelto
