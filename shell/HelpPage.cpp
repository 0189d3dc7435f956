/*
 * Chooses the help page's path and uses up the one-time data-base request.
 */
#include "shell/HelpPage.h"

#include "state/TrainerState.h"

namespace kelto {

std::string TakeHelpPage(TrainerState& state) {
    if (state.DataBaseMode == 1) {
        // The reset makes the data-base page a one-off. The next showing opens the start page
        // unless the button sets the mode again.
        state.DataBaseMode = 0;
        return state.ProgramFolder + "/Help/database.html";
    }
    return state.ProgramFolder + "/Help/index.html";
}

} // namespace kelto
