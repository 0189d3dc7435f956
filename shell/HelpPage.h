#pragma once

#include <string>

namespace kelto {

struct TrainerState;

// The page the help window opens as it is shown: once after the DATA BASE button asked for it
// (DataBaseMode 1, which this resets to 0), our page about where to get dictionaries and word
// lists; otherwise the start page of the help.
std::string TakeHelpPage(TrainerState& state);

} // namespace kelto
