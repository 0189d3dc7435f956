#pragma once

class QDialog;

namespace kelto {

// Runs a window modally and gives its result (QDialog::Accepted, Rejected or the code it closed
// with). The program runs the window's own loop, modal to the window's owner (its parent widget)
// and that owner's owners, so that a window working beside them stays usable, and above a window
// of the program that stays on top; tests pass a scripted runner.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int Run(QDialog& window) = 0;
};

} // namespace kelto
