#include "analyzer/TextAnalysis.h"

#include "platform/core/AnsiCase.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace kelto {
namespace {

constexpr std::size_t kMaxWordLength = 34;
constexpr std::size_t kLongestPhrase = 8;
constexpr std::size_t kShortestPhrase = 2;
// Phrases of n words are looked for only in a text of at least n + kPhraseWordMargin distinct
// words.
constexpr std::size_t kPhraseWordMargin = 12;
// The item of the token list that marks a break where punctuation stood.
constexpr std::uint32_t kBreak = std::numeric_limits<std::uint32_t>::max();
// How many steps of a loop pass between two calls of the progress callback.
constexpr std::size_t kProgressStride = 4096;

std::uint64_t Mixed(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

std::uint64_t BytesHash(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return Mixed(h);
}

std::uint64_t WindowHash(const std::uint32_t* ids, std::size_t n) {
    std::uint64_t h = n;
    for (std::size_t k = 0; k < n; ++k)
        h = Mixed(h * 0x9e3779b97f4a7c15ULL + ids[k]);
    return h;
}

// Open addressing over numbered keys: a slot holds a key's number plus one, 0 when free. The
// caller compares keys; the table only finds the slot.
class SlotTable {
public:
    explicit SlotTable(std::size_t expectedKeys) {
        std::size_t size = 16;
        while (size < expectedKeys * 2)
            size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
    }

    // The number of the key equal to the probe, or the number `next` inserted for it.
    template <typename Equal>
    std::uint32_t FindOrInsert(std::uint64_t hash, std::uint32_t next, const Equal& equal) {
        for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const std::uint32_t held = slots_[slot];
            if (held == 0) {
                slots_[slot] = next + 1;
                return next;
            }
            if (equal(held - 1))
                return held - 1;
        }
    }

    bool NeedsGrowth(std::size_t keys) const { return keys * 2 > slots_.size(); }

private:
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

// Calls the callback with the per cent of the work done, once per change.
class ProgressReport {
public:
    ProgressReport(const AnalysisProgress& progress, std::size_t total)
        : progress_(progress), total_(std::max<std::size_t>(total, 1)) {}

    void SetTotal(std::size_t total) { total_ = std::max<std::size_t>(total, 1); }

    // Never reports less than before, so a total set anew never moves the bar back.
    void Reach(std::size_t done) {
        if (!progress_)
            return;
        const int percent = static_cast<int>(std::min<std::size_t>(done * 100 / total_, 100));
        if (percent > last_) {
            last_ = percent;
            progress_(percent);
        }
    }

private:
    const AnalysisProgress& progress_;
    std::size_t total_;
    int last_ = -1;
};

struct DistinctWord {
    std::string_view Lower;
    std::string_view FirstWritten;
    std::uint32_t Count = 0;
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

// Splits the text into words and break markers and counts every distinct word once.
WordCount CountWords(std::string_view text, std::string_view lower, ProgressReport& report) {
    WordCount count;
    count.Tokens.reserve(text.size() / 4);
    // Per item: whether it is a word standing as counted, and whether the next item follows it
    // with no word left out between.
    std::vector<std::uint8_t> standing;
    std::vector<std::uint8_t> joinedToNext;
    bool wordLeftOut = false;
    const auto append = [&](std::uint32_t item, bool stands) {
        if (!joinedToNext.empty())
            joinedToNext.back() = !wordLeftOut;
        wordLeftOut = false;
        count.Tokens.push_back(item);
        standing.push_back(stands);
        joinedToNext.push_back(0);
    };

    std::size_t tableKeys = 1024;
    SlotTable table(tableKeys);
    const auto rebuild = [&] {
        tableKeys *= 4;
        table = SlotTable(tableKeys);
        for (std::uint32_t id = 0; id < count.Words.size(); ++id)
            table.FindOrInsert(BytesHash(count.Words[id].Lower), id,
                               [](std::uint32_t) { return false; });
    };

    const std::size_t size = text.size();
    std::size_t i = 0;
    std::size_t nextReport = kProgressStride;
    while (i < size) {
        if (i >= nextReport) {
            report.Reach(i);
            nextReport = i + kProgressStride;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= 32) {
            // The text is followed by one blank, so a blank at its end marks a break too.
            if (c == ' ' && (i + 1 == size || text[i + 1] == ' '))
                append(kBreak, false);
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i<size&& static_cast<unsigned char>(text[i])> 32)
            ++i;
        const bool cut = text[start] == '.' || text[start] == ',';
        if (cut)
            ++start;
        const std::size_t length = i - start;
        if (length == 0 || length > kMaxWordLength ||
            static_cast<unsigned char>(text[start]) < 'A') {
            wordLeftOut = true;
            continue;
        }
        const std::string_view written = text.substr(start, length);
        const std::string_view lowered = lower.substr(start, length);
        const auto next = static_cast<std::uint32_t>(count.Words.size());
        const std::uint32_t id =
            table.FindOrInsert(BytesHash(lowered), next, [&](std::uint32_t held) {
                return count.Words[held].Lower == lowered;
            });
        if (id == next) {
            count.Words.push_back({lowered, written, 0, false});
            if (table.NeedsGrowth(count.Words.size()))
                rebuild();
        }
        DistinctWord& word = count.Words[id];
        ++word.Count;
        if (written.front() != word.FirstWritten.front())
            word.FirstLetterVaries = true;
        append(id, !cut);
    }

    count.StandingRun.assign(count.Tokens.size() + 1, 0);
    for (std::size_t p = count.Tokens.size(); p-- > 0;) {
        if (standing[p])
            count.StandingRun[p] = joinedToNext[p] ? count.StandingRun[p + 1] + 1 : 1;
    }
    return count;
}

bool IsBoundaryWord(std::string_view lower) {
    return lower == "zzz";
}

// Repeated phrases of n words, longest first. For each n the candidates are the distinct n-word
// sequences in the order of their first start; a candidate's occurrences are counted from left to
// right without overlapping and without a removed word, and a candidate found more than once is
// listed and its occurrences removed, so that the phrases inside it are not counted again.
void FindPhrases(const WordCount& count, std::size_t distinctWords,
                 std::vector<AnalyzerEntry>& entries, ProgressReport& report, std::size_t done) {
    const std::vector<std::uint32_t>& ids = count.Tokens;
    const std::vector<std::uint32_t>& standing = count.StandingRun;
    const std::size_t total = ids.size();
    // run[p]: how many words from p on come before the next break marker. The candidates are
    // the sequences of the token list; only standing runs hold their occurrences.
    std::vector<std::uint32_t> run(total + 1, 0);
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
        SlotTable table(total);
        firstStart.clear();
        windows.clear();
        std::size_t nextReport = kProgressStride;
        for (std::size_t p = 0; p + n <= total; ++p) {
            if (p >= nextReport) {
                report.Reach(done + p);
                nextReport = p + kProgressStride;
            }
            if (run[p] < n)
                continue;
            const std::uint32_t* window = ids.data() + p;
            const auto next = static_cast<std::uint32_t>(firstStart.size());
            const std::uint32_t candidate =
                table.FindOrInsert(WindowHash(window, n), next, [&](std::uint32_t held) {
                    return std::memcmp(ids.data() + firstStart[held], window,
                                       n * sizeof(std::uint32_t)) == 0;
                });
            if (candidate == next) {
                firstStart.push_back(static_cast<std::uint32_t>(p));
                windows.push_back(0);
            }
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
            if (standing[p] >= n && windows[candidateOf[p]] > 1)
                positions[fill[candidateOf[p]]++] = static_cast<std::uint32_t>(p);
        }

        for (std::size_t c = 0; c < firstStart.size(); ++c) {
            if (windows[c] < 2)
                continue;
            occurrences.clear();
            std::size_t free = 0;
            for (std::uint32_t k = offsets[c]; k < offsets[c + 1]; ++k) {
                const std::size_t p = positions[k];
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
            entries.push_back({phrase, static_cast<std::uint32_t>(occurrences.size())});
        }
    }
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
    // Until the words are counted the phrase search is guessed at one word in five characters.
    const std::size_t passes = request.Phrases ? kLongestPhrase - kShortestPhrase + 1 : 0;
    ProgressReport report(progress, analysisText.size() + passes * analysisText.size() / 5);

    const WordCount count = CountWords(analysisText, lower, report);
    const std::size_t total = analysisText.size() + passes * count.Tokens.size();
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
