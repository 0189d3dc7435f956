/*
 * Tests TVoc, a word list kept in numbered record slots, with words in slots 1 to Count. The list
 * is read from and written to <ProgramFolder>/Data/<Name>.gls, or to the folder set in
 * DataFolderOverride. The fixture gives TVoc a FixedClock and ScriptedPrompts, so the dates
 * written and the messages shown can be checked, and it builds files with RecordBytes. Loading
 * lowers levels by how long ago each was dated and recounts learnt words; AddWord keeps words
 * sorted ignoring case, DeleteWord closes gaps, and SetLevels dates changed slots and advances
 * stages. SaveToFile replaces the file whole, or throws FileError and leaves the file as it was.
 */
#include "store/Voc.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"
#include "tests/store/RecordBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace kelto {
namespace {

// Day 45000 is 2023-03-15. The clock stands early in the morning and the fixture dates lie late
// in their day, so that whole calendar days count, not elapsed time.
constexpr double kToday = 45000;
// kNow is a quarter into kToday; DaysAgo places fixture dates three quarters into their day.
constexpr double kNow = kToday + 0.25;
// kNow as the file stores it.
const std::string kNowBytes("\x00\x00\x00\x00\x08\xF9\xE5\x40", 8);

double DaysAgo(int days) {
    // kNow minus DaysAgo(4) is 3.5 days of elapsed time, yet the calendar days differ by 4, and
    // the decay tests count calendar days.
    return kToday - days + 0.75;
}

// "кошка" and "собака" in cp1251.
const std::string kCatRu = "\xEA\xEE\xF8\xEA\xE0";
const std::string kDogRu = "\xF1\xEE\xE1\xE0\xEA\xE0";

class VocTest : public ::testing::Test {
protected:
    VocTest() {
        // Saves go into Data under ProgramFolder, and a missing folder makes a save throw.
        std::filesystem::create_directory(folder.File("Data"));
        voc->ProgramFolder = folder.Path();
        voc->Name = "Animals";
    }

    std::string ListFile() const { return folder.File("Data/Animals.gls"); }
    void WriteList(const std::string& bytes) const { folder.Write("Data/Animals.gls", bytes); }
    std::string ReadList() const { return folder.Read("Data/Animals.gls"); }

    // Takes copies because AddWord trims its arguments in place.
    std::uint16_t Add(std::string word, std::string transcription = "", std::string meaning = "") {
        return voc->AddWord(word, transcription, meaning);
    }

    std::string WordAt(std::uint16_t index) const {
        std::string word, transcription, meaning;
        double date = 0;
        // GetWord fills every out-parameter; only the word is kept.
        voc->GetWord(index, word, transcription, meaning, date);
        return word;
    }

    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        // Words occupy slots 1 to Count.
        for (std::uint16_t i = 1; i <= voc->Count; ++i)
            words.push_back(WordAt(i));
        return words;
    }

    // A bigger list without asking AddWord: "w000", "w001", ...
    static std::string NumberedWord(int n) {
        // Takes three digits from n, so n must lie in 0..999. The names then sort in numeric
        // order.
        std::string word = "w000";
        word[1] = static_cast<char>('0' + n / 100);
        word[2] = static_cast<char>('0' + n / 10 % 10);
        word[3] = static_cast<char>('0' + n % 10);
        return word;
    }

    TemporaryFolder folder;
    FixedClock clock{kNow};
    ScriptedPrompts prompts;
    // Members are built in declaration order, so the clock and the prompts exist before the TVoc
    // that is given them, and they outlive it.
    std::unique_ptr<TVoc> voc = std::make_unique<TVoc>(clock, prompts);
};

// ---- the file ----

TEST_F(VocTest, ListFileLiesInTheDataFolder) {
    EXPECT_EQ(voc->ListFilePath(), folder.Path() + "/Data/Animals.gls");
}

TEST_F(VocTest, SavesAWordListByteForByte) {
    voc->Language1 = "En";
    voc->Language2 = "Ru";
    // AddWord returns the slot the word took.
    ASSERT_EQ(Add("cat", "kAt", kCatRu), 1);
    voc->SaveToFile();

    // AddWord dates all five slots with the clock's time and sets the entry number to the count,
    // which is 1 here. The header's entry-number field carries the word count.
    RecordBytes word = WordRecord("cat", "kAt", kCatRu).Word16(kEntryNumberAt, 1);
    for (std::size_t offset : kDateAt)
        word.Raw(offset, kNowBytes);
    EXPECT_EQ(ReadList(), Join({TranscriptionHeader("En", "Ru").Word16(kEntryNumberAt, 1), word}));
    // A successful save clears Modified.
    EXPECT_FALSE(voc->Modified);
}

