/*
 * Pairs RTF inputs with the exact HTML RtfToHtml must give, and runs one parameterised test per
 * pair named by its name field. Each paragraph becomes a p element with zero margin and preserved
 * white space, plus text-align while an alignment is in force. Text comes out as UTF-8 with HTML
 * characters escaped. The cases cover groups and formats, code pages from the document and its
 * font table, Unicode escapes with fallbacks, skipped destinations, and input that is plain text
 * rather than RTF.
 */
#include "setup/RtfReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto {
namespace {

using namespace std::string_literals;

// One paragraph of the reader's HTML.
std::string P(const std::string& html) {
    // Wraps HTML in a left-aligned paragraph; aligned cases spell out their own style.
    return "<p style=\"margin:0; white-space:pre-wrap\">" + html + "</p>";
}

// name becomes the test's suffix, so it must be a valid test name.
struct Case {
    const char* name;
    std::string rtf;
    std::string html;
};

class RtfToHtmlTest : public testing::TestWithParam<Case> {};

// The whole output is compared, so any extra whitespace or a different tag order fails.
TEST_P(RtfToHtmlTest, GivesTheTextsParagraphsAndFormats) {
    EXPECT_EQ(RtfToHtml(GetParam().rtf), GetParam().html);
}

const std::vector<Case> kCases = {
    {"ParagraphsEndAtPar", R"({\rtf1\ansi Hello\par World})", P("Hello") + P("World")},
    {"AnEmptyParagraphKeepsItsLine", R"({\rtf1 a\par\par b})", P("a") + P("&nbsp;") + P("b")},
    {"LineEndsOfTheSourceAreNotText", "{\\rtf1 a\r\nb\nc}", P("abc")},
    {"AnEscapedLineEndIsAParagraph", "{\\rtf1 a\\\nb}", P("a") + P("b")},
    {"LineBreakAndTab", R"({\rtf1 a\line b\tab c})", P("a<br />b\tc")},
    {"BoldItalicUnderlineSwitchOnAndOff",
     R"({\rtf1 a \b bold\b0  \i it\i0  \ul u\ulnone  \uldb d\ul0  end})",
     P("a <b>bold</b> <i>it</i> <u>u</u> <u>d</u> end")},
    {"FormatsCombine", R"({\rtf1 \b\i\ul x})", P("<b><i><u>x</u></i></b>")},
    {"AGroupEndRestoresTheFormat", R"({\rtf1 {\b x}y})", P("<b>x</b>y")},
    {"PlainResetsTheFormat", R"({\rtf1 \b\i x\plain y})", P("<b><i>x</i></b>y")},
    {"TheFormatCrossesParagraphs", R"({\rtf1 \b x\par y})", P("<b>x</b>") + P("<b>y</b>")},
    {"ParagraphsKeepTheirAlignmentUntilPard",
     R"({\rtf1\qc Title\par Sub\par\pard Body\par\qr r\par\qj j\par\ql l})",
     "<p style=\"margin:0; white-space:pre-wrap; text-align:center\">Title</p>"
     "<p style=\"margin:0; white-space:pre-wrap; text-align:center\">Sub</p>" +
         P("Body") + "<p style=\"margin:0; white-space:pre-wrap; text-align:right\">r</p>" +
         "<p style=\"margin:0; white-space:pre-wrap; text-align:justify\">j</p>" + P("l")},
    {"HtmlCharactersAreEscaped", R"({\rtf1 a<b & "c"})", P("a&lt;b &amp; &quot;c&quot;")},
    {"EscapedBracesAndBackslash", R"({\rtf1 \{x\}\\})", P("{x}\\")},
    {"HexEscapesInTheLatinCodePageByDefault", R"({\rtf1\ansi caf\'e9})", P("caf\xC3\xA9")},
    {"HexEscapesInTheDocumentsCodePage", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})",
     P("\xD0\x9F\xD1\x80\xD0\xB8")},
    {"TheFontsCharacterSetOverridesTheDocumentsCodePage",
     R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial CYR;}})"
     R"(\f1 \'e4\'e0 \f0 \'e4})",
     P("\xD0\xB4\xD0\xB0 \xC3\xA4")},
    {"TheDefaultFontsCharacterSetApplies",
     R"({\rtf1\ansi\deff1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}}\'e4})", P("\xD0\xB4")},
    {"ADefaultCharsetFontFollowsTheDocument",
     R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset1 A;}}\f0\'e4})", P("\xD0\xB4")},
    {"UnicodeEscapeSkipsItsFallback", R"({\rtf1 \u1044?a})",
     P("\xD0\x94"
       "a")},
    {"UnicodeFallbackOfTwoEscapedBytes", R"({\rtf1\uc2\u1044\'c4\'c4b})",
     P("\xD0\x94"
       "b")},
    {"NoFallbackAfterUc0", R"({\rtf1\uc0\u1044 c})",
     P("\xD0\x94"
       "c")},
    {"TheFallbackLengthEndsWithItsGroup", R"({\rtf1 {\uc2 x}\u1044?a})",
     P("x\xD0\x94"
       "a")},
    {"NegativeUnicodeIsAbove32767", R"({\rtf1 \u-3913?})", P("\xEF\x82\xB7")},
    {"SurrogatePairIsOneCharacter", R"({\rtf1 \u-10179?\u-8704?})", P("\xF0\x9F\x98\x80")},
    {"ALoneSurrogateIsReplaced", R"({\rtf1 \u-10179?a\u-10179?\u1044?})",
     P("\xEF\xBF\xBD"
       "a\xEF\xBF\xBD\xD0\x94")},
    {"TypographicSymbols", R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  c\emdash d})",
     P("\xE2\x80\x98"
       "a\xE2\x80\x99 \xE2\x80\x9C"
       "b\xE2\x80\x9D c\xE2\x80\x94"
       "d")},
    {"NoBreakSpaceAndOptionalHyphen", R"({\rtf1 a\~b\-c})",
     P("a\xC2\xA0"
       "bc")},
    {"TablesAndInformationAreSkipped",
     R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;})"
     R"({\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}x})",
     P("x")},
    {"StarredDestinationsAreSkipped", R"({\rtf1{\*\generator Riched20 10.0;}{\*\unknown y}x})",
     P("x")},
    {"AFieldShowsItsResultNotItsInstruction",
     R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://a"}{\fldrslt site}}.})", P("see site.")},
    {"PictureBytesAreSkipped", R"({\rtf1 {\pict\pngblip 89504e47}a{\pict\bin4 {}}}}b})", P("ab")},
    {"UnknownControlWordsKeepTheirText", R"({\rtf1\pard\sa200\sl276\slmult1\fs22 x})", P("x")},
    {"TextAfterTheDocumentIsIgnored", "{\\rtf1 a}\r\n\0junk"s, P("a")},
    {"ATruncatedDocumentShowsWhatItHas", R"({\rtf1 {\b x\'c)", P("<b>x</b>")},
    {"WordPadDocument",
     "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 "
     "Calibri;}}\r\n{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
     "\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs22\\lang25\\'cb\\'e8\\'f6\\'e5\\'ed\\'e7\\'e8\\'"
     "ff\\b0"
     "\\par\r\nText \\i italic\\i0 .\\par\r\n}\r\n\0"s,
     P("<b>\xD0\x9B\xD0\xB8\xD1\x86\xD0\xB5\xD0\xBD\xD0\xB7\xD0\xB8\xD1\x8F</b>") +
         P("Text <i>italic</i>.")},
    {"PlainTextOneParagraphPerLine", "line 1\r\n\r\nline <2>\n",
     P("line 1") + P("&nbsp;") + P("line &lt;2&gt;")},
    {"PlainTextInUtf8WithByteOrderMark", "\xEF\xBB\xBF\xD0\x94\xD0\xB0", P("\xD0\x94\xD0\xB0")},
    {"PlainTextOfWindowsIsCp1251", "\xcf\xf0\xe8", P("\xD0\x9F\xD1\x80\xD0\xB8")},
    {"NothingGivesNothing", "", ""},
};

// Each instance is named by its Case name, so a failure reads as
// Cases/RtfToHtmlTest.GivesTheTextsParagraphsAndFormats/WordPadDocument.
INSTANTIATE_TEST_SUITE_P(Cases, RtfToHtmlTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace kelto
