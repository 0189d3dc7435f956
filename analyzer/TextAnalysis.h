#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// A text file made ready for the analyzer. Texts are single-byte, in the list's code page.
struct PreparedText {
    // The cleaned text the window shows: at most 60,000 characters.
    std::string Display;
    // The cleaned text between the boundary words "zzz " and " . zzz", punctuation made blanks
    // and two blanks where punctuation stood: what the words and phrases are counted in.
    std::string Analysis;
};

// Reads the file's bytes line by line (CR LF, LF or CR), trims each line, makes control
// characters blanks and joins the non-empty lines with one blank each. A UTF-8 file is first
// brought into the list's code page with TextInCodePage.
PreparedText PrepareText(std::string_view fileBytes);

// A text file's bytes in the code page of the list's character set (a GDI number, as the fonts
// window keeps it): a file in UTF-8 is converted, so that a modern text gives real words; any
// other file is taken as it is (TextInCodePage of platform/core/Utf8Text.h).
std::string TextInCodePage(std::string_view fileBytes, int charset);

// A word or a repeated phrase of the text and how often it occurs.
struct AnalyzerEntry {
    std::string Text;
    std::uint32_t Count = 0;

    friend bool operator==(const AnalyzerEntry&, const AnalyzerEntry&) = default;
};

// At most this many entries are held; further ones are dropped.
inline constexpr std::size_t kMaxAnalyzerEntries = 50001;

struct AnalysisRequest {
    bool Words = true;
    bool Phrases = false;
};

struct AnalysisResult {
    // The items of the token list: the words, the two boundary words and the break markers.
    std::size_t TokenCount = 0;
    // Ranked by falling count, ties in the order the analysis found them (words first, in the
    // order of their first occurrence, then phrases from the longest down).
    std::vector<AnalyzerEntry> Entries;
};

// Told how far a long analysis has come, in per cent (0 to 100), often enough for a progress
// bar to move; may be empty.
using AnalysisProgress = std::function<void(int percent)>;

// Counts the words and, when asked, the repeated phrases of 8 down to 2 words of an analysis
// text, and ranks them. Grows linearly with the text.
AnalysisResult AnalyzeText(std::string_view analysisText, const AnalysisRequest& request,
                           const AnalysisProgress& progress = {});

} // namespace kelto