TEST_F(VocTest, EmptyListIsOneHeaderRecordAndLoadsWithItsLanguages) {
    voc->Language1 = "De";
    voc->Language2 = "Ru";
    voc->SaveToFile();
    // With no words, the file is only the header record.
    EXPECT_EQ(ReadList(), TranscriptionHeader("De", "Ru").Bytes());

    auto loaded = std::make_unique<TVoc>(clock, prompts);
    loaded->ProgramFolder = voc->ProgramFolder;
    loaded->Name = voc->Name;
    loaded->LoadFromFile();
    EXPECT_EQ(loaded->Count, 0);
    EXPECT_EQ(loaded->Language1, "De");
    EXPECT_EQ(loaded->Language2, "Ru");
    EXPECT_EQ(loaded->CommentLanguage, "");
    // A good load shows no message.
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(VocTest, CommentListIsWrittenWithoutIdentifierAndReadsBack) {
    voc->Language1 = "En";
    voc->Language2 = "De";
    voc->CommentLanguage = "Ru";
    voc->HasComment = 1;
    voc->HeaderReserved = 0x0102;
    voc->SaveToFile();
    // Comment form: there is no identifier. Language 1 goes in the word field, language 2 in the
    // meaning field and the comment language in the transcription field, with HasComment and
    // HeaderReserved in the stages and reserved fields.
    EXPECT_EQ(ReadList(), RecordBytes{}
                              .Text(kWordAt, "En")
                              .Text(kMeaningAt, "De")
                              .Text(kTranscriptionAt, "Ru")
                              .Word16(kStagesAt, 1)
                              .Word16(kReserved448At, 0x0102)
                              .Bytes());

    // The fields are blanked so that the load must supply them from the file.
    voc->Language1 = voc->Language2 = voc->CommentLanguage = "";
    voc->HasComment = voc->HeaderReserved = 0;
    voc->LoadFromFile();
    EXPECT_EQ(voc->Language1, "En");
    EXPECT_EQ(voc->Language2, "De");
    EXPECT_EQ(voc->CommentLanguage, "Ru");
    EXPECT_EQ(voc->HasComment, 1);
    EXPECT_EQ(voc->HeaderReserved, 0x0102);
}

TEST_F(VocTest, HeaderFormIsTheExactIdentifierOnly) {
    struct Case {
        std::string first;
        std::string language1;
        std::string commentLanguage;
    };
    const Case cases[] = {
        {"Kelto5", "Fr", ""},         // transcription form: language 1 comes from offset 258
        {"Kelto5x", "Kelto5x", "Fr"}, // longer than the identifier: comment form
        {"Kelto", "Kelto", "Fr"},     // shorter
        {"kelto5", "kelto5", "Fr"},   // letter case counts
        {"", "", "Fr"},               // no first language
    };
    // Every case stores HasComment 1 and reserved 9. Only the first text decides which form is
    // read, and the comment language stays empty in transcription form.
    for (const Case& c : cases) {
        WriteList(RecordBytes{}
                      .Text(kWordAt, c.first)
                      .Text(kMeaningAt, "Ru")
                      .Text(kTranscriptionAt, "Fr")
                      .Word16(kEntryNumberAt, 77) // the stored word count is not believed
                      .Word16(kStagesAt, 1)
                      .Word16(kReserved448At, 9)
                      .Bytes());
        voc->LoadFromFile();
        SCOPED_TRACE(c.first);
        EXPECT_EQ(voc->Language1, c.language1);
        EXPECT_EQ(voc->Language2, "Ru");
        EXPECT_EQ(voc->CommentLanguage, c.commentLanguage);
        EXPECT_EQ(voc->HasComment, 1);
        EXPECT_EQ(voc->HeaderReserved, 9);
        EXPECT_EQ(voc->Count, 0);
    }
}

TEST_F(VocTest, ReadsAHandBuiltListAndIgnoresItsInsignificantBytes) {
    const RecordBytes header = TranscriptionHeader("En", "Ru");
    // Every date of cat is today except slot 4's, which is one day old. 0x0200 sets bits 8-9 to
    // stage 2 for slot 4, so neither slot 0's level 1 nor slot 4's level 3 decays.
    const RecordBytes cat = WordRecord("cat", "kAt", kCatRu)
                                .AllDates(DaysAgo(0))
                                .Date(kDateAt[4], DaysAgo(1))
                                .Word16(kEntryNumberAt, 2)
                                .Word16(kLevelAt[0], 1)
                                .Word16(kLevelAt[4], 3)
                                .Word16(kStagesAt, 0x0200);
    const RecordBytes dog = WordRecord("dog", "", kDogRu).Word16(kEntryNumberAt, 1);
    RecordBytes noisyCat = cat;
    // The bytes behind each text's length, the gap at 387 and the spare at 450 must not change
    // what is read.
    noisyCat.Raw(4, "leftover")
        .Raw(129 + 6, "junk")
        .Raw(258 + 4, "x")
        .Raw(387, "PADDN")
        .Raw(450, "SPARE!");

    for (const std::string& file : {Join({header, cat, dog}), Join({header, noisyCat, dog})}) {
        WriteList(file);
        voc->LoadFromFile();
        ASSERT_EQ(voc->Count, 2);
        std::string word, transcription, meaning;
        double date = 0;
        voc->GetWord(1, word, transcription, meaning, date);
        EXPECT_EQ(word, "cat");
        EXPECT_EQ(transcription, "kAt");
        EXPECT_EQ(meaning, kCatRu);
        EXPECT_EQ(date, DaysAgo(1)) << "the word-box date";
        EXPECT_EQ(voc->GetLevels(1), (VocLevels{1, 0, 0, 0, 3}));
        EXPECT_EQ(voc->Records[1].StageOf(4), 2);
        EXPECT_EQ(voc->GetEntryNumber(1), 2);
        EXPECT_EQ(WordAt(2), "dog");
        // A level above 2 counts as learnt in its slot, so only slot 4, at level 3, qualifies.
        EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{0, 0, 0, 0, 1}));
        EXPECT_FALSE(voc->Modified);
    }
}

TEST_F(VocTest, HeaderBytesNobodyReadsTravelFromReadingToWriting) {
    RecordBytes header = TranscriptionHeader("En", "Ru");
    header.Raw(387, std::string(45, 'p')).Raw(450, "spare!");
    WriteList(Join({header, WordRecord("cat").Word16(kEntryNumberAt, 1)}));
    voc->LoadFromFile();
    voc->SaveToFile();
    const std::string saved = ReadList();
    // The header bytes nobody reads, the gap and the spare, come back from the load. The
    // entry-number field is rewritten with the word count.
    ASSERT_EQ(saved.size(), 2 * kRecordSize);
    EXPECT_EQ(saved.substr(387, 45), std::string(45, 'p'));
    EXPECT_EQ(saved.substr(450, 6), "spare!");
    EXPECT_EQ(saved.substr(kEntryNumberAt, 2), std::string("\x01\x00", 2)) << "word count";
}

// ---- decay ----

struct DecayCase {
    // The stage put in all five slots, the whole days since the dates, the stored level, and the
    // level expected after loading.
    int stage;
    int days;
    std::uint16_t level;
    std::uint16_t expected;
};

void PrintTo(const DecayCase& c, std::ostream* out) {
    *out << "stage " << c.stage << ", " << c.days << " days, level " << c.level << " -> "
         << c.expected;
}

class DecayTest : public VocTest, public ::testing::WithParamInterface<DecayCase> {};

