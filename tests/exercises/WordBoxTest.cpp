/*
 * Checks the word-box exercise, in which a vocabulary word's letters are shuffled into an upper
 * row of cubes and the learner moves them into a lower row, by click or by key, until the word is
 * composed. The free tests cover the row geometry and word cutting. The fixture builds a WordBox
 * over the shared list and a FixedRandom. Each test adds words and may set levels, then calls Show
 * before NextBoxWord, an order every test keeps. A composition reports whether the word was
 * finished and whether its level rose, and levels are read back through Level with the same second
 * argument 4.
 */
#include "exercises/WordBox.h"
#include "exercises/LetterRow.h"
#include "tests/exercises/ExerciseList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelto {
namespace {

// Each letter has its own horizontal offset inside its cube: I 7, J 5, W 2, and every other letter
// tried, the space included, 4. Cubes are 24 pixels apart, so cube 23 starts at 23 × 24 = 552.
TEST(LetterRowTest, NarrowAndWideLettersHaveTheirOwnOffsets) {
    struct Case {
        char letter;
        int offset;
    };
    for (const Case& c :
         std::vector<Case>{{'I', 7}, {'W', 2}, {'J', 5}, {'A', 4}, {'M', 4}, {' ', 4}, {'i', 4}})
        EXPECT_EQ(LetterOffset(c.letter), c.offset) << c.letter;
    EXPECT_EQ(CubeLeft(0), 0);
    EXPECT_EQ(CubeLeft(23), 552);
}

// CubeAt maps an x to the cube under it among the given number of occupied cubes. With 3 cubes, x
// 0 to 23 is cube 0, 24 is cube 1 and 71 is cube 2. Then 72, just past the third cube, a negative
// x and 574 all miss, and an empty row misses everywhere.
TEST(LetterRowTest, OnlyOccupiedCubesAreHit) {
    struct Case {
        int x;
        std::optional<std::size_t> cube;
    };
    for (const Case& c : std::vector<Case>{{-1, std::nullopt},
                                           {0, 0},
                                           {23, 0},
                                           {24, 1},
                                           {71, 2},
                                           {72, std::nullopt},
                                           {574, std::nullopt}})
        EXPECT_EQ(CubeAt(c.x, 3), c.cube) << c.x;
    EXPECT_EQ(CubeAt(0, 0), std::nullopt);
}

// CutWord trims the outer spaces and ends the word at its first opening bracket, so
// "go(went)(gone)" keeps "go" and a text that starts with a bracket cuts to nothing. Spaces inside
// the word stay.
TEST(CutWordTest, TheWordEndsBeforeItsFirstBracket) {
    struct Case {
        std::string word;
        std::string cut;
    };
    for (const Case& c : std::vector<Case>{{"to be (was, been)", "to be"},
                                           {"  apple ", "apple"},
                                           {"New York", "New York"},
                                           {"go(went)(gone)", "go"},
                                           {"(was)", ""}})
        EXPECT_EQ(CutWord(c.word), c.cut) << c.word;
}

class WordBoxTest : public ExerciseList {
protected:
    // Clicks the upper row's cube holding the letter.
    BoxComposition Click(char letter) {
        // The letter's index in LetterPool is its cube in the upper row; when a letter repeats,
        // the first one is used.
        const auto k = box.LetterPool().find(letter);
        EXPECT_NE(k, std::string::npos) << letter;
        // Ten pixels past the cube's left edge lands well inside the 24-pixel cube.
        return box.ClickUpper(CubeLeft(k) + 10);
    }

    // Tests assign new draws to random after the box is built but before Show. random is declared
    // before box because box's initialiser uses it.
    FixedRandom random;
    WordBox box{*voc, random};
};

TEST_F(WordBoxTest, BoxWordsAreTheWordsThatFitARowOfCubes) {
    Add("a1", "", "m");
    Add("a2 (" + std::string(40, 'c') + ")", "", "m"); // its cut word is short
    Add("a3" + std::string(23, 'x'), "", "m");         // 25 letters
    Add("a4" + std::string(22, 'x'), "", "m");         // 24 letters
    Add("a5 (comment)", "", "m");
    // Ids are list positions counted from 1. a3, with 25 letters, is left out while a4, with
    // exactly 24, fits, so 24 letters is the limit.
    EXPECT_EQ(BoxWords(*voc), (std::vector<std::uint16_t>{1, 2, 4, 5}));
}

TEST_F(WordBoxTest, SequentialOrderWalksTheBoxWordsAndWrapsRound) {
    Add("a1", "", "m1");
    Add("a2", "", "m2");
    Add("a3" + std::string(30, 'x'), "", "m3");
    Add("a4", "", "m4");
    Add("a5", "", "m5");
    // Sequential order asks the box words in list order, skipping word 3 because its cut word is
    // too long. After word 5 it returns to word 1, and Meaning then reads word 1's meaning.
    box.ChooseOrder(OrderMode::Sequential);
    box.Show();
    ASSERT_EQ(box.Words(), (std::vector<std::uint16_t>{1, 2, 4, 5}));
    EXPECT_EQ(box.BoxCount(), 4u);
    std::vector<std::uint16_t> asked;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(box.NextBoxWord());
        asked.push_back(box.CurrentWord());
    }
    EXPECT_EQ(asked, (std::vector<std::uint16_t>{1, 2, 4, 5, 1}));
    EXPECT_EQ(box.Meaning(), "m1");
}

