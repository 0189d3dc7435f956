#include "shell/CharsetChoice.h"
#include "shell/SettingsFontName.h"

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

TEST(SettingsFontNameTest, OnlyDefFontAndInstalledFamiliesAreKnown) {
    const std::vector<std::string> installed = {"DejaVu Sans", "Kelto Basic Cr"};
    struct Case {
        std::string name;
        bool known;
    };
    const Case cases[] = {
        {"DefFont", true},
        {"DejaVu Sans", true},
        {"dejavu SANS", true},
        {"Kelto Basic Cr", true},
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
