/*
 * Tests the rule for a text field with a character limit, here 4. An edit is allowed when the new
 * text fits the limit, or when it only removes characters from a text already over it. "Engl" to
 * "Engli" and a pasted "English" are refused. "Transcription" may lose characters anywhere, but it
 * may not gain or replace one, even when the result is shorter, as "Transx" is.
 */
#include "editor/TypedTextLimit.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(TypedTextLimitTest, TypingStopsAtTheLimitWhileLongerTextsMayOnlyLoseCharacters) {
    struct Case {
        std::u16string_view before;
        std::u16string_view after;
        bool allowed;
    };
    const Case cases[] = {
        {u"", u"E", true},
        {u"Eng", u"Engl", true},
        {u"Engl", u"Engli", false},
        {u"", u"English", false}, // pasted
        {u"Transcription", u"Transcription", true},
        {u"Transcription", u"Transcriptio", true},
        {u"Transcription", u"Tanscription", true},
        {u"Transcription", u"Trans", true},
        {u"Transcription", u"Tran", true},
        {u"Transcription", u"Transcriptionx", false},
        {u"Transcription", u"Tranxcription", false}, // one character typed over another
        {u"Transcription", u"Trxcription", false},   // typed over a selection
        {u"Transcription", u"Transx", false},        // typed over an inline completion
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllowsTypedText(c.before, c.after, 4), c.allowed)
            << std::string(c.before.begin(), c.before.end()) << " -> "
            << std::string(c.after.begin(), c.after.end());
    }
}

} // namespace
} // namespace kelto
