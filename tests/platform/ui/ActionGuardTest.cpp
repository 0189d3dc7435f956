/*
 * Checks that RunGuarded catches whatever its action throws, reports it through the prompts as an
 * information message and returns false. The next guarded action must then run normally and return
 * true.
 */
#include "platform/ui/ActionGuard.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(ActionGuard, ErrorIsShownWithItsTextAndEndsOnlyThatAction) {
    const struct {
        const char* what;
        std::function<void()> action;
        const char* shown;
    } cases[] = {
        {"file error", [] { throw FileError("Cannot create file Data/Vocab.ini"); },
         "information: Cannot create file Data/Vocab.ini"},
        {"runtime error", [] { throw std::runtime_error("Disk full"); }, "information: Disk full"},
        {"not a standard error", [] { throw 42; }, "information: Unknown error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh ScriptedPrompts for each case keeps Asked down to that case's messages.
        ScriptedPrompts prompts;
        bool stepAfterErrorRan = false;
        EXPECT_FALSE(RunGuarded(prompts, [&] {
            c.action();
            stepAfterErrorRan = true;
        }));
        EXPECT_FALSE(stepAfterErrorRan);
        // An int carries no text, so its message falls back to Unknown error.
        EXPECT_EQ(prompts.Asked, std::vector<std::string>{c.shown});

        bool nextActionRan = false;
        EXPECT_TRUE(RunGuarded(prompts, [&] { nextActionRan = true; }));
        EXPECT_TRUE(nextActionRan);
        // The successful action adds no message.
        EXPECT_EQ(prompts.Asked.size(), 1u);
    }
}

} // namespace
} // namespace kelto
