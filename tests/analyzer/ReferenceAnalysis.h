#pragma once

// The analysis done the slow, literal way, step by step as the analyzer's rules state it, with
// phrases matched at word boundaries and searched from every start position. The fast analysis
// must give the same entries and counts.

#include "analyzer/TextAnalysis.h"
#include "platform/core/AnsiCase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelto::reference {

struct Analysis {
    std::vector<AnalyzerEntry> Entries;
    std::size_t TokenCount = 0;
};

// Occurrences of the phrase at word boundaries, each deleted from the text as it is found and
// the search begun again from the start; a deleted occurrence leaves blanks behind.
inline std::uint32_t CountAndDelete(std::string& text, const std::string& phrase) {
    std::uint32_t count = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(phrase, from);
        if (at == std::string::npos)
            return count;
        const std::size_t end = at + phrase.size();
        const bool whole =
            (at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' ');
        if (!whole) {
            from = at + 1;
            continue;
        }
        text.replace(at, phrase.size(), phrase.size(), ' ');
        ++count;
        from = 0;
    }
}

inline Analysis Analyze(std::string analysisText, bool words, bool phrases) {
    // Counting words: the token list with its break markers and the words as written.
    std::vector<std::string> tokens;
    std::vector<std::string> written;
    const std::string walked = analysisText + " ";
    std::size_t i = 0;
    while (i < walked.size()) {
        if (walked[i] == ' ') {
            if (i + 1 < walked.size() && walked[i + 1] == ' ')
                tokens.push_back(" ");
            ++i;
            continue;
        }
        std::string word;
        while (i < walked.size() && static_cast<unsigned char>(walked[i]) >= 33)
            word += walked[i++];
        if (word.empty()) {
            ++i;
            continue;
        }
        if (word[0] == '.' || word[0] == ',')
            word.erase(0, 1);
        if (!word.empty() && word.size() <= 34 && static_cast<unsigned char>(word[0]) >= 65) {
            written.push_back(word);
            tokens.push_back(AnsiLowerCase(word));
        }
    }

    Analysis result;
    result.TokenCount = tokens.size();
    // Every remaining word compared with every later one.
    std::vector<bool> counted(written.size(), false);
    for (std::size_t a = 0; a < written.size(); ++a) {
        if (counted[a])
            continue;
        const std::string lower = AnsiLowerCase(written[a]);
        std::uint32_t count = 1;
        bool otherFirstLetter = false;
        for (std::size_t b = a + 1; b < written.size(); ++b) {
            if (!counted[b] && AnsiLowerCase(written[b]) == lower) {
                counted[b] = true;
                ++count;
                otherFirstLetter = otherFirstLetter || written[b][0] != written[a][0];
            }
        }
        if (lower != "zzz" && result.Entries.size() < kMaxAnalyzerEntries)
            result.Entries.push_back({otherFirstLetter ? lower : written[a], count});
    }
    const auto distinct = static_cast<long>(result.Entries.size());
    if (!words)
        result.Entries.clear();

    std::string text = AnsiLowerCase(analysisText);
    for (long n = 8; phrases && n >= 2; --n) {
        if (distinct - n - 2 <= 9)
            continue;
        for (std::size_t start = 0; start + static_cast<std::size_t>(n) <= tokens.size(); ++start) {
            const auto first = tokens.begin() + static_cast<long>(start);
            if (std::find(first, first + n, " ") != first + n)
                continue;
            std::string phrase = *first;
            for (auto word = first + 1; word != first + n; ++word)
                phrase += " " + *word;
            std::string copy = text;
            const std::uint32_t count = CountAndDelete(copy, phrase);
            if (count > 1) {
                text = copy;
                if (result.Entries.size() < kMaxAnalyzerEntries)
                    result.Entries.push_back({phrase, count});
            }
        }
    }

    // The strictly greatest remaining count each time, the earliest among equals.
    std::vector<AnalyzerEntry> ranked;
    std::vector<bool> taken(result.Entries.size(), false);
    for (std::size_t round = 0; round < result.Entries.size(); ++round) {
        std::size_t best = result.Entries.size();
        for (std::size_t k = 0; k < result.Entries.size(); ++k) {
            if (!taken[k] && (best == result.Entries.size() ||
                              result.Entries[k].Count > result.Entries[best].Count))
                best = k;
        }
        taken[best] = true;
        ranked.push_back(result.Entries[best]);
    }
    result.Entries = ranked;
    return result;
}

} // namespace kelto::reference