TEST_F(WordBoxTest, RandomOrderDrawsAmongTheUnlearntBoxWords) {
    Add("a1", "", "m");
    Add("a2" + std::string(30, 'x'), "", "m");
    Add("a3", "", "m");
    // Word 1 is marked learnt. As the assertion message says, the draw that lands on it is passed
    // over and the next draw, landing on word 3, is taken.
    Learn(4, {1});
    random = FixedRandom({1, 2, 0, 1});
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    EXPECT_EQ(box.CurrentWord(), 3) << "position 1 is learnt, position 2 is word 3";
}

TEST_F(WordBoxTest, LettersAreShuffledByDrawingFreePlaces) {
    // The target is the cut word in capitals and the spoken word is the cut word in small letters.
    // The pool holds its letters in an order set by the draws, with the lower row empty and no
    // hint used.
    Add("cat (animal)", "", "m");
    box.ChooseOrder(OrderMode::Sequential);
    random = FixedRandom({2, 2, 0, 1});
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    EXPECT_EQ(box.TargetText(), "CAT");
    EXPECT_EQ(box.SpokenWord(), "cat");
    EXPECT_EQ(box.LetterPool(), "TCA");
    EXPECT_EQ(box.ComposedText(), "");
    EXPECT_FALSE(box.HintUsed());
}

TEST_F(WordBoxTest, ComposingTwiceRaisesTheLevelOnce) {
    Add("cat", "", "m");
    Add("dog", "", "m");
    box.ChooseOrder(OrderMode::Sequential);
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    EXPECT_FALSE(Click('C').Composed);
    EXPECT_FALSE(Click('A').Composed);
    const BoxComposition first = Click('T');
    EXPECT_TRUE(first.Composed);
    EXPECT_TRUE(first.LevelRaised);
    EXPECT_EQ(Level(1, 4), 1);

    // CubeLeft(1) hits the lower row's second cube; its letter returns to the pool and the gap
    // closes, so "CAT" becomes "CT". The second click sends "T" back and leaves "C".
    box.ClickLower(CubeLeft(1)); // "A" goes back up
    EXPECT_EQ(box.ComposedText(), "CT");
    EXPECT_EQ(box.LetterPool(), "A");
    box.ClickLower(CubeLeft(1)); // and "T"
    Click('A');
    // A second composition of the same word still adds to ComposedCount but raises no level.
    const BoxComposition second = Click('T');
    EXPECT_TRUE(second.Composed);
    EXPECT_FALSE(second.LevelRaised);
    EXPECT_EQ(Level(1, 4), 1);
    EXPECT_EQ(box.ComposedCount(), 2);
}

// A phrase's space is a cube of its own, so "New York" gives 8 cubes. Typed letters match whatever
// their case, and a typed space fills the blank.
TEST_F(WordBoxTest, APhraseHasABlankCubeThatTakesItsPlace) {
    Add("New York", "", "m");
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    EXPECT_EQ(box.LetterPool().size(), 8u);
    EXPECT_NE(box.LetterPool().find(' '), std::string::npos);
    for (char letter : std::string("new yor"))
        EXPECT_FALSE(box.TypeLetter(letter).Composed) << letter;
    EXPECT_EQ(box.ComposedText(), "NEW YOR");
    EXPECT_TRUE(box.TypeLetter('k').LevelRaised);
    EXPECT_EQ(box.ComposedText(), "NEW YORK");
}

TEST_F(WordBoxTest, TypingALetterThatIsNotLeftAndBackspaceOnAnEmptyRowDoNothing) {
    Add("ab", "", "m");
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    // On an empty lower row this does nothing, and 'x' is not in the pool, so nothing moves.
    box.TakeBackLast();
    EXPECT_EQ(box.TypeLetter('x').Composed, false);
    box.TypeLetter('a');
    EXPECT_EQ(box.ComposedText(), "A");
    // Taking back the only letter leaves both of the word's letters in the pool again.
    box.TakeBackLast();
    EXPECT_EQ(box.ComposedText(), "");
    EXPECT_EQ(box.LetterPool().size(), 2u);
}

TEST_F(WordBoxTest, ClicksBesideTheCubesMoveNothing) {
    Add("ab", "", "m");
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    const std::string pool = box.LetterPool();
    // With two letters, CubeLeft(2) is where a third, missing cube would start, -3 is left of the
    // row, and the lower row is empty.
    box.ClickUpper(CubeLeft(2));
    box.ClickUpper(-3);
    box.ClickLower(0);
    EXPECT_EQ(box.LetterPool(), pool);
    EXPECT_EQ(box.ComposedText(), "");
}

