/*
 * Checks TextAsUtf8. Valid UTF-8 passes through, and a leading UTF-8 byte-order mark is dropped.
 * Marked text with bad bytes gets a replacement character per bad byte, and any other bytes are
 * read as CP1251.
 */
#include "platform/core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelto {
namespace {

TEST(TextAsUtf8Test, ShowsUtf8AsItIsAndWindowsTextFromCp1251) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    // The CP1251 case must give exactly the UTF-8 bytes of the second case.
    const Case cases[] = {
        {"Next >", "Next >"},
        {"\xD0\x94\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xB5 >",
         "\xD0\x94\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xB5 >"},
        {"\xEF\xBB\xBFNext", "Next"},
        // Marked as UTF-8 but damaged: the stray bytes are shown as replacement characters.
        {"\xEF\xBB\xBFNo\xCF\xF0 >\xC0\xAF",
         "No\xEF\xBF\xBD\xEF\xBF\xBD >\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC4\xE0\xEB\xE5\xE5 >", "\xD0\x94\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xB5 >"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(TextAsUtf8(c.bytes), c.utf8);
    }
}

} // namespace
} // namespace kelto
