/*
 * Checks the atomic file helpers against a real temporary folder, which the fixture makes fresh
 * for each test. WriteFileAtomically must replace a file's whole content, keep its permissions,
 * write through symbolic links and refuse read-only files. On failure it must throw a FileError
 * naming the path and leave no temporary file. RemoveStaleTemporaryFiles must delete only names in
 * its temporary pattern, and ReadWholeFile must read any size and report unreadable paths as false
 * with an empty result. After writes, Listing is compared to show that nothing extra was left
 * behind.
 */
#include "platform/core/AtomicFile.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// Gives the permission bits of a path with the file-type bits masked off, so 0600 compares
// directly; a failed stat leaves the zeroed struct and gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class AtomicFileTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    folder.Write("list.gls", std::string(1000, 'x'));
    // The explicit length keeps the embedded NUL. With CR LF and a high byte, the case shows that
    // the write and read do no text translation, and the 1000-byte old file shows that the new 6
    // bytes replace it rather than overwrite its start.
    const std::string bytes("a\0b\r\n\xFF", 6);
    WriteFileAtomically(folder.File("list.gls"), bytes);
    EXPECT_EQ(folder.Read("list.gls"), bytes);
    EXPECT_EQ(folder.Listing(), "list.gls\n");

    std::string read;
    ASSERT_TRUE(ReadWholeFile(folder.File("list.gls"), read));
    EXPECT_EQ(read, bytes);
}

TEST_F(AtomicFileTest, EmptyContentGivesAnEmptyFile) {
    WriteFileAtomically(folder.File("empty"), "");
    // Starts non-empty so the test shows that ReadWholeFile replaces the string rather than
    // appending to it.
    std::string read = "old";
    ASSERT_TRUE(ReadWholeFile(folder.File("empty"), read));
    EXPECT_EQ(read, "");
}

TEST_F(AtomicFileTest, FailureThrowsNamesThePathAndKeepsTheOldState) {
    // A folder in the way: the temporary file is written, the rename fails.
    fs::create_directory(folder.File("Vocab.ini"));
    try {
        WriteFileAtomically(folder.File("Vocab.ini"), "new");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(folder.File("Vocab.ini")), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(folder.File("Vocab.ini")));
    // Only the folder is listed, so the temporary file written before the failed rename was
    // removed.
    EXPECT_EQ(folder.Listing(), "Vocab.ini\n");

    // A missing parent folder also throws FileError and leaves the listing unchanged.
    EXPECT_THROW(WriteFileAtomically(folder.File("missing/list.gls"), "new"), FileError);
    EXPECT_EQ(folder.Listing(), "Vocab.ini\n");
}

TEST_F(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    folder.Write("private", "old");
    fs::permissions(folder.File("private"), fs::perms::owner_read | fs::perms::owner_write);
    WriteFileAtomically(folder.File("private"), "new");
    // 0600 rather than the umask default shows that the replacement took the old file's mode.
    EXPECT_EQ(ModeOf(folder.File("private")), 0600u);

    // umask is process-wide, so it is set to a known 022 and restored straight after the write; a
    // new file then gets 0666 less 022, that is 0644.
    const mode_t mask = ::umask(022);
    WriteFileAtomically(folder.File("fresh"), "new");
    ::umask(mask);
    EXPECT_EQ(ModeOf(folder.File("fresh")), 0644u);
}

TEST_F(AtomicFileTest, WritingThroughASymbolicLinkReplacesItsTarget) {
    fs::create_directory(folder.File("real"));
    folder.Write("real/list.gls", "old");
    fs::create_symlink(folder.File("real/list.gls"), folder.File("link.gls"));

    WriteFileAtomically(folder.File("link.gls"), "new");
    // The link itself stays a link, and the file it points to gets the new content.
    EXPECT_TRUE(fs::is_symlink(folder.File("link.gls")));
    EXPECT_EQ(folder.Read("real/list.gls"), "new");
}

