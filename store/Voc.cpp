#include "store/Voc.h"

#include "platform/core/AnsiCase.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PlainFileName.h"
#include "store/Trim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelto {

namespace {

// Written at offset 0 of a header whose third text is the language of the words, telling it
// from a header whose third text is the comment language.
constexpr std::string_view kTranscriptionListIdentifier = "Kelto5";

constexpr int kTopStage = 3;

// Levels lost after the given whole days without change: the higher the stage a word has
// reached, the longer it is remembered. The three steps cost 1, 2 and 3 levels and add up.
int DecayLoss(int stage, double days) {
    static constexpr double kStepDays[kTopStage][3] = {{3, 9, 30}, {9, 30, 90}, {30, 90, 300}};
    if (stage >= kTopStage)
        return 0;
    int loss = 0;
    for (int step = 0; step < 3; ++step) {
        if (days > kStepDays[stage][step])
            loss += step + 1;
    }
    return loss;
}

// Orders texts as their lower-case forms compare as unsigned bytes, a proper prefix first.
int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int lowerA = AnsiLower(static_cast<unsigned char>(a[i]));
        const int lowerB = AnsiLower(static_cast<unsigned char>(b[i]));
        if (lowerA != lowerB)
            return lowerA - lowerB;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// A trimmed text as a record keeps it: cut to the record's 128 characters, and trimmed again
// should the cut end in blanks. The word is compared in this form, so that a longer word finds
// the one stored from it at an earlier import instead of being added again.
std::string StoredText(std::string_view trimmed) {
    return std::string(Trimmed(trimmed.substr(0, TVocRecord::MaxTextLength)));
}

} // namespace

TVoc::TVoc(const Clock& clock, Prompts& prompts) : clock_(clock), prompts_(prompts) {}

std::string TVoc::ListFilePath() const {
    const std::string folder =
        DataFolderOverride.empty() ? ProgramFolder + "/Data" : DataFolderOverride;
    return folder + "/" + Name + ".gls";
}

void TVoc::Clear() {
    for (TVocRecord& record : Records)
        record.Clear();
    Count = 0;
    Modified = false;
    LearntCounts.fill(0);
}

void TVoc::LoadFromFile(LevelDecay decay) {
    Clear();
    // A name that is no plain file name would reach another folder or a file cut short at its
    // NUL; nothing is read, so there is nothing to keep aside on a save either.
    if (!IsPlainFileName(Name)) {
        LoadFailed = false;
        prompts_.Information("Cannot open file  " + Name);
        return;
    }
    const FileRead read = ReadRecords();
    LoadFailed = read != FileRead::Whole;
    if (read == FileRead::Failed) {
        prompts_.Information("Cannot open file  " + Name);
        return;
    }
    CloseGaps();
    CountWords();
    ReadHeader();
    if (decay == LevelDecay::Apply)
        Decay();
    CountLearnt();
}

void TVoc::SaveToFile() {
    if (!IsPlainFileName(Name))
        throw FileError("Cannot save the word list \"" + Name + "\": its name is no file name.");
    WriteHeader();
    std::string bytes;
    bytes.reserve((std::size_t{Count} + 1) * TVocRecord::Size);
    for (std::size_t slot = 0; slot <= Count; ++slot) {
        const auto& recordBytes = Records[slot].Bytes;
        bytes.append(reinterpret_cast<const char*>(recordBytes.data()), recordBytes.size());
    }
    WriteFileAtomically(ListFilePath(), bytes);
    Modified = false;
}

void TVoc::ResetProgress() {
    const double now = clock_.Now();
    for (TVocRecord& record : Records)
        record.RestartProgress(now);
}

std::uint16_t TVoc::AddWord(std::string& word, std::string& transcription, std::string& meaning) {
    TrimInPlace(word);
    TrimInPlace(transcription);
    TrimInPlace(meaning);
    const std::string stored = StoredText(word);
    if (stored.empty())
        return 0;

    // The word's place: the first slot whose word is not smaller, or the first empty slot.
    std::uint16_t slot = 1;
    int order = 1;
    while (slot <= MaxWords && !Records[slot].IsEmpty()) {
        order = CompareIgnoringCase(stored, Records[slot].Word());
        if (order <= 0)
            break;
        ++slot;
    }
    // A full list takes no new word, but a word it holds may still be corrected.
    if (slot > MaxWords || (Count >= MaxWords && order != 0))
        return ListFull;
    if (order < 0) {
        // Slot 999 is empty while the list has room, so shifting loses nothing.
        std::copy_backward(Records.begin() + slot, Records.begin() + MaxWords,
                           Records.begin() + MaxWords + 1);
    }

    TVocRecord& record = Records[slot];
    record.SetReserved434(0);
    record.RestartProgress(clock_.Now());
    record.SetWord(stored);
    record.SetMeaning(StoredText(meaning));
    record.SetTranscription(StoredText(transcription));
    CountWords();
    record.SetEntryNumber(Count);
    Modified = true;
    return slot;
}

void TVoc::GetWord(std::uint16_t index, std::string& word, std::string& transcription,
                   std::string& meaning, double& date) const {
    const TVocRecord& record = Records.at(index);
    word = record.Word();
    transcription = record.Transcription();
    meaning = record.Meaning();
    date = record.LevelDate(4);
}

