/*
 * Runs the flash-card rules over the list's slot-2 levels. Show resets what belongs to one
 * showing, PressMain alternates between bringing a card up and revealing its word, and PressIKnow
 * credits the word and moves on. RevealTick only marks the meaning visible. NextCard and
 * UpdateStatistics are the steps these share.
 */
#include "exercises/FlashCards.h"

#include "exercises/LevelCredit.h"

namespace kelto {

void FlashCards::Show() {
    random_.Reseed();
    cardUp_ = false;
    meaningVisible_ = false;
    mark_ = CardMark::None;
    order_.Reset();
    // The asked and correct counters carry over from the last showing unless the list's word count
    // changed since then.
    if (shownCount_.Changed(voc_.Count)) {
        asked_ = 0;
        correct_ = 0;
    }
    phase_ = SlotComplete(voc_, Slot) ? CardPhase::Complete : CardPhase::BeforeFirstCard;
    UpdateStatistics();
}

void FlashCards::PressMain() {
    if (SlotComplete(voc_, Slot)) {
        phase_ = CardPhase::Complete;
        return;
    }
    mark_ = CardMark::None;
    cardUp_ = !cardUp_;
    if (cardUp_) {
        UpdateStatistics();
        if (phase_ == CardPhase::WordRevealed)
            mark_ = CardMark::Wrong;
        NextCard();
    } else {
        phase_ = CardPhase::WordRevealed;
    }
}

bool FlashCards::PressIKnow() {
    if (phase_ != CardPhase::WordRevealed || SlotComplete(voc_, Slot))
        return false;
    bool judged = false;
    // judged starts false, so the credit always applies here.
    CreditRightAnswer(voc_, order_.CurrentWord, Slot, judged);
    ++correct_;
    mark_ = CardMark::Right;
    UpdateStatistics();
    NextCard();
    // NextCard leaves cardUp_ alone, so it is set here; the next main press then reveals the new
    // card's word.
    cardUp_ = true;
    return true;
}

void FlashCards::RevealTick() {
    meaningVisible_ = true;
    mark_ = CardMark::None;
}

bool FlashCards::InstructionVisible() const {
    return asked_ == 1 && (phase_ == CardPhase::MeaningShown || phase_ == CardPhase::WordRevealed);
}

void FlashCards::NextCard() {
    // asked_ counts every card brought up, the first included; the completion check follows the
    // count.
    ++asked_;
    phase_ = CardPhase::MeaningShown;
    if (SlotComplete(voc_, Slot)) {
        phase_ = CardPhase::Complete;
        return;
    }
    order_.Ask(PickNextWord(voc_, random_, Slot, order_.Mode, order_.ScanFrom()));
    meaningVisible_ = false;
}

void FlashCards::UpdateStatistics() {
    statistics_ = StatisticsOf(voc_.LearntCounts[Slot], correct_, asked_, voc_.Count);
}

} // namespace kelto
