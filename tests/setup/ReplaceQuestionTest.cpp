/*
 * Checks the question asked before files in the way are replaced. The language name picks Russian
 * wording and any other name gets English. The question names the folder, gives the file count in
 * brackets and shows at most five paths before counting the rest.
 */
#include "setup/ReplaceQuestion.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(ReplaceQuestionTest, NamesTheFilesInTheChosenLanguage) {
    const std::vector<std::string> two = {"/k/Data/Vocab.lst", "/k/Data/User.voc"};
    EXPECT_EQ(ReplaceQuestion("English", "/k", two),
              "The folder /k already holds files that the installation would replace (2):\n\n"
              "/k/Data/Vocab.lst\n/k/Data/User.voc\n\n"
              "Your word lists and dictionary may be among them. Replace them?");
    // Each of four spellings selects the Russian text, including one given only as bytes, while
    // German falls back to English.
    for (const std::string russian :
         {"Russian", "russian", "Русский", "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"})
        EXPECT_TRUE(ReplaceQuestion(russian, "/k", two).starts_with("В папке /k уже есть файлы"))
            << russian;
    EXPECT_TRUE(ReplaceQuestion("German", "/k", two).starts_with("The folder /k"));
}

TEST(ReplaceQuestionTest, ALongListNamesFiveFilesAndCountsTheRest) {
    std::vector<std::string> files;
    for (int i = 1; i <= 8; ++i)
        files.push_back("/k/f" + std::to_string(i));
    const std::string english = ReplaceQuestion("English", "/k", files);
    // With eight files, f1 to f5 are named and the rest is counted as 8 - 5 = 3.
    EXPECT_NE(english.find("(8):\n\n/k/f1\n/k/f2\n/k/f3\n/k/f4\n/k/f5\nand 3 more\n\n"),
              std::string::npos)
        << english;
    EXPECT_NE(ReplaceQuestion("Russian", "/k", files).find("/k/f5\nи ещё 3\n"), std::string::npos);
}

} // namespace
} // namespace kelto