TEST_P(DecayTest, LevelSinksByDaysAndStage) {
    const DecayCase c = GetParam();
    // Repeats the two stage bits in each of the five slots; stage 2 gives 0b10'10'10'10'10.
    const auto stageInEverySlot = static_cast<std::uint16_t>(c.stage * 0b01'01'01'01'01);
    const std::string file =
        Join({TranscriptionHeader("En", "Ru"), WordRecord("cat")
                                                   .AllLevels(c.level)
                                                   .Word16(kStagesAt, stageInEverySlot)
                                                   .AllDates(DaysAgo(c.days))});
    WriteList(file);
    voc->LoadFromFile();
    const std::uint16_t e = c.expected;
    EXPECT_EQ(voc->GetLevels(1), (VocLevels{e, e, e, e, e}));
    // Levels above 2 are learnt.
    const std::uint16_t learnt = e > 2 ? 1 : 0;
    EXPECT_EQ(voc->LearntCounts,
              (std::array<std::uint16_t, 5>{learnt, learnt, learnt, learnt, learnt}));
    // Decay changes levels in memory only: Modified stays false and the file stays byte for byte
    // as written.
    EXPECT_FALSE(voc->Modified);
    EXPECT_EQ(voc->Records[1].Stages(), stageInEverySlot) << "decay keeps stages";
    EXPECT_EQ(voc->Records[1].LevelDate(2), DaysAgo(c.days)) << "decay keeps dates";
    EXPECT_EQ(ReadList(), file) << "loading writes nothing";
}

// The drop is 1, 3 or 6 levels once the stage's first, second or third threshold is passed, and
// levels never go below 0. At stage 0, level 5 gives 4 after 4 days, 2 after 10 and 0 after 31.
// Level 9 after 5000 days gives 3, because the drop stops at 6.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, DecayTest,
    ::testing::Values(
        // stage 0: 1 level after 3 days, 3 after 9, 6 after 30
        DecayCase{0, 0, 6, 6}, DecayCase{0, 3, 6, 6}, DecayCase{0, 4, 6, 5}, DecayCase{0, 9, 6, 5},
        DecayCase{0, 10, 6, 3}, DecayCase{0, 30, 6, 3}, DecayCase{0, 31, 6, 0},
        DecayCase{0, 5000, 9, 3},
        // stage 1: after 9, 30 and 90 days
        DecayCase{1, 9, 6, 6}, DecayCase{1, 10, 6, 5}, DecayCase{1, 30, 6, 5},
        DecayCase{1, 31, 6, 3}, DecayCase{1, 90, 6, 3}, DecayCase{1, 91, 6, 0},
        // stage 2: after 30, 90 and 300 days
        DecayCase{2, 30, 6, 6}, DecayCase{2, 31, 6, 5}, DecayCase{2, 90, 6, 5},
        DecayCase{2, 91, 6, 3}, DecayCase{2, 300, 6, 3}, DecayCase{2, 301, 6, 0},
        // stage 3 never decays
        DecayCase{3, 100000, 6, 6},
        // a date in the future decays nothing
        DecayCase{0, -1, 6, 6}, DecayCase{0, -400, 6, 6},
        // levels stop at 0
        DecayCase{0, 10, 2, 0}, DecayCase{2, 301, 1, 0}, DecayCase{0, 31, 0, 0},
        // the worked examples: stage 0 level 5, stage 1 level 4, stage 2 level 4
        DecayCase{0, 4, 5, 4}, DecayCase{0, 10, 5, 2}, DecayCase{0, 31, 5, 0},
        DecayCase{1, 30, 4, 3}, DecayCase{2, 100, 4, 1}));

TEST_F(VocTest, EachLevelSlotDecaysByItsOwnDateAndStage) {
    // Slot k alone is 31 days old; only it decays, at the stage of its own two bits.
    const std::uint16_t stages = 0b01'00'10'01'00; // slots 0..4: stages 0, 1, 2, 0, 1
    // After 31 days, stage 0 drops 6 to reach 0, stage 1 drops 3 (past 30 days), and stage 2 drops
    // 1 (past 30 days, short of 90).
    const std::uint16_t afterMonth[] = {0, 3, 5, 0, 3};
    for (int k = 0; k < kLevelSlotCount; ++k) {
        RecordBytes word =
            WordRecord("cat").AllLevels(6).Word16(kStagesAt, stages).AllDates(DaysAgo(0));
        word.Date(kDateAt[static_cast<std::size_t>(k)], DaysAgo(31));
        WriteList(Join({TranscriptionHeader("En", "Ru"), word}));
        voc->LoadFromFile();
        VocLevels expected = {6, 6, 6, 6, 6};
        expected[static_cast<std::size_t>(k)] = afterMonth[k];
        EXPECT_EQ(voc->GetLevels(1), expected) << "slot " << k;
    }
}

TEST_F(VocTest, DecayIsMeasuredFromTheStoredDatesAtEveryLoad) {
    WriteList(Join(
        {TranscriptionHeader("En", "Ru"), WordRecord("cat").AllLevels(6).AllDates(DaysAgo(4))}));
    // The second load measures again from the stored level 6 and the stored date, so the level is
    // 5, not 4.
    voc->LoadFromFile();
    voc->LoadFromFile();
    EXPECT_EQ(voc->GetLevels(1)[0], 5) << "the file keeps the level from before the decay";
    // Saving writes level 5 but keeps the old dates, so the next load takes another level off.
    voc->SaveToFile();
    voc->LoadFromFile();
    EXPECT_EQ(voc->GetLevels(1)[0], 4) << "a save for another reason lets it decay again";
}

TEST_F(VocTest, ALoadWithoutDecayKeepsTheStoredLevels) {
    WriteList(Join(
        {TranscriptionHeader("En", "Ru"), WordRecord("cat").AllLevels(5).AllDates(DaysAgo(100))}));
    // Skip leaves the stored 5s, which still count as learnt.
    voc->LoadFromFile(TVoc::LevelDecay::Skip);
    EXPECT_EQ(voc->GetLevels(1), (VocLevels{5, 5, 5, 5, 5}));
    EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{1, 1, 1, 1, 1}));
    // A normal load takes 6 levels off after 100 days at stage 0.
    voc->LoadFromFile();
    EXPECT_EQ(voc->GetLevels(1), (VocLevels{}));
}

