#pragma once

#include "analyzer/TextAnalysis.h"

#include <ostream>

namespace kelto {

// Failed comparisons of entries show their text and count.
inline void PrintTo(const AnalyzerEntry& entry, std::ostream* out) {
    *out << '"' << entry.Text << "\" x" << entry.Count;
}

} // namespace kelto
