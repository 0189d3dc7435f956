/*
 * Reads and flips the interface language, keeping the state's number and its settings line in
 * agreement.
 */
#include "shell/InterfaceLanguage.h"

#include "state/TrainerState.h"

namespace kelto {

std::string InterfaceLanguageLabel(const Settings& settings) {
    return settings.Line(SettingsLine::InterfaceLanguage) == "1" ? "Ru" : "En";
}

std::string ToggleInterfaceLanguage(TrainerState& state) {
    // Any value other than 1 counts as English, so toggling from 0 or from an unexpected number
    // gives 1.
    state.InterfaceLanguage = state.InterfaceLanguage == 1 ? 0 : 1;
    state.Settings.SetLineInteger(SettingsLine::InterfaceLanguage, state.InterfaceLanguage);
    // The label is worked out from the settings line just written, so the label and the stored
    // setting cannot disagree.
    return InterfaceLanguageLabel(state.Settings);
}

} // namespace kelto
