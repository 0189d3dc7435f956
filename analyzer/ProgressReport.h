#pragma once

#include "analyzer/TextAnalysis.h"

#include <algorithm>
#include <cstddef>

namespace kelto {

// How many steps of work pass between two looks at the per cent done.
inline constexpr std::size_t kProgressStride = 4096;

// Calls the callback with the per cent of the work done, once per change.
class ProgressReport {
public:
    ProgressReport(const AnalysisProgress& progress, std::size_t total)
        : progress_(progress), total_(std::max<std::size_t>(total, 1)) {}

    void SetTotal(std::size_t total) { total_ = std::max<std::size_t>(total, 1); }

    // Cheap enough for every step of a loop: the per cent is worked out every kProgressStride
    // steps only. The steps of all loops count on from one another.
    void Advance(std::size_t done) {
        if (done >= next_) {
            next_ = done + kProgressStride;
            Reach(done);
        }
    }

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
    std::size_t next_ = 0;
    int last_ = -1;
};

} // namespace kelto
