#pragma once

#include <string>

namespace kelto {

class Settings;
struct TrainerState;

// The interface-language label of the main window: "Ru" when settings line 15 is "1", otherwise
// "En".
std::string InterfaceLanguageLabel(const Settings& settings);

// Switches the interface between English and Russian and keeps settings line 15 in step.
// Returns the label's new text.
std::string ToggleInterfaceLanguage(TrainerState& state);

} // namespace kelto
