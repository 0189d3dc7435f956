#pragma once

#include "analyzer/WordCount.h"

#include <cstddef>
#include <vector>

namespace kelto {

inline constexpr std::size_t kLongestPhrase = 8;
inline constexpr std::size_t kShortestPhrase = 2;

// Finds the repeated phrases of n = 8 down to 2 words, longest first, where the text has at least
// n + 12 distinct words (distinctWords, the boundary word left out). For each n the candidates are
// the distinct n-word sequences in the order of their first start; a candidate's occurrences are
// counted from left to right without overlapping and without a removed word, and a candidate found
// more than once is listed and its occurrences removed, so that the phrases inside it are not
// counted again. The phrases go after the entries, up to the entry limit; done is the work reported
// before.
void FindPhrases(const WordCount& count, std::size_t distinctWords,
                 std::vector<AnalyzerEntry>& entries, ProgressReport& report, std::size_t done);

} // namespace kelto
