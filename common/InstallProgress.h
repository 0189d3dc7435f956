#pragma once

#include <string>

namespace kelto {

// What a window shows while the install or removal runs: a status line and a progress bar.
class InstallProgress {
public:
    virtual ~InstallProgress() = default;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void SetMaximum(int maximum) = 0;
    virtual void SetPosition(int position) = 0;
    // Advances the bar by one.
    virtual void Step() = 0;
    // Lets the window paint what changed (and take pending events) in the middle of the run.
    virtual void Repaint() = 0;
};

} // namespace kelto
