/*
 * Runs the analyze command: reads the whole text file, decodes it from the request's code page and
 * analyzes it for words, phrases or both. Returns 0 with one tab-separated line of UTF-8 text and
 * count per entry, or 1 and a message if the file cannot be read.
 */
#include "tools/AnalyzeCommand.h"

#include "analyzer/TextAnalysis.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Utf8Text.h"

namespace kelto {

CommandResult AnalyzeTextFile(const CliRequest& request) {
    std::string bytes;
    if (!ReadWholeFile(request.textPath, bytes))
        return {1, "", "Cannot read the text file " + request.textPath + "\n"};
    const PreparedText prepared = PrepareText(TextInCodePage(bytes, request.codePage));
    const AnalysisResult result = AnalyzeText(
        prepared.Analysis, {.Words = request.analyzeWords, .Phrases = request.analyzePhrases});
    std::string output;
    for (const AnalyzerEntry& entry : result.Entries)
        output += ToUtf8(entry.Text, request.codePage) + "\t" + std::to_string(entry.Count) + "\n";
    return {0, output, ""};
}

} // namespace kelto