// NaN, +infinity and dates far in the future lower nothing. -infinity and -1e300 count as long
// past, so level 6 sinks to 0.
TEST_F(VocTest, DamagedDatesAreHarmless) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double date;
        std::uint16_t expected;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 6},
        {kInfinity, 6},
        {1e300, 6},
        {-kInfinity, 0},
        {-1e300, 0},
    };
    for (const auto& c : cases) {
        WriteList(Join(
            {TranscriptionHeader("En", "Ru"), WordRecord("cat").AllLevels(6).AllDates(c.date)}));
        voc->LoadFromFile();
        EXPECT_EQ(voc->GetLevels(1)[0], c.expected) << c.date;
    }
}

// ---- adding words ----

TEST_F(VocTest, AddsWordsInAlphabeticalOrderIgnoringCase) {
    // AddWord returns the new word's slot: "Apple" goes ahead of "pear", and "banana" goes between
    // them.
    EXPECT_EQ(Add("pear"), 1);
    EXPECT_EQ(Add("Apple"), 1);
    EXPECT_EQ(Add("banana"), 2);
    EXPECT_EQ(Add("zucchini"), 4) << "after all others: slot Count + 1";
    EXPECT_EQ(Add("app"), 1) << "a proper prefix sorts first";
    EXPECT_EQ(Add("\xDF\xE1\xEB\xEE\xEA\xEE"), 6) << "cp1251 letters sort after Latin ones";
    // "Banana split" lands at slot 4, right after "banana", which is a proper prefix of it.
    EXPECT_EQ(Add("Banana split"), 4);

    EXPECT_EQ(Words(), (std::vector<std::string>{"app", "Apple", "banana", "Banana split", "pear",
                                                 "zucchini", "\xDF\xE1\xEB\xEE\xEA\xEE"}));
    EXPECT_EQ(voc->Count, 7);
    // The entry number is the count right after the word came, and travels with its record.
    const std::uint16_t entryNumbers[] = {5, 2, 3, 7, 1, 4, 6};
    for (std::uint16_t i = 1; i <= 7; ++i)
        EXPECT_EQ(voc->GetEntryNumber(i), entryNumbers[i - 1]) << WordAt(i);
    EXPECT_TRUE(voc->Modified);
    // The slot after the last word stays empty.
    EXPECT_TRUE(voc->Records[8].IsEmpty());
}

TEST_F(VocTest, AddingAnEqualWordReplacesItAndStartsItsProgressAgain) {
    Add("Apple", "Apl", "old");
    Add("cherry");
    Add("banana");
    voc->Records[1].SetReserved434(5);
    // Progress and the reserved words are set, and the clock moved on, so the replacement can be
    // seen to clear them.
    voc->SetLevels(1, {3, 3, 3, 3, 3});
    voc->Records[1].SetReserved448(4);
    clock.Set(kNow + 3);

    // The case-insensitive match replaces slot 1 with the new spelling, an emptied transcription
    // and the new meaning.
    EXPECT_EQ(Add("apple", "", "new"), 1);
    EXPECT_EQ(Words(), (std::vector<std::string>{"apple", "banana", "cherry"}));
    EXPECT_EQ(voc->Count, 3);
    std::string word, transcription, meaning;
    double date = 0;
    voc->GetWord(1, word, transcription, meaning, date);
    EXPECT_EQ(transcription, "");
    EXPECT_EQ(meaning, "new");
    EXPECT_EQ(date, kNow + 3);
    const TVocRecord& record = voc->Records[1];
    EXPECT_EQ(record.Levels(), (VocLevels{0, 0, 0, 0, 0}));
    EXPECT_EQ(record.Stages(), 0);
    EXPECT_EQ(record.Reserved434(), 0);
    EXPECT_EQ(record.Reserved448(), 0);
    for (int k = 0; k < kLevelSlotCount; ++k)
        EXPECT_EQ(record.LevelDate(k), kNow + 3) << "slot " << k;
    EXPECT_EQ(record.EntryNumber(), 3) << "the count, as for any added word";
    EXPECT_EQ(voc->LearntCounts[0], 1) << "adding does not recount learnt words";
}

TEST_F(VocTest, CyrillicWordsCompareIgnoringCase) {
    Add("\xDF\xE1\xEB\xEE\xEA\xEE");               // Яблоко
    // Upper and lower cp1251 letters compare equal, so the second form replaces the first and its
    // spelling wins.
    EXPECT_EQ(Add("\xFF\xE1\xEB\xEE\xEA\xEE"), 1); // яблоко
    EXPECT_EQ(voc->Count, 1);
    EXPECT_EQ(WordAt(1), "\xFF\xE1\xEB\xEE\xEA\xEE");
}

TEST_F(VocTest, TrimsTheTextsAndHandsTheTrimmedTextsBack) {
    std::string word = " \tdog\r\n ";
    std::string transcription = "  dOg ";
    std::string meaning = "\x01" + kDogRu + " ";
    // Blanks and control characters are trimmed from both ends of each text, and the trimmed texts
    // are written back into the caller's strings.
    ASSERT_EQ(voc->AddWord(word, transcription, meaning), 1);
    EXPECT_EQ(word, "dog");
    EXPECT_EQ(transcription, "dOg");
    EXPECT_EQ(meaning, kDogRu);
    EXPECT_EQ(voc->Records[1].Word(), "dog");
    EXPECT_EQ(voc->Records[1].Transcription(), "dOg");
    EXPECT_EQ(voc->Records[1].Meaning(), kDogRu);
    EXPECT_EQ(Add("  DOG"), 1) << "trimmed before comparing";
}

TEST_F(VocTest, LongTextsAreStoredAsTheirFirst128Characters) {
    std::string word = std::string(130, 'w');
    std::string transcription, meaning = std::string(129, 'm');
    voc->AddWord(word, transcription, meaning);
    EXPECT_EQ(word.size(), 130u) << "the caller keeps the whole text";
    EXPECT_EQ(voc->Records[1].Word(), std::string(128, 'w'));
    EXPECT_EQ(voc->Records[1].Meaning(), std::string(128, 'm'));
}

