/*
 * Tests ScriptedModalRunner. Run returns queued Results first, then Rejected once the queue is
 * empty and no User is set. Once User is set, it acts on the shown window and Run returns its
 * code. Every run is recorded in order.
 */
#include "platform/ui/ScriptedModalRunner.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(ScriptedModalRunner, RecordsRunsAndAnswersFromTheQueueOrTheUser) {
    QDialog editor;
    QDialog exercise;
    ScriptedModalRunner runner;
    runner.Results = {QDialog::Accepted};

    EXPECT_EQ(runner.Run(editor), QDialog::Accepted);
    EXPECT_EQ(runner.Run(editor), QDialog::Rejected);

    bool visibleWhileRunning = false;
    runner.User = [&](QDialog& window) {
        visibleWhileRunning = window.isVisible();
        // done(7) sets the code Run returns and hides the window.
        window.done(7);
    };
    EXPECT_EQ(runner.Run(exercise), 7);
    EXPECT_TRUE(visibleWhileRunning);
    EXPECT_FALSE(exercise.isVisible());
    EXPECT_EQ(runner.Ran, (std::vector<QDialog*>{&editor, &editor, &exercise}));
}

} // namespace
} // namespace kelto
