/*
 * Tests the check that decides whether a typed name may become a new word list, the message shown
 * for each refusal, and the check that a list file on disk holds exactly its header and its words.
 * The parameterised suite runs every NameCase against a fixture whose Data folder holds three .gls
 * entries: a regular file, a folder and a dangling symbolic link. The fixture also has a two-name
 * catalogue. ListFileLoadedWhole is checked against files built from 456-byte records.
 */
#include "editor/NewListName.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

using Verdict = NewListNameVerdict;

// One row of the name table. It holds the typed name, the name of a detached list loaded whole
// that may go back under that name (empty for none), and the verdict expected.
struct NameCase {
    std::string name;
    std::string reclaimed;
    Verdict expected;
};

class NewListNameTest : public testing::TestWithParam<NameCase> {
protected:
    // Each parameter gets its own TemporaryFolder, so these entries are created afresh for every
    // case. The three entries cover a file, a directory and a link to a path that is never
    // created; the cases expect Taken for all three, so any entry at the list's path counts, even
    // one that does not resolve.
    NewListNameTest() {
        std::filesystem::create_directory(folder.File("Data"));
        // 456 bytes is the length the last test accepts as a whole list file with zero words.
        folder.Write("Data/OnDisk.gls", std::string(456, '\0'));
        std::filesystem::create_directory(folder.File("Data/Folder.gls"));
        std::filesystem::create_symlink(folder.File("nowhere"), folder.File("Data/Dangling.gls"));
    }

    TemporaryFolder folder;
    // The comparison with these names keeps capitals: "Listed" is taken while "listed" is
    // accepted.
    const std::vector<std::string> catalogue{"Listed", "Слова"};
};

TEST_P(NewListNameTest, DecidesWhetherTheNameMayBecomeANewList) {
    const NameCase& c = GetParam();
    EXPECT_EQ(CheckNewListName(c.name, catalogue, folder.File("Data"), c.reclaimed), c.expected)
        << '"' << c.name << "\" with \"" << c.reclaimed << '"';
}

// A name of blanks only is NotAFileName, not Empty, while blanks around a real name are accepted.
// ".." is refused even when it equals the reclaimed name, so the file-name refusal wins over the
// reclaim exception. Reclaiming "OnDisk" does not free "Listed", which the catalogue holds.
INSTANTIATE_TEST_SUITE_P(
    Names, NewListNameTest,
    testing::Values(
        NameCase{"", "", Verdict::Empty}, NameCase{"Fresh", "", Verdict::Accepted},
        NameCase{" blanks around ", "", Verdict::Accepted},
        NameCase{"Новые слова", "", Verdict::Accepted},
        // Taken by the catalogue, compared with the same capitals as the detached lists are.
        NameCase{"Listed", "", Verdict::Taken}, NameCase{"Слова", "", Verdict::Taken},
        NameCase{"listed", "", Verdict::Accepted},
        // Taken by whatever lies at the list's path.
        NameCase{"OnDisk", "", Verdict::Taken}, NameCase{"Folder", "", Verdict::Taken},
        NameCase{"Dangling", "", Verdict::Taken},
        // A detached list loaded whole may go back under its own name, and only that one.
        NameCase{"OnDisk", "OnDisk", Verdict::Accepted},
        NameCase{"OnDisk", "Other", Verdict::Taken}, NameCase{"Listed", "OnDisk", Verdict::Taken},
        // Names no list file or catalogue line can carry.
        NameCase{"a/b", "", Verdict::NotAFileName},
        NameCase{"../OnDisk", "", Verdict::NotAFileName}, NameCase{".", "", Verdict::NotAFileName},
        NameCase{"..", "", Verdict::NotAFileName}, NameCase{"..", "..", Verdict::NotAFileName},
        NameCase{"   ", "", Verdict::NotAFileName},
        NameCase{"two\r\nlines", "", Verdict::NotAFileName},
        NameCase{"tab\there", "", Verdict::NotAFileName},
        NameCase{std::string("nul\0byte", 8), "", Verdict::NotAFileName},
        NameCase{"rub\x7Fout", "", Verdict::NotAFileName}));

// Language 0 gives the English text and 1 the Russian. For NotAFileName the test only requires
// three things: the text quotes the "/" character, it differs from the Taken text, and it differs
// between the two languages.
TEST(NewListNameMessageTest, RefusalsSayWhyInTheInterfaceLanguage) {
    EXPECT_EQ(NewListNameMessage(Verdict::Taken, 0),
              "A word list with this name already exists. Please choose another name.");
    EXPECT_EQ(NewListNameMessage(Verdict::Taken, 1),
              "Упражнение с таким названием уже существует. Пожалуйста, выберите другое "
              "название.");
    for (int language : {0, 1}) {
        const std::string notAFileName = NewListNameMessage(Verdict::NotAFileName, language);
        EXPECT_NE(notAFileName.find("\"/\""), std::string::npos) << notAFileName;
        EXPECT_NE(notAFileName, NewListNameMessage(Verdict::Taken, language));
    }
    EXPECT_NE(NewListNameMessage(Verdict::NotAFileName, 0),
              NewListNameMessage(Verdict::NotAFileName, 1));
}

// A file is whole only when its size is one 456-byte header plus one 456-byte record per word.
// Three records (1368 bytes) with count 2 pass, but the same bytes with count 1 fail. A trailing
// partial record, a file shorter than one record, an empty file and a missing file also fail.
TEST(ListFileLoadedWholeTest, OnlyAFileOfHeaderAndCountWordsIsWhole) {
    TemporaryFolder folder;
    const std::string record(456, 'r');
    struct Case {
        std::string bytes;
        std::uint16_t count;
        bool whole;
    };
    const Case cases[] = {
        {record, 0, true},
        {record + record + record, 2, true},
        // Empty records among the words were closed up: saving would drop them, not words, but
        // the file holds more than the list.
        {record + record + record, 1, false},
        // A damaged file loads nothing.
        {record + record + "partial", 0, false},
        {"short", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same path, so each check sees only that case's bytes.
        folder.Write("list.gls", c.bytes);
        EXPECT_EQ(ListFileLoadedWhole(folder.File("list.gls"), c.count), c.whole)
            << c.bytes.size() << " bytes, " << c.count << " words";
    }
    EXPECT_FALSE(ListFileLoadedWhole(folder.File("missing.gls"), 0));
}

} // namespace
} // namespace kelto
