#pragma once

#include "platform/core/CaptionTone.h"

#include "store/VocRecord.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kelto {

class TVoc;

// The main window's buttons: the right-hand column from top to bottom, then the top strip from
// left to right.
enum class MenuButton {
    WordList,
    WordShow,
    Training1,
    Training2,
    WordBox,
    Spelling,
    Analyzer,
    DataBase,
    Dictionary,
    Exit,
    Open,
    New,
    Save,
    Delete,
    Voice,
    Fonts,
    Help,
    About,
};
inline constexpr int kMenuButtonCount = 18;

struct MenuButtonState {
    bool Enabled;
    CaptionTone Tone;
    friend bool operator==(const MenuButtonState&, const MenuButtonState&) = default;
};

// What the menu rules need to know of the open list.
struct ListProgress {
    std::uint16_t Count = 0;
    std::array<std::uint16_t, kLevelSlotCount> LearntCounts{};

    static ListProgress Of(const TVoc& voc);
};

// Which of the main window's buttons can be used and the colour of every caption. The window
// shows this state; it changes with the open list and with the button under the pointer.
class MenuState {
public:
    // At start-up no list is open: the list buttons and the exercises are disabled.
    MenuState();

    const MenuButtonState& State(MenuButton button) const;
    // The description code of the button highlighted last; 0 before any.
    int HighlightedCode() const { return highlightedCode_; }

    // Enables the buttons a list needs, for no list or for an open one. An open list enables the
    // exercises when it has words, except those whose words are all learnt.
    void UpdateMenuState(bool listOpen, const ListProgress& list);

    // The pointer came onto an enabled button: its caption turns yellow and every other enabled
    // caption shows its state again. Returns the description code to show, or nothing when the
    // button yields the code highlighted last, which leaves everything as it is.
    std::optional<int> Highlight(MenuButton button, const ListProgress& list);

    // The dictionary window disables the DICTIONARY button while it shows beside the main window
    // and enables it again, with the caption colour of the way it closed.
    void SetDictionaryButton(bool enabled, CaptionTone tone);

    // The description code of a button; an exercise yields its code only while the list has
    // words, 0 otherwise.
    static int CodeOf(MenuButton button, const ListProgress& list);

private:
    MenuButtonState& At(MenuButton button);
    void SetEnabled(MenuButton button, bool enabled);
    // An exercise whose words are all learnt cannot be started.
    void ApplyLearntRule(const ListProgress& list);

    std::array<MenuButtonState, kMenuButtonCount> states_{};
    int highlightedCode_ = 0;
};

} // namespace kelto
