/*
 * Checks IniFile, which reads and writes one INI file named by its path. Section and key lookups
 * ignore case, values are trimmed and unquoted, and numbers and booleans come from the leading
 * decimal text. Writes go straight to disk. The write tests compare the file byte for byte, which
 * fixes where new sections and keys go, which line ends are used, and what a refused write leaves
 * behind. Each test first writes its own input into a TemporaryFolder.
 */
#include "common/IniFile.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace kelto {
namespace {

namespace fs = std::filesystem;

TEST(IniFileReadTest, SectionsAndKeysMatchInAnyCaseAndValuesLoseBlanksAndQuotes) {
    TemporaryFolder folder;
    // The input holds a trap for each case below: a comment containing an equals sign, padded and
    // quoted values, an unclosed quote, a repeated key, and a second section whose name differs
    // only in case.
    folder.Write("a.ini", "; a comment=not a key\r\n"
                          "[Setup13]\r\n"
                          "  AppName =  Kelto 8  \r\n"
                          "quoted=\"  with blanks  \"\r\n"
                          "single='x'\r\n"
                          "half=\"x\r\n"
                          "empty=\r\n"
                          "appname=second one loses\r\n"
                          "\r\n"
                          "[other]\r\n"
                          "appname=other section\r\n"
                          "[SETUP13]\r\n"
                          "late=a second section of the name is not read\r\n");
    const IniFile ini(folder.File("a.ini"));
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"setup13", "appname", "Kelto 8"},
        {"SETUP13", "APPNAME", "Kelto 8"},
        {"setup13", "quoted", "  with blanks  "},
        {"setup13", "single", "x"},
        {"setup13", "half", "\"x"},
        {"setup13", "empty", ""},
        {"setup13", "missing", ""},
        {"setup13", "; a comment", ""},
        {"setup13", "late", ""},
        {"other", "appname", "other section"},
        {"missing", "appname", ""},
    };
    // Only first occurrences count. The first appname wins, and the later SETUP13 section is never
    // consulted, so late reads as empty. An unclosed quote is kept as text, and a missing section
    // or key reads as empty.
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key), c.value) << c.section << " " << c.key;
}

TEST(IniFileReadTest, AByteOrderMarkBeforeTheFirstSectionIsSkippedAndKept) {
    TemporaryFolder folder;
    // The byte order mark does not become part of the first section name when reading.
    folder.Write("Russian.lng", "\xEF\xBB\xBF[language]\r\n1=< Назад\r\n");
    IniFile ini(folder.File("Russian.lng"));
    EXPECT_EQ(ini.ReadString("language", "1"), "< Назад");
    // Although the section is named in other case, the new key joins the existing section, takes
    // the file's CRLF ending, and the mark stays at the start.
    ASSERT_TRUE(ini.WriteString("Language", "2", "Далее >"));
    EXPECT_EQ(folder.Read("Russian.lng"), "\xEF\xBB\xBF[language]\r\n1=< Назад\r\n2=Далее >\r\n");
}

TEST(IniFileReadTest, AValueReadsAsAtMost2047BytesAndAMissingFileAsEmpty) {
    TemporaryFolder folder;
    folder.Write("a.ini", "[s]\nlong=" + std::string(3000, 'x') + "\n");
    // A longer value is cut to its first 2047 bytes. A missing file reads as the empty string or
    // the given default, without an error.
    EXPECT_EQ(IniFile(folder.File("a.ini")).ReadString("s", "long"), std::string(2047, 'x'));
    EXPECT_EQ(IniFile(folder.File("none.ini")).ReadString("s", "long"), "");
    EXPECT_FALSE(IniFile(folder.File("none.ini")).Exists());
    EXPECT_EQ(IniFile(folder.File("none.ini")).ReadInteger("s", "n", 5), 5);
}

TEST(IniFileReadTest, IntegersAreTheLeadingDecimalNumberAndBooleansAnyNumberButZero) {
    const struct {
        const char* text;
        int number;
        bool boolean;
    } cases[] = {
        {"12", 12, true},
        {" -3", -3, true},
        {"+4", 4, true},
        {"7abc", 7, true},
        {"0", 0, false},
        {"abc", 0, false},
        {"", 0, false},
        {"- 1", 0, false},
        {"99999999999", INT_MAX, true},
        {"-99999999999", INT_MIN, true},
        {"0x10", 0, false},
    };
    TemporaryFolder folder;
    // Each case rewrites the same file and opens a fresh IniFile. Parsing takes leading blanks, an
    // optional sign and decimal digits, then stops, so 7abc gives 7 and 0x10 gives 0. Numbers out
    // of range clamp to INT_MAX or INT_MIN, and ReadBool is true for any nonzero result.
    for (const auto& c : cases) {
        folder.Write("a.ini", std::string("[s]\nk=") + c.text + "\n");
        const IniFile ini(folder.File("a.ini"));
        EXPECT_EQ(ini.ReadInteger("s", "k"), c.number) << c.text;
        EXPECT_EQ(ini.ReadBool("s", "k"), c.boolean) << c.text;
    }
    // IniInteger parses text directly and returns the fallback when no number leads the text.
    EXPECT_EQ(IniInteger("x", 9), 9);
}

