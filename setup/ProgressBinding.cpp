/*
 * Passes a run's progress calls to a progress bar and, when one is given, a status label. Step
 * adds one to the bar's current value, and Repaint processes pending events so the window repaints
 * during the run.
 */
#include "setup/ProgressBinding.h"

#include "platform/ui/InstallerLook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace kelto {

ProgressBinding::ProgressBinding(QProgressBar& bar, QLabel* status) : bar_(bar), status_(status) {}

void ProgressBinding::SetStatus(const std::string& text) {
    // A window without a status line passes null, and its status texts are dropped.
    if (status_ != nullptr)
        status_->setText(InstallerLook::FileText(text));
}

void ProgressBinding::SetMaximum(int maximum) {
    bar_.setMaximum(maximum);
}

void ProgressBinding::SetPosition(int position) {
    bar_.setValue(position);
}

void ProgressBinding::Step() {
    bar_.setValue(bar_.value() + 1);
}

void ProgressBinding::Repaint() {
    QCoreApplication::processEvents();
}

} // namespace kelto
