#include "setup/RtfReader.h"

#include "platform/core/CodePages.h"
#include "platform/core/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace kelto {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Encodes one code point as one to four UTF-8 bytes, and turns a value beyond U+10FFFF or a
// surrogate into U+FFFD. For example, U+2014 is below 0x10000, so it takes three bytes: E2, 80 and
// 94.
void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Escapes the four characters that HTML gives meaning in text and attributes. Multi-byte UTF-8
// passes through unchanged, because none of its bytes is below 0x80.
std::string EscapedHtml(std::string_view utf8) {
    std::string html;
    html.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// Paragraphs keep their blanks and tabs and have no margins: a \par is one line break, as in the
// rich-edit box the text was written for.
constexpr std::string_view kParagraphStart = "<p style=\"margin:0; white-space:pre-wrap\">";
// The same for a paragraph set centred, right or justified (\qc, \qr, \qj).
std::string AlignedParagraphStart(std::string_view alignment) {
    // Left alignment uses the plain start, so the two forms differ only in text-align.
    if (alignment.empty())
        return std::string(kParagraphStart);
    return "<p style=\"margin:0; white-space:pre-wrap; text-align:" + std::string(alignment) +
           "\">";
}
// Nothing between paragraphs: a line break there would become a blank at the end of the last
// paragraph in a rich-text box.
constexpr std::string_view kParagraphEnd = "</p>";
// An empty paragraph would collapse; a no-break space keeps its line.
constexpr std::string_view kEmptyParagraph = "&nbsp;";

// The character format that a run carries. Adjacent text merges into one run only while all three
// flags are equal.
struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Format&, const Format&) = default;
};

// Text is shown, and FontTable only collects font character sets. Skipped ignores everything
// except braces, \bin and the digits of \'hh.
enum class Destination { Text, FontTable, Skipped };

// What a group inherits from the group around it and forgets at its end.
struct Group {
    Format format;
    // Nested groups inherit this. It changes at \fonttbl, at \*, or at any word in
    // kSkippedDestinations.
    Destination destination = Destination::Text;
    // \ucN: how many characters after a \uN stand in for it in readers without Unicode.
    int fallbackLength = 1;
    // \fN: the font in use; -1 for the document's default font.
    int font = -1;
    // The paragraph's alignment as CSS names it; empty for the left.
    std::string_view alignment;
};

// Destinations whose contents are never shown.
constexpr std::string_view kSkippedDestinations[] = {
    "annotation",
    "atnauthor",
    "atnid",
    "author",
    "background",
    "bkmkend",
    "bkmkstart",
    "colortbl",
    "comment",
    "company",
    "colorschememapping",
    "datastore",
    "doccomm",
    "docvar",
    "fldinst",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "ftncn",
    "ftnsep",
    "ftnsepc",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "info",
    "keywords",
    "latentstyles",
    "listoverridetable",
    "listtable",
    "nonshppict",
    "object",
    "objdata",
    "operator",
    "pgdsctbl",
    "pict",
    "private",
    "revtbl",
    "rsidtbl",
    "shp",
    "shpinst",
    "stylesheet",
    "subject",
    "tc",
    "template",
    "themedata",
    "title",
    "txe",
    "userprops",
    "xe",
    "xmlnstbl",
};

struct Symbol {
    std::string_view word;
    char32_t character;
};

