#pragma once

#include "common/InstallProgress.h"

#include <ostream>

namespace kelto {

// The progress of a run without a window: every status line printed on a line of its own.
class PrintedProgress : public InstallProgress {
public:
    explicit PrintedProgress(std::ostream& out) : out_(out) {}
    void SetStatus(const std::string& text) override { out_ << text << '\n'; }
    void SetMaximum(int) override {}
    void SetPosition(int) override {}
    void Step() override {}
    void Repaint() override { out_.flush(); }

private:
    std::ostream& out_;
};

} // namespace kelto
