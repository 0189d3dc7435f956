#pragma once

#include <QDialog>
#include <functional>
#include <map>

namespace kelto {

// The small icon window at the top right of the screen that stands in for a minimised window.
// A window that minimises itself sets RestoreTarget to its code, hides itself and runs the icon
// window modally; closing the icon window (its restore button) shows the target again.
class TIconForm : public QDialog {
    Q_OBJECT
public:
    // Restore targets: 1 main window, 2 word-list editor, 3 multiple choice, 4 flash cards,
    // 5 spelling, 6 analyzer, 8 word box.
    int RestoreTarget = 1;

    explicit TIconForm(QWidget* parent = nullptr);

    // What showing the window of a target means; each window registers itself when created.
    void SetRestoreAction(int target, std::function<void()> restore);

private:
    std::map<int, std::function<void()>> restoreActions_;
};

} // namespace kelto
