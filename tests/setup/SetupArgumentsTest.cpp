/*
 * Checks ParseSetupArguments, which returns one variant holding either a SetupArguments value or
 * an error string. The first test feeds good command lines and compares all four parsed fields,
 * and the second feeds bad ones and compares the exact error text.
 */
#include "setup/SetupArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto {
namespace {

TEST(SetupArgumentsTest, UnattendedRunsTakeTheirLanguageAndDestination) {
    struct Case {
        std::vector<std::string> arguments;
        bool unattended;
        std::optional<std::string> language;
        std::optional<std::string> dest;
        // Defaults to false, so only the last case has to give it; the other cases fill four
        // members.
        bool replace = false;
    };
    // The second case shows that unrelated arguments leave Unattended false and still parse. The
    // sixth shows that the word after --language is always taken as its value, even when it looks
    // like an option, so the language there is "--dest".
    const Case cases[] = {
        {{}, false, {}, {}},
        {{"-platform", "offscreen"}, false, {}, {}},
        {{"--unattended"}, true, {}, {}},
        {{"--unattended", "--language", "Russian"}, true, "Russian", {}},
        {{"--dest", "/opt/k", "--unattended"}, true, {}, "/opt/k"},
        {{"--unattended", "--language", "--dest"}, true, "--dest", {}},
        {{"--unattended", "--replace", "--dest", "/opt/k"}, true, {}, "/opt/k", true},
    };
    for (const Case& c : cases) {
        // Every case shares one test body, so this names the command line that failed.
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = ParseSetupArguments(c.arguments);
        // ASSERT ends the test before std::get, which would throw on an error string.
        ASSERT_TRUE(std::holds_alternative<SetupArguments>(parsed));
        const auto& arguments = std::get<SetupArguments>(parsed);
        EXPECT_EQ(arguments.Unattended, c.unattended);
        EXPECT_EQ(arguments.Language, c.language);
        EXPECT_EQ(arguments.Dest, c.dest);
        EXPECT_EQ(arguments.Replace, c.replace);
    }
}

TEST(SetupArgumentsTest, AWrongUnattendedCommandLineIsAnError) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A flag given twice is an error. A flag written with =value is not split and is reported as
    // unknown, ahead of it being a second --replace.
    const Case cases[] = {
        {{"--unattended", "--quiet"}, "unknown argument --quiet"},
        {{"--unattended", "--dest"}, "--dest needs a value"},
        {{"--unattended", "--language", "A", "--language", "B"}, "--language is given twice"},
        {{"--unattended", "--replace", "--replace"}, "--replace is given twice"},
        {{"--replace", "--unattended", "--replace=yes"}, "unknown argument --replace=yes"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseSetupArguments(c.arguments);
        // Streaming the expected text shows which case was wrongly accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

} // namespace
} // namespace kelto
