#pragma once

#include "common/InstallProgress.h"

class QLabel;
class QProgressBar;

namespace kelto {

// What the installer's and the uninstaller's runs show, bound to a window's progress bar and,
// where the window has one, its status line. Repaint lets the window paint and take the events
// that arrived, so it stays responsive during the run.
class ProgressBinding : public InstallProgress {
public:
    ProgressBinding(QProgressBar& bar, QLabel* status);

    void SetStatus(const std::string& text) override;
    void SetMaximum(int maximum) override;
    void SetPosition(int position) override;
    void Step() override;
    void Repaint() override;

private:
    QProgressBar& bar_;
    QLabel* status_;
};

} // namespace kelto
