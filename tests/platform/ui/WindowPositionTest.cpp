/*
 * Tests how window positions are parsed from settings texts and written back. ParseWindowPosition
 * accepts only plain integers with an optional sign. Anything else, such as blanks, trailing
 * characters, hex or out-of-range values, gives 10. PlaceWindow and PositionTextsOf round-trip
 * valid texts.
 */
#include "platform/ui/WindowPosition.h"
#include "platform/ui/WindowPlacement.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(WindowPosition, SettingsTextsReadAsIntegersOrTheFallback) {
    const struct {
        std::string text;
        int value;
    } cases[] = {
        {"120", 120}, {"0", 0},     {"-5", -5},  {"+7", 7},   {" 300 ", 10}, {"300\r", 10},
        {"", 10},     {" ", 10},    {"abc", 10}, {"12x", 10}, {"1 2", 10},   {"99999999999", 10},
        {"-", 10},    {"0x10", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // Each text is tried as the left and then as the top, with the other set to "0", so both
        // fields follow one rule.
        EXPECT_EQ(ParseWindowPosition(c.text, "0").left, c.value);
        EXPECT_EQ(ParseWindowPosition("0", c.text).top, c.value);
    }
}

TEST(WindowPlacement, WindowPlacedFromTextsGivesTheSameTextsBack) {
    QWidget window;
    PlaceWindow(window, "120", "45");
    const WindowPositionTexts texts = PositionTextsOf(window);
    EXPECT_EQ(texts.left, "120");
    EXPECT_EQ(texts.top, "45");

    // An unreadable left falls back to 10, while a valid top is kept even when it is negative.
    PlaceWindow(window, "left", "-3");
    EXPECT_EQ(PositionTextsOf(window).left, "10");
    EXPECT_EQ(PositionTextsOf(window).top, "-3");
}

} // namespace
} // namespace kelto
