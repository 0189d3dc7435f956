/*
 * Translates a Windows filter, "Description (*.a)|*.a|...", into Qt's "Description (*.a);;..."
 * form. QtFileFilter splits on "|" and takes the parts in pairs. QtFilterEntry gathers patterns
 * from the description's parentheses and from the pattern part, drops duplicates and rebuilds the
 * label.
 */
#include "platform/ui/FileFilter.h"

#include <algorithm>
#include <vector>

namespace kelto {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Using start <= size keeps an empty last part: "a|" gives "a" and "", and "" gives one empty
    // part.
    while (start <= text.size()) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void AddPatterns(std::vector<std::string>& patterns, std::string_view text,
                 std::string_view separators) {
    for (std::string_view part : Split(text, separators)) {
        part = Trim(part);
        if (part.empty())
            continue;
        // "*.*" becomes "*", so files without a dot in their name match too.
        const std::string pattern = part == "*.*" ? "*" : std::string(part);
        if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
            patterns.push_back(pattern);
    }
}

std::string QtFilterEntry(std::string_view description, std::string_view windowsPatterns) {
    std::string_view label = Trim(description);
    std::vector<std::string> patterns;
    const auto open = label.rfind('(');
    // Only a label ending in ")" gives up its bracketed part: "Text files (*.txt)" yields the
    // label "Text files" and the pattern "*.txt". Inside the brackets, blanks, ";" and "," all
    // separate patterns.
    if (!label.empty() && label.back() == ')' && open != std::string_view::npos) {
        AddPatterns(patterns, label.substr(open + 1, label.size() - open - 2), " ;,");
        label = Trim(label.substr(0, open));
    }
    AddPatterns(patterns, windowsPatterns, ";");
    // With no pattern anywhere, the entry matches every file.
    if (patterns.empty())
        patterns.emplace_back("*");

    std::string joined;
    for (const std::string& pattern : patterns)
        joined += (joined.empty() ? "" : " ") + pattern;
    return label.empty() ? joined : std::string(label) + " (" + joined + ")";
}

} // namespace

std::string QtFileFilter(std::string_view windowsFilter) {
    const std::vector<std::string_view> parts = Split(windowsFilter, "|");
    std::string filter;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        // An odd last part has no pattern part. A pair whose halves are both blank is skipped, so
        // it gives no empty entry.
        const std::string_view patterns = i + 1 < parts.size() ? parts[i + 1] : std::string_view();
        if (Trim(parts[i]).empty() && Trim(patterns).empty())
            continue;
        filter += (filter.empty() ? "" : ";;") + QtFilterEntry(parts[i], patterns);
    }
    return filter;
}

} // namespace kelto
