#pragma once

#include "analyzer/TextAnalysis.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

class TVoc;

// The words to delete from an analysis: kept sorted, lower case when added from the window,
// stored one per line (CR LF) in the program folder's "Wordlistmsk.msk".
class AnalyzerFilter {
public:
    // The file's lines, or "a", "and", "the" when it cannot be read.
    static AnalyzerFilter Load(const std::string& path);
    // Written through a temporary file; errors are the caller's to ignore or tell. A file that
    // is there but could not be read is never written over: the user's words in it would be
    // lost for a passing read error. Saving then throws FileError.
    void Save(const std::string& path) const;

    const std::vector<std::string>& Words() const { return words_; }
    // Adds the word lower-cased unless it is there; returns its position.
    std::size_t Add(std::string_view word);
    void RemoveAt(std::size_t position);

private:
    std::vector<std::string> words_;
    bool keepUnreadFile_ = false;
};

// The analyzer's list as the user edits it after an analysis.
class AnalyzerList {
public:
    void Set(std::vector<AnalyzerEntry> entries);
    const std::vector<AnalyzerEntry>& Entries() const { return entries_; }
    bool Translated() const { return translated_; }

    // For each filter word in order the first entry whose lower-cased form equals it goes.
    void ApplyFilter(const AnalyzerFilter& filter);
    // Entries from the position given on go, when the position is a whole number within the list.
    void CutFrom(std::string_view index);
    // The entry equal to the word goes with its count.
    void Remove(std::string_view word);
    // Each entry whose lower-cased form has a meaning becomes "entry = meaning"; returns how many.
    std::size_t
    Translate(const std::function<std::optional<std::string>(std::string_view)>& lookup);

    enum class AddOutcome { Added, TooMany };
    // Adds the entries to the open word list (the word before the first "=", the meaning after
    // it), leaving out words the list has already; refuses when the entries are not fewer than
    // 998 less the list's words.
    AddOutcome AddTo(TVoc& voc) const;

    // The entries in their order, one per line, CR LF, no counts.
    std::string SaveText() const;

private:
    std::vector<AnalyzerEntry> entries_;
    bool translated_ = false;
};

} // namespace kelto
