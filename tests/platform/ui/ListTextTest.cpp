#include "platform/ui/ListText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto {
namespace {

// A list's letters change case within their own code page; a letter whose other case the page
// lacks, and a byte the page leaves undefined, stay as they are.
TEST(ListLetterCaseTest, ChangesCaseWithinTheCodePageOfTheCharset) {
    struct Case {
        int charset;
        std::string lower;
        std::string upper;
    };
    const std::vector<Case> cases = {
        // "кот" in cp1251.
        {204, "\xEA\xEE\xF2", "\xCA\xCE\xD2"},
        // Polish "łódź" in cp1250: ł is 0xB3 and Ł 0xA3 there.
        {238, "\xB3\xF3\x64\x9F", "\xA3\xD3\x44\x8F"},
        // Greek "λόγος" in cp1253 ends in the final sigma, whose capital is Σ.
        {161, "\xEB\xFC\xE3\xEF\xF2", "\xCB\xBC\xC3\xCF\xD3"},
        // German "straße" in cp1252: ß has no capital of its own in the page.
        {0, "stra\xDF\x65", "STRA\xDF\x45"},
        // 0x98 is undefined in cp1251.
        {204, "\x98", "\x98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        const LetterCase letterCase = ListLetterCase(c.charset);
        EXPECT_EQ(letterCase.UpperCase(c.lower), c.upper);
    }
    // Lower case of the Greek capitals: the capital sigma gives the middle sigma.
    EXPECT_EQ(ListLetterCase(161).LowerCase("\xCB\xBC\xC3\xCF\xD3"), "\xEB\xFC\xE3\xEF\xF3");
    EXPECT_EQ(ListLetterCase(238).LowerCase("\xA3\xD3\x44\x8F"), "\xB3\xF3\x64\x9F");
}

} // namespace
} // namespace kelto
