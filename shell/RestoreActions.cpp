/*
 * Keeps one restore action per target code in a map and runs it, with the main window's action as
 * the fallback.
 */
#include "shell/RestoreActions.h"

namespace kelto {

void RestoreActions::Set(int target, std::function<void()> restore) {
    actions_[target] = std::move(restore);
}

void RestoreActions::Run(int target) const {
    auto found = actions_.find(target);
    // A target registered with an empty function also falls back.
    if (found == actions_.end() || !found->second)
        found = actions_.find(RestoreTargetCode::MainWindow);
    if (found != actions_.end() && found->second)
        found->second();
}

} // namespace kelto