TEST_F(VocTest, AWordLongerThanARecordKeepsFindsTheWordStoredFromIt) {
    // Words that only differ after their 128th character are one word in the list, however
    // often they are added.
    const std::string a127(127, 'a');
    // Each of these cuts to the same 128 letters once case and the outer blanks are ignored, so
    // each replaces slot 1. a127 + "abcd" keeps 'a' as its 128th letter.
    for (const std::string& word :
         {std::string(130, 'a'), std::string(129, 'A'), std::string(130, 'a'), a127 + "abcd",
          "  " + std::string(129, 'a') + "  "}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Add(word), 1);
        EXPECT_EQ(voc->Count, 1);
    }
    // A cut that ends in a blank is trimmed again: the word is the 127 letters before it.
    EXPECT_EQ(Add(a127 + "  x"), 1);
    EXPECT_EQ(voc->Records[1].Word(), a127);
    // The 127-letter word took slot 1 as a proper prefix of the 128-letter one, which made a
    // second word. a127 + " " trims to the same word and replaces it, so Count stays 2.
    EXPECT_EQ(Add(a127 + " "), 1);
    EXPECT_EQ(voc->Count, 2);
}

TEST_F(VocTest, AWordThatIsEmptyAfterTrimmingChangesNothing) {
    Add("cat");
    voc->Modified = false;
    std::string word = " \t ", transcription = " x ", meaning = "y";
    // A word that is blank after trimming returns 0 and changes nothing, though the caller's word
    // is trimmed to empty.
    EXPECT_EQ(voc->AddWord(word, transcription, meaning), 0);
    EXPECT_EQ(word, "");
    EXPECT_EQ(voc->Count, 1);
    EXPECT_EQ(Words(), (std::vector<std::string>{"cat"}));
    EXPECT_FALSE(voc->Modified);
}

TEST_F(VocTest, AFullListRejectsEveryNewWordButTakesCorrectionsOfItsWords) {
    // Each number is smaller than all before it, so each goes to slot 1. w000, added last, carries
    // entry number 999.
    for (int n = 998; n >= 0; --n)
        ASSERT_EQ(Add(NumberedWord(n)), 1);
    ASSERT_EQ(voc->Count, 999);
    EXPECT_EQ(voc->GetEntryNumber(1), 999);
    voc->Modified = false;
    const auto before = voc->Records;

    for (const std::string newWord : {"a", "w5000", "zzz"}) {
        std::string word = " " + newWord, transcription, meaning;
        // With 999 words, every new word is refused with ListFull wherever it would sort, and no
        // record changes.
        EXPECT_EQ(voc->AddWord(word, transcription, meaning), TVoc::ListFull) << newWord;
    }
    EXPECT_EQ(voc->Count, 999);
    EXPECT_FALSE(voc->Modified);
    EXPECT_TRUE(voc->Records == before);

    // A word the list holds, in any letter case, is replaced in its slot.
    std::string word = " W500 ", transcription = "t", meaning = "corrected";
    // " W500 " trims and matches "w500" at slot 501 ignoring case, and it replaces that slot even
    // in a full list.
    EXPECT_EQ(voc->AddWord(word, transcription, meaning), 501);
    EXPECT_EQ(voc->Count, 999);
    EXPECT_EQ(voc->Records[501].Word(), "W500");
    EXPECT_EQ(voc->Records[501].Meaning(), "corrected");
    EXPECT_EQ(voc->Records[502].Word(), "w501");
    EXPECT_TRUE(voc->Modified);
}

TEST_F(VocTest, TheLastRoomTakesAWordAtTheStart) {
    // 998 words added in order fill slots 1 to 998. "a" sorts first, so it takes the last free
    // place and shifts them all up by one.
    for (int n = 1; n <= 998; ++n)
        Add(NumberedWord(n));
    EXPECT_EQ(Add("a"), 1);
    EXPECT_EQ(voc->Count, 999);
    EXPECT_EQ(WordAt(999), "w998") << "the last word moved into slot 999";
    EXPECT_TRUE(voc->Records[1000].IsEmpty());
}

// ---- deleting words ----

class DeleteTest : public VocTest {
protected:
    // Four words sit at slots 1-4. dog, at slot 4, has level 3 in slot 0, so LearntCounts[0] is 1.
    void SetUp() override {
        for (const char* word : {"ant", "bee", "cat", "dog"})
            Add(word);
        voc->SetLevels(4, {3, 0, 0, 0, 0});
        voc->Modified = false;
    }
};

TEST_F(DeleteTest, ClosesTheGap) {
    // Deleting bee moves cat and dog down, empties slot 4 together with its levels, and recounts
    // learnt words.
    voc->DeleteWord(2);
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "cat", "dog"}));
    EXPECT_EQ(voc->GetEntryNumber(2), 3) << "records move with their entry numbers";
    EXPECT_TRUE(voc->Records[4].IsEmpty());
    EXPECT_EQ(voc->Records[4].Level(0), 0);
    EXPECT_TRUE(voc->Modified);
    EXPECT_EQ(voc->LearntCounts[0], 1);
}

TEST_F(DeleteTest, TheLastWordLeavesAnEmptySlot) {
    // Deleting the last word removes its learnt level from the count.
    voc->DeleteWord(4);
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "bee", "cat"}));
    EXPECT_TRUE(voc->Records[4].IsEmpty());
    EXPECT_EQ(voc->LearntCounts[0], 0);
}

TEST_F(DeleteTest, OutsideTheWordSlotsNothingHappens) {
    const auto before = voc->Records;
    // Slot 0, and slots 1000 and beyond, lie outside the deletable range; nothing changes and
    // Modified stays false.
    for (std::uint16_t index : {0, 1000, 1001, 65535})
        voc->DeleteWord(index);
    EXPECT_TRUE(voc->Records == before);
    EXPECT_EQ(voc->Count, 4);
    EXPECT_FALSE(voc->Modified);
}

TEST_F(DeleteTest, AnEmptySlotAfterTheLastWordMovesNothingButMarksAndRecounts) {
    voc->LearntCounts = {9, 9, 9, 9, 9};
    // Slot 6 is empty but within the list's slots. Nothing moves, yet the list is marked and
    // LearntCounts is recounted from the records, replacing the 9s.
    voc->DeleteWord(6);
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "bee", "cat", "dog"}));
    EXPECT_TRUE(voc->Modified);
    EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{1, 0, 0, 0, 0}));
}

TEST_F(DeleteTest, SlotsAtTheEndOfAFullListWork) {
    voc->Clear();
    for (int n = 0; n < 999; ++n)
        Add(NumberedWord(n));
    // Deleting slot 999 drops w998. Deleting slot 1 then shifts the rest down and empties slot
    // 998.
    voc->DeleteWord(999);
    EXPECT_EQ(voc->Count, 998);
    EXPECT_EQ(WordAt(998), "w997");
    EXPECT_TRUE(voc->Records[999].IsEmpty());
    voc->DeleteWord(1);
    EXPECT_EQ(voc->Count, 997);
    EXPECT_EQ(WordAt(1), "w001");
    EXPECT_TRUE(voc->Records[998].IsEmpty());
}