TEST_F(WordBoxTest, TheHintForfeitsTheLevel) {
    Add("ab", "", "m");
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    // After the hint, composing still counts as composed, but the level stays at 0.
    box.Hint();
    EXPECT_TRUE(box.HintShown());
    box.TypeLetter('a');
    const BoxComposition composition = box.TypeLetter('b');
    EXPECT_TRUE(composition.Composed);
    EXPECT_FALSE(composition.LevelRaised);
    EXPECT_EQ(Level(1, 4), 0);

    // With one box word, NextBoxWord brings the same word back, and both hint flags are cleared
    // for it.
    ASSERT_TRUE(box.NextBoxWord());
    EXPECT_FALSE(box.HintUsed()) << "a new word earns again";
    EXPECT_FALSE(box.HintShown());
}

TEST_F(WordBoxTest, TheLastBoxWordLearntCompletesTheBox) {
    Add("ab", "", "m");
    Add("cd" + std::string(30, 'x'), "", "m"); // never asked
    // Word 1 starts at level 2, and one raise makes it count as done. Word 2 is too long to be a
    // box word, so this one word completes the box and NextBoxWord then returns false.
    SetLevel(1, 4, 2);
    box.Show();
    EXPECT_EQ(box.WordsDone(), 0u);
    ASSERT_TRUE(box.NextBoxWord());
    box.TypeLetter('a');
    ASSERT_TRUE(box.TypeLetter('b').LevelRaised);
    EXPECT_EQ(box.WordsDone(), 1u);
    EXPECT_TRUE(box.Complete());
    EXPECT_FALSE(box.NextBoxWord());
}

TEST_F(WordBoxTest, ALearntWordTooLongForTheBoxIsNotCountedAsDone) {
    Add("ab", "", "m");
    Add("cd" + std::string(30, 'x'), "", "m");
    // Word 2 is learnt but is no box word, so WordsDone ignores it and word 1 is still asked.
    Learn(4, {2}); // from a list of an older program
    box.Show();
    EXPECT_EQ(box.WordsDone(), 0u);
    EXPECT_FALSE(box.Complete());
    ASSERT_TRUE(box.NextBoxWord());
    EXPECT_EQ(box.CurrentWord(), 1);
}

TEST_F(WordBoxTest, AListWithoutBoxWordsIsCompleteAtShow) {
    // A 31-letter word and a word that cuts to nothing leave no box words, so Show already finds
    // the box complete with an empty chart.
    Add("a" + std::string(30, 'x'), "", "m");
    Add("(was)", "", "m");
    box.Show();
    EXPECT_EQ(box.BoxCount(), 0u);
    EXPECT_TRUE(box.Complete());
    EXPECT_FALSE(box.NextBoxWord());
    EXPECT_TRUE(box.Chart().empty());
}

TEST_F(WordBoxTest, TheChartShowsTheBoxWordsOnly) {
    Add("a1", "", "m");
    Add("a2" + std::string(30, 'x'), "", "m");
    Add("a3", "", "m");
    SetLevel(2, 4, 3);
    SetLevel(3, 4, 2);
    box.Show();
    // Only words 1 and 3 get bars, sharing the width at 0–74 and 74–149. The third field follows
    // the level: 0 for word 1 at level 0 and 31 for word 3 at level 2. Word 2 is at level 3 but
    // has no bar.
    EXPECT_EQ(box.Chart(), (std::vector<ChartBar>{{0, 74, 0}, {74, 149, 31}}));
}

TEST_F(WordBoxTest, TheInstructionStandsUntilFourWordsWereComposed) {
    Add("a", "", "m");
    box.Show();
    // The hints keep the single word unlearnt, so NextBoxWord returns it again for each of the
    // four compositions.
    for (int composed = 0; composed < 4; ++composed) {
        EXPECT_TRUE(box.InstructionWanted());
        box.Hint(); // keeps the word unlearnt
        ASSERT_TRUE(box.NextBoxWord());
        box.Hint();
        EXPECT_TRUE(box.TypeLetter('a').Composed);
    }
    EXPECT_FALSE(box.InstructionWanted());
    // A new Show asks for the instruction again, even after four compositions.
    box.Show();
    EXPECT_TRUE(box.InstructionWanted());
}

TEST_F(WordBoxTest, ChoosingAlphabeticalOrderDuringAWordCreditsThatWordNotTheHeader) {
    Add("cat", "", "m");
    Add("dog", "", "m");
    box.ChooseOrder(OrderMode::Sequential);
    box.Show();
    ASSERT_TRUE(box.NextBoxWord());
    ASSERT_TRUE(box.NextBoxWord());
    ASSERT_EQ(box.TargetText(), "DOG");
    const TVocRecord header = voc->Records[0];

    // ChooseOrder is called again while "DOG" is on show. The composition still raises word 2's
    // level, record 0 keeps its old value, and the sequence restarts at "CAT".
    box.ChooseOrder(OrderMode::Sequential);
    Click('D');
    Click('O');
    EXPECT_TRUE(Click('G').LevelRaised);

    EXPECT_EQ(Level(2, 4), 1);
    EXPECT_EQ(voc->Records[0], header);
    ASSERT_TRUE(box.NextBoxWord());
    EXPECT_EQ(box.TargetText(), "CAT") << "the sequence starts again";
}

} // namespace
} // namespace kelto