// Control words that stand for a single character.
constexpr Symbol kSymbols[] = {
    {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
    {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
    {"enspace", 0x2002}, {"qmspace", 0x2005},
};

// Every underline style sets the same single flag, so the style itself is not kept.
constexpr std::string_view kUnderlines[] = {"ul",     "uld",  "uldash", "uldb",
                                            "ulhair", "ulth", "ulw",    "ulwave"};

bool Contains(std::span<const std::string_view> words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Reader holds only a view of the RTF, so the input must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view rtf) : rtf_(rtf) {}

    std::string Html() {
        // The base group. The loop stops as soon as only this group is left, so groups_ is never
        // empty and Current always has a group.
        groups_.push_back(Group{});
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            if (c == '{') {
                pendingFallback_ = 0;
                groups_.push_back(groups_.back());
            } else if (c == '}') {
                pendingFallback_ = 0;
                groups_.pop_back();
                // The document's group has ended; what follows it is not part of the text.
                if (groups_.size() <= 1)
                    break;
            } else if (c == '\\') {
                ControlSequence();
            } else if (c != '\r' && c != '\n') {
                Byte(static_cast<unsigned char>(c));
            }
        }
        // A last paragraph without a closing \par is still written, but nothing is written for an
        // empty tail.
        if (!runs_.empty())
            EndParagraph();
        return html_;
    }

private:
    Group& Current() { return groups_.back(); }

    // A character that stands in for the last \uN is dropped.
    bool TakeFallback() {
        if (pendingFallback_ == 0)
            return false;
        --pendingFallback_;
        return true;
    }

    void ControlSequence() {
        // A backslash at the very end of the input is ignored.
        if (pos_ >= rtf_.size())
            return;
        const char c = rtf_[pos_];
        // A non-letter after the backslash makes a control symbol of one character, such as \' or
        // \{.
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])) != 0)
            ++pos_;
        const std::string_view word = rtf_.substr(start, pos_ - start);
        std::optional<int> parameter;
        const bool negative = pos_ < rtf_.size() && rtf_[pos_] == '-';
        const std::size_t digits = pos_ + (negative ? 1 : 0);
        std::size_t end = digits;
        while (end < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[end])) != 0)
            ++end;
        if (end > digits) {
            long value = 0;
            for (std::size_t i = digits; i < end && value < 1'000'000'000; ++i)
                value = value * 10 + (rtf_[i] - '0');
            parameter = static_cast<int>(negative ? -value : value);
            pos_ = end;
        }
        // A single space after a control word is its delimiter, not text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;
        ControlWord(word, parameter);
    }

    void ControlSymbol(char c) {
        // The hex digits are read even when the byte is a fallback that will be dropped, so they
        // never show up as text.
        if (c == '\'') {
            const std::optional<unsigned char> byte = HexByte();
            if (TakeFallback())
                return;
            if (byte)
                Byte(*byte);
            return;
        }
        if (TakeFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Byte(static_cast<unsigned char>(c));
            break;
        case '~':
            Character(0x00A0);
            break;
        case '_':
            Character(0x2011);
            break;
        case '*':
            // The group is then dropped whole, because ControlWord ignores every word once the
            // destination is Skipped, including a known destination named after \*.
            Current().destination = Destination::Skipped;
            break;
        // A backslash before a raw line break acts as \par.
        case '\r':
        case '\n':
            if (Current().destination == Destination::Text)
                EndParagraph();
            break;
        default:
            break;
        }
    }

    // The two hex digits of a \'hh; a broken escape is dropped with the digits it has.
    std::optional<unsigned char> HexByte() {
        // For \'e9, the first digit gives 14 and the second gives 14*16+9, which is 233 (0xE9).
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            if (pos_ >= rtf_.size() || std::isxdigit(static_cast<unsigned char>(rtf_[pos_])) == 0)
                return std::nullopt;
            const char digit =
                static_cast<char>(std::tolower(static_cast<unsigned char>(rtf_[pos_++])));
            value = value * 16 + (digit <= '9' ? digit - '0' : digit - 'a' + 10);
        }
        return static_cast<unsigned char>(value);
    }

    void ControlWord(std::string_view word, std::optional<int> parameter) {
        // \bin is handled before the destination test, because its binary bytes must be passed
        // over in every destination or they would be read as RTF. A missing or negative count
        // skips nothing, and a count past the end stops at the end.
        if (word == "bin") {
            // Binary data of a picture or an object: its bytes are not RTF.
            pos_ = std::min(rtf_.size(),
                            pos_ + static_cast<std::size_t>(std::max(0, parameter.value_or(0))));
            return;
        }
        Group& group = Current();
        if (group.destination == Destination::Skipped)
            return;
        // Only font numbers and their \fcharset are kept here. Each charset is stored under the
        // last \f seen.
        if (group.destination == Destination::FontTable) {
            if (word == "f")
                fontBeingDefined_ = parameter.value_or(0);
            else if (word == "fcharset")
                fontCharsets_[fontBeingDefined_] = parameter.value_or(0);
            return;
        }
        if (word == "u") {
            if (parameter)
                CodeUnit(static_cast<char16_t>(*parameter < 0 ? *parameter + 65536 : *parameter));
            pendingFallback_ = group.fallbackLength;
            return;
        }
        if (TakeFallback())
            return;
        // A missing or non-zero parameter turns a flag on, so \b turns bold on and \b0 turns it
        // off.
        const bool on = parameter.value_or(1) != 0;
        // Rows end a paragraph and cells become tabs, so tables read as tab-separated lines.
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            EndParagraph();
        } else if (word == "line") {
            AppendHtml("<br />");
        } else if (word == "tab" || word == "cell") {
            AppendHtml("\t");
        } else if (word == "b") {
            group.format.bold = on;
        } else if (word == "i") {
            group.format.italic = on;
        } else if (Contains(kUnderlines, word)) {
            group.format.underline = on;
        } else if (word == "ulnone") {
            group.format.underline = false;
        } else if (word == "plain") {
            // \plain resets only the character format; alignment and font stay.
            group.format = Format{};
        } else if (word == "pard" || word == "ql") {
            group.alignment = {};
        } else if (word == "qc") {
            group.alignment = "center";
        } else if (word == "qr") {
            group.alignment = "right";
        } else if (word == "qj") {
            group.alignment = "justify";
        } else if (word == "uc") {
            group.fallbackLength = std::max(0, parameter.value_or(1));
        } else if (word == "f") {
            group.font = parameter.value_or(0);
        } else if (word == "deff") {
            defaultFont_ = parameter.value_or(0);
        } else if (word == "ansicpg") {
            // Without a number, \ansicpg gives CP1252. A name that cannot be converted falls back
            // in Decoded.
            documentCodePage_ = "CP" + std::to_string(parameter.value_or(1252));
        } else if (word == "mac") {
            documentCodePage_ = "MACINTOSH";
        } else if (word == "pc") {
            documentCodePage_ = "CP437";
        } else if (word == "pca") {
            documentCodePage_ = "CP850";
        } else if (word == "fonttbl") {
            group.destination = Destination::FontTable;
        } else if (Contains(kSkippedDestinations, word)) {
            group.destination = Destination::Skipped;
        } else {
            // Any other word is ignored unless it is one of the symbol words.
            for (const Symbol& symbol : kSymbols)
                if (symbol.word == word)
                    Character(symbol.character);
        }
    }

    // One UTF-16 code unit of a \uN; the two halves of a surrogate pair come as two \uN.
    void CodeUnit(char16_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
            const char32_t high = highSurrogate_;
            highSurrogate_ = 0;
            // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is
            // U+1F600.
            Character(0x10000 + ((high - 0xD800) << 10) + (static_cast<char32_t>(unit) - 0xDC00));
            return;
        }
        // A low half with no held high half reaches AppendUtf8 and becomes U+FFFD there.
        Character(unit);
    }

    // A first half of a surrogate pair that no second half follows.
    void DropLoneSurrogate() {
        // Byte and Character call this before writing, so a held high half is written as one
        // U+FFFD ahead of the next character.
        if (highSurrogate_ == 0)
            return;
        highSurrogate_ = 0;
        std::string utf8;
        AppendUtf8(utf8, kReplacementCharacter);
        AppendHtml(utf8);
    }

    void Byte(unsigned char byte) {
        // The fallback is tested first, so a dropped byte leaves a held high half in place.
        if (TakeFallback() || Current().destination != Destination::Text)
            return;
        DropLoneSurrogate();
        // Bytes below 0x80 are taken as ASCII; only upper bytes go through the code page.
        if (byte < 0x80) {
            AppendHtml(EscapedHtml(std::string_view(reinterpret_cast<const char*>(&byte), 1)));
            return;
        }
        AppendHtml(EscapedHtml(Decoded(byte)));
    }

    void Character(char32_t c) {
        if (Current().destination != Destination::Text)
            return;
        DropLoneSurrogate();
        std::string utf8;
        AppendUtf8(utf8, c);
        AppendHtml(EscapedHtml(utf8));
    }

    // The code page of the font in use: its character set in the font table, or the document's
    // code page where it names none (or DEFAULT_CHARSET).
    std::string CodePage() {
        // With \deff0 and a font-table entry \f0\fcharset204, text in font 0, or in a group that
        // never set a font, decodes with CodePageForCharset(204).
        const int font = Current().font >= 0 ? Current().font : defaultFont_;
        const auto charset = fontCharsets_.find(font);
        if (charset == fontCharsets_.end() || charset->second == 1)
            return documentCodePage_;
        return CodePageForCharset(charset->second);
    }

    // Decodes each of the 128 upper bytes of a code page once, on first use, and caches the table
    // under the code page name. The returned reference stays valid because std::map entries do not
    // move.
    const std::string& Decoded(unsigned char byte) {
        const std::string codePage = CodePage();
        auto table = decodings_.find(codePage);
        if (table == decodings_.end()) {
            std::array<std::string, 128> characters;
            for (int i = 0; i < 128; ++i) {
                const std::string single(1, static_cast<char>(0x80 + i));
                try {
                    characters[i] = ToUtf8(single, codePage);
                } catch (const std::invalid_argument&) {
                    // A code page the system cannot convert: the Windows Latin page, as \ansi.
                    characters[i] = ToUtf8(single, "CP1252");
                }
            }
            table = decodings_.emplace(codePage, std::move(characters)).first;
        }
        // byte is at least 0x80 here, since Byte sends only upper bytes to this function.
        return table->second[byte - 0x80];
    }

    // Adds HTML to the paragraph in the current group's format.
    void AppendHtml(std::string_view html) {
        // A change of format starts a new run, and an equal format extends the last one, so tags
        // open and close only where the format changes.
        if (runs_.empty() || !(runs_.back().format == Current().format))
            runs_.push_back(Run{Current().format, {}});
        runs_.back().html += html;
    }

    void EndParagraph() {
        // The alignment used is the current group's when the paragraph ends, not where the
        // paragraph began.
        html_ += AlignedParagraphStart(Current().alignment);
        if (runs_.empty())
            html_ += kEmptyParagraph;
        for (const Run& run : runs_) {
            const Format& format = run.format;
            // Tags open in the order b, i, u and close in reverse, so each run is properly nested
            // HTML.
            html_ += std::string(format.bold ? "<b>" : "") + (format.italic ? "<i>" : "") +
                     (format.underline ? "<u>" : "");
            html_ += run.html;
            html_ += std::string(format.underline ? "</u>" : "") + (format.italic ? "</i>" : "") +
                     (format.bold ? "</b>" : "");
        }
        html_ += kParagraphEnd;
        runs_.clear();
    }

    // A stretch of a paragraph's HTML in one format.
    struct Run {
        Format format;
        std::string html;
    };

    std::string_view rtf_;
    std::size_t pos_ = 0;
    std::vector<Group> groups_;
    int pendingFallback_ = 0;
    // Zero when no high half is held.
    char16_t highSurrogate_ = 0;
    // Used until \ansicpg, \mac, \pc or \pca names another page, and for fonts whose charset is
    // missing or 1.
    std::string documentCodePage_ = "CP1252";
    int defaultFont_ = 0;
    int fontBeingDefined_ = 0;
    // Maps a font number to the \fcharset found for it in the font table.
    std::map<int, int> fontCharsets_;
    std::map<std::string, std::array<std::string, 128>> decodings_;
    std::vector<Run> runs_;
    std::string html_;
};

// Converts the bytes with TextAsUtf8 and writes one paragraph per line, with LF or CRLF ending a
// line. "a\r\n\r\nb" gives three paragraphs, the middle one a no-break space. A final line break
// adds no empty paragraph, and empty input gives an empty string.
std::string PlainTextHtml(std::string_view bytes) {
    const std::string text = TextAsUtf8(bytes);
    std::string html;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = std::string_view(text).substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        html += kParagraphStart;
        html += line.empty() ? std::string(kEmptyParagraph) : EscapedHtml(line);
        html += kParagraphEnd;
        start = end + 1;
    }
    return html;
}

} // namespace

// Input without the {\rtf header, including empty input, is shown as plain text.
std::string RtfToHtml(std::string_view rtf) {
    if (!rtf.starts_with("{\\rtf"))
        return PlainTextHtml(rtf);
    return Reader(rtf).Html();
}

} // namespace kelto
