/*
 * Runs CapturedSearchText over a table of captured texts and the search text each must give,
 * tracing every case by its description. Both sides pass through Readable, so a mismatch prints
 * non-ASCII code units as escapes rather than raw char16_t values.
 */
#include "dictionary/CapturedText.h"

#include <gtest/gtest.h>

#include <string>

namespace kelto {
namespace {

struct CaptureCase {
    const char* what;
    std::u16string captured;
    std::u16string searched;
};

std::string Readable(const std::u16string& text) {
    std::string bytes;
    for (const char16_t unit : text)
        bytes +=
            unit < 0x80 ? std::string(1, static_cast<char>(unit)) : "\\u" + std::to_string(unit);
    return bytes;
}

TEST(CapturedSearchText, CleansTheCapturedText) {
    const CaptureCase cases[] = {
        {"punctuation becomes blanks, the part from the bracket is dropped, blanks trimmed",
         u"Hello, world! (test)", u"Hello  world"},
        {"an apostrophe becomes a blank", u"don't", u"don t"},
        {"one character gives nothing", u"a", u""},
        {"no text gives nothing", u"", u""},
        {"two characters are kept", u"ab", u"ab"},
        {"digits and every code below A become blanks", u"x0@9:;?y", u"x      y"},
        {"A itself and the codes above it are kept", u"A[\\]^_`{|}~", u"A[\\]^_`{|}~"},
        {"line breaks and tabs around a word are trimmed", u"\r\n\tword\r\n", u"word"},
        {"a bracket first leaves nothing", u"(note) word", u""},
        {"only the first bracket counts", u"cat (a (b", u"cat"},
        {"a text of blanks and signs gives nothing", u" ,.! ", u""},
        {"Cyrillic letters are kept", u"кошка, кот", u"кошка  кот"},
        {"accented Latin letters are kept", u"café.", u"café"},
        {"a single letter outside the basic plane is one character", u"\U0001D400", u""},
        {"two letters outside the basic plane are kept", u"\U0001D400\U0001D401",
         u"\U0001D400\U0001D401"},
    };
    for (const CaptureCase& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Readable(CapturedSearchText(test.captured)), Readable(test.searched));
    }
}

} // namespace
} // namespace kelto
