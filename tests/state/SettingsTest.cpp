/*
 * Tests Settings, which holds the numbered text lines of Vocab.ini, at least 30 of them. It covers
 * loading with LF or CRLF line ends, filling missing lines from the defaults and byte-exact
 * saving. It also covers refusing to overwrite a file that exists but cannot be read, the start-up
 * repairs of out-of-range or non-numeric values, and integer access. kDefaultFile is exactly what
 * a fresh Settings saves, so any change to the defaults must change it as well.
 */
#include "state/Settings.h"

#include "platform/core/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace kelto {
namespace {

// The file a fresh start writes, byte for byte.
const std::string kDefaultFile = "\r\n"
                                 "1\r\n"
                                 "0\r\n"
                                 "DefFont\r\n"
                                 "DefFont\r\n"
                                 "DefFont\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "32\r\n"
                                 "55\r\n"
                                 "\r\n"
                                 "\r\n"
                                 " \r\n"
                                 "\r\n"
                                 "\r\n"
                                 "0\r\n"
                                 " \r\n"
                                 " \r\n"
                                 " \r\n"
                                 "180\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "User name\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "1\r\n"
                                 "1\r\n";

class SettingsTest : public testing::Test {
protected:
    // Writes the bytes, loads them (the load must succeed), saves to another file and returns what
    // was saved.
    std::string FileAfterRoundTrip(const std::string& bytes) {
        folder.Write("in.ini", bytes);
        Settings settings;
        EXPECT_TRUE(settings.LoadFromFile(folder.File("in.ini")));
        settings.SaveToFile(folder.File("out.ini"));
        return folder.Read("out.ini");
    }

