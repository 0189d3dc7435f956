/*
 * Checks TVocRecord's byte layout against records built byte by byte with RecordBytes. The setters
 * must produce exactly the hand-built bytes, and the getters must read the same values back from
 * them. Further tests cover the header meaning of shared fields, the 128-character text limit, and
 * what Clear and RestartProgress zero and what they keep. BytesOf and RecordFrom move bytes
 * between a record and a std::string, so whole records compare with EXPECT_EQ.
 */
#include "store/VocRecord.h"

#include "tests/store/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kelto {
namespace {

std::string BytesOf(const TVocRecord& record) {
    return {reinterpret_cast<const char*>(record.Bytes.data()), record.Bytes.size()};
}

// The string must not be longer than the record; every fixture here is exactly one record.
TVocRecord RecordFrom(const std::string& bytes) {
    TVocRecord record;
    std::copy(bytes.begin(), bytes.end(), record.Bytes.begin());
    return record;
}

// Every field at its place, little-endian, the dates as IEEE doubles; the word box's date first.
const std::string& HandBuiltRecord() {
    // The length byte and "cat" are written as two literals because a hex escape swallows every
    // following hex digit, and 'c' and 'a' are hex digits.
    static const std::string bytes =
        RecordBytes{}
            .Raw(0, "\x03"
                    "cat")
            .Raw(129, "\x05\xEA\xEE\xF8\xEA\xE0")
            .Raw(258, "\x03kAt")
            .Raw(392, std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8))
            .Raw(400, std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8))
            .Raw(408, std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8))
            .Raw(416, std::string("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8))
            .Raw(424, std::string("\x00\x00\x00\x00\x00\x00\xF8\xBF", 8))
            .Raw(432, "\x34\x12")
            .Raw(436, std::string("\x01\x00\x02\x00\x03\x00\x04\x01\x05\x00", 10))
            .Raw(446, std::string("\xE4\x00", 2))
            .Bytes();
    return bytes;
}

TEST(VocRecordTest, WritesEveryFieldAtItsOffset) {
    TVocRecord record;
    record.SetWord("cat");
    record.SetMeaning("\xEA\xEE\xF8\xEA\xE0");
    record.SetTranscription("kAt");
    record.SetLevelDate(0, 1.0);
    record.SetLevelDate(1, 2.0);
    record.SetLevelDate(2, 0.5);
    record.SetLevelDate(3, -1.5);
    record.SetLevelDate(4, 1.5);
    record.SetEntryNumber(0x1234);
    // The level 0x104 needs both bytes of a level field, so the high byte must be written too.
    const VocLevels levels = {1, 2, 3, 0x104, 5};
    for (int k = 0; k < kLevelSlotCount; ++k)
        record.SetLevel(k, levels[static_cast<std::size_t>(k)]);
    record.SetStages(0xE4);

    EXPECT_EQ(BytesOf(record), HandBuiltRecord());
}

TEST(VocRecordTest, ReadsEveryFieldFromItsOffset) {
    const TVocRecord record = RecordFrom(HandBuiltRecord());
    EXPECT_EQ(record.Word(), "cat");
    EXPECT_EQ(record.Meaning(), "\xEA\xEE\xF8\xEA\xE0");
    EXPECT_EQ(record.Transcription(), "kAt");
    EXPECT_EQ(record.LevelDate(0), 1.0);
    EXPECT_EQ(record.LevelDate(1), 2.0);
    EXPECT_EQ(record.LevelDate(2), 0.5);
    EXPECT_EQ(record.LevelDate(3), -1.5);
    EXPECT_EQ(record.LevelDate(4), 1.5);
    EXPECT_EQ(record.EntryNumber(), 0x1234);
    EXPECT_EQ(record.Levels(), (VocLevels{1, 2, 3, 0x104, 5}));
    // 0xE4 = 11 10 01 00: slot 0 stage 0, slot 1 stage 1, slot 2 stage 2, slot 3 stage 3.
    for (int k = 0; k < kLevelSlotCount; ++k)
        EXPECT_EQ(record.StageOf(k), k < 4 ? k : 0) << "slot " << k;
}

// The header setters write into the word record's fields: the count at 432, the flag's low byte at
// 446 and the reserved word at 448.
TEST(VocRecordTest, HeaderWordsShareTheWordRecordsPlaces) {
    TVocRecord header;
    header.SetHeaderWordCount(0x0203);
    header.SetHeaderHasComment(1);
    header.SetHeaderReserved(0x0504);
    const std::string expected =
        RecordBytes{}.Raw(432, "\x03\x02").Raw(446, "\x01").Raw(448, "\x04\x05").Bytes();
    EXPECT_EQ(BytesOf(header), expected);
}

TEST(VocRecordTest, TextsAreCutTo128CharactersAndTheRestOfTheFieldZeroed) {
    TVocRecord record;
    // 130 characters are cut to 128, and the length byte says 128.
    record.SetMeaning(std::string(130, 'm'));
    EXPECT_EQ(record.Meaning(), std::string(128, 'm'));
    EXPECT_EQ(record.Bytes[129], 128);
    EXPECT_EQ(record.Bytes[258], 0) << "the next field is untouched";

    record.SetMeaning("ox");
    EXPECT_EQ(record.Meaning(), "ox");
    // The length byte plus "ox" takes three bytes. Every byte from there to the next field must be
    // zero.
    EXPECT_TRUE(std::all_of(record.Bytes.begin() + 129 + 3, record.Bytes.begin() + 258,
                            [](std::uint8_t b) { return b == 0; }))
        << "no trace of the former longer text";
}

TEST(VocRecordTest, DamagedLengthByteReadsAs128) {
    // 0xFF is more than a field can hold, so the reader caps it at the 128 bytes the field has.
    TVocRecord record =
        RecordFrom(RecordBytes{}.Raw(0, "\xFF").Raw(1, std::string(200, 'w')).Bytes());
    EXPECT_EQ(record.Word(), std::string(128, 'w'));
}

TEST(VocRecordTest, ClearEmptiesTheSlotButKeepsDatesPaddingAndSpare) {
    // Marks the unused gap at 387, the reserved words at 434 and 448, and the spare at 450, to
    // show which of them survive Clear.
    const std::string filled = RecordBytes{}
                                   .Raw(0, HandBuiltRecord())
                                   .Raw(387, "PADDN")
                                   .Raw(434, "\x07\x07")
                                   .Raw(448, "\x09\x09")
                                   .Raw(450, "SPARE!")
                                   .Bytes();
    TVocRecord record = RecordFrom(filled);
    record.Clear();

    std::string expected = filled;
    // Clear zeroes the three length bytes and bytes 432 to 449, from the entry number through the
    // reserved word at 448. The text bytes behind the lengths, the dates, the gap and the spare
    // stay.
    for (std::size_t offset : {0, 129, 258})
        expected[offset] = '\0';
    std::fill(expected.begin() + 432, expected.begin() + 450, '\0');
    EXPECT_EQ(BytesOf(record), expected);
    EXPECT_TRUE(record.IsEmpty());
}

TEST(VocRecordTest, RestartProgressZeroesLevelsStagesAndReservedAndDatesEverySlot) {
    // Levels, stages and the word at 448 are zeroed, and every slot is dated with the given day.
    // The texts and the entry number stay.
    TVocRecord record = RecordFrom(
        RecordBytes{}.Raw(0, HandBuiltRecord()).Raw(434, "\x07\x07").Raw(448, "\x09\x09").Bytes());
    record.RestartProgress(2.0);

    EXPECT_EQ(record.Levels(), (VocLevels{0, 0, 0, 0, 0}));
    EXPECT_EQ(record.Stages(), 0);
    EXPECT_EQ(record.Reserved448(), 0);
    for (int k = 0; k < kLevelSlotCount; ++k)
        EXPECT_EQ(record.LevelDate(k), 2.0) << "slot " << k;
    EXPECT_EQ(record.Word(), "cat");
    EXPECT_EQ(record.EntryNumber(), 0x1234);
    EXPECT_EQ(record.Reserved434(), 0x0707) << "kept; adding a word zeroes it itself";
}

} // namespace
} // namespace kelto
