/*
 * Checks how command lines are split into words and how programs are run. SplitCommandLine breaks
 * a line at blanks and lets double quotes group words. StartProcess runs an argument list in a
 * chosen folder and can wait for it, and FindOnPath looks a program up on PATH. The fixture writes
 * a small shell script that records its working folder and arguments, so each run can be checked
 * from the file it leaves.
 */
#include "common/Process.h"
#include "common/SystemServices.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace kelto {
namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

// Double quotes only group and then vanish, so they may sit inside a word, and an empty pair gives
// an empty word. Backslashes, single quotes, dollar signs and semicolons are plain characters.
TEST(CommandLineTest, BlanksSeparateWordsAndDoubleQuotesKeepThem) {
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"prog", {"prog"}},
        {"  prog\t-a  b ", {"prog", "-a", "b"}},
        {"\"/my programs/prog\" \"an argument\"", {"/my programs/prog", "an argument"}},
        {"a\"b c\"d", {"ab cd"}},
        {"prog \"\"", {"prog", ""}},
        {"C:\\dir\\prog.exe /s", {"C:\\dir\\prog.exe", "/s"}},
        {"prog 'single quotes' $HOME;x", {"prog", "'single", "quotes'", "$HOME;x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

// A harmless program of the test's own: it writes its folder and arguments to a file.
class ProcessTest : public testing::Test {
protected:
    ProcessTest() {
        folder.Write("record.sh", "#!/bin/sh\npwd > \"$0.out\"\nfor a in \"$@\"; do echo \"$a\" "
                                  ">> \"$0.out\"; done\n");
        fs::permissions(folder.File("record.sh"), fs::perms::owner_all);
        fs::create_directory(folder.File("work dir"));
    }
    TemporaryFolder folder;
};

TEST_F(ProcessTest, AProgramRunsInItsFolderWithItsArgumentsAndIsWaitedFor) {
    // The arguments arrive without shell expansion, so the blank and $x come through literally.
    // The true flag waits for the program, which lets the output be read straight afterwards.
    ASSERT_TRUE(
        StartProcess({folder.File("record.sh"), "one two", "$x"}, folder.File("work dir"), true));
    EXPECT_EQ(folder.Read("record.sh.out"), folder.File("work dir") + "\none two\n$x\n");
}

TEST_F(ProcessTest, AProgramThatIsNotThereIsNotStarted) {
    EXPECT_FALSE(StartProcess({folder.File("missing")}, {}, true));
    // An empty argument list fails, as does an empty program name given through the real
    // SystemServices.
    EXPECT_FALSE(StartProcess({}, {}, true));
    EXPECT_FALSE(SystemServices::Real().Start({""}, {}, false));
}

TEST_F(ProcessTest, AProgramIsFoundOnThePathOnlyWhenItMayBeRun) {
    folder.Write("plain", "not executable");
    const char* saved = std::getenv("PATH");
    const std::string path = saved ? saved : "";
    ::setenv("PATH", ("/nonexistent::" + folder.Path()).c_str(), 1);
    EXPECT_EQ(FindOnPath("record.sh"), folder.File("record.sh"));
    EXPECT_EQ(FindOnPath("plain"), "");
    EXPECT_EQ(FindOnPath("regsvr32-nowhere"), "");
    EXPECT_EQ(FindOnPath(folder.File("record.sh")), "");
    ::setenv("PATH", path.c_str(), 1);
}

} // namespace
} // namespace kelto
