/*
 * Each phrase length, longest first, takes three walks over the token list. The first turns
 * windows into numbered candidates through a hash table. The second buckets the standing starts of
 * each repeated candidate in text order. The third keeps each candidate's non-overlapping
 * occurrences. The removed marks persist across lengths, so words taken by a longer phrase are
 * closed to shorter ones.
 */
#include "analyzer/PhraseSearch.h"

#include "analyzer/SlotTable.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kelto {
namespace {

// Phrases of n words are looked for only in a text of at least n + kPhraseWordMargin distinct
// words.
constexpr std::size_t kPhraseWordMargin = 12;

} // namespace

void FindPhrases(const WordCount& count, std::size_t distinctWords,
                 std::vector<AnalyzerEntry>& entries, ProgressReport& report, std::size_t done) {
    const std::vector<std::uint32_t>& ids = count.Tokens;
    const std::vector<std::uint32_t>& standing = count.StandingRun;
    const std::size_t total = ids.size();
    // run[p]: how many words from p on come before the next break marker. The candidates are
    // the sequences of the token list; only standing runs hold their occurrences.
    std::vector<std::uint32_t> run(total + 1, 0);
    // Filled from the end: for x y BREAK z, run is 2 1 0 1, so a window of n words fits at p
    // exactly when run[p] >= n.
    for (std::size_t p = total; p-- > 0;)
        run[p] = ids[p] == kBreak ? 0 : run[p + 1] + 1;
    std::vector<std::uint8_t> removed(total, 0);
    std::vector<std::uint32_t> candidateOf(total);
    std::vector<std::uint32_t> firstStart;
    std::vector<std::uint32_t> windows;
    std::vector<std::uint32_t> offsets;
    std::vector<std::uint32_t> positions;
    std::vector<std::uint32_t> occurrences;
    std::string phrase;

    for (std::size_t n = kLongestPhrase; n >= kShortestPhrase; --n) {
        if (distinctWords < n + kPhraseWordMargin)
            continue;
        // Sized for one key per token, the most windows a length can give, so probing always finds
        // a free slot.
        SlotTable table(total);
        firstStart.clear();
        windows.clear();
        for (std::size_t p = 0; p + n <= total; ++p) {
            report.Advance(done + p);
            if (run[p] < n)
                continue;
            const std::uint32_t* window = ids.data() + p;
            const auto next = static_cast<std::uint32_t>(firstStart.size());
            const std::uint32_t candidate =
                table.FindOrInsert(WindowHash(window, n), next, [&](std::uint32_t held) {
                    return std::memcmp(ids.data() + firstStart[held], window,
                                       n * sizeof(std::uint32_t)) == 0;
                });
            // Candidates are numbered in the order of their first start, and the third walk lists
            // them in that order.
            if (candidate == next) {
                firstStart.push_back(static_cast<std::uint32_t>(p));
                windows.push_back(0);
            }
            // A break-free window that crosses a cut or left-out word names a candidate but is not
            // an occurrence.
            if (standing[p] >= n)
                ++windows[candidate];
            candidateOf[p] = candidate;
        }
        done += total;

        // The starts of each candidate, in text order, one block per candidate.
        offsets.assign(firstStart.size() + 1, 0);
        for (std::size_t c = 0; c < firstStart.size(); ++c)
            offsets[c + 1] = offsets[c] + (windows[c] > 1 ? windows[c] : 0);
        positions.resize(offsets.back());
        std::vector<std::uint32_t> fill(offsets.begin(), offsets.end() - 1);
        for (std::size_t p = 0; p + n <= total; ++p) {
            report.Advance(done + p);
            // Break markers never stand, so standing[p] >= n means candidateOf[p] was set in the
            // first walk.
            if (standing[p] >= n && windows[candidateOf[p]] > 1)
                positions[fill[candidateOf[p]]++] = static_cast<std::uint32_t>(p);
        }
        done += total;

        for (std::size_t c = 0; c < firstStart.size(); ++c) {
            report.Advance(done + offsets[c]);
            if (windows[c] < 2)
                continue;
            occurrences.clear();
            std::size_t free = 0;
            for (std::uint32_t k = offsets[c]; k < offsets[c + 1]; ++k) {
                const std::size_t p = positions[k];
                // In a a a with n = 2, start 1 lies before free = 2, so only one occurrence
                // remains and nothing is listed.
                if (p < free)
                    continue;
                if (std::any_of(removed.begin() + static_cast<std::ptrdiff_t>(p),
                                removed.begin() + static_cast<std::ptrdiff_t>(p + n),
                                [](std::uint8_t r) { return r != 0; }))
                    continue;
                occurrences.push_back(static_cast<std::uint32_t>(p));
                free = p + n;
            }
            if (occurrences.size() < 2)
                continue;
            // Removal happens even past the entry limit, so shorter phrases still skip these
            // words.
            for (const std::uint32_t p : occurrences)
                std::fill_n(removed.begin() + p, n, std::uint8_t{1});
            if (entries.size() >= kMaxAnalyzerEntries)
                continue;
            phrase.clear();
            for (std::size_t k = 0; k < n; ++k) {
                if (k > 0)
                    phrase.push_back(' ');
                phrase.append(count.Words[ids[firstStart[c] + k]].Lower);
            }
            // The count is the occurrences kept, which can be fewer than the standing windows.
            entries.push_back({phrase, static_cast<std::uint32_t>(occurrences.size())});
        }
        done += total;
    }
}

} // namespace kelto
