#include "tools/ArticleText.h"

#include "platform/core/CodePages.h"
#include "platform/core/TextLines.h"

#include <algorithm>

namespace kelto {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text, std::string_view characters = kBlanks) {
    const std::size_t start = text.find_first_not_of(characters);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(characters) - start + 1);
}

// "1.", "12)", "II.", "а)": a number of a sense, Arabic, Roman or a Cyrillic letter.
bool IsSenseNumber(std::string_view token) {
    if (token.size() < 2 || (token.back() != '.' && token.back() != ')'))
        return false;
    const std::string_view number = token.substr(0, token.size() - 1);
    const bool arabic =
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool roman = number.find_first_not_of("IVX") == std::string_view::npos;
    const auto lead = static_cast<unsigned char>(number[0]);
    const bool cyrillicLetter = number.size() == 2 && (lead == 0xD0 || lead == 0xD1);
    return arabic || roman || cyrillicLetter;
}

// The line without its bracketed parts; the first of them goes to transcription when that is
// still empty.
std::string WithoutBrackets(std::string_view line, std::string& transcription) {
    std::string rest;
    for (std::size_t open; (open = line.find('[')) != std::string_view::npos;) {
        const std::size_t close = line.find(']', open);
        if (close == std::string_view::npos)
            break;
        if (transcription.empty())
            transcription = Trimmed(line.substr(open + 1, close - open - 1));
        rest += line.substr(0, open);
        rest += ' ';
        line.remove_prefix(close + 1);
    }
    return rest + std::string(line);
}

// The words of the line without grammar labels and leading sense numbers. A label in Russian
// ("_разг.", "_см.") says something about the meaning and stays, without its "_".
std::string WithoutLabels(std::string_view line) {
    std::string result;
    bool atStart = true;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(kBlanks);
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find_first_of(kBlanks), line.size());
        std::string_view token = line.substr(0, end);
        line.remove_prefix(end);
        std::string opening;
        if (token.starts_with("(_")) {
            opening = "(";
            token.remove_prefix(1);
        }
        if (token.starts_with('_')) {
            token.remove_prefix(1);
            if (IsPlainAscii(token) && opening.empty())
                continue;
        } else if (atStart && IsSenseNumber(token)) {
            continue;
        }
        atStart = false;
        if (!result.empty())
            result += ' ';
        result += opening;
        result += token;
    }
    return result;
}

// Text that lies wholly in parentheses, such as "(went - gone); (made)".
bool IsRemark(std::string_view text) {
    int depth = 0;
    for (const char c : text) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(depth - 1, 0);
        else if (depth == 0 && c != ' ' && c != ';' && c != ',')
            return false;
    }
    return true;
}

// A line that goes on with the sentence of the line before: it starts with neither a sense
// number, a label nor a transcription.
bool ContinuesTheLineBefore(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.starts_with('_') || line.starts_with('['))
        return false;
    return !IsSenseNumber(line.substr(0, line.find(' ')));
}

// The senses of a line that breaks off in the middle of one: the text before its last "; ".
std::string_view WholeSenses(std::string_view line) {
    const std::size_t end = line.rfind("; ");
    return end == std::string_view::npos ? line : Trimmed(line.substr(0, end), " \t;,:");
}

} // namespace

ArticleParts ReadArticle(std::string_view headword, std::string_view text) {
    ArticleParts parts;
    std::vector<std::string_view> lines = SplitLines(text);
    if (!lines.empty()) {
        const std::string_view first = Trimmed(lines.front());
        const std::string_view after = first.starts_with(headword)
                                           ? Trimmed(first.substr(headword.size()))
                                           : std::string_view();
        if (first == headword) {
            lines.erase(lines.begin());
        } else if (after.size() > 2 && after.front() == '/' && after.back() == '/') {
            parts.transcription = Trimmed(after.substr(1, after.size() - 2));
            lines.erase(lines.begin());
        }
    }
    // A line that only remarks in parentheses ("(went - gone)") gives way to the sense after it.
    std::string remark;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string meaning = WithoutLabels(WithoutBrackets(lines[i], parts.transcription));
        std::string_view kept = Trimmed(meaning, " \t;,:");
        if (kept.empty())
            continue;
        if (!IsRemark(kept)) {
            if (i + 1 < lines.size() && ContinuesTheLineBefore(lines[i + 1]))
                kept = WholeSenses(kept);
            parts.meaning = kept;
            return parts;
        }
        if (remark.empty())
            remark = kept;
    }
    parts.meaning = remark;
    return parts;
}

std::string CutMeaning(std::string_view text, std::size_t limit) {
    constexpr std::string_view kEnds = " \t;,:";
    text = Trimmed(text, kEnds);
    if (text.size() <= limit)
        return std::string(text);
    const std::string_view head = text.substr(0, limit + 1);
    std::size_t cut = head.rfind("; ");
    if (cut == std::string_view::npos || cut == 0)
        cut = head.rfind(' ');
    if (cut == std::string_view::npos || cut == 0)
        cut = limit;
    return std::string(Trimmed(text.substr(0, cut), kEnds));
}

} // namespace kelto
