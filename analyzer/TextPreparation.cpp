#include "analyzer/TextAnalysis.h"

#include "platform/core/CodePages.h"
#include "platform/core/Utf8Text.h"

#include <cstring>

namespace kelto {
namespace {

constexpr std::size_t kMaxDisplayLength = 60000;

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Punctuation that always separates words.
bool IsSeparatingPunctuation(char c) {
    return c != '\0' && std::strchr("!\"()[],_;?<>=~", c) != nullptr;
}

// Punctuation that separates words only before a blank, a digit-free end or other punctuation:
// the dot of 3.14 or e.g and the hyphen of well-known stay inside their words.
bool IsJoiningPunctuation(char c) {
    return c == '.' || c == '/' || c == ':' || c == '-';
}

// Every run of blanks longer than `longest` becomes `longest` blanks.
std::string ShortenBlankRuns(std::string_view text, std::size_t longest) {
    std::string result;
    result.reserve(text.size());
    std::size_t run = 0;
    for (const char c : text) {
        run = c == ' ' ? run + 1 : 0;
        if (run <= longest)
            result.push_back(c);
    }
    return result;
}

} // namespace

PreparedText PrepareText(std::string_view fileBytes) {
    std::string joined;
    joined.reserve(fileBytes.size() + 1);
    while (!fileBytes.empty()) {
        const std::size_t end = fileBytes.find_first_of("\r\n");
        std::string_view line = fileBytes.substr(0, end);
        if (end == std::string_view::npos)
            fileBytes = {};
        else
            fileBytes.remove_prefix(end + (fileBytes.substr(end, 2) == "\r\n" ? 2 : 1));
        while (!line.empty() && IsBlankOrControl(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && IsBlankOrControl(line.back()))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        for (const char c : line)
            joined.push_back(static_cast<unsigned char>(c) < 32 ? ' ' : c);
        joined.push_back(' ');
    }
    std::string text = ShortenBlankRuns(joined, 1);

    PreparedText prepared;
    prepared.Display = text;
    if (prepared.Display.size() > kMaxDisplayLength)
        prepared.Display.erase(kMaxDisplayLength - 1, prepared.Display.size() - kMaxDisplayLength);

    for (char& c : text) {
        if (IsSeparatingPunctuation(c))
            c = ' ';
    }
    // From the end, so that punctuation before punctuation that goes goes too ("e.g.:" keeps
    // "e.g"). The text ends in a blank, so every character has one after it.
    for (std::size_t i = text.size(); i-- > 1;) {
        if (IsJoiningPunctuation(text[i - 1]) && static_cast<unsigned char>(text[i]) < '0')
            text[i - 1] = ' ';
    }

    prepared.Analysis = ShortenBlankRuns("zzz " + text + " . zzz", 2);
    return prepared;
}

std::string TextInCodePage(std::string_view fileBytes, int charset) {
    return TextInCodePage(fileBytes, CodePageForCharset(charset));
}

} // namespace kelto
