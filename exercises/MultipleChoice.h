#pragma once

#include "exercises/ExerciseStatistics.h"
#include "exercises/LevelChart.h"
#include "exercises/ShownWordCount.h"
#include "exercises/WordPick.h"
#include "platform/core/Random.h"
#include "store/Voc.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace kelto {

// How a click on an answer line went.
enum class AnswerVerdict {
    // The click hit no line.
    Ignored,
    Right,
    Wrong,
};

struct ChoiceAnswer {
    AnswerVerdict Verdict = AnswerVerdict::Ignored;
    // The record of the clicked line, whose texts the detail lines show.
    std::uint16_t Word = 0;
    // The first answer of the question was right: the level rose.
    bool LevelRaised = false;
};

// The rules of multiple choice: a word or meaning and up to seven lines of the other language,
// one of them right, in two directions. Direction 0 shows the word and offers meanings (level
// slot 0), direction 1 shows the meaning and offers words (slot 1); each keeps its own counters.
// Offered lines are always other unlearnt words of the list, never the same word twice.
class MultipleChoice {
public:
    static constexpr int MaxChoices = 7;

    MultipleChoice(TVoc& voc, Random& random) : voc_(voc), random_(random) {}

    // The window is shown: the scan starts again at word 1, the counters start again when the
    // list's word count changed, and a direction whose slot is complete is disabled: the other
    // one is chosen, and when both are complete direction 0 stands.
    void Show();
    // Switches to direction 0 or 1; the next sequential scan goes on after word 1.
    void SetDirection(int direction);
    // "A-B-C" starts the scan again at word 1.
    void ChooseOrder(OrderMode mode);
    // START or NEXT: a new question. False, with no lines, when the direction's slot is complete.
    bool Next();
    // A click on answer line `line` (0 at the top). Every click counts as asked, a repeated one
    // too; only a right first click raises the level. When that completes the slot, the lines
    // are emptied.
    ChoiceAnswer Answer(int line);

    int Direction() const { return direction_; }
    bool DirectionEnabled(int direction) const {
        return directionEnabled_[static_cast<std::size_t>(direction)];
    }
    OrderMode Order() const { return order_; }
    // Record indexes of the offered lines, top to bottom.
    const std::vector<std::uint16_t>& Choices() const { return choices_; }
    int RightPosition() const { return rightPosition_; }
    // The question word.
    std::uint16_t CurrentWord() const { return currentWord_; }
    bool Judged() const { return judged_; }
    std::uint32_t Asked(int direction) const { return asked_[static_cast<std::size_t>(direction)]; }
    std::uint32_t Correct(int direction) const {
        return correct_[static_cast<std::size_t>(direction)];
    }
    ExerciseStatistics Statistics() const;
    std::vector<ChartBar> Chart() const { return LevelChartBars(voc_, direction_); }

private:
    // Chooses the question word and its lines from the learnt count of the direction's slot: with
    // more than 7 unlearnt words the question word is picked in the order mode and six random
    // unlearnt words join it; with 7 or fewer, the next unlearnt words after the previous
    // question, whatever the order mode. The right line then swaps to a random position.
    void PickChoices(int learnt);
    bool Eligible(std::uint16_t index) const;
    std::uint16_t Take(std::uint16_t index);
    std::uint16_t SequentialPick();
    std::uint16_t RandomPick();

    TVoc& voc_;
    Random& random_;
    ShownWordCount shownCount_;
    int direction_ = 0;
    std::array<bool, 2> directionEnabled_{true, true};
    OrderMode order_ = OrderMode::Random;
    std::array<std::uint32_t, 2> asked_{};
    std::array<std::uint32_t, 2> correct_{};
    std::vector<std::uint16_t> choices_;
    int rightPosition_ = 0;
    // Words already taken for the current question, by record index.
    std::bitset<TVoc::SlotCount> choiceUsed_;
    // The next sequential scan starts before word 1.
    bool restartScan_ = true;
    std::uint16_t currentWord_ = 1;
    bool judged_ = false;
};

} // namespace kelto