    TemporaryFolder folder;
};

TEST_F(SettingsTest, UnreadableFileGivesTheDefaultsWhichSaveByteExact) {
    std::filesystem::create_directory(folder.File("folder.ini"));
    for (const char* name : {"missing.ini", "folder.ini"}) {
        SCOPED_TRACE(name);
        Settings settings;
        settings.SetLine(8, "400");
        EXPECT_FALSE(settings.LoadFromFile(folder.File(name)));
        settings.SaveToFile(folder.File("Vocab.ini"));
        EXPECT_EQ(folder.Read("Vocab.ini"), kDefaultFile);
    }
    // The settings path is the program folder joined with Data/Vocab.ini.
    EXPECT_EQ(Settings::FilePath("/opt/kelto"), "/opt/kelto/Data/Vocab.ini");
}

TEST_F(SettingsTest, AFileThatIsThereButCannotBeReadIsNotWrittenOver) {
    // A link to the user's settings on a drive that is not there right now.
    const std::string path = folder.File("Vocab.ini");
    std::filesystem::create_symlink("/nonexistent-drive/Vocab.ini", path);
    Settings settings;
    EXPECT_FALSE(settings.LoadFromFile(path));
    EXPECT_THROW(settings.SaveToFile(path), FileError);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    // The defaults it stands on may still go elsewhere.
    settings.SaveToFile(folder.File("elsewhere.ini"));
    EXPECT_EQ(folder.Read("elsewhere.ini"), kDefaultFile);
    EXPECT_EQ(folder.Listing(), "Vocab.ini\nelsewhere.ini\n");
}

TEST_F(SettingsTest, ReadsLfAndCrLfLineEndsAndFillsMissingLinesFromTheDefaults) {
    // Mixed line ends, with and without a final one; "\n\r\n" gives an empty second line, not a
    // stray carriage return.
    const char* files[] = {"a\r\n\r\nc\r\n", "a\n\nc\n", "a\n\r\nc", "a\r\n\nc\r\n"};
    for (const char* bytes : files) {
        SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
        folder.Write("Vocab.ini", bytes);
        Settings settings;
        ASSERT_TRUE(settings.LoadFromFile(folder.File("Vocab.ini")));
        // A three-line file still yields exactly 30 lines, the rest taken from the defaults.
        ASSERT_EQ(settings.Lines().size(), 30u);
        EXPECT_EQ(settings.Line(0), "a");
        EXPECT_EQ(settings.Line(1), "");
        EXPECT_EQ(settings.Line(2), "c");
        EXPECT_EQ(settings.Line(3), "DefFont");
        EXPECT_EQ(settings.Line(25), "User name");
    }
}

TEST_F(SettingsTest, EmptyFileIsAllDefaults) {
    EXPECT_EQ(FileAfterRoundTrip(""), kDefaultFile);
}

TEST_F(SettingsTest, RoundTripKeepsEveryLineAndLinesBeyondThirty) {
    std::string bytes;
    for (int i = 0; i < 30; ++i)
        bytes += (i % 3 == 0 ? "" : "reserved " + std::to_string(i) + " \xE6") + "\r\n";
    // Lines past the thirtieth, including an empty one, are kept and written back in order.
    bytes += "line 30\r\n\r\nline 32\r\n";
    EXPECT_EQ(FileAfterRoundTrip(bytes), bytes);
    // A carriage return inside a line is text, not a line end.
    bytes.insert(0, "a\rb");
    EXPECT_EQ(FileAfterRoundTrip(bytes), bytes);
}

TEST_F(SettingsTest, LineEndsInATextCannotShiftLaterLines) {
    Settings settings;
    settings.SetLine(25, "Ann\r\nBob\n");
    // Each CR and each LF becomes one space, so "\r\n" gives two spaces and the stored line can
    // never split into two.
    EXPECT_EQ(settings.Line(25), "Ann  Bob ");
    settings.SaveToFile(folder.File("Vocab.ini"));
    Settings reread;
    ASSERT_TRUE(reread.LoadFromFile(folder.File("Vocab.ini")));
    EXPECT_EQ(reread.Lines(), settings.Lines());
}

TEST_F(SettingsTest, StartUpRepairs) {
    struct Case {
        int line;
        const char* stored;
        const char* repaired;
    };
    const Case cases[] = {
        {8, "800", "10"},
        {8, "771", "10"},
        {8, "770", "770"},
        {8, "0", "0"},
        {8, "-1", "10"},
        {8, "abc", "10"},
        {8, "", "10"},
        {8, " 50", "10"},
        {9, "-5", "10"},
        {9, "560", "560"},
        {9, "561", "10"},
        {9, "+20", "+20"},
        {19, "x", "180"},
        {19, "", "180"},
        {19, "-7", "-7"},
        {19, "99999999999", "180"},
        {15, "ru", "0"},
        {15, "1", "1"},
        {28, "", "1"},
        {28, "204", "204"},
        {29, "RUS", "1"},
        {29, "0", "0"},
        {3, "", "DefFont"},
        {3, "  ", "DefFont"},
        {3, "RidediviZI", "RidediviZI"},
        {12, " ", " "},
        {25, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.stored);
        Settings settings;
        settings.SetLine(c.line, c.stored);
        settings.RepairAtStartUp();
        EXPECT_EQ(settings.Line(c.line), c.repaired);
    }
}

TEST_F(SettingsTest, RepairsTextInNumberLinesOfAShortFile) {
    folder.Write("Vocab.ini", "\r\n1\r\n0\r\n\r\nArial\r\nArial\r\n\r\n\r\nleft\r\n900\r\n");
    Settings settings;
    ASSERT_TRUE(settings.LoadFromFile(folder.File("Vocab.ini")));
    // Repairs also reach lines past the short file's end, which already hold defaults, and leave
    // valid font names alone.
    settings.RepairAtStartUp();
    EXPECT_EQ(settings.Line(3), "DefFont");
    EXPECT_EQ(settings.Line(4), "Arial");
    EXPECT_EQ(settings.LineAsInteger(8), 10);
    EXPECT_EQ(settings.LineAsInteger(9), 10);
    EXPECT_EQ(settings.LineAsInteger(19), 180);
    EXPECT_EQ(settings.LineAsInteger(28), 1);
}

TEST_F(SettingsTest, IntegerLinesAndLineNumbers) {
    Settings settings;
    settings.SetLineInteger(8, -3);
    EXPECT_EQ(settings.Line(8), "-3");
    EXPECT_EQ(settings.LineAsInteger(8), -3);
    // A line that is not a number reads as nullopt rather than 0.
    EXPECT_EQ(settings.LineAsInteger(25), std::nullopt);
    EXPECT_THROW(settings.Line(30), std::out_of_range);
    EXPECT_THROW(settings.Line(-1), std::out_of_range);
    EXPECT_THROW(settings.SetLine(30, "x"), std::out_of_range);
}

TEST_F(SettingsTest, SavingIntoAMissingFolderThrows) {
    Settings settings;
    // A missing folder is not created; the save throws FileError.
    EXPECT_THROW(settings.SaveToFile(folder.File("Data/Vocab.ini")), FileError);
}

} // namespace
} // namespace kelto