TEST_F(VocTest, DeletingFromAnEmptyListDoesNothing) {
    // With no words, deleting slot 1 leaves the list unmarked.
    voc->DeleteWord(1);
    EXPECT_FALSE(voc->Modified);
    EXPECT_EQ(voc->Count, 0);
}

// ---- levels ----

TEST_F(VocTest, StagesCountRaisesToExactlyThreeFromBelow) {
    struct Case {
        std::uint16_t oldLevel;
        std::uint16_t newLevel;
        int oldStage;
        int expectedStage;
    };
    // One case per level slot, five at a time, so that slots are seen not to disturb each other.
    const Case cases[] = {
        {2, 3, 0, 1}, {2, 3, 2, 3}, {2, 3, 3, 3}, {0, 3, 1, 2}, {3, 4, 1, 1},
        {3, 2, 1, 1}, {4, 3, 0, 0}, {2, 4, 0, 0}, {3, 3, 2, 2}, {1, 2, 0, 0},
    };
    Add("cat");
    for (std::size_t first = 0; first < std::size(cases); first += kLevelSlotCount) {
        VocLevels oldLevels{}, newLevels{};
        std::uint16_t stages = 0xFC00; // bits 10 to 15 are dropped
        for (int k = 0; k < kLevelSlotCount; ++k) {
            const Case& c = cases[first + static_cast<std::size_t>(k)];
            oldLevels[static_cast<std::size_t>(k)] = c.oldLevel;
            newLevels[static_cast<std::size_t>(k)] = c.newLevel;
            // Slot k's stage sits at bits 2k and 2k+1.
            stages = static_cast<std::uint16_t>(stages | (c.oldStage << (2 * k)));
        }
        for (int k = 0; k < kLevelSlotCount; ++k)
            voc->Records[1].SetLevel(k, oldLevels[static_cast<std::size_t>(k)]);
        voc->Records[1].SetStages(stages);

        voc->SetLevels(1, newLevels);

        EXPECT_EQ(voc->GetLevels(1), newLevels);
        EXPECT_EQ(voc->Records[1].Stages() >> 10, 0);
        for (int k = 0; k < kLevelSlotCount; ++k) {
            const Case& c = cases[first + static_cast<std::size_t>(k)];
            EXPECT_EQ(voc->Records[1].StageOf(k), c.expectedStage)
                << "level " << c.oldLevel << " -> " << c.newLevel << " at stage " << c.oldStage;
        }
    }
}

TEST_F(VocTest, OnlyChangedLevelsGetTodaysDate) {
    Add("cat");
    Add("dog");
    voc->Modified = false;
    clock.Set(kNow + 2);
    // Only slots 0 and 3 change, so only they take the clock's new time.
    voc->SetLevels(2, {1, 0, 0, 7, 0});
    const TVocRecord& record = voc->Records[2];
    const double expectedDates[] = {kNow + 2, kNow, kNow, kNow + 2, kNow};
    for (int k = 0; k < kLevelSlotCount; ++k)
        EXPECT_EQ(record.LevelDate(k), expectedDates[k]) << "slot " << k;
    EXPECT_EQ(voc->GetLevels(2), (VocLevels{1, 0, 0, 7, 0})) << "levels are not clamped";
    // Level 7 in slot 3 counts as learnt.
    EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{0, 0, 0, 1, 0}));
    EXPECT_TRUE(voc->Modified);
}

TEST_F(VocTest, UnchangedLevelsStillMarkAndRecount) {
    Add("cat");
    voc->SetLevels(1, {3, 0, 0, 0, 4});
    voc->Modified = false;
    voc->LearntCounts = {7, 7, 7, 7, 7};
    clock.Set(kNow + 5);
    const std::uint16_t stages = voc->Records[1].Stages();

    // Passing the same levels dates nothing and keeps the stages. It still marks the list and
    // recounts from the records, so the 7s become {1,0,0,0,1}.
    voc->SetLevels(1, voc->GetLevels(1));

    EXPECT_TRUE(voc->Modified);
    EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{1, 0, 0, 0, 1}));
    EXPECT_EQ(voc->Records[1].Stages(), stages);
    for (int k = 0; k < kLevelSlotCount; ++k)
        EXPECT_EQ(voc->Records[1].LevelDate(k), kNow) << "slot " << k;
}

TEST_F(VocTest, IndexesOutsideTheBlockThrowInsteadOfReachingOtherMemory) {
    // Indexes at or past SlotCount, and 65535 for the entry number, throw std::out_of_range.
    EXPECT_THROW(voc->GetLevels(TVoc::SlotCount), std::out_of_range);
    EXPECT_THROW(voc->SetLevels(TVoc::SlotCount, {}), std::out_of_range);
    EXPECT_THROW(voc->GetEntryNumber(65535), std::out_of_range);
    std::string word, transcription, meaning;
    double date = 0;
    EXPECT_THROW(voc->GetWord(TVoc::SlotCount, word, transcription, meaning, date),
                 std::out_of_range);
}

// ---- reset and clear ----

TEST_F(VocTest, ResetProgressStartsEveryWordAgainAndKeepsTheRest) {
    Add("cat", "kAt", kCatRu);
    Add("dog");
    voc->SetLevels(1, {3, 3, 1, 0, 0});
    voc->Records[1].SetReserved448(6);
    voc->Modified = false;
    clock.Set(kNow + 9);

    // ResetProgress covers every slot, slot 0 and the unused slot 1000 included, and dates each
    // with the clock's time. Modified stays false.
    voc->ResetProgress();

    for (std::uint16_t slot : {0, 1, 2, 500, 1000}) {
        const TVocRecord& record = voc->Records[slot];
        EXPECT_EQ(record.Levels(), (VocLevels{0, 0, 0, 0, 0})) << slot;
        EXPECT_EQ(record.Stages(), 0) << slot;
        EXPECT_EQ(record.Reserved448(), 0) << slot;
        for (int k = 0; k < kLevelSlotCount; ++k)
            EXPECT_EQ(record.LevelDate(k), kNow + 9) << slot;
    }
    EXPECT_EQ(voc->Records[1].Transcription(), "kAt");
    EXPECT_EQ(voc->GetEntryNumber(1), 1);
    EXPECT_EQ(voc->Count, 2);
    EXPECT_EQ(voc->LearntCounts[0], 1) << "the caller saves and reloads to recount";
    EXPECT_FALSE(voc->Modified);
}

