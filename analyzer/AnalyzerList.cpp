/*
 * Keeps two word collections for the text analyzer. The first is a filter of words to strike out,
 * read from and written to a file one word per CR LF line. The second is the analysis list of
 * entries the user edits. The filter stays in FilterOrder, and Add relies on that to find each
 * insertion point by binary search. ApplyFilter, CutFrom, Remove and Translate change the list in
 * place, AddTo copies it into a TVoc, and SaveText turns it into file text.
 */
#include "analyzer/AnalyzerList.h"

#include "platform/core/AnsiCase.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DecimalInteger.h"
#include "platform/core/TextLines.h"
#include "store/Trim.h"
#include "store/Voc.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace kelto {
namespace {

// The filter's order: letter case ignored, then the bytes, so that equal words lie together.
bool FilterOrder(const std::string& a, const std::string& b) {
    // Example: "Apple" and "apple" lower to the same form, so the bytes decide and "Apple" comes
    // first, since 'A' sorts before 'a'.
    const std::string lowerA = AnsiLowerCase(a);
    const std::string lowerB = AnsiLowerCase(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

// Every line, the last one included, ends in CR LF; an empty list gives an empty string.
std::string LinesWithCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

AnalyzerFilter AnalyzerFilter::Load(const std::string& path) {
    AnalyzerFilter filter;
    std::string bytes;
    // When the file cannot be read, the filter starts from three default words, and the flag
    // records whether anything exists at the path at all; symlink_status with an error code does
    // not follow a link and does not throw.
    if (!ReadWholeFile(path, bytes)) {
        filter.words_ = {"a", "and", "the"};
        std::error_code error;
        filter.keepUnreadFile_ =
            std::filesystem::exists(std::filesystem::symlink_status(path, error));
        return filter;
    }
    for (const std::string_view line : SplitLines(bytes)) {
        if (!line.empty())
            filter.words_.emplace_back(line);
    }
    // Sorting puts equal words side by side so that unique can drop repeats, but it removes only
    // byte-for-byte copies: "The" and "the" both stay.
    std::sort(filter.words_.begin(), filter.words_.end(), FilterOrder);
    filter.words_.erase(std::unique(filter.words_.begin(), filter.words_.end()),
                        filter.words_.end());
    return filter;
}

void AnalyzerFilter::Save(const std::string& path) const {
    if (keepUnreadFile_)
        throw UnreadFileKeptError(path);
    WriteFileAtomically(path, LinesWithCrLf(words_));
}

std::size_t AnalyzerFilter::Add(std::string_view word) {
    const std::string lower = AnsiLowerCase(word);
    // Binary search needs words_ in FilterOrder, which Load and each insertion here keep; the
    // returned position is where the word already is or now stands.
    const auto place = std::lower_bound(words_.begin(), words_.end(), lower, FilterOrder);
    const auto position = static_cast<std::size_t>(place - words_.begin());
    if (place == words_.end() || *place != lower)
        words_.insert(place, lower);
    return position;
}

void AnalyzerFilter::RemoveAt(std::size_t position) {
    if (position < words_.size())
        words_.erase(words_.begin() + static_cast<std::ptrdiff_t>(position));
}

void AnalyzerList::Set(std::vector<AnalyzerEntry> entries) {
    entries_ = std::move(entries);
    translated_ = false;
}

void AnalyzerList::ApplyFilter(const AnalyzerFilter& filter) {
    // Each lower-cased form with its entries in list order, so that a long list and a long
    // filter meet in one pass each.
    std::unordered_map<std::string, std::vector<std::size_t>> byLowerCase;
    // Walking backwards leaves each vector holding indices in falling order, so back() is the
    // earliest entry with that form.
    for (std::size_t k = entries_.size(); k-- > 0;)
        byLowerCase[AnsiLowerCase(entries_[k].Text)].push_back(k);
    std::vector<bool> filtered(entries_.size(), false);
    // Each filter word removes at most one entry, the first in list order; the word is looked up
    // as stored, so it matches only keys that are lower-cased forms.
    for (const std::string& word : filter.Words()) {
        const auto found = byLowerCase.find(word);
        if (found == byLowerCase.end() || found->second.empty())
            continue;
        filtered[found->second.back()] = true;
        found->second.pop_back();
    }
    std::size_t kept = 0;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        if (!filtered[k])
            entries_[kept++] = std::move(entries_[k]);
    }
    entries_.resize(kept);
}

void AnalyzerList::CutFrom(std::string_view index) {
    // Example: with 10 entries, "3" keeps entries 0 to 2 and "0" empties the list, while "10",
    // "-1" or text that does not parse leave it unchanged.
    const std::optional<int> position = ParseDecimalInteger(Trimmed(index));
    if (position && *position >= 0 && static_cast<std::size_t>(*position) < entries_.size())
        entries_.erase(entries_.begin() + *position, entries_.end());
}

void AnalyzerList::Remove(std::string_view word) {
    // Only the first entry whose text equals the word byte for byte is removed.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const AnalyzerEntry& entry) { return entry.Text == word; });
    if (found != entries_.end())
        entries_.erase(found);
}

std::size_t
AnalyzerList::Translate(const std::function<std::optional<std::string>(std::string_view)>& lookup) {
    translated_ = true;
    std::size_t translated = 0;
    for (AnalyzerEntry& entry : entries_) {
        if (const std::optional<std::string> meaning = lookup(AnsiLowerCase(entry.Text))) {
            entry.Text += " = " + *meaning;
            ++translated;
        }
    }
    return translated;
}

AnalyzerList::AddOutcome AnalyzerList::AddTo(TVoc& voc) const {
    // Example: with 900 words already in the list the limit is 98, so 98 entries are refused and
    // 97 are added.
    if (static_cast<long>(entries_.size()) >= 998L - voc.Count)
        return AddOutcome::TooMany;
    std::unordered_set<std::string> known;
    for (std::uint16_t slot = 1; slot <= voc.Count; ++slot)
        known.insert(AnsiLowerCase(voc.Records[slot].Word()));
    for (const AnalyzerEntry& entry : entries_) {
        const std::size_t equals = entry.Text.find('=');
        // An entry without "=" is taken whole as the word, with an empty meaning; the word is
        // trimmed but the meaning is kept as it is.
        std::string word(Trimmed(std::string_view(entry.Text).substr(0, equals)));
        std::string meaning =
            equals == std::string::npos ? std::string() : entry.Text.substr(equals + 1);
        std::string transcription;
        if (!known.contains(AnsiLowerCase(word)))
            voc.AddWord(word, transcription, meaning);
    }
    return AddOutcome::Added;
}

std::string AnalyzerList::SaveText() const {
    std::string text;
    for (const AnalyzerEntry& entry : entries_)
        text += entry.Text + "\r\n";
    return text;
}

} // namespace kelto
