/*
 * Runs the action inside a try block. Any exception, standard or not, becomes an Information box
 * and a false result.
 */
#include "platform/ui/ActionGuard.h"

#include <exception>

namespace kelto {

bool RunGuarded(Prompts& prompts, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        prompts.Information(error.what());
    } catch (...) {
        prompts.Information("Unknown error");
    }
    return false;
}

} // namespace kelto
