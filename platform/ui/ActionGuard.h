#pragma once

#include "platform/core/Prompts.h"

#include <functional>

namespace kelto {

// Runs one user action. An error escaping it (a failing save, a file that cannot be written) is
// shown to the user in a message box with its text and ends only that action, so the program
// goes on. Returns whether the action ran to its end.
bool RunGuarded(Prompts& prompts, const std::function<void()>& action);

} // namespace kelto