void TVoc::DeleteWord(std::uint16_t index) {
    if (index == 0 || index > MaxWords || Count == 0)
        return;
    // At least the next slot moves down, so deleting past the last word empties that slot.
    const std::size_t last = std::max<std::size_t>(std::size_t{index} + 1, Count);
    std::copy(Records.begin() + index + 1, Records.begin() + static_cast<std::ptrdiff_t>(last) + 1,
              Records.begin() + index);
    Records[last].Clear();
    CountWords();
    Modified = true;
    CountLearnt();
}

VocLevels TVoc::GetLevels(std::uint16_t index) const {
    return Records.at(index).Levels();
}

void TVoc::SetLevels(std::uint16_t index, const VocLevels& levels) {
    TVocRecord& record = Records.at(index);
    const double now = clock_.Now();
    std::uint16_t stages = 0;
    for (int k = 0; k < kLevelSlotCount; ++k) {
        const std::uint16_t oldLevel = record.Level(k);
        const std::uint16_t newLevel = levels[static_cast<std::size_t>(k)];
        int stage = record.StageOf(k);
        if (newLevel == 3 && oldLevel < 3 && stage < kTopStage)
            ++stage;
        stages = static_cast<std::uint16_t>(stages | (stage << (2 * k)));
        if (newLevel != oldLevel)
            record.SetLevelDate(k, now);
        record.SetLevel(k, newLevel);
    }
    record.SetStages(stages);
    CountLearnt();
    Modified = true;
}

std::uint16_t TVoc::GetEntryNumber(std::uint16_t index) const {
    return Records.at(index).EntryNumber();
}

// Reads the header and up to 999 words into their slots. Slot 1000 stays empty, so that an
// insertion never pushes a word out of the list. A file that goes on after the 999th word holds
// words the list cannot take: it loads its first 999 but is not read whole.
TVoc::FileRead TVoc::ReadRecords() {
    std::FILE* file = std::fopen(ListFilePath().c_str(), "rb");
    if (file == nullptr)
        return FileRead::Failed;
    FileRead result = FileRead::Whole;
    std::array<std::uint8_t, TVocRecord::Size> buffer{};
    for (std::size_t slot = 0; slot <= MaxWords; ++slot) {
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
        if (read != buffer.size()) {
            // A clean end after the header; anything else is a damaged file or a read error.
            if (read != 0 || slot == 0 || std::ferror(file) != 0)
                result = FileRead::Failed;
            break;
        }
        Records[slot].Bytes = buffer;
        if (slot == MaxWords && std::fgetc(file) != EOF)
            result = FileRead::Oversized;
    }
    if (result == FileRead::Whole && std::ferror(file) != 0)
        result = FileRead::Failed;
    if (std::fclose(file) != 0)
        result = FileRead::Failed;
    return result;
}

// A file the program wrote has no empty record among its words; one that has them would
// otherwise lose the words behind the gap at the next save, which writes slots 1 to Count.
void TVoc::CloseGaps() {
    std::size_t next = 1;
    for (std::size_t slot = 1; slot <= MaxWords; ++slot) {
        if (Records[slot].IsEmpty()) {
            // Levels left in an empty record would count as learnt words.
            Records[slot].Clear();
            continue;
        }
        if (slot != next) {
            Records[next] = Records[slot];
            Records[slot].Clear();
        }
        ++next;
    }
}

void TVoc::CountWords() {
    Count = static_cast<std::uint16_t>(
        std::count_if(Records.begin() + 1, Records.begin() + MaxWords + 1,
                      [](const TVocRecord& record) { return !record.IsEmpty(); }));
}

void TVoc::CountLearnt() {
    LearntCounts.fill(0);
    for (std::size_t slot = 1; slot <= MaxWords; ++slot) {
        for (int k = 0; k < kLevelSlotCount; ++k) {
            if (Records[slot].Level(k) > 2)
                ++LearntCounts[static_cast<std::size_t>(k)];
        }
    }
}

void TVoc::ReadHeader() {
    const TVocRecord& header = Records[0];
    if (header.Word() == kTranscriptionListIdentifier) {
        Language1 = header.Transcription();
        CommentLanguage.clear();
    } else {
        Language1 = header.Word();
        CommentLanguage = header.Transcription();
    }
    Language2 = header.Meaning();
    HeaderReserved = header.HeaderReserved();
    HasComment = header.HeaderHasComment();
}

void TVoc::WriteHeader() {
    TVocRecord& header = Records[0];
    header.SetHeaderWordCount(Count);
    if (CommentLanguage.empty()) {
        header.SetWord(kTranscriptionListIdentifier);
        header.SetTranscription(Language1);
    } else {
        header.SetWord(Language1);
        header.SetTranscription(CommentLanguage);
    }
    header.SetMeaning(Language2);
    header.SetHeaderReserved(HeaderReserved);
    header.SetHeaderHasComment(HasComment);
}

// Words come back for practice: every level sinks by the whole calendar days since it last
// changed, measured from the same dates at every load. A date in the future (or a damaged one)
// decays nothing.
void TVoc::Decay() {
    const double today = std::floor(clock_.Now());
    for (std::size_t slot = 1; slot <= MaxWords; ++slot) {
        TVocRecord& record = Records[slot];
        for (int k = 0; k < kLevelSlotCount; ++k) {
            const double days = today - std::floor(record.LevelDate(k));
            const int level = record.Level(k) - DecayLoss(record.StageOf(k), days);
            record.SetLevel(k, static_cast<std::uint16_t>(std::max(level, 0)));
        }
    }
}

} // namespace kelto