TEST_F(VocTest, ClearEmptiesTheListButKeepsNamesAndLanguages) {
    voc->Language1 = "En";
    voc->CommentLanguage = "Ru";
    voc->HasComment = 1;
    Add("cat");
    voc->SetLevels(1, {3, 0, 0, 0, 0});

    // Clear drops the words, their levels and the counts, and unmarks the list. Dates, languages,
    // HasComment and Name stay.
    voc->Clear();

    EXPECT_EQ(voc->Count, 0);
    EXPECT_FALSE(voc->Modified);
    EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{}));
    EXPECT_TRUE(voc->Records[1].IsEmpty());
    EXPECT_EQ(voc->Records[1].Level(0), 0);
    EXPECT_EQ(voc->Records[1].LevelDate(0), kNow) << "dates stay";
    EXPECT_EQ(voc->Language1, "En");
    EXPECT_EQ(voc->CommentLanguage, "Ru");
    EXPECT_EQ(voc->HasComment, 1);
    EXPECT_EQ(voc->Name, "Animals");
}

// ---- files that cannot be read ----

TEST_F(VocTest, UnreadableFilesGiveTheMessageAndAnEmptyList) {
    const std::string header = TranscriptionHeader("De", "Fr").Bytes();
    const std::string cat = WordRecord("cat").AllLevels(5).Bytes();
    struct Case {
        const char* what;
        std::optional<std::string> file; // nothing: no file at all
    };
    const Case cases[] = {
        {"missing file", std::nullopt},
        {"empty file", std::string()},
        {"shorter than a record", header.substr(0, kRecordSize - 1)},
        {"a partial record after the header", header + cat.substr(0, 100)},
        {"a partial record after a word", header + cat + cat.substr(0, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes any file left from the previous case, so the missing-file case finds none.
        std::filesystem::remove(ListFile());
        if (c.file)
            WriteList(*c.file);
        // Nonzero counts, a marked list and languages are set first, to show what a failed load
        // resets and what it leaves.
        voc->Language1 = "En";
        voc->Language2 = "Ru";
        voc->CommentLanguage = "";
        voc->Count = 5;
        voc->Modified = true;
        voc->LearntCounts = {4, 4, 4, 4, 4};
        voc->LoadFailed = false;
        prompts.Asked.clear();

        voc->LoadFromFile();

        EXPECT_TRUE(voc->LoadFailed);
        // Two spaces separate the message from the list name.
        EXPECT_EQ(prompts.Asked,
                  (std::vector<std::string>{"information: Cannot open file  Animals"}));
        EXPECT_EQ(voc->Count, 0);
        EXPECT_FALSE(voc->Modified);
        EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{}));
        // The header of a failed file is not applied, so the languages keep their earlier values.
        EXPECT_EQ(voc->Language1, "En");
        EXPECT_EQ(voc->Language2, "Ru");
        EXPECT_EQ(voc->CommentLanguage, "");
    }
    // Records read before the damage stay where they were read, uncounted and undecayed.
    EXPECT_EQ(voc->Records[1].Word(), "cat");
    EXPECT_EQ(voc->Records[1].Level(0), 5);
    EXPECT_TRUE(voc->Records[2].IsEmpty());
}

TEST_F(VocTest, AGoodLoadAfterAFailedOneIsNoLongerMarkedFailed) {
    // No file exists, so this load fails.
    voc->LoadFromFile();
    ASSERT_TRUE(voc->LoadFailed);
    WriteList(TranscriptionHeader("De", "Fr").Bytes());
    voc->LoadFromFile();
    EXPECT_FALSE(voc->LoadFailed);
}

TEST_F(VocTest, AFolderInPlaceOfTheFileIsAReadError) {
    // A directory where the list file should be gives the same message as a missing file.
    std::filesystem::create_directory(ListFile());
    voc->LoadFromFile();
    EXPECT_EQ(prompts.Asked, (std::vector<std::string>{"information: Cannot open file  Animals"}));
    EXPECT_EQ(voc->Count, 0);
}

TEST_F(VocTest, ANameThatIsNoFileNameIsNeitherReadNorWritten) {
    // The files such names would reach: the dictionary beside the lists, and lists in the program
    // folder and above it.
    folder.Write("Data/User.voc", "dictionary");
    const std::string elsewhere = Join({TranscriptionHeader("En", "Ru"), WordRecord("cat")});
    folder.Write("escape.gls", elsewhere);
    folder.Write("Data/Animals.gls", elsewhere);
    // Each name holds a NUL, steps up a folder, is "..", ends in CR or is empty.
    for (const std::string& name :
         {std::string("User.voc\0junk", 13), std::string("../escape"), std::string("..", 2),
          std::string("Animals\r"), std::string("")}) {
        SCOPED_TRACE(name);
        prompts.Asked.clear();
        voc->Name = name;
        voc->LoadFromFile();
        // Such a name is reported like a missing file, but LoadFailed stays false.
        EXPECT_EQ(voc->Count, 0);
        EXPECT_FALSE(voc->LoadFailed);
        EXPECT_EQ(prompts.Asked,
                  (std::vector<std::string>{"information: Cannot open file  " + name}));

        ASSERT_EQ(Add("dog"), 1);
        // Saving throws FileError and keeps the list marked.
        EXPECT_THROW(voc->SaveToFile(), FileError);
        EXPECT_TRUE(voc->Modified);
    }
    EXPECT_EQ(folder.Read("Data/User.voc"), "dictionary");
    EXPECT_EQ(folder.Read("escape.gls"), elsewhere);
    EXPECT_EQ(folder.Read("Data/Animals.gls"), elsewhere);
    // Nothing new appears beside Data and escape.gls.
    EXPECT_EQ(folder.Listing(), "Data\nescape.gls\n");
}

