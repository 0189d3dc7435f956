#pragma once

#include "analyzer/ProgressReport.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace kelto {

// The item of the token list that marks a break where punctuation stood.
inline constexpr std::uint32_t kBreak = std::numeric_limits<std::uint32_t>::max();

// A word of the text, whatever its letter case.
struct DistinctWord {
    std::string_view Lower;
    // Its first occurrence as written.
    std::string_view FirstWritten;
    std::uint32_t Count = 0;
    // Some occurrence begins with another first letter than the first ("The" and "the").
    bool FirstLetterVaries = false;
};

struct WordCount {
    std::vector<DistinctWord> Words;
    // The items of the token list: a word's number, or kBreak for a break marker.
    std::vector<std::uint32_t> Tokens;
    // For each item, how many items from it on stand in the text one after the other exactly as
    // counted: words not cut short (".net" is counted as "net") with no word left out between
    // them. Only such a run holds an occurrence of a phrase.
    std::vector<std::uint32_t> StandingRun;
};

// Splits the text into words and break markers and counts every distinct word once; lower is
// the text lower-cased, and the words' texts are views into both.
WordCount CountWords(std::string_view text, std::string_view lower, ProgressReport& report);

} // namespace kelto
