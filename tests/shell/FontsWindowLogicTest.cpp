#include "shell/CharsetChoice.h"
#include "state/SettingsFontName.h"

#include "platform/core/CodePages.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(CharsetChoiceTest, EveryOfferedNameGivesItsNumber) {
    for (const CharsetName& entry : kCharsetNames)
        EXPECT_EQ(ChosenCharset(238, entry.name), entry.number) << entry.name;
}

TEST(CharsetChoiceTest, AnyOtherTextKeepsTheSetInForce) {
    for (const char* text : {"", "RUSSIAN", "RUSSIAN_CHARSET ", "russian_charset", "204"}) {
        EXPECT_EQ(ChosenCharset(238, text), 238) << text;
        EXPECT_EQ(ChosenCharset(1, text), 1) << text;
    }
}

TEST(SettingsFontNameTest, DefFontStandsForTheTitleFont) {
    EXPECT_EQ(SettingsFontName("DefFont", "Title Sans"), "Title Sans");
    EXPECT_EQ(SettingsFontName("RidediviZI", "Title Sans"), "RidediviZI");
    EXPECT_EQ(SettingsFontName("deffont", "Title Sans"), "deffont");
}

TEST(SettingsFontNameTest, EachFamilyIsListedOnceWithoutItsFoundries) {
    // As the font database lists a family that several foundries make: once per foundry, the
    // foundry's name as the font gives it (trailing blank included).
    const std::vector<std::string> installed = {
        "C059 [UKWN]",
        "C059 [urw]",
        "DejaVu Sans",
        "Nimbus Sans [UKWN]",
        "Nimbus Sans [URW ]",
        "Nimbus Sans [urw]",
        "Nimbus Sans Narrow [urw]",
        "Odd [Name]x",
        "[Bracketed]",
    };
    EXPECT_EQ(SettingsFontFamilies(installed),
              (std::vector<std::string>{"C059", "DejaVu Sans", "Nimbus Sans", "Nimbus Sans Narrow",
                                        "Odd [Name]x", "[Bracketed]"}));
    EXPECT_TRUE(SettingsFontFamilies({}).empty());
}

TEST(SettingsFontNameTest, OnlyDefFontAndInstalledFamiliesAreKnown) {
    const std::vector<std::string> installed = {"DejaVu Sans", "Kelto Basic Cr",
                                                "Nimbus Sans [URW ]", "Nimbus Sans [urw]"};
    struct Case {
        std::string name;
        bool known;
    };
    const Case cases[] = {
        {"DefFont", true},
        {"DejaVu Sans", true},
        {"dejavu SANS", true},
        {"Kelto Basic Cr", true},
        // A family that several foundries make, as the fonts window names it, and as it named
        // it before with a foundry.
        {"Nimbus Sans", true},
        {"nimbus sans", true},
        {"Nimbus Sans [urw]", true},
        {"Nimbus", false},
        {"Nimbus Sans [", false},
        {"DejaVu", false},
        {"DejaVu Sans ", false},
        {"", false},
        {std::string(300, 'x'), false},
        {std::string("DejaVu\0Sans", 11), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsKnownFontName(c.name, installed), c.known) << c.name;
}

} // namespace
} // namespace kelto
