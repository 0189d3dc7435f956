/*
 * Checks PlaceBeside, which puts a 277 × 329 panel next to a window inside a free screen area,
 * against a table of windows and areas with their expected top-left points.
 */
#include "platform/core/BesidePlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kelto {

// Lets gtest print a point as (left, top) when an expectation fails.
std::ostream& operator<<(std::ostream& out, const ScreenPoint& point) {
    return out << "(" << point.left << ", " << point.top << ")";
}

namespace {

// The dictionary (277 × 329) beside the editor (650 × 326).
constexpr int kWidth = 277;
constexpr int kHeight = 329;
constexpr ScreenRect kScreen{0, 0, 1280, 1024};

TEST(BesidePlacement, RightOfTheWindowWhereTheScreenAllowsElseLeftAlwaysWhollyOnTheScreen) {
    struct Case {
        const char* what;
        ScreenRect window;
        ScreenRect area;
        ScreenPoint place;
    };
    // Reading rectangles as left, top, width and height: 32 + 650 = 682 leaves room for 277 up to
    // 1280. At 354 the right edge would reach 1281, so the panel goes left to 354 − 277 = 77. On
    // the 800-wide area, the window at 100 has 100 free on the left and 50 on the right, so the
    // panel goes left and 100 − 277 is held at 0. Near the bottom the top becomes 1024 − 329 =
    // 695.
    const Case cases[] = {
        {"room on the right", {32, 55, 650, 326}, kScreen, {682, 55}},
        {"exactly the room on the right", {353, 55, 650, 326}, kScreen, {1003, 55}},
        {"a pixel short on the right", {354, 55, 650, 326}, kScreen, {77, 55}},
        {"no room on the right", {700, 200, 650, 326}, kScreen, {423, 200}},
        {"a free area beside a panel", {60, 40, 650, 326}, {40, 30, 1240, 994}, {710, 40}},
        {"left against the panel", {630, 40, 650, 326}, {40, 30, 1240, 994}, {353, 40}},
        // A narrow screen: the roomier side, kept on the screen over part of the window.
        {"narrow, more room on the right", {50, 0, 650, 326}, {0, 0, 800, 600}, {523, 0}},
        {"narrow, more room on the left", {100, 0, 650, 326}, {0, 0, 800, 600}, {0, 0}},
        // Up from the bottom and down from the top.
        {"near the bottom", {32, 900, 650, 100}, kScreen, {682, 695}},
        {"above the top", {32, -20, 650, 326}, kScreen, {682, 0}},
        {"a window partly off the right edge", {1000, 55, 650, 326}, kScreen, {723, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceBeside(c.window, kWidth, kHeight, c.area), c.place);
    }
}

} // namespace
} // namespace kelto
