// A text file through the analyzer: prepared, its words counted and its phrases found.

#include "analyzer/TextAnalysis.h"
#include "fuzz/FuzzFiles.h"
#include "tests/analyzer/ReferenceAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = kelto::AsText(data, size);
    // 204 is Cyrillic (cp1251), 0 Western (cp1252): a UTF-8 text is converted to either.
    for (const int charset : {204, 0})
        kelto::TextInCodePage(bytes, charset);

    const kelto::PreparedText text = kelto::PrepareText(bytes);
    KELTO_FUZZ_CHECK(text.Display.size() <= 60000);
    // The progress bar only moves forward.
    int lastPercent = 0;
    const kelto::AnalysisResult result =
        kelto::AnalyzeText(text.Analysis, {true, true}, [&lastPercent](int percent) {
            KELTO_FUZZ_CHECK(percent >= lastPercent && percent <= 100);
            lastPercent = percent;
        });
    KELTO_FUZZ_CHECK(result.Entries.size() <= kelto::kMaxAnalyzerEntries);
    // Ranked by falling count, every one found at least once.
    for (std::size_t i = 0; i < result.Entries.size(); ++i) {
        KELTO_FUZZ_CHECK(result.Entries[i].Count > 0);
        KELTO_FUZZ_CHECK(!result.Entries[i].Text.empty());
        if (i > 0)
            KELTO_FUZZ_CHECK(result.Entries[i - 1].Count >= result.Entries[i].Count);
    }

    // Small texts also the slow, literal way: the fast analysis finds the same entries.
    if (size <= 1024) {
        for (const kelto::AnalysisRequest request :
             {kelto::AnalysisRequest{true, false}, kelto::AnalysisRequest{false, true},
              kelto::AnalysisRequest{true, true}}) {
            const kelto::AnalysisResult fast = kelto::AnalyzeText(text.Analysis, request);
            const kelto::reference::Analysis literal =
                kelto::reference::Analyze(text.Analysis, request.Words, request.Phrases);
            KELTO_FUZZ_CHECK(fast.Entries == literal.Entries);
            KELTO_FUZZ_CHECK(fast.TokenCount == literal.TokenCount);
        }
    }
    return 0;
}
