/*
 * Tests two pieces of logic that need no window. RestoreActions maps restore-target codes to
 * callbacks and runs the one for a code, falling back to the main window's callback. TakeHelpPage
 * picks the help page path under the program folder from the state. The fixture's callbacks append
 * their target number and a space to one string, so the string shows exactly which callbacks ran
 * and in what order.
 */
#include "shell/HelpPage.h"
#include "shell/RestoreActions.h"
#include "state/TrainerState.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <string>

namespace kelto {
namespace {

// Records which targets' actions ran, in order.
class RestoreActionsTest : public testing::Test {
protected:
    void Register(int target) {
        // For target 8 the action appends "8 ", so a single run leaves exactly its number and a
        // space.
        actions.Set(target, [this, target] { ran += std::to_string(target) + " "; });
    }

    RestoreActions actions;
    std::string ran;
};

TEST_F(RestoreActionsTest, RunsTheActionOfTheTargetOnly) {
    for (int target :
         {RestoreTargetCode::MainWindow, RestoreTargetCode::WordListEditor,
          RestoreTargetCode::MultipleChoice, RestoreTargetCode::FlashCards,
          RestoreTargetCode::Spelling, RestoreTargetCode::Analyzer, RestoreTargetCode::WordBox})
        Register(target);
    // Plain numbers are used here; each must be one of the codes registered above, since the
    // expected output is that same number.
    for (int target : {2, 8, 1, 6}) {
        ran.clear();
        actions.Run(target);
        EXPECT_EQ(ran, std::to_string(target) + " ");
    }
}

TEST_F(RestoreActionsTest, ALaterRegistrationReplacesTheEarlierOne) {
    Register(RestoreTargetCode::Spelling);
    // Setting the same code again replaces the action rather than adding a second one, so only
    // "again" appears.
    actions.Set(RestoreTargetCode::Spelling, [this] { ran += "again"; });
    actions.Run(RestoreTargetCode::Spelling);
    EXPECT_EQ(ran, "again");
}

TEST_F(RestoreActionsTest, ATargetWithoutActionBringsBackTheMainWindow) {
    Register(RestoreTargetCode::MainWindow);
    Register(RestoreTargetCode::Spelling);
    // A null action counts as none. WordBox, like 0, 7, -1, 99 and the unregistered Analyzer,
    // falls back to the MainWindow action, which writes "1 ".
    actions.Set(RestoreTargetCode::WordBox, nullptr);
    for (int target : {0, 7, -1, 99, RestoreTargetCode::Analyzer, RestoreTargetCode::WordBox}) {
        ran.clear();
        actions.Run(target);
        EXPECT_EQ(ran, "1 ") << target;
    }
}

TEST_F(RestoreActionsTest, NothingRegisteredRunsNothing) {
    // With no MainWindow action either, whether never set or set to null, Run does nothing and
    // does not throw.
    EXPECT_NO_THROW(actions.Run(RestoreTargetCode::MainWindow));
    actions.Set(RestoreTargetCode::MainWindow, nullptr);
    EXPECT_NO_THROW(actions.Run(RestoreTargetCode::Spelling));
}

TEST(HelpPageTest, TheDataBasePageOpensOnceAfterItWasAskedFor) {
    const FixedClock clock(45000.0);
    ScriptedPrompts prompts;
    TrainerState state(clock, prompts);
    state.ProgramFolder = "/opt/Kelto 8";

    // With DataBaseMode at 0 the start page is returned and the mode stays 0.
    EXPECT_EQ(TakeHelpPage(state), "/opt/Kelto 8/Help/index.html");
    EXPECT_EQ(state.DataBaseMode, 0);
    state.DataBaseMode = 1;
    // Mode 1 gives the database page once and resets the mode to 0, so the next call is back at
    // the start page.
    EXPECT_EQ(TakeHelpPage(state), "/opt/Kelto 8/Help/database.html");
    EXPECT_EQ(state.DataBaseMode, 0);
    EXPECT_EQ(TakeHelpPage(state), "/opt/Kelto 8/Help/index.html");
}

} // namespace
} // namespace kelto
