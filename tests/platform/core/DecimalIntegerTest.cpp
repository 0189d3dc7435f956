/*
 * Fixes what ParseDecimalInteger accepts: one optional sign, then decimal digits that fill the
 * whole text and fit an int; anything else gives std::nullopt.
 */
#include "platform/core/DecimalInteger.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(DecimalInteger, ParsesSignedDecimalDigitsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The minimum is written -2147483647 - 1 because 2147483648 alone does not fit an int before
    // negation. The text one past the maximum must be rejected.
    const Case cases[] = {
        {"0", 0},
        {"204", 204},
        {"+5", 5},
        {"-12", -12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDecimalInteger(c.text), c.value);
    }
}

} // namespace
} // namespace kelto