TEST_F(AtomicFileTest, AReadOnlyFileIsNotReplaced) {
    // Read-only for everyone, and read-only through a link: the folder is writable in both cases,
    // so only the file's own permissions say no.
    fs::create_directory(folder.File("real"));
    folder.Write("real/list.gls", "old");
    fs::permissions(folder.File("real/list.gls"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink(folder.File("real/list.gls"), folder.File("link.gls"));
    for (const char* name : {"real/list.gls", "link.gls"}) {
        SCOPED_TRACE(name);
        try {
            WriteFileAtomically(folder.File(name), "new");
            FAIL() << "no error";
        } catch (const ReadOnlyFileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot write file " + folder.File(name) + ": the file is read-only.");
        }
        // Checked after each attempt: the content and the 0444 mode both stay as they were, so the
        // refusal changed nothing.
        EXPECT_EQ(folder.Read("real/list.gls"), "old");
        EXPECT_EQ(ModeOf(folder.File("real/list.gls")), 0444u);
    }
    // Listing shows top-level names only, so no temporary file was left beside the link.
    EXPECT_EQ(folder.Listing(), "link.gls\nreal\n");
}

TEST_F(AtomicFileTest, StaleTemporaryFilesAreRemovedAndTheUsersFilesStay) {
    // By these cases, a stale file is a non-empty name, then .kelto-tmp-, then exactly six letters
    // or digits. Wrong lengths, other characters, an empty base name, anything after the suffix,
    // and directories all stay.
    const std::vector<std::string> stale = {"Animals.gls.kelto-tmp-Ab12Cd",
                                            "Vocab.lst.kelto-tmp-000000"};
    const std::vector<std::string> kept = {"Animals.gls",         "Animals.gls.backup",
                                           "Animals.gls.Ab12Cd",  "x.kelto-tmp-Ab12C",
                                           "x.kelto-tmp-Ab12Cde", "x.kelto-tmp-Ab-2Cd",
                                           ".kelto-tmp-Ab12Cd",   "x.kelto-tmp-Ab12Cd.gls"};
    for (const std::string& name : stale)
        folder.Write(name, "half");
    for (const std::string& name : kept)
        folder.Write(name, "mine");
    fs::create_directory(folder.File("folder.kelto-tmp-Ab12Cd"));

    RemoveStaleTemporaryFiles(folder.Path());

    // Listing is sorted by byte value, so '-' comes before '1' and '.' before capitals.
    EXPECT_EQ(folder.Listing(),
              ".kelto-tmp-Ab12Cd\nAnimals.gls\nAnimals.gls.Ab12Cd\nAnimals.gls.backup\n"
              "folder.kelto-tmp-Ab12Cd\nx.kelto-tmp-Ab-2Cd\nx.kelto-tmp-Ab12C\n"
              "x.kelto-tmp-Ab12Cd.gls\nx.kelto-tmp-Ab12Cde\n");
    // A folder that does not exist must not throw.
    RemoveStaleTemporaryFiles(folder.File("missing"));
}

TEST_F(AtomicFileTest, UnreadablePathsGiveFalseAndNothing) {
    fs::create_directory(folder.File("folder"));
    // Both a missing path and a directory must give false and clear the output string.
    for (const char* name : {"missing", "folder"}) {
        SCOPED_TRACE(name);
        std::string read = "left over";
        EXPECT_FALSE(ReadWholeFile(folder.File(name), read));
        EXPECT_EQ(read, "");
    }
}

TEST_F(AtomicFileTest, ReadsFilesLargerThanOneBuffer) {
    std::string bytes;
    // i % 251 gives a byte pattern that does not repeat on power-of-two boundaries, so a misplaced
    // or repeated chunk would change the content.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i % 251);
    folder.Write("big", bytes);
    std::string read;
    ASSERT_TRUE(ReadWholeFile(folder.File("big"), read));
    EXPECT_EQ(read, bytes);
}

} // namespace
} // namespace kelto
