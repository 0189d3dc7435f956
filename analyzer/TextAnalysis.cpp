#include "analyzer/TextAnalysis.h"

#include "analyzer/PhraseSearch.h"
#include "analyzer/ProgressReport.h"
#include "analyzer/WordCount.h"
#include "platform/core/AnsiCase.h"

#include <algorithm>

namespace kelto {
namespace {

bool IsBoundaryWord(std::string_view lower) {
    return lower == "zzz";
}

// Orders by falling count; equal counts keep their order.
void RankByCount(std::vector<AnalyzerEntry>& entries) {
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const AnalyzerEntry& a, const AnalyzerEntry& b) { return a.Count > b.Count; });
}

} // namespace

AnalysisResult AnalyzeText(std::string_view analysisText, const AnalysisRequest& request,
                           const AnalysisProgress& progress) {
    const std::string lower = AnsiLetterCase().LowerCase(analysisText);
    // Each phrase length takes three walks over the token list. Until the words are counted the
    // list is guessed at one item in five characters.
    const std::size_t walks = request.Phrases ? 3 * (kLongestPhrase - kShortestPhrase + 1) : 0;
    ProgressReport report(progress, analysisText.size() + walks * analysisText.size() / 5);

    const WordCount count = CountWords(analysisText, lower, report);
    const std::size_t total = analysisText.size() + walks * count.Tokens.size();
    report.SetTotal(total);
    AnalysisResult result;
    result.TokenCount = count.Tokens.size();
    std::size_t distinctWords = 0;
    for (const DistinctWord& word : count.Words) {
        if (IsBoundaryWord(word.Lower) || distinctWords == kMaxAnalyzerEntries)
            continue;
        ++distinctWords;
        if (request.Words)
            result.Entries.push_back(
                {std::string(word.FirstLetterVaries ? word.Lower : word.FirstWritten), word.Count});
    }
    if (request.Phrases)
        FindPhrases(count, distinctWords, result.Entries, report, analysisText.size());
    RankByCount(result.Entries);
    report.Reach(total);
    return result;
}

} // namespace kelto
