/*
 * Tests the command-line analyze tool. Most cases write a text into a temporary folder, build an
 * argument list with Analyze, run AnalyzeTextFile on the parsed command line, and check the status
 * and the printed output. The last case checks that ParseCommandLine throws UsageError for
 * argument lists it must refuse.
 */
#include "tools/AnalyzeCommand.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

CommandResult Analyze(const TemporaryFolder& folder, std::vector<std::string> options) {
    // Puts the command name and the text's path in front of the test's own options, so each test
    // passes only its flags. The file need not exist, which AMissingTextIsAnError relies on.
    options.insert(options.begin(), {"analyze", folder.File("text.txt")});
    return AnalyzeTextFile(ParseCommandLine(options));
}

TEST(AnalyzeCommand, PrintsRankedEntriesInUtf8) {
    TemporaryFolder folder;
    // "Кот видел кота. кот" in UTF-8: converted for the analysis and back for printing.
    folder.Write("text.txt", "\xD0\x9A\xD0\xBE\xD1\x82 \xD0\xB2\xD0\xB8\xD0\xB4\xD0\xB5\xD0\xBB "
                             "\xD0\xBA\xD0\xBE\xD1\x82\xD0\xB0. \xD0\xBA\xD0\xBE\xD1\x82\n");
    const CommandResult result = Analyze(folder, {});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "\xD0\xBA\xD0\xBE\xD1\x82\t2\n"
                             "\xD0\xB2\xD0\xB8\xD0\xB4\xD0\xB5\xD0\xBB\t1\n"
                             "\xD0\xBA\xD0\xBE\xD1\x82\xD0\xB0\t1\n");
}

TEST(AnalyzeCommand, ListsPhrasesAloneWhenAsked) {
    TemporaryFolder folder;
    folder.Write("text.txt", "one two three four five six seven eight nine ten eleven twelve. "
                             "red cat, red cat, thirteen fourteen");
    // With --no-words only phrases are listed, and "red cat" is the only phrase seen more than
    // once. ReferenceAnalysis looks for phrases of n words only when the distinct words exceed n +
    // 11, so the twelve leading number words are there to let the phrase search run.
    const CommandResult result = Analyze(folder, {"--phrases", "--no-words"});
    EXPECT_EQ(result.output, "red cat\t2\n");
}

TEST(AnalyzeCommand, AMissingTextIsAnError) {
    TemporaryFolder folder;
    // No text.txt is written, so reading fails: status 1 and nothing printed.
    const CommandResult result = Analyze(folder, {});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.output.empty());
}

TEST(AnalyzeCommand, OptionsBelongToTheirCommand) {
    // Each list breaks one rule: no text, two texts, a phrases option given to show, an option not
    // accepted with analyze, and an unknown code page. The last argument is streamed so a failure
    // names its case.
    const std::vector<std::vector<std::string>> wrong = {
        {"analyze"},
        {"analyze", "a.txt", "b.txt"},
        {"show", "list.gls", "--phrases"},
        {"analyze", "a.txt", "--lang1", "En"},
        {"analyze", "a.txt", "--codepage", "NO-SUCH-PAGE"},
    };
    for (const std::vector<std::string>& arguments : wrong)
        EXPECT_THROW(ParseCommandLine(arguments), UsageError) << arguments.back();
}

} // namespace
} // namespace kelto
