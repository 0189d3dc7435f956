#include "exercises/FlashCards.h"
#include "tests/exercises/ExerciseList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kelto {
namespace {

class FlashCardsTest : public ExerciseList {
protected:
    // A test reassigns this before Show to script the cards that random order draws.
    FixedRandom random;
    // Declared after random, so random is built first; the exercise runs on the fixture's list.
    FlashCards cards{*voc, random};
};

TEST_F(FlashCardsTest, TheMainButtonWalksThePhasesAndIKnowRaisesTheLevel) {
    AddNumberedWords(3);
    // Sequential order brings the cards as words 1, 2, 3, so CurrentWord can be checked.
    cards.ChooseOrder(OrderMode::Sequential);
    cards.Show();
    EXPECT_EQ(cards.Phase(), CardPhase::BeforeFirstCard);
    EXPECT_FALSE(cards.InstructionVisible());
    EXPECT_FALSE(cards.PressIKnow()) << "disabled before the first card";

    cards.PressMain(); // START
    EXPECT_EQ(cards.Phase(), CardPhase::MeaningShown);
    EXPECT_TRUE(cards.CardUp());
    EXPECT_EQ(cards.CurrentWord(), 1);
    EXPECT_EQ(cards.Asked(), 1u);
    EXPECT_TRUE(cards.InstructionVisible());
    EXPECT_FALSE(cards.PressIKnow()) << "disabled until the word is revealed";

    // The reveal time passes before SHOW, so the meaning is already up when the word is revealed.
    cards.RevealTick();
    cards.PressMain(); // SHOW
    EXPECT_EQ(cards.Phase(), CardPhase::WordRevealed);
    EXPECT_FALSE(cards.CardUp());

    EXPECT_TRUE(cards.PressIKnow());
    EXPECT_EQ(Level(1, 2), 1);
    EXPECT_EQ(cards.Correct(), 1u);
    EXPECT_EQ(cards.Mark(), CardMark::Right);
    EXPECT_EQ(cards.Phase(), CardPhase::MeaningShown);
    EXPECT_TRUE(cards.CardUp());
    EXPECT_EQ(cards.CurrentWord(), 2);
    EXPECT_EQ(cards.Asked(), 2u);
    EXPECT_FALSE(cards.InstructionVisible());

    cards.RevealTick();
    EXPECT_EQ(cards.Mark(), CardMark::None) << "the marks go with the next meaning";
    cards.PressMain(); // SHOW: a card up after "I know" is revealed by the next press
    EXPECT_EQ(cards.Phase(), CardPhase::WordRevealed);
}

TEST_F(FlashCardsTest, ShowWithinTheRevealTimeShowsTheWordBeforeTheMeaning) {
    AddNumberedWords(2);
    cards.Show();
    cards.PressMain();
    EXPECT_FALSE(cards.MeaningVisible());
    cards.PressMain(); // SHOW before the 1300 ms are up
    EXPECT_EQ(cards.Phase(), CardPhase::WordRevealed);
    EXPECT_FALSE(cards.MeaningVisible());
    // The meaning follows only when the timer fires, and the phase stays WordRevealed.
    cards.RevealTick();
    EXPECT_TRUE(cards.MeaningVisible());
    EXPECT_EQ(cards.Phase(), CardPhase::WordRevealed);
}

TEST_F(FlashCardsTest, IDoNotKnowCountsTheCardAndShowsTheWrongMarkUntilTheNextMeaning) {
    AddNumberedWords(2);
    cards.ChooseOrder(OrderMode::Sequential);
    cards.Show();
    cards.PressMain();
    cards.RevealTick();
    cards.PressMain();
    cards.PressMain(); // "I do not know"
    // The wrong answer leaves word 1 at level 0 and counts it as asked but not correct, while word
    // 2 comes up with its meaning hidden.
    EXPECT_EQ(Level(1, 2), 0);
    EXPECT_EQ(cards.Mark(), CardMark::Wrong);
    EXPECT_EQ(cards.Phase(), CardPhase::MeaningShown);
    EXPECT_EQ(cards.CurrentWord(), 2);
    EXPECT_FALSE(cards.MeaningVisible());
    EXPECT_EQ(cards.Asked(), 2u);
    EXPECT_EQ(cards.Correct(), 0u);
    cards.RevealTick();
    EXPECT_EQ(cards.Mark(), CardMark::None);
}

TEST_F(FlashCardsTest, EfficiencyCountsIKnowAgainstTheCardsShownIncludingTheOneUp) {
    AddNumberedWords(4);
    cards.Show();
    // With nothing asked yet, efficiency reads 0.
    EXPECT_EQ(cards.Statistics().Efficiency, 0);
    cards.PressMain();
    cards.PressMain();
    ASSERT_TRUE(cards.PressIKnow());
    EXPECT_EQ(cards.Statistics().Efficiency, 100) << "1 of 1";
    cards.PressMain();
    cards.PressMain(); // "I do not know": shown before the next card comes up
    EXPECT_EQ(cards.Statistics().Efficiency, 50) << "1 of 2";
    EXPECT_EQ(cards.Asked(), 3u);
}

TEST_F(FlashCardsTest, RandomOrderCanShowTheSameCardTwiceInARow) {
    AddNumberedWords(3);
    // With the draws scripted as 2, 2, the first card and the next one are both word 2.
    random = FixedRandom({2, 2});
    cards.Show();
    cards.PressMain();
    EXPECT_EQ(cards.CurrentWord(), 2);
    cards.PressMain();
    cards.PressMain();
    EXPECT_EQ(cards.CurrentWord(), 2);
}

TEST_F(FlashCardsTest, TheLastWordKnownCompletesTheExerciseAndTheButtonsDoNothing) {
    AddNumberedWords(2);
    Learn(2, {1});
    SetLevel(2, 2, 2);
    cards.Show();
    cards.PressMain();
    cards.PressMain();
    ASSERT_TRUE(cards.PressIKnow());
    EXPECT_EQ(cards.Phase(), CardPhase::Complete);
    EXPECT_TRUE(cards.Statistics().Complete);
    EXPECT_FALSE(cards.InstructionVisible());

    // After completion PressMain keeps the phase and PressIKnow refuses, so the level stays at 3.
    cards.PressMain();
    EXPECT_EQ(cards.Phase(), CardPhase::Complete);
    EXPECT_FALSE(cards.PressIKnow());
    EXPECT_EQ(Level(2, 2), 3);
}

TEST_F(FlashCardsTest, AnEmptyOrLearntListIsCompleteAtShow) {
    cards.Show();
    EXPECT_EQ(cards.Phase(), CardPhase::Complete);
    EXPECT_TRUE(cards.Statistics().Complete);
    // A list whose only word is already learnt is complete at the next Show, and PressMain then
    // asks nothing.
    AddNumberedWords(1);
    Learn(2, {1});
    cards.Show();
    EXPECT_EQ(cards.Phase(), CardPhase::Complete);
    cards.PressMain();
    EXPECT_EQ(cards.Asked(), 0u);
}

TEST_F(FlashCardsTest, CountersAreKeptOnTheSameListAndResetWhenTheWordCountChanged) {
    AddNumberedWords(3);
    cards.Show();
    cards.PressMain();
    cards.PressMain();
    cards.PressIKnow();
    // A second Show on the unchanged list returns to BeforeFirstCard with no card up, yet keeps
    // Asked 2 and Correct 1.
    cards.Show();
    EXPECT_EQ(cards.Phase(), CardPhase::BeforeFirstCard);
    EXPECT_FALSE(cards.CardUp());
    EXPECT_EQ(cards.CurrentWord(), 0);
    EXPECT_EQ(cards.Asked(), 2u);
    EXPECT_EQ(cards.Correct(), 1u);
    // A fourth word changes the word count, so the next Show clears both counters.
    Add("b", "", "m");
    cards.Show();
    EXPECT_EQ(cards.Asked(), 0u);
    EXPECT_EQ(cards.Correct(), 0u);
}

TEST_F(FlashCardsTest, ChoosingAlphabeticalOrderOnARevealedCardCreditsThatCardNotTheHeader) {
    AddNumberedWords(3);
    cards.ChooseOrder(OrderMode::Sequential);
    cards.Show();
    cards.PressMain();               // START: word 1
    cards.PressMain();               // SHOW
    ASSERT_TRUE(cards.PressIKnow()); // word 2 comes up
    cards.PressMain();               // SHOW
    // A copy of record 0, used to check that choosing the order does not write into it.
    const TVocRecord header = voc->Records[0];

    cards.ChooseOrder(OrderMode::Sequential);
    EXPECT_TRUE(cards.PressIKnow());

    EXPECT_EQ(Level(2, 2), 1);
    EXPECT_EQ(voc->Records[0], header);
    EXPECT_EQ(cards.CurrentWord(), 1) << "the sequence starts again";
}

} // namespace
} // namespace kelto
