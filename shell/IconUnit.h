#pragma once

#include "platform/ui/PaintedWindow.h"
#include "shell/RestoreActions.h"

#include <functional>

class QLabel;

namespace kelto {

// The small icon window at the top right of the screen that stands in for a minimised window.
// A window that minimises itself sets RestoreTarget to its code, hides itself and runs the icon
// window modally; closing the icon window (its restore button) shows the target again.
class TIconForm : public PaintedWindow {
    Q_OBJECT
public:
    // Restore targets: the codes of RestoreTargetCode.
    int RestoreTarget = RestoreTargetCode::MainWindow;

    explicit TIconForm(QWidget* parent = nullptr);

    // A strip of 124 × 24 pixels with its corners cut.
    static QPolygon Outline();

    // What showing the window of a target means; each window registers itself when created.
    void SetRestoreAction(int target, std::function<void()> restore);

    // However the window closes, the target comes back, so that no window stays hidden.
    void done(int result) override;

private:
    void PressRestore();
    void ReleaseRestore();

    RestoreActions restoreActions_;
    // Covers the lower picture, which shows the restore button pressed.
    QLabel* upperPicture_;
};

} // namespace kelto
