/*
 * Tests the exercise rules apart from any window, on a word list held in memory. They cover which
 * word comes next, how a right answer raises a level, the statistics, the level chart's edges and
 * bars, the word counter and the font sizes. Words are added as "a1" to "a5", so record numbers
 * match the names, and levels are set straight on the list.
 */
#include "exercises/ExerciseStatistics.h"
#include "exercises/LevelChart.h"
#include "exercises/LevelCredit.h"
#include "exercises/ShownWordCount.h"
#include "exercises/TextSize.h"
#include "exercises/WordPick.h"
#include "tests/exercises/ExerciseList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kelto {
namespace {

using ExerciseRulesTest = ExerciseList;

// ---- choosing the next word ----

TEST_F(ExerciseRulesTest, SequentialOrderWrapsRoundAndSkipsLearntWords) {
    AddNumberedWords(5);
    Learn(3, {2, 3});
    struct Case {
        std::uint16_t current;
        std::uint16_t next;
    };
    // Words 2 and 3 are learnt in slot 3. Traced: after 5 the scan wraps to 1, after 1 it skips 2
    // and 3 to reach 4, current 0 starts at 1, and after 2 it again lands on 4.
    for (const Case& c : std::vector<Case>{{5, 1}, {1, 4}, {4, 5}, {0, 1}, {2, 4}}) {
        FixedRandom random;
        EXPECT_EQ(PickNextWord(*voc, random, 3, OrderMode::Sequential, c.current), c.next)
            << "after word " << c.current;
    }
}

TEST_F(ExerciseRulesTest, SequentialOrderAfterTheFirstWordLearntStartsAtTheFirstUnlearnt) {
    AddNumberedWords(5);
    Learn(3, {1, 2});
    FixedRandom random;
    // After 5 the scan wraps to 1, finds 1 and 2 learnt and stops at 3.
    EXPECT_EQ(PickNextWord(*voc, random, 3, OrderMode::Sequential, 5), 3);
}

TEST_F(ExerciseRulesTest, RandomOrderDrawsAgainUntilTheWordIsUnlearntAndMayRepeatIt) {
    AddNumberedWords(5);
    Learn(0, {2, 3});
    // The draws 2 and 3 hit learnt words, so it draws again until 4. The next call draws 4 again
    // and keeps it, though 4 is the current word.
    FixedRandom random({2, 3, 4, 4});
    EXPECT_EQ(PickNextWord(*voc, random, 0, OrderMode::Random, 0), 4);
    EXPECT_EQ(PickNextWord(*voc, random, 0, OrderMode::Random, 4), 4);
}

TEST_F(ExerciseRulesTest, LevelsOfOtherSlotsDoNotCountAsLearnt) {
    AddNumberedWords(2);
    Learn(1, {1});
    FixedRandom random;
    // Word 1 is learnt only in slot 1, so slot 0 still asks it.
    EXPECT_EQ(PickNextWord(*voc, random, 0, OrderMode::Sequential, 0), 1);
}

TEST_F(ExerciseRulesTest, NoWordIsPickedWhereNoneIsLeftToLearn) {
    FixedRandom random;
    // 0 means no word: on an empty list, and once every word is learnt in the slot, in either
    // order.
    EXPECT_EQ(PickNextWord(*voc, random, 2, OrderMode::Random, 0), 0) << "empty list";
    AddNumberedWords(2);
    Learn(2, {1, 2});
    EXPECT_TRUE(SlotComplete(*voc, 2));
    EXPECT_EQ(PickNextWord(*voc, random, 2, OrderMode::Random, 0), 0);
    EXPECT_EQ(PickNextWord(*voc, random, 2, OrderMode::Sequential, 1), 0);
}

TEST_F(ExerciseRulesTest, ChoosingAlphabeticalOrderStartsAgainAtTheFirstWordAndKeepsTheWordAsked) {
    // The order starts as random. Choosing random keeps the scan at the asked word 4. Choosing
    // sequential restarts the scan at 0 but keeps 4 as the current word, and the next Ask moves
    // the scan to 1.
    WordOrder order;
    EXPECT_EQ(order.Mode, OrderMode::Random);
    order.Ask(4);
    order.Choose(OrderMode::Random);
    EXPECT_EQ(order.ScanFrom(), 4);
    order.Choose(OrderMode::Sequential);
    EXPECT_EQ(order.ScanFrom(), 0);
    EXPECT_EQ(order.CurrentWord, 4);
    order.Ask(1);
    EXPECT_EQ(order.ScanFrom(), 1);
}

// ---- the level update ----

TEST_F(ExerciseRulesTest, OnlyTheFirstRightAnswerOfAQuestionRaisesTheLevel) {
    AddNumberedWords(2);
    voc->Modified = false;
    // The first right answer sets judged, raises slot 3 alone from 0 to 1 and marks the list
    // modified.
    bool judged = false;
    EXPECT_TRUE(CreditRightAnswer(*voc, 2, 3, judged));
    EXPECT_TRUE(judged);
    EXPECT_EQ(Level(2, 3), 1);
    EXPECT_TRUE(voc->Modified);
    // Once judged is set, the same question earns nothing more.
    EXPECT_FALSE(CreditRightAnswer(*voc, 2, 3, judged));
    EXPECT_EQ(Level(2, 3), 1);
    EXPECT_EQ(voc->GetLevels(2), (VocLevels{0, 0, 0, 1, 0})) << "other slots untouched";
}

TEST_F(ExerciseRulesTest, ARightAnswerAfterAWrongOneRaisesNothing) {
    AddNumberedWords(1);
    bool judged = true; // the wrong answer came first
    EXPECT_FALSE(CreditRightAnswer(*voc, 1, 0, judged));
    EXPECT_EQ(Level(1, 0), 0);
}

TEST_F(ExerciseRulesTest, ReachingLevelThreeCountsTheWordAsLearnt) {
    AddNumberedWords(2);
    SetLevel(1, 4, 2);
    bool judged = false;
    // Going from level 2 to 3 learns the word, so slot 4's learnt count and the record's stage for
    // slot 4 both become 1.
    ASSERT_TRUE(CreditRightAnswer(*voc, 1, 4, judged));
    EXPECT_EQ(voc->LearntCounts[4], 1);
    EXPECT_EQ(voc->Records[1].StageOf(4), 1);
}

// ---- statistics ----

TEST_F(ExerciseRulesTest, EfficiencyIsTruncatedAndTheGreenPartRisesOnePixelPerTwoPercent) {
    struct Case {
        std::uint32_t correct;
        std::uint32_t asked;
        int efficiency;
        int greenTop;
    };
    // Efficiency is correct*100/asked, truncated: 1 of 3 gives 33 and 0 of 0 gives 0. The green
    // top fits 48 minus half the efficiency, rounded down: 33 gives 48 − 16 = 32, and 100 gives
    // −2.
    for (const Case& c : std::vector<Case>{
             {0, 0, 0, 48}, {1, 3, 33, 32}, {2, 3, 66, 15}, {3, 3, 100, -2}, {1, 2, 50, 23}}) {
        // One of five words learnt, so never complete.
        const ExerciseStatistics statistics = StatisticsOf(1, c.correct, c.asked, 5);
        EXPECT_EQ(statistics.Efficiency, c.efficiency) << c.correct << " of " << c.asked;
        EXPECT_EQ(statistics.GreenTop, c.greenTop) << c.correct << " of " << c.asked;
        EXPECT_EQ(statistics.Correct, c.correct);
        EXPECT_EQ(statistics.Learnt, 1);
        EXPECT_FALSE(statistics.Complete);
    }
}

TEST_F(ExerciseRulesTest, EfficiencyOfALongSessionDoesNotOverflow) {
    // 4e9 times 100 is beyond 32 bits, yet the result still comes out 100.
    EXPECT_EQ(StatisticsOf(0, 4'000'000'000u, 4'000'000'000u, 5).Efficiency, 100);
}

TEST_F(ExerciseRulesTest, AllWordsLearntIsCompleteAndSoIsAnEmptyList) {
    // Complete when the learnt count reaches the word count, so 5 of 5 counts but 4 of 5 does not;
    // 0 of 0 counts too.
    EXPECT_TRUE(StatisticsOf(5, 0, 0, 5).Complete);
    EXPECT_FALSE(StatisticsOf(4, 0, 0, 5).Complete);
    EXPECT_TRUE(StatisticsOf(0, 0, 0, 0).Complete);
    EXPECT_TRUE(SlotComplete(*voc, 0));
}

// ---- the level chart ----

TEST_F(ExerciseRulesTest, ChartEdgesRoundHalvesToTheEvenNeighbour) {
    struct Case {
        int i;
        int wordCount;
        int x;
    };
    // Edges are i*149/wordCount, with halves rounded to the even neighbour: 37.25 gives 37, 74.5
    // gives 74, 1.5 gives 2, 2.5 gives 2 and 0.5 gives 0.
    for (const Case& c : std::vector<Case>{{0, 4, 0},
                                           {1, 4, 37},
                                           {2, 4, 74},
                                           {3, 4, 112},
                                           {4, 4, 149},
                                           {1, 2, 74},
                                           {1, 298, 0},
                                           {3, 298, 2},
                                           {5, 298, 2},
                                           {1, 10, 15},
                                           {1, 999, 0},
                                           {999, 999, 149}})
        EXPECT_EQ(ChartX(c.i, c.wordCount), c.x) << c.i << " of " << c.wordCount;
}

TEST_F(ExerciseRulesTest, EachWordsBarHangsLongerWithItsLevel) {
    AddNumberedWords(5);
    SetLevel(2, 1, 1);
    SetLevel(3, 1, 2);
    SetLevel(4, 1, 3);
    SetLevel(5, 1, 5); // an old list's level above 3
    SetLevel(1, 0, 3); // another slot
    // Five words give edges 0, 30, 60, 89, 119 and 149, since 149/5 = 29.8 rounds to 30. Levels 0
    // to 3 hang 0, 15, 31 and 47 pixels, level 5 also gives 47, and word 1's slot-0 level is
    // ignored.
    EXPECT_EQ(LevelChartBars(*voc, 1),
              (std::vector<ChartBar>{
                  {0, 30, 0}, {30, 60, 15}, {60, 89, 31}, {89, 119, 47}, {119, 149, 47}}));
    // Only the given words are charted, as two bars that split 149 at 74; an empty set gives no
    // bars.
    EXPECT_EQ(LevelChartBars(*voc, 1, {2, 4}), (std::vector<ChartBar>{{0, 74, 15}, {74, 149, 47}}));
    EXPECT_TRUE(LevelChartBars(*voc, 1, {}).empty());
}

// ---- counters and text sizes ----

TEST_F(ExerciseRulesTest, CountersStartAgainOnlyWhenTheWordCountChanged) {
    // Changed is true for the first count and whenever the count differs from the one given
    // before.
    ShownWordCount shown;
    EXPECT_TRUE(shown.Changed(5)) << "first showing on a list";
    EXPECT_FALSE(shown.Changed(5)) << "reopened on the same list";
    EXPECT_TRUE(shown.Changed(6));
    EXPECT_FALSE(shown.Changed(6));
}

TEST_F(ExerciseRulesTest, LongerTextsGetSmallerFonts) {
    struct Case {
        std::size_t length;
        int size;
    };
    // Below 40 characters the size is 12, below 70 it is 10, and from 70 on it is 8.
    for (const Case& c : std::vector<Case>{{0, 12}, {39, 12}, {40, 10}, {69, 10}, {70, 8}})
        EXPECT_EQ(FittingFontSize(c.length), c.size) << c.length;
    // Here the choice size drops to 8 once the length reaches the second argument, and stays 10
    // below it.
    EXPECT_EQ(ChoiceFontSize(69, 70), 10);
    EXPECT_EQ(ChoiceFontSize(70, 70), 8);
    EXPECT_EQ(ChoiceFontSize(49, 50), 10);
    EXPECT_EQ(ChoiceFontSize(50, 50), 8);
}

} // namespace
} // namespace kelto
