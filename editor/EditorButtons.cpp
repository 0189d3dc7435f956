/*
 * Turns the editor's situation (voice chosen, dictionary open, list being read) into each button's
 * enabled flag and caption tone. The array is indexed by EditorButton's order, which the editor's
 * button array must follow.
 */
#include "editor/EditorButtons.h"

namespace kelto {

namespace {

// A disabled button always gets a black caption, whatever its working tone is.
EditorButtonState Working(bool enabled, CaptionTone tone) {
    return {enabled, enabled ? tone : CaptionTone::Black};
}

} // namespace

std::array<EditorButtonState, kEditorButtonCount> EditorButtonStates(const EditorSituation& s) {
    std::array<EditorButtonState, kEditorButtonCount> states;
    const auto set = [&states](EditorButton button, EditorButtonState state) {
        states[static_cast<std::size_t>(button)] = state;
    };
    // While reading, "list" is forced on and yellow because it serves as "stop". Otherwise it
    // works only when a voice is chosen.
    const bool editing = !s.reading;
    set(EditorButton::Insert, Working(editing, CaptionTone::Lime));
    set(EditorButton::Add, Working(editing && s.dictionaryOpen, CaptionTone::Yellow));
    set(EditorButton::Word, Working(editing && s.voiceChosen, CaptionTone::Lime));
    set(EditorButton::List, s.reading ? EditorButtonState{true, CaptionTone::Yellow}
                                      : Working(s.voiceChosen, CaptionTone::Lime));
    set(EditorButton::Import, Working(editing, CaptionTone::Lime));
    set(EditorButton::Export, Working(true, CaptionTone::Lime));
    set(EditorButton::Delete, Working(editing, CaptionTone::Red));
    set(EditorButton::Main, Working(true, CaptionTone::White));
    return states;
}

} // namespace kelto
