/*
 * One pass maps each blank-separated word to the number of its distinct lower-case form and each
 * double blank to a break marker. It keeps per-item flags that a final backward pass turns into
 * StandingRun.
 */
#include "analyzer/WordCount.h"

#include "analyzer/SlotTable.h"

namespace kelto {
namespace {

constexpr std::size_t kMaxWordLength = 34;

} // namespace

WordCount CountWords(std::string_view text, std::string_view lower, ProgressReport& report) {
    WordCount count;
    count.Tokens.reserve(text.size() / 4);
    // Per item: whether it is a word standing as counted, and whether the next item follows it
    // with no word left out between.
    std::vector<std::uint8_t> standing;
    std::vector<std::uint8_t> joinedToNext;
    bool wordLeftOut = false;
    // Each appended item settles its predecessor's link: it is joined only when no word was
    // skipped since that predecessor.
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
    // Once keys pass half the slots, the table is rebuilt four times larger. Equal answers false
    // because the words are distinct. For example, the 1025th word (2050 > 2048 slots) gives a
    // table of 8192 slots.
    const auto rebuild = [&] {
        tableKeys *= 4;
        table = SlotTable(tableKeys);
        for (std::uint32_t id = 0; id < count.Words.size(); ++id)
            table.FindOrInsert(BytesHash(count.Words[id].Lower), id,
                               [](std::uint32_t) { return false; });
    };

    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        report.Advance(i);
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
        // A leading dot or comma is dropped; the word still counts but does not stand, so no
        // phrase runs through it.
        const bool cut = text[start] == '.' || text[start] == ',';
        if (cut)
            ++start;
        const std::size_t length = i - start;
        // Words over 34 bytes or starting below 'A', such as numbers, go uncounted and break the
        // link to the next item.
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
            // Both views point into text and lower, so both must outlive the result, and lower is
            // read at the text's positions.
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
        // Break markers and cut words keep 0: for the .net way the runs are 1 0 1.
        if (standing[p])
            count.StandingRun[p] = joinedToNext[p] ? count.StandingRun[p + 1] + 1 : 1;
    }
    return count;
}

} // namespace kelto
