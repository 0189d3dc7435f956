#pragma once

#include "platform/core/CaptionTone.h"

#include <array>
#include <cstddef>

namespace kelto {

// The editor's image buttons.
enum class EditorButton { Insert, Add, Word, List, Import, Export, Delete, Main };
inline constexpr std::size_t kEditorButtonCount = 8;

struct EditorButtonState {
    bool enabled = true;
    CaptionTone tone = CaptionTone::Lime;
};

// What decides which of the editor's buttons work.
struct EditorSituation {
    // Settings line 12 is not " ".
    bool voiceChosen = false;
    bool dictionaryOpen = false;
    // The list is being read aloud.
    bool reading = false;
};

// Each button's state: "insert", "word", "list", "import" and "export" lime when they work,
// "add" yellow, "delete" red, "main" white, every disabled one black. While the list is read,
// only "list" (then "stop", yellow), "export" and "main" work.
std::array<EditorButtonState, kEditorButtonCount> EditorButtonStates(const EditorSituation& s);

} // namespace kelto
