/*
 * Keeps, for each main-window button, whether it is enabled and its caption colour, in an array
 * indexed by the button's enum value. UpdateMenuState sets the enabled flags from the open list.
 * Highlight moves the yellow caption to the button under the pointer and reports the description
 * code to show. CodeOf maps buttons to description codes. Each enable or disable resets the
 * caption, so a highlight lasts only until the button's state is next set.
 */
#include "shell/MenuState.h"

#include "shell/Descriptions.h"
#include "store/Voc.h"

#include <algorithm>

namespace kelto {

namespace {

// The exercises need words; each but the word show also needs unlearnt ones.
constexpr MenuButton kExercises[] = {MenuButton::WordShow, MenuButton::Training1,
                                     MenuButton::Training2, MenuButton::Spelling,
                                     MenuButton::WordBox};
// Buttons that need an open list whatever its words.
constexpr MenuButton kListTools[] = {MenuButton::Save, MenuButton::Delete, MenuButton::WordList,
                                     MenuButton::Analyzer};

// The enum's order is the index into states_, so WordList is 0 and About is 17.
constexpr std::size_t IndexOf(MenuButton button) {
    return static_cast<std::size_t>(button);
}

// The top strip is Open and every button after it in the enum: Open, New, Save, Delete, Voice,
// Fonts, Help and About.
bool InTopStrip(MenuButton button) {
    return IndexOf(button) >= IndexOf(MenuButton::Open);
}

// The caption colour of an enabled button that is not under the pointer.
CaptionTone RestingTone(MenuButton button) {
    // For example, Save (index 12, at or after Open's 10) rests silver, Analyzer (index 6) lime,
    // and Exit always white.
    if (button == MenuButton::Exit)
        return CaptionTone::White;
    return InTopStrip(button) ? CaptionTone::Silver : CaptionTone::Lime;
}

} // namespace

ListProgress ListProgress::Of(const TVoc& voc) {
    return {voc.Count, voc.LearntCounts};
}

// Enabling every button first gives the buttons UpdateMenuState never touches, such as DataBase,
// Voice or Help, their resting colours; the call with no open list then disables the list tools
// and the exercises.
MenuState::MenuState() {
    for (int i = 0; i < kMenuButtonCount; ++i)
        SetEnabled(static_cast<MenuButton>(i), true);
    UpdateMenuState(false, {});
}

const MenuButtonState& MenuState::State(MenuButton button) const {
    return states_[IndexOf(button)];
}

MenuButtonState& MenuState::At(MenuButton button) {
    return states_[IndexOf(button)];
}

// A disabled caption is always black; enabling restores the resting colour, which also drops a
// yellow highlight.
void MenuState::SetEnabled(MenuButton button, bool enabled) {
    At(button) = {enabled, enabled ? RestingTone(button) : CaptionTone::Black};
}

// The caller's colour stays only until the next Highlight that changes code, which gives every
// enabled caption, this one included, its resting colour again.
void MenuState::SetDictionaryButton(bool enabled, CaptionTone tone) {
    At(MenuButton::Dictionary) = {enabled, enabled ? tone : CaptionTone::Black};
}

// The learnt rule runs last because it only disables. For example, an open list with Count 5 and
// LearntCounts[2] of 5 enables everything, then turns Training2 off. With Count 0 the exercises
// are already off.
void MenuState::UpdateMenuState(bool listOpen, const ListProgress& list) {
    for (const MenuButton button : kListTools)
        SetEnabled(button, listOpen);
    for (const MenuButton button : kExercises)
        SetEnabled(button, listOpen && list.Count > 0);
    if (listOpen)
        ApplyLearntRule(list);
}

void MenuState::ApplyLearntRule(const ListProgress& list) {
    // Slots 0 and 1 belong to Training1, 2 to Training2, 3 to Spelling and 4 to WordBox; WordShow
    // has no slot and stays enabled while the list has words.
    const auto allLearnt = [&](int slot) {
        return list.Count == list.LearntCounts[static_cast<std::size_t>(slot)];
    };
    // Multiple choice goes both ways; it ends when both directions are learnt.
    if (allLearnt(0) && allLearnt(1))
        SetEnabled(MenuButton::Training1, false);
    if (allLearnt(2))
        SetEnabled(MenuButton::Training2, false);
    if (allLearnt(3))
        SetEnabled(MenuButton::Spelling, false);
    if (allLearnt(4))
        SetEnabled(MenuButton::WordBox, false);
}

// The check compares codes, not buttons. Moving from one exercise to another on an empty list
// gives the same code twice, so the second move returns nothing and changes no caption.
std::optional<int> MenuState::Highlight(MenuButton button, const ListProgress& list) {
    const int code = CodeOf(button, list);
    if (code == highlightedCode_)
        return std::nullopt;
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const auto other = static_cast<MenuButton>(i);
        if (State(other).Enabled)
            At(other).Tone = RestingTone(other);
    }
    // A disabled button stays black, yet its code still becomes the highlighted one.
    if (State(button).Enabled)
        At(button).Tone = CaptionTone::Yellow;
    highlightedCode_ = code;
    return code;
}

int MenuState::CodeOf(MenuButton button, const ListProgress& list) {
    namespace Code = DescriptionCode;
    // The exercise check comes before the switch, so an empty list overrides each exercise's own
    // code.
    if (std::find(std::begin(kExercises), std::end(kExercises), button) != std::end(kExercises) &&
        list.Count == 0)
        return Code::None;
    switch (button) {
    case MenuButton::WordList:
        return Code::WordList;
    case MenuButton::WordShow:
        return Code::WordShow;
    case MenuButton::Training1:
        return Code::Training1;
    case MenuButton::Training2:
        return Code::Training2;
    case MenuButton::WordBox:
        return Code::WordBox;
    case MenuButton::Spelling:
        return Code::Spelling;
    case MenuButton::Analyzer:
        return Code::Analyzer;
    case MenuButton::DataBase:
        return Code::DataBase;
    case MenuButton::Dictionary:
        return Code::Dictionary;
    case MenuButton::Exit:
        return Code::Exit;
    case MenuButton::Open:
        return Code::Open;
    case MenuButton::New:
        return Code::New;
    case MenuButton::Save:
        return Code::Save;
    case MenuButton::Delete:
        return Code::Delete;
    case MenuButton::Voice:
        return Code::Voice;
    case MenuButton::Fonts:
        return Code::Fonts;
    case MenuButton::Help:
        return Code::Help;
    case MenuButton::About:
        return Code::About;
    }
    // Reached only for a value outside the enum, since every button has a case.
    return Code::None;
}

} // namespace kelto
