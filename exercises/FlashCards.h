#pragma once

#include "exercises/ExerciseStatistics.h"
#include "exercises/LevelChart.h"
#include "exercises/ShownWordCount.h"
#include "exercises/WordPick.h"
#include "platform/core/Random.h"
#include "store/Voc.h"

#include <cstdint>
#include <vector>

namespace kelto {

// Where a card stands; the one main button reads after it.
enum class CardPhase {
    // "START".
    BeforeFirstCard,
    // "SHOW": the meaning is shown, or about to be when the reveal timer fires.
    MeaningShown,
    // "I do not know", and "I know" is enabled.
    WordRevealed,
    // Every word is learnt: the main button is grey and disabled.
    Complete,
};

// The picture beside the card.
enum class CardMark { None, Right, Wrong };

// The rules of flash cards: a card shows a meaning, the user recalls the word, reveals it and
// says whether it was known. "I know" raises the word's level in slot 2. The reveal timer is the
// window's; it calls RevealTick 1300 ms after every new card.
class FlashCards {
public:
    static constexpr int Slot = 2;
    static constexpr int RevealMilliseconds = 1300;

    FlashCards(TVoc& voc, Random& random) : voc_(voc), random_(random) {}

    // The window is shown: no card is up and the counters start again when the list's word count
    // changed.
    void Show();
    // The main button: the first card, the word revealed, or (after "I do not know") the wrong
    // mark and the next card. Does nothing more than mark the phase Complete once every word is
    // learnt.
    void PressMain();
    // "I know" while the word is revealed: the level rises, the right mark shows and the next card
    // follows. Returns whether the level rose; in any other phase nothing happens.
    bool PressIKnow();
    // The reveal timer fired: the card's meaning shows and both marks go.
    void RevealTick();
    void ChooseOrder(OrderMode mode) { order_.Choose(mode); }

    CardPhase Phase() const { return phase_; }
    // A card shows its meaning and its word is not yet revealed.
    bool CardUp() const { return cardUp_; }
    // The meaning of the current card is on screen: the reveal timer has fired since it came up.
    bool MeaningVisible() const { return meaningVisible_; }
    CardMark Mark() const { return mark_; }
    // The instruction stands while the first card of the session is up.
    bool InstructionVisible() const;
    OrderMode Order() const { return order_.Mode; }
    std::uint16_t CurrentWord() const { return order_.CurrentWord; }
    std::uint32_t Asked() const { return asked_; }
    std::uint32_t Correct() const { return correct_; }
    // The statistics as last shown: on showing, when a new card comes up (counting the card that
    // was up) and after "I know".
    const ExerciseStatistics& Statistics() const { return statistics_; }
    std::vector<ChartBar> Chart() const { return LevelChartBars(voc_, Slot); }

private:
    void NextCard();
    void UpdateStatistics();

    TVoc& voc_;
    Random& random_;
    ShownWordCount shownCount_;
    WordOrder order_;
    CardPhase phase_ = CardPhase::BeforeFirstCard;
    bool cardUp_ = false;
    bool meaningVisible_ = false;
    CardMark mark_ = CardMark::None;
    std::uint32_t asked_ = 0;
    std::uint32_t correct_ = 0;
    ExerciseStatistics statistics_;
};

} // namespace kelto