TEST(IniFileWriteTest, AWriteCreatesTheFileAndTheSectionAndReplacesAKeyInPlace) {
    TemporaryFolder folder;
    IniFile ini(folder.File("log.ini"));
    EXPECT_TRUE(ini.WriteString("files", "1", "/a b/c"));
    EXPECT_TRUE(ini.WriteInteger("folders", "count", -2));
    EXPECT_TRUE(ini.WriteBool("oth", "1dllocx", true));
    EXPECT_TRUE(ini.WriteBool("oth", "2dllocx", false));
    // The section lookup for writes ignores case, so FILES adds to files. Rewriting key 1 keeps
    // its place, booleans are stored as 1 and 0, and a newly created file uses LF endings.
    EXPECT_TRUE(ini.WriteString("FILES", "count", "1"));
    EXPECT_TRUE(ini.WriteString("files", "1", "/d"));
    EXPECT_EQ(folder.Read("log.ini"), "[files]\n1=/d\ncount=1\n"
                                      "[folders]\ncount=-2\n"
                                      "[oth]\n1dllocx=1\n2dllocx=0\n");
}

TEST(IniFileWriteTest, LinesAWriteDoesNotChangeKeepTheirBytesAndNewLinesTheFilesLineEnds) {
    TemporaryFolder folder;
    folder.Write("user.ini", "; the user's own notes\r\n"
                             "[View]\r\n"
                             "Width = 10 \r\n"
                             "\r\n"
                             "[Other]\r\n"
                             "x=1");
    IniFile ini(folder.File("user.ini"));
    // A new key goes after the last key of its section and before the blank line that follows. The
    // unterminated last line gains the file's CRLF before y, and an unknown section is appended at
    // the end.
    EXPECT_TRUE(ini.WriteString("view", "Height", "20"));
    EXPECT_TRUE(ini.WriteString("Other", "y", "2"));
    EXPECT_TRUE(ini.WriteString("New", "z", "3"));
    EXPECT_EQ(folder.Read("user.ini"), "; the user's own notes\r\n"
                                       "[View]\r\n"
                                       "Width = 10 \r\n"
                                       "Height=20\r\n"
                                       "\r\n"
                                       "[Other]\r\n"
                                       "x=1\r\n"
                                       "y=2\r\n"
                                       "[New]\r\n"
                                       "z=3\r\n");
}

TEST(IniFileWriteTest, EveryWriteGoesThroughSoAnotherWritersChangesStay) {
    TemporaryFolder folder;
    IniFile first(folder.File("a.ini"));
    IniFile second(folder.File("a.ini"));
    // Nothing is cached between writes: the second object sees the first one's key at once, and
    // the first keeps the second one's key when it writes again.
    ASSERT_TRUE(first.WriteString("s", "a", "1"));
    EXPECT_EQ(second.ReadString("s", "a"), "1");
    ASSERT_TRUE(second.WriteString("s", "b", "2"));
    ASSERT_TRUE(first.WriteString("s", "c", "3"));
    EXPECT_EQ(folder.Read("a.ini"), "[s]\na=1\nb=2\nc=3\n");
}

TEST(IniFileWriteTest, ALineBreakIsNeverWrittenSoNoSecondLineReadsAsAnotherKey) {
    TemporaryFolder folder;
    IniFile ini(folder.File("log.ini"));
    ASSERT_TRUE(ini.WriteString("files", "count", "0"));
    // A line break in a value, key or section name makes the write fail and leaves the file
    // unchanged; otherwise this value would add a second key 1 with another path.
    EXPECT_FALSE(ini.WriteString("files", "1", "/dest/a\n1=/home/ann/notes.txt"));
    EXPECT_FALSE(ini.WriteString("files", "2\r", "/dest/b"));
    EXPECT_FALSE(ini.WriteString("new\nsection", "1", "/dest/c"));
    EXPECT_EQ(folder.Read("log.ini"), "[files]\ncount=0\n");
}

TEST(IniFileWriteTest, AFileThatCannotBeWrittenIsReportedAndNothingAppears) {
    TemporaryFolder folder;
    IniFile ini(folder.File("missing/a.ini"));
    // A write into a missing folder fails and does not create that folder.
    EXPECT_FALSE(ini.WriteString("s", "k", "v"));
    EXPECT_FALSE(fs::exists(folder.File("missing")));
}

TEST(IniFileWriteTest, DeletingAKeyOrSectionTouchesOnlyItAndNothingMissingMakesAFile) {
    TemporaryFolder folder;
    folder.Write("r.ini", "[Software\\Kelto]\nA=1\nB=2\n[Software\\Other]\nA=3\n");
    IniFile ini(folder.File("r.ini"));
    // Deletes match section and key in any case and keep every other line. Deleting something that
    // is absent still succeeds, and for a missing file it creates nothing.
    EXPECT_TRUE(ini.DeleteKey("software\\kelto", "a"));
    EXPECT_EQ(folder.Read("r.ini"), "[Software\\Kelto]\nB=2\n[Software\\Other]\nA=3\n");
    EXPECT_TRUE(ini.DeleteSection("SOFTWARE\\KELTO"));
    EXPECT_EQ(folder.Read("r.ini"), "[Software\\Other]\nA=3\n");
    EXPECT_TRUE(ini.DeleteKey("Software\\Other", "missing"));
    EXPECT_TRUE(ini.DeleteSection("missing"));
    EXPECT_EQ(folder.Read("r.ini"), "[Software\\Other]\nA=3\n");

    IniFile none(folder.File("none.ini"));
    EXPECT_TRUE(none.DeleteKey("s", "k"));
    EXPECT_TRUE(none.DeleteSection("s"));
    EXPECT_FALSE(fs::exists(folder.File("none.ini")));
}

} // namespace
} // namespace kelto
