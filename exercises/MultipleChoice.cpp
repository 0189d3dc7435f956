/*
 * Runs multiple-choice questions in two directions over the list in voc_. Show resets the state
 * for a new showing, Next has PickChoices choose the question word and its lines, and Answer
 * judges a click and credits the level through CreditRightAnswer. The bitset choiceUsed_ marks the
 * words taken for the current question, so SequentialPick and RandomPick never offer one twice.
 * currentWord_ is both the question word and the point the next sequential scan starts from.
 */
#include "exercises/MultipleChoice.h"

#include "exercises/LevelCredit.h"

#include <algorithm>
#include <utility>

namespace kelto {

void MultipleChoice::Show() {
    random_.Reseed();
    restartScan_ = true;
    choiceUsed_.reset();
    judged_ = false;
    // The counters of both directions start again only when the word count differs from the
    // previous showing's.
    if (shownCount_.Changed(voc_.Count)) {
        asked_ = {};
        correct_ = {};
    }
    currentWord_ = 1;
    choices_.clear();
    directionEnabled_ = {true, true};
    // Both checks run in order, so when both slots are complete the later SetDirection(0) wins and
    // both directions end up disabled.
    if (SlotComplete(voc_, 0)) {
        directionEnabled_[0] = false;
        SetDirection(1);
    }
    if (SlotComplete(voc_, 1)) {
        directionEnabled_[1] = false;
        SetDirection(0);
    }
}

void MultipleChoice::SetDirection(int direction) {
    direction_ = direction;
    choices_.clear();
    restartScan_ = false;
    currentWord_ = 1;
}

void MultipleChoice::ChooseOrder(OrderMode mode) {
    order_ = mode;
    if (mode == OrderMode::Sequential) {
        restartScan_ = true;
        currentWord_ = 1;
    }
}

bool MultipleChoice::Next() {
    judged_ = false;
    choices_.clear();
    if (SlotComplete(voc_, direction_))
        return false;
    PickChoices(voc_.LearntCounts[static_cast<std::size_t>(direction_)]);
    return true;
}

void MultipleChoice::PickChoices(int learnt) {
    random_.Reseed();
    choices_.clear();
    choiceUsed_.reset();
    // Example: 20 words with 15 learnt leave 5 unlearnt, so 5 lines are offered; with 12 unlearnt,
    // 7 are offered.
    const int unlearnt = voc_.Count - learnt;
    if (unlearnt <= 0)
        return;
    if (unlearnt > MaxChoices) {
        // The first word pushed is the question word; the others join it as the wrong lines.
        choices_.push_back(order_ == OrderMode::Sequential ? SequentialPick() : RandomPick());
        while (static_cast<int>(choices_.size()) < MaxChoices)
            choices_.push_back(RandomPick());
    } else {
        while (static_cast<int>(choices_.size()) < unlearnt)
            choices_.push_back(SequentialPick());
    }
    const int offered = static_cast<int>(choices_.size());
    // Example: with 5 lines and rightPosition_ 3, the question word at index 0 swaps with index 3,
    // and currentWord_ reads it back from there.
    rightPosition_ = random_.Between(0, offered - 1);
    std::swap(choices_[0], choices_[static_cast<std::size_t>(rightPosition_)]);
    currentWord_ = choices_[static_cast<std::size_t>(rightPosition_)];
}

ChoiceAnswer MultipleChoice::Answer(int line) {
    ChoiceAnswer answer;
    if (line < 0 || line >= static_cast<int>(choices_.size()))
        return answer;
    answer.Word = choices_[static_cast<std::size_t>(line)];
    // Counted before judging, so every further click on the same question counts as asked again.
    ++asked_[static_cast<std::size_t>(direction_)];
    if (line == rightPosition_) {
        answer.Verdict = AnswerVerdict::Right;
        // judged_ is false only before the first click of this question, so only that click can
        // raise the level.
        answer.LevelRaised = CreditRightAnswer(voc_, currentWord_, direction_, judged_);
        if (answer.LevelRaised)
            ++correct_[static_cast<std::size_t>(direction_)];
    } else {
        answer.Verdict = AnswerVerdict::Wrong;
        // A wrong click forfeits the credit; a later right click on the same question still
        // reports Right but raises nothing.
        judged_ = true;
    }
    // With the slot complete there is no line left to click, so further clicks return Ignored.
    if (SlotComplete(voc_, direction_))
        choices_.clear();
    return answer;
}

ExerciseStatistics MultipleChoice::Statistics() const {
    const auto d = static_cast<std::size_t>(direction_);
    return StatisticsOf(voc_.LearntCounts[d], correct_[d], asked_[d], voc_.Count);
}

bool MultipleChoice::Eligible(std::uint16_t index) const {
    return !choiceUsed_[index] && IsUnlearnt(voc_, index, direction_);
}

std::uint16_t MultipleChoice::Take(std::uint16_t index) {
    choiceUsed_[index] = true;
    return index;
}

// Every pick of one question starts from the same question word, so that with few unlearnt words
// the lines are the next ones in the list after the previous question.
std::uint16_t MultipleChoice::SequentialPick() {
    // The first pick clears restartScan_, so later picks of the same question start from
    // currentWord_, which PickChoices updates only after all picks. Indexes run from 1 to Count
    // and wrap from Count back to 1.
    std::uint16_t r = restartScan_ ? 0 : currentWord_;
    restartScan_ = false;
    do {
        ++r;
        if (r > voc_.Count)
            r = 1;
    } while (!Eligible(r));
    return Take(r);
}

std::uint16_t MultipleChoice::RandomPick() {
    std::uint16_t r = 0;
    // Draws from 1 to Count until it finds an unlearnt word not yet taken. PickChoices calls this
    // only while more than 7 unlearnt words remain and at most 7 are taken, so such a word exists.
    do
        r = static_cast<std::uint16_t>(random_.Between(1, voc_.Count));
    while (!Eligible(r));
    return Take(r);
}

} // namespace kelto
