/*
 * Checks that TrainerHandover gives each program folder its own local server name. A second start
 * reaches a trainer listening on that name and fires its callback. BringTrainerToFront shows the
 * main window only when no other window is visible.
 */
#include "shell/TrainerHandover.h"

#include "tests/support/TemporaryFolder.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

TEST(TrainerHandoverTest, ASecondStartReachesTheTrainerOfItsFolderOnly) {
    TemporaryFolder folder;
    TemporaryFolder otherFolder;
    std::filesystem::create_directory(folder.File("Program"));
    const std::string program = folder.File("Program");
    // The same folder reached through a link and a "." meets the same trainer.
    std::filesystem::create_directory_symlink(program, folder.File("Link"));
    // Both spellings must lead to the real directory before the name is derived, or a start
    // through the link would miss the running trainer.
    EXPECT_EQ(TrainerHandover::ServerName(folder.File("Link/.")),
              TrainerHandover::ServerName(program));
    EXPECT_NE(TrainerHandover::ServerName(otherFolder.Path()),
              TrainerHandover::ServerName(program));

    // With no trainer listening, asking reports failure.
    EXPECT_FALSE(TrainerHandover::AskRunningTrainer(program));

    int calls = 0;
    TrainerHandover running;
    ASSERT_TRUE(running.Listen(program, [&calls] { ++calls; }));
    EXPECT_FALSE(TrainerHandover::AskRunningTrainer(otherFolder.Path()));
    EXPECT_TRUE(TrainerHandover::AskRunningTrainer(folder.File("Link")));
    // The callback arrives through the event loop, so the test waits for it instead of checking
    // calls at once.
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls == 1; }));

    // A trainer that replaces one killed on the folder takes over its socket's name.
    TrainerHandover next;
    // Listen succeeds on the same name even though running is still alive in this scope.
    ASSERT_TRUE(next.Listen(program, [] {}));
}

TEST(TrainerHandoverTest, WithNoWindowOnScreenTheMainWindowComesBack) {
    QWidget mainWindow;
    QWidget dictionary;
    dictionary.show();
    // While the dictionary is visible, the hidden main window stays hidden.
    BringTrainerToFront(&mainWindow);
    EXPECT_FALSE(mainWindow.isVisible());

    dictionary.hide();
    BringTrainerToFront(&mainWindow);
    EXPECT_TRUE(mainWindow.isVisible());
}

} // namespace
} // namespace kelto
