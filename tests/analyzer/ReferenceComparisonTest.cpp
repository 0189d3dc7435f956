#include "analyzer/TextAnalysis.h"
#include "tests/analyzer/EntryPrinting.h"
#include "tests/analyzer/ReferenceAnalysis.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kelto {
namespace {

// Texts from a few words, so that phrases repeat, overlap and nest, with the kinds of word the
// count leaves out or cuts and every kind of separator between them.
std::string RandomText(std::mt19937& random) {
    static const char* const kWords[] = {
        "the", "cat", "of",    "The",  "sat",   "on",  "mat", "Of",  "dog",   "a",    "A",
        "saw", "x.y", ".net",  "3.14", "don't", "'q'", "zzz", "ZZZ", "bathe", "them", "run",
        "ran", "red", "green", "blue", "end",   "and", "it",  "is",  "was",   "all",
    };
    static const char* const kSeparators[] = {" ",  " ",  " ",  " ",   " ",
                                              ", ", ". ", "\n", " - ", "; "};
    std::uniform_int_distribution<std::size_t> length(10, 160);
    // A narrow vocabulary gives many repeats, a wide one passes the distinct-word guard.
    std::uniform_int_distribution<std::size_t> vocabulary(6, std::size(kWords));
    const std::size_t wordCount = length(random);
    std::uniform_int_distribution<std::size_t> word(0, vocabulary(random) - 1);
    std::uniform_int_distribution<std::size_t> separator(0, std::size(kSeparators) - 1);
    std::string text;
    for (std::size_t k = 0; k < wordCount; ++k)
        text += std::string(kWords[word(random)]) + kSeparators[separator(random)];
    return text;
}

TEST(AnalyzeText, AgreesWithTheLiteralAnalysisOnSmallTexts) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 600; ++round) {
        const std::string text = RandomText(random);
        const std::string analysisText = PrepareText(text).Analysis;
        for (const AnalysisRequest request :
             {AnalysisRequest{true, false}, AnalysisRequest{false, true},
              AnalysisRequest{true, true}}) {
            const AnalysisResult fast = AnalyzeText(analysisText, request);
            const reference::Analysis literal =
                reference::Analyze(analysisText, request.Words, request.Phrases);
            ASSERT_EQ(fast.Entries, literal.Entries) << text;
            ASSERT_EQ(fast.TokenCount, literal.TokenCount) << text;
        }
    }
}

} // namespace
} // namespace kelto
