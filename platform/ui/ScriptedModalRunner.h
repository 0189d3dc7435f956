#pragma once

#include "platform/ui/ModalRunner.h"

#include <deque>
#include <functional>
#include <vector>

namespace kelto {

// A modal runner for tests. Each run is recorded in Ran; the window is shown, User (when set)
// acts in the user's place while it is open, and the window is hidden again. The result is the
// next one queued in Results (Rejected when the queue is empty), unless User closed the window
// with a result of its own (accept(), reject(), done()).
class ScriptedModalRunner final : public ModalRunner {
public:
    std::vector<QDialog*> Ran;
    std::deque<int> Results;
    std::function<void(QDialog&)> User;

    int Run(QDialog& window) override;
};

} // namespace kelto
