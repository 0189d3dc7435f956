#include "editor/EditorButtons.h"

namespace kelto {

namespace {

EditorButtonState Working(bool enabled, EditorTone tone) {
    return {enabled, enabled ? tone : EditorTone::Black};
}

} // namespace

std::array<EditorButtonState, kEditorButtonCount> EditorButtonStates(const EditorSituation& s) {
    std::array<EditorButtonState, kEditorButtonCount> states;
    const auto set = [&states](EditorButton button, EditorButtonState state) {
        states[static_cast<std::size_t>(button)] = state;
    };
    const bool editing = !s.reading;
    set(EditorButton::Insert, Working(editing, EditorTone::Lime));
    set(EditorButton::Add, Working(editing && s.dictionaryOpen, EditorTone::Yellow));
    set(EditorButton::Word, Working(editing && s.voiceChosen, EditorTone::Lime));
    set(EditorButton::List, s.reading ? EditorButtonState{true, EditorTone::Yellow}
                                      : Working(s.voiceChosen, EditorTone::Lime));
    set(EditorButton::Import, Working(editing, EditorTone::Lime));
    set(EditorButton::Export, Working(true, EditorTone::Lime));
    set(EditorButton::Delete, Working(editing, EditorTone::Red));
    set(EditorButton::Main, Working(true, EditorTone::White));
    return states;
}

} // namespace kelto
