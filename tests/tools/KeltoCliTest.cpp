/*
 * Runs the built kelto-cli as a child process and checks its exit status, standard output and
 * standard error for show, export and import, plus the JSON number and string formatters. RunCli
 * spawns the program with its output redirected to files in a throwaway folder and reads them back
 * once it exits. Record lays out 456-byte list records at fixed offsets, and TwoWordList, a header
 * plus two words, is shared by several tests. Each test gets a fresh TemporaryFolder from the
 * fixture, and failing commands are checked to leave the folder's listing and the list's bytes as
 * they were.
 */
#include "tests/support/TemporaryFolder.h"
#include "tools/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// The child gets this process's environment, so settings such as TMPDIR carry over.
extern char** environ;

namespace kelto {
namespace {

// status stays -1 when the spawn fails or the child does not exit normally.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs kelto-cli with the arguments, in workingFolder when one is given.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& workingFolder = "") {
    // Standard output and standard error go to files in a folder of their own; they are read after
    // waitpid, so the child has finished writing, and the folder is removed when RunCli returns.
    const TemporaryFolder capture;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, capture.File("out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, capture.File("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // argv points into words, so words has to live until posix_spawn has returned.
    std::vector<std::string> words = {KELTO_CLI_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    CliRun run;
    pid_t pid = 0;
    // If the spawn fails, status stays -1, and reading the capture files that were never created
    // gives empty texts.
    if (posix_spawn(&pid, KELTO_CLI_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal has no exit status and is reported as -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = capture.Read("out");
    run.err = capture.Read("err");
    return run;
}

// Word-list files built byte by byte: 456-byte records, texts as a length byte and the
// characters, little-endian numbers.
class Record {
public:
    // One length byte and then the characters, with no terminator; the length is the size cast to
    // one byte.
    Record& Text(std::size_t offset, std::string_view text) {
        bytes_[offset] = static_cast<char>(text.size());
        text.copy(bytes_.data() + offset + 1, text.size());
        return *this;
    }
    // Little-endian: 0x155 is written as 0x55 and then 0x01.
    Record& U16(std::size_t offset, std::uint16_t value) {
        bytes_[offset] = static_cast<char>(value & 0xFF);
        bytes_[offset + 1] = static_cast<char>(value >> 8);
        return *this;
    }
    // Level slot 4's date comes first, at 392; slot k's at 400 + 8k.
    Record& Date(int slot, double days) {
        std::uint64_t bits = 0;
        // The double's bit pattern is written byte by byte, least significant first, so the file
        // does not depend on the host's byte order; NaN and infinity are stored like any other
        // value.
        std::memcpy(&bits, &days, sizeof bits);
        // Slots 0 to 3 occupy 400 to 431, directly before the 16-bit field at 432; slot 4 sits at
        // 392.
        const std::size_t offset = slot == 4 ? 392 : 400 + 8 * static_cast<std::size_t>(slot);
        for (std::size_t i = 0; i < 8; ++i)
            bytes_[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        return *this;
    }
    Record& Word(std::string_view word, std::string_view meaning, std::string_view transcription) {
        // Word, meaning and transcription lie 129 bytes apart, at 0, 129 and 258.
        return Text(0, word).Text(129, meaning).Text(258, transcription);
    }
    Record& Levels(std::array<std::uint16_t, 5> levels) {
        // Five 16-bit levels at 436, 438, 440, 442 and 444, just below the field at 446.
        for (std::size_t k = 0; k < 5; ++k)
            U16(436 + 2 * k, levels[k]);
        return *this;
    }
    Record& Dates(double days) {
        for (int k = 0; k < 5; ++k)
            Date(k, days);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    // Zero-filled, so any field not set reads as zero or as an empty text.
    std::string bytes_ = std::string(456, '\0');
};

// A date in the future: no decay, whatever day the tests run.
constexpr double kFuture = 100000.0;

const std::string kKoshka = "\xEA\xEE\xF8\xEA\xE0";     // кошка in cp1251
const std::string kSobaka = "\xF1\xEE\xE1\xE0\xEA\xE0"; // собака in cp1251
// A quote, a backslash and control character 1, to exercise JSON escaping in show and show that
// export passes the bytes through unchanged.
const std::string kOddWord = std::string("a\"b\\c\x01", 6);

// A transcription list of two words; the first has progress, odd characters and odd dates.
std::string TwoWordList() {
    // 432 holds the word count (2) and 448 shows up as headerReserved. With 446 at 0 the expected
    // JSON takes language1 from 258 and language2 from 129, while "Kelto5" at 0 is not printed.
    const Record header = Record()
                              .Text(0, "Kelto5")
                              .Text(129, "Ru")
                              .Text(258, "En")
                              .U16(432, 2)
                              .U16(446, 0)
                              .U16(448, 7);
    // The expected JSON shows 446 = 0x0301 as stages [1, 0, 0, 0, 3] and 432 as entryNumber; NaN
    // and infinity dates are printed as null.
    const Record first = Record()
                             .Word(kOddWord, kKoshka, "kAt")
                             .Levels({3, 1, 0, 2, 5})
                             .U16(446, 1 | 3 << 8)
                             .Date(0, kFuture + 0.25)
                             .Date(1, std::numeric_limits<double>::quiet_NaN())
                             .Date(2, std::numeric_limits<double>::infinity())
                             .Date(3, kFuture + 0.1)
                             .Date(4, kFuture + 1.5)
                             .U16(432, 2);
    const Record second = Record().Word("dog", kSobaka, "").Dates(kFuture).U16(432, 1);
    return header.Bytes() + first.Bytes() + second.Bytes();
}

class KeltoCliTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

// Exact output: the odd word escaped, and meanings converted from the default single-byte code
// page to UTF-8.
TEST_F(KeltoCliTest, ShowPrintsTheListAsJson) {
    folder.Write("animals.gls", TwoWordList());
    const CliRun run = RunCli({"show", folder.File("animals.gls")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "{\n"
              "  \"language1\": \"En\",\n"
              "  \"language2\": \"Ru\",\n"
              "  \"commentLanguage\": \"\",\n"
              "  \"hasComment\": 0,\n"
              "  \"headerReserved\": 7,\n"
              "  \"count\": 2,\n"
              "  \"learntCounts\": [1, 0, 0, 0, 1],\n"
              "  \"words\": [\n"
              "    {\"slot\": 1, \"word\": \"a\\\"b\\\\c\\u0001\", \"transcription\": \"kAt\", "
              "\"meaning\": \"кошка\", \"levels\": [3, 1, 0, 2, 5], \"stages\": [1, 0, 0, 0, 3], "
              "\"dates\": [100000.25, null, null, 100000.1, 100001.5], \"entryNumber\": 2},\n"
              "    {\"slot\": 2, \"word\": \"dog\", \"transcription\": \"\", \"meaning\": "
              "\"собака\", \"levels\": [0, 0, 0, 0, 0], \"stages\": [0, 0, 0, 0, 0], \"dates\": "
              "[100000, 100000, 100000, 100000, 100000], \"entryNumber\": 1}\n"
              "  ]\n"
              "}\n");
}

TEST_F(KeltoCliTest, ShowDecaysLevelsAndConvertsWithTheChosenCodePage) {
    // Here 446 is 1, and the JSON then takes language1 from 0, language2 from 129 and the comment
    // language from 258.
    const Record header = Record().Text(0, "De").Text(129, "En").Text(258, "Ru").U16(446, 1);
    // Level 5 at stage 0, last changed in 1900: decays to 0.
    const Record word = Record()
                            .Word("Stra\xDF"
                                  "e",
                                  "street", "")
                            .Levels({5, 0, 0, 0, 0})
                            .Dates(1.0);
    folder.Write("de.gls", header.Bytes() + word.Bytes());

    // Byte 0xDF reads as ß in CP1252 and as Я in the default code page, which tells the two
    // conversions apart.
    const CliRun cp1252 = RunCli({"show", folder.File("de.gls"), "--codepage", "CP1252"});
    EXPECT_EQ(cp1252.status, 0) << cp1252.err;
    EXPECT_NE(cp1252.out.find("\"language1\": \"De\",\n  \"language2\": \"En\",\n"
                              "  \"commentLanguage\": \"Ru\",\n  \"hasComment\": 1,"),
              std::string::npos)
        << cp1252.out;
    EXPECT_NE(cp1252.out.find("\"word\": \"Straße\""), std::string::npos) << cp1252.out;
    // Decay shows in both the levels and learntCounts, even though show leaves the file alone.
    EXPECT_NE(cp1252.out.find("\"levels\": [0, 0, 0, 0, 0]"), std::string::npos) << cp1252.out;
    EXPECT_NE(cp1252.out.find("\"learntCounts\": [0, 0, 0, 0, 0]"), std::string::npos);

    const CliRun cp1251 = RunCli({"show", folder.File("de.gls")});
    EXPECT_NE(cp1251.out.find("\"word\": \"StraЯe\""), std::string::npos) << cp1251.out;
}

TEST_F(KeltoCliTest, ShowOfAnEmptyList) {
    // A header with no word records after it prints a count of 0 and an empty words array.
    folder.Write("empty.gls", Record().Text(0, "Kelto5").Text(129, "Ru").Text(258, "En").Bytes());
    const CliRun run = RunCli({"show", folder.File("empty.gls")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("  \"count\": 0,\n  \"learntCounts\": [0, 0, 0, 0, 0],\n"
                           "  \"words\": []\n}\n"),
              std::string::npos)
        << run.out;
}

TEST_F(KeltoCliTest, ExportWritesTextLinesWithTheBytesUnchanged) {
    folder.Write("animals.gls", TwoWordList());
    // Each line is word, the transcription in brackets, "  =  ", the meaning and CRLF; a word
    // without a transcription still gets "[]".
    const std::string expected =
        kOddWord + " [kAt]  =  " + kKoshka + "\r\n" + "dog []  =  " + kSobaka + "\r\n";

    const CliRun toOutput = RunCli({"export", folder.File("animals.gls")});
    EXPECT_EQ(toOutput.status, 0) << toOutput.err;
    EXPECT_EQ(toOutput.out, expected);

    const CliRun toFile =
        RunCli({"export", folder.File("animals.gls"), folder.File("animals.txt")});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    // Writing to a file leaves standard output empty and the list unchanged.
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(folder.Read("animals.txt"), expected);
    EXPECT_EQ(folder.Read("animals.gls"), TwoWordList());

    const CliRun intoMissingFolder =
        RunCli({"export", folder.File("animals.gls"), folder.File("no/animals.txt")});
    // A target in a folder that does not exist fails with status 1 and names the path.
    EXPECT_EQ(intoMissingFolder.status, 1);
    EXPECT_NE(intoMissingFolder.err.find(folder.File("no/animals.txt")), std::string::npos);
}

TEST_F(KeltoCliTest, ImportCreatesAListFromUtf8TextThatShowAndExportGiveBack) {
    // Starts with a UTF-8 byte order mark; blank and whitespace-only lines are passed over
    // silently, while "= no word" counts as skipped.
    folder.Write("in.txt", "\xEF\xBB\xBF"
                           "dog = собака\r\n"
                           "\r\n"
                           "   \n"
                           "= no word\n"
                           "cat [kAt]  =  кошка\n"
                           "ёж [jo:S] = hedgehog");
    const CliRun import = RunCli({"import", folder.File("pets.gls"), folder.File("in.txt"),
                                  "--lang1", "En", "--lang2", "Ru"});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_NE(import.err.find("Added 3 lines; 0 dropped because the list is full (999 words); 1 "
                              "skipped without a word."),
              std::string::npos)
        << import.err;

    const CliRun show = RunCli({"show", folder.File("pets.gls")});
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("\"language1\": \"En\",\n  \"language2\": \"Ru\",\n"
                            "  \"commentLanguage\": \"\",\n  \"hasComment\": 0,"),
              std::string::npos)
        << show.out;
    // Words are stored in sorted order, so ёж, the last line of the text, is slot 3 after cat and
    // dog.
    EXPECT_NE(show.out.find("\"slot\": 3, \"word\": \"ёж\", \"transcription\": \"jo:S\", "
                            "\"meaning\": \"hedgehog\""),
              std::string::npos)
        << show.out;

    const CliRun exported = RunCli({"export", folder.File("pets.gls")});
    // Export gives back the converted single-byte text, with the lines in stored order.
    EXPECT_EQ(exported.out, "cat [kAt]  =  " + kKoshka + "\r\n" + "dog []  =  " + kSobaka + "\r\n" +
                                "\xB8\xE6 [jo:S]  =  hedgehog\r\n");
}

TEST_F(KeltoCliTest, ImportOfSingleByteTextKeepsTheBytesAndAddsToAnExistingList) {
    folder.Write("animals.gls", TwoWordList());
    // These bytes are not valid UTF-8, so the text is taken as single-byte and its bytes stored as
    // they are ("kept" in the report).
    const std::string line = "cow [kaU]  =  \xEA\xEE\xF0\xEE\xE2\xE0\r\n"; // корова
    folder.Write("in.txt", line);
    const CliRun import =
        RunCli({"import", folder.File("animals.gls"), folder.File("in.txt"), "--lang1", "Fr"});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_NE(import.err.find("kept"), std::string::npos) << import.err;

    const CliRun exported = RunCli({"export", folder.File("animals.gls")});
    // cow lands between the odd word and dog, in sorted order.
    EXPECT_EQ(exported.out, kOddWord + " [kAt]  =  " + kKoshka + "\r\n" + line +
                                "dog []  =  " + kSobaka + "\r\n");
    // An existing list keeps its languages; --lang1 Fr does not change them.
    EXPECT_NE(RunCli({"show", folder.File("animals.gls")}).out.find("\"language1\": \"En\""),
              std::string::npos);
}

TEST_F(KeltoCliTest, ImportKeepsTheProgressOfTheWordsItDoesNotTouchByteForByte) {
    // Learnt long ago: a study session would find these levels decayed.
    const Record header = Record().Text(0, "Kelto5").Text(129, "Ru").Text(258, "En").U16(432, 2);
    // Dates near day 40000 are far enough in the past that a study session would lower these
    // levels.
    const Record ant =
        Record().Word("ant", "x", "").Levels({3, 3, 3, 3, 3}).Dates(40000.5).U16(432, 1);
    const Record emu =
        Record().Word("emu", "y", "").Levels({5, 4, 3, 2, 1}).U16(446, 0x155).Dates(40001.25);
    folder.Write("animals.gls", header.Bytes() + ant.Bytes() + emu.Bytes());
    folder.Write("in.txt", "cat = z\r\n");

    const CliRun import = RunCli({"import", folder.File("animals.gls"), folder.File("in.txt")});
    EXPECT_EQ(import.status, 0) << import.err;

    const std::string list = folder.Read("animals.gls");
    // A header and three words; cat goes into slot 2, moving emu to slot 3.
    ASSERT_EQ(list.size(), 4 * 456u);
    // The untouched records must match byte for byte, proving import neither decays levels nor
    // rewrites dates.
    EXPECT_EQ(list.substr(456, 456), ant.Bytes());
    EXPECT_EQ(list.substr(3 * 456, 456), emu.Bytes());
}

TEST_F(KeltoCliTest, AListOfMoreWordsThanAListTakesIsNeitherShownNorChanged) {
    // A header and 1000 word records, one more than a list holds.
    std::string oversized = Record().Text(0, "Kelto5").Bytes();
    for (int i = 0; i < 1000; ++i)
        oversized += Record().Word("w" + std::to_string(1000 + i), "", "").Dates(kFuture).Bytes();
    folder.Write("big.gls", oversized);
    folder.Write("in.txt", "cat = x\n");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"import", folder.File("big.gls"), folder.File("in.txt")},
          std::vector<std::string>{"show", folder.File("big.gls")}}) {
        SCOPED_TRACE(command[0]);
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("The list big holds more than 999 words"), std::string::npos)
            << run.err;
        // Both show and import refuse such a list and leave its bytes as they were.
        EXPECT_EQ(folder.Read("big.gls"), oversized);
    }
}

TEST_F(KeltoCliTest, ImportStoresTheThirdColumnAsTheTrainerShowsIt) {
    // IPA in a transcription list becomes the phonetic font's keys; a comment is kept in the
    // third column's code page, whatever the code page of the words.
    folder.Write("ipa.txt", "mango [\u02C8m\u00E6\u014B\u0261\u0259\u028A]  =  caf\u00E9\n");
    folder.Write("comment.txt", "Hund [tr\u00E8s \u043A\u043E\u0442]  =  chien\n");
    const struct {
        const char* list;
        const char* text;
        std::vector<std::string> options;
        std::string exported;
        std::string shownThirdColumn;
    } cases[] = {
        {"ipa.gls", "ipa.txt", {}, "mango ['mxNgqW]  =  caf\xE9\r\n", "'mxNgqW"},
        {"comment.gls",
         "comment.txt",
         {"--comment-lang", "Ru"},
         "Hund [tr?s \xEA\xEE\xF2]  =  chien\r\n",
         "tr?s \u043A\u043E\u0442"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        std::vector<std::string> import = {"import", folder.File(c.list), folder.File(c.text),
                                           "--codepage", "CP1252"};
        import.insert(import.end(), c.options.begin(), c.options.end());
        const CliRun imported = RunCli(import);
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(RunCli({"export", folder.File(c.list)}).out, c.exported);
        const CliRun show = RunCli({"show", folder.File(c.list), "--codepage", "CP1252"});
        EXPECT_NE(show.out.find("\"transcription\": \"" + c.shownThirdColumn + "\""),
                  std::string::npos)
            << show.out;
    }
}

TEST_F(KeltoCliTest, ImportWithACommentLanguageMakesACommentList) {
    folder.Write("in.txt", "Haus [house] = дом\n");
    const CliRun import = RunCli(
        {"import", "de.gls", "in.txt", "--lang1", "De", "--lang2", "Ru", "--comment-lang", "En"},
        folder.Path());
    EXPECT_EQ(import.status, 0) << import.err;
    const std::string header = folder.Read("de.gls").substr(0, 456);
    // Each text is a length byte and its characters: "De" at 0, "En" at 258, and the flag at 446
    // set to 1 in little-endian.
    EXPECT_EQ(header.substr(0, 3), "\x02"
                                   "De");
    EXPECT_EQ(header.substr(258, 3), "\x02"
                                     "En");
    EXPECT_EQ(header.substr(446, 2), std::string("\x01\x00", 2));
}

TEST_F(KeltoCliTest, ImportIntoAFullListReportsTheDroppedLines) {
    std::string text;
    for (int i = 0; i < 1001; ++i)
        text += "w" + std::to_string(1000 + i) + " = x\n";
    folder.Write("in.txt", text);
    const CliRun import = RunCli({"import", folder.File("big.gls"), folder.File("in.txt")});
    EXPECT_EQ(import.status, 0) << import.err;
    // A new list takes 999 words, so 2 of the 1001 lines are reported as dropped.
    EXPECT_NE(import.err.find("Added 999 lines; 2 dropped because the list is full (999 words)"),
              std::string::npos)
        << import.err;
    // The header plus 999 word records.
    EXPECT_EQ(folder.Read("big.gls").size(), 456u * 1000);
}

TEST_F(KeltoCliTest, AListThatCannotBeReadStopsEveryCommandAndNothingIsWritten) {
    // One byte short of a single record, so not even the header can be read.
    const std::string shortList(455, '\0');
    folder.Write("short.gls", shortList);
    folder.Write("in.txt", "cat = кошка\n");
    const std::vector<std::vector<std::string>> commands = {
        {"show", folder.File("short.gls")},
        {"export", folder.File("short.gls")},
        {"export", folder.File("short.gls"), folder.File("out.txt")},
        {"import", folder.File("short.gls"), folder.File("in.txt")},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0] + " " + std::to_string(command.size()));
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // Two spaces after "file", and the list is named by its stem without folder or extension.
        EXPECT_NE(run.err.find("Cannot open file  short"), std::string::npos) << run.err;
        // No output file, temporary file or replacement list may be left behind by any command.
        EXPECT_EQ(folder.Listing(), "in.txt\nshort.gls\n");
        EXPECT_EQ(folder.Read("short.gls"), shortList);
    }
    const CliRun missing = RunCli({"show", folder.File("missing.gls")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Cannot open file  missing"), std::string::npos) << missing.err;

    folder.Write("animals.gls", TwoWordList());
    // A missing text fails the import and leaves the list as it was.
    const CliRun noText = RunCli({"import", folder.File("animals.gls"), folder.File("none.txt")});
    EXPECT_EQ(noText.status, 1);
    EXPECT_EQ(folder.Read("animals.gls"), TwoWordList());
}

TEST_F(KeltoCliTest, WrongUsageGivesTheUsageAndStatus2) {
    folder.Write("animals.gls", TwoWordList());
    const std::string list = folder.File("animals.gls");
    const std::string text = folder.File("in.txt");
    // Each case is a usage error: unknown command, missing or extra arguments, wrong extension or
    // empty stem, an unknown code page, options that do not belong to the command, or an export
    // target equal to the list.
    const std::vector<std::vector<std::string>> commands = {
        {},
        {"frobnicate", list},
        {"show"},
        {"show", list, "extra"},
        {"show", folder.File("animals.txt")},
        {"show", folder.File(".gls")},
        {"show", list, "--codepage"},
        {"show", list, "--codepage", "NO-SUCH-PAGE"},
        {"show", list, "--lang1", "En"},
        {"show", "--verbose", list},
        {"export", list, "--codepage", "CP1252"},
        {"export", list, list}, // would write text over the list
        {"import", list},
        {"import", list, text, "extra"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(testing::PrintToString(command));
        const CliRun run = RunCli(command);
        // Usage errors end with status 2, distinct from the status 1 of file errors.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Usage: kelto-cli"), std::string::npos) << run.err;
        EXPECT_EQ(folder.Listing(), "animals.gls\n");
        EXPECT_EQ(folder.Read("animals.gls"), TwoWordList());
    }
    const CliRun help = RunCli({"--help"});
    // --help prints the usage to standard output and succeeds.
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: kelto-cli"), std::string::npos);
}

// Dates are printed so that they read back exactly, whatever the double.
TEST(JsonTest, NumbersReadBackExactlyAndNonFiniteOnesAreNull) {
    // -0.0, the largest values, the smallest normal and the smallest subnormal test the exact
    // round trip at its edges, all without exponent notation.
    const double values[] = {0.0,
                             -0.0,
                             0.1,
                             45000.123456789012,
                             -693594.5,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min()};
    for (const double value : values) {
        const std::string text = JsonNumber(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
        const double back = std::strtod(text.c_str(), nullptr);
        // Bit-for-bit comparison, so -0.0 printed as 0 would fail where == would not.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0);
    }
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonTest, StringsEscapeQuotesBackslashesAndEveryControlCharacter) {
    EXPECT_EQ(JsonString(std::string("\"\\/\0\n\x1F\x7F ж", 10)),
              "\"\\\"\\\\/\\u0000\\u000A\\u001F\x7F ж\"");
}

} // namespace
} // namespace kelto
