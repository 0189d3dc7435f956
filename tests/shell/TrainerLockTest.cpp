/*
 * Tests TrainerLock, which lets one trainer at a time hold a program folder. Only the holder
 * clears leftover files whose names carry a .kelto-tmp- suffix, both in Data and in the program
 * folder itself. Take reports Held, HeldByAnotherTrainer or NotPossible, and the holder may repeat
 * it. The lock is released when its owner is destroyed or its process dies. NoAnswerMessage takes
 * its language from the folder's settings file.
 */
#include "shell/TrainerLock.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace kelto {
namespace {

using Outcome = TrainerLock::Outcome;

class TrainerLockTest : public ::testing::Test {
protected:
    // Every test starts with a Data folder, since a folder without it cannot be locked.
    TrainerLockTest() { std::filesystem::create_directory(folder.File("Data")); }

    TemporaryFolder folder;
};

TEST_F(TrainerLockTest, OneTrainerHoldsTheFolderAndOnlyItRemovesTemporaryFiles) {
    // Left by a trainer killed in the middle of a save, beside a copy the user made.
    folder.Write("Data/Animals.gls.kelto-tmp-Ab12Cd", "half");
    folder.Write("Data/Animals.gls.backup", "mine");
    // Held in an optional so that reset() can destroy it in the middle of the test and so release
    // the lock.
    std::optional<TrainerLock> first(std::in_place);
    EXPECT_EQ(first->Take(folder.Path()), Outcome::Held);
    // Taking again while already holding still reports Held.
    EXPECT_EQ(first->Take(folder.Path()), Outcome::Held);
    // Only the file with the temporary suffix goes; the .backup file beside it is checked at the
    // end of the test.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/Animals.gls.kelto-tmp-Ab12Cd")));

    // The first trainer is saving: a second start must not take its temporary file away.
    folder.Write("Data/Vocab.lst.kelto-tmp-000000", "being written");
    TrainerLock second;
    EXPECT_EQ(second.Take(folder.Path()), Outcome::HeldByAnotherTrainer);
    // A refused Take leaves every file in the folder untouched.
    EXPECT_EQ(folder.Read("Data/Vocab.lst.kelto-tmp-000000"), "being written");

    first.reset();
    EXPECT_EQ(second.Take(folder.Path()), Outcome::Held);
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/Vocab.lst.kelto-tmp-000000")));
    EXPECT_EQ(folder.Read("Data/Animals.gls.backup"), "mine");
}

TEST_F(TrainerLockTest, TemporaryFilesOfTheProgramFolderItselfAreRemovedToo) {
    // The analyzer's filter Wordlistmsk.msk lies in the program folder, not in Data.
    folder.Write("Wordlistmsk.msk", "a\r\nthe\r\n");
    folder.Write("Wordlistmsk.msk.kelto-tmp-x9Y8z7", "a\r\nan");
    TrainerLock lock;
    EXPECT_EQ(lock.Take(folder.Path()), Outcome::Held);
    // The filter file stays and its temporary copy is gone; only these two names remain at the
    // top.
    EXPECT_EQ(folder.Listing(), "Data\nWordlistmsk.msk\n");
}

TEST_F(TrainerLockTest, AKilledTrainerLeavesTheFolderFree) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A child process holds the lock so that it can be killed with SIGKILL, which no destructor
    // survives.
    const pid_t trainer = ::fork();
    ASSERT_GE(trainer, 0);
    if (trainer == 0) {
        TrainerLock lock;
        const char held = lock.Take(folder.Path()) == Outcome::Held ? 'y' : 'n';
        // The pipe tells the parent that the lock is held before the parent tries its own Take,
        // which fixes the order.
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &held, 1);
        // The child never returns into the test framework; it sleeps until it is killed.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');

    TrainerLock second;
    EXPECT_EQ(second.Take(folder.Path()), Outcome::HeldByAnotherTrainer);
    // Killed without a chance to let go: the system releases the lock.
    ::kill(trainer, SIGKILL);
    int status = 0;
    // Reaping the child makes sure the process has ended before the lock is tried again.
    ASSERT_EQ(::waitpid(trainer, &status, 0), trainer);
    EXPECT_EQ(second.Take(folder.Path()), Outcome::Held);
}

TEST_F(TrainerLockTest, AFolderWithoutDataCannotBeLocked) {
    std::filesystem::remove(folder.File("Data"));
    TrainerLock lock;
    EXPECT_EQ(lock.Take(folder.Path()), Outcome::NotPossible);
}

TEST_F(TrainerLockTest, TheMessageForATrainerThatDoesNotAnswerFollowsTheInterfaceLanguage) {
    EXPECT_EQ(TrainerLock::NoAnswerMessage(folder.Path()),
              "Kelto is already running on this program folder but does not answer. Close it, "
              "or wait and start Kelto again.");
    std::string settings;
    // Thirty lines of 0 with a 1 at index 15 switch the message to Russian; with no settings file
    // it is English.
    for (int line = 0; line < 30; ++line)
        settings += line == 15 ? "1\r\n" : "0\r\n";
    folder.Write("Data/Vocab.ini", settings);
    EXPECT_EQ(TrainerLock::NoAnswerMessage(folder.Path()),
              "Kelto уже работает с этой папкой программы, но не отвечает. Закройте ее или "
              "подождите и запустите Kelto снова.");
}

} // namespace
} // namespace kelto
