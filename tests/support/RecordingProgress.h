#pragma once

#include "common/InstallProgress.h"

#include <string>
#include <vector>

namespace kelto {

// An InstallProgress that keeps what a window would have shown, in order.
class RecordingProgress : public InstallProgress {
public:
    void SetStatus(const std::string& text) override { Events.push_back("status " + text); }
    void SetMaximum(int maximum) override {
        Events.push_back("maximum " + std::to_string(maximum));
    }
    void SetPosition(int position) override {
        Events.push_back("position " + std::to_string(position));
    }
    void Step() override { Events.push_back("step"); }
    void Repaint() override { ++Repaints; }

    std::vector<std::string> Events;
    int Repaints = 0;
};

} // namespace kelto