TEST_F(VocTest, RecordsBeyondTheLastWordSlotAreIgnored) {
    std::string file = TranscriptionHeader("En", "Ru").Bytes();
    // 0x3FF puts stage 3 in all five slots, so the zero dates decay nothing and every level 3
    // counts as learnt.
    for (int n = 0; n < 1005; ++n)
        file += WordRecord(NumberedWord(n)).AllLevels(3).Word16(kStagesAt, 0x3FF).Bytes();
    // Six extra records and a partial tail lie beyond slot 999.
    file += "tail";
    WriteList(file);

    voc->LoadFromFile();

    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_EQ(voc->Count, 999);
    EXPECT_EQ(WordAt(1), "w000");
    EXPECT_EQ(WordAt(999), "w998");
    EXPECT_TRUE(voc->Records[1000].IsEmpty());
    EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{999, 999, 999, 999, 999}));
    // The 999 loaded words fill the list.
    EXPECT_EQ(Add("a"), TVoc::ListFull);
    EXPECT_TRUE(voc->LoadFailed) << "the words beyond the 999th are not read, so the file is "
                                    "kept aside before a save replaces it";
}

TEST_F(VocTest, OnlyAFileWithMoreThan999WordsIsTooLongToReadWhole) {
    const std::string header = TranscriptionHeader("En", "Ru").Bytes();
    std::string full = header;
    for (int n = 0; n < 999; ++n)
        full += WordRecord(NumberedWord(n)).Bytes();
    struct Case {
        const char* what;
        std::string file;
        bool readWhole;
    };
    // Any byte after the 999th record, even an all-zero record, marks the load as not whole. No
    // message is shown in any case.
    const Case cases[] = {
        {"999 words", full, true},
        {"a 1000th word", full + WordRecord("x").Bytes(), false},
        {"an empty 1000th record", full + RecordBytes{}.Bytes(), false},
        {"one byte more", full + "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteList(c.file);
        voc->LoadFromFile();
        EXPECT_EQ(voc->LoadFailed, !c.readWhole);
        EXPECT_EQ(voc->Count, 999);
        EXPECT_TRUE(prompts.Asked.empty());
    }
}

TEST_F(VocTest, EmptyRecordsAmongTheWordsAreClosedUpSoNoWordIsLostOnSaving) {
    const double today = DaysAgo(0);
    // Empty records sit between and after the words and carry level 5; bee has level 4.
    WriteList(Join({TranscriptionHeader("En", "Ru"), WordRecord("ant").AllDates(today),
                    RecordBytes{}.AllLevels(5).AllDates(today),
                    WordRecord("bee").AllLevels(4).AllDates(today),
                    RecordBytes{}.AllLevels(5).AllDates(today)}));
    voc->LoadFromFile();
    // The empty records are skipped, so bee follows ant at slot 2, and their levels are not
    // counted.
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "bee"}));
    EXPECT_EQ(voc->LearntCounts, (std::array<std::uint16_t, 5>{1, 1, 1, 1, 1}))
        << "levels of empty records are not learnt words";
    voc->SaveToFile();
    voc->LoadFromFile();
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "bee"}));
}

// ---- saving ----

TEST_F(VocTest, SavingIntoAMissingFolderThrowsAndKeepsTheListModified) {
    // ProgramFolder points at a folder that does not exist. Saving throws, the list stays marked,
    // and no folder is created.
    voc->ProgramFolder = folder.File("nowhere");
    Add("cat");
    EXPECT_THROW(voc->SaveToFile(), FileError);
    EXPECT_TRUE(voc->Modified);
    EXPECT_FALSE(std::filesystem::exists(folder.File("nowhere")));
}

TEST_F(VocTest, AFailedSaveLeavesTheOldFileAsItWas) {
    Add("cat");
    voc->SaveToFile();
    const std::string old = ReadList();
    for (int n = 0; n < 50; ++n)
        Add(NumberedWord(n));

    // A file-size limit stands in for a full disk: the write breaks off half-way.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ is ignored so that passing the limit makes the write fail instead of ending the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit is four records, 1824 bytes, while the new list needs 52 records.
    small.rlim_cur = 4 * kRecordSize;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(voc->SaveToFile(), FileError);
    // The limit and the handler are restored before any assertion, so later tests write freely.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(voc->Modified);
    // The old file is untouched and Modified stays set.
    EXPECT_EQ(ReadList(), old);
    EXPECT_EQ(folder.Listing(), "Data\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("Data")),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left behind";
}

TEST_F(VocTest, SavedWordsLoadBackUnchanged) {
    voc->Language1 = "En";
    voc->Language2 = "Ru";
    Add("dog", "dOg", kDogRu);
    Add("cat", "kAt", kCatRu);
    voc->SetLevels(2, {3, 2, 1, 0, 3});
    voc->SaveToFile();
    // A copy of the records, to compare with a fresh TVoc that reads the same file.
    const auto saved = voc->Records;

    auto loaded = std::make_unique<TVoc>(clock, prompts);
    loaded->ProgramFolder = voc->ProgramFolder;
    loaded->Name = voc->Name;
    loaded->LoadFromFile();

    EXPECT_EQ(loaded->Count, 2);
    // Every record byte survives, dates, levels, stages and entry numbers included. dog is at slot
    // 2 because cat sorts first, and its slots 0 and 4, at level 3, are learnt.
    EXPECT_TRUE(loaded->Records == saved);
    EXPECT_EQ(loaded->LearntCounts, (std::array<std::uint16_t, 5>{1, 0, 0, 0, 1}));
}

TEST_F(VocTest, ALooseListIsFoundInTheOverridingFolder) {
    const std::string elsewhere = folder.File("elsewhere");
    std::filesystem::create_directory(elsewhere);
    // DataFolderOverride replaces <ProgramFolder>/Data both in the path and for the file actually
    // written and read.
    voc->DataFolderOverride = elsewhere;
    voc->Name = "Loose";
    EXPECT_EQ(voc->ListFilePath(), elsewhere + "/Loose.gls");
    Add("cat");
    voc->SaveToFile();
    EXPECT_TRUE(std::filesystem::exists(elsewhere + "/Loose.gls"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/Loose.gls")));
    voc->LoadFromFile();
    EXPECT_EQ(Words(), (std::vector<std::string>{"cat"}));
}

} // namespace
} // namespace kelto
