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

} // namespace
} // namespace kelto
