/*
 * Drives the multiple choice exercise on the ExerciseList fixture's list with a scripted
 * generator. Each Next builds the lines offered from words not yet learnt in the current
 * direction's slot and places the asked word among them, and Answer judges a click on one line.
 * Directions 0 and 1 each have their own level slot and their own Asked and Correct counters. The
 * tests cover how the lines and the asked word are drawn, how repeated, wrong and stray clicks are
 * counted, completion when the last unlearnt word reaches level 3, which directions Show enables,
 * and when the counters survive a second Show.
 */
#include "exercises/MultipleChoice.h"
#include "tests/exercises/ExerciseList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kelto {
namespace {

class MultipleChoiceTest : public ExerciseList {
protected:
    // The right line of the current question.
    int RightLine() const { return exercise.RightPosition(); }
    // A line other than the right one.
    int WrongLine() const { return RightLine() == 0 ? 1 : 0; }

    FixedRandom random;
    MultipleChoice exercise{*voc, random};
};

TEST_F(MultipleChoiceTest, ThreeUnlearntWordsAreTheLinesAndTheFirstIsAskedAtARandomPlace) {
    AddNumberedWords(5);
    // Words 2 and 4 are learnt in slot 0, which leaves 1, 3 and 5 as the three lines.
    Learn(0, {2, 4});
    random = FixedRandom({2, 1});
    exercise.Show();

    ASSERT_TRUE(exercise.Next());
    // Lines 1, 3, 5 in scan order; word 1 swaps to the drawn place 2.
    EXPECT_EQ(exercise.Choices(), (std::vector<std::uint16_t>{5, 3, 1}));
    EXPECT_EQ(exercise.RightPosition(), 2);
    EXPECT_EQ(exercise.CurrentWord(), 1);

    // The next question is the first unlearnt word after the previous one.
    ASSERT_TRUE(exercise.Next());
    EXPECT_EQ(exercise.Choices(), (std::vector<std::uint16_t>{5, 3, 1}));
    // The lines stay 5, 3, 1, and word 3 already stands at the second drawn place, 1.
    EXPECT_EQ(exercise.RightPosition(), 1);
    EXPECT_EQ(exercise.CurrentWord(), 3);
}

TEST_F(MultipleChoiceTest, OneUnlearntWordIsOneLineWhichIsRight) {
    AddNumberedWords(4);
    Learn(0, {1, 2, 4});
    exercise.Show();
    ASSERT_TRUE(exercise.Next());
    EXPECT_EQ(exercise.Choices(), (std::vector<std::uint16_t>{3}));
    // A single line is the right one, at place 0.
    EXPECT_EQ(exercise.RightPosition(), 0);

    const ChoiceAnswer answer = exercise.Answer(0);
    EXPECT_EQ(answer.Verdict, AnswerVerdict::Right);
    EXPECT_TRUE(answer.LevelRaised);
    // The right answer raises word 3 in slot 0 from 0 to 1.
    EXPECT_EQ(Level(3, 0), 1);
}

TEST_F(MultipleChoiceTest, ManyUnlearntWordsAdvanceTheQuestionWithRandomOtherWordsBesideIt) {
    AddNumberedWords(20);
    Learn(0, {3, 4});
    // Eighteen words stay unlearnt. The draws repeat 9 at the start, yet no word may be offered
    // twice.
    random = FixedRandom({5, 9, 9, 12, 1, 17, 20, 3, 4, 2, 0});
    exercise.ChooseOrder(OrderMode::Sequential);
    exercise.Show();

    std::vector<std::uint16_t> questions;
    for (int question = 0; question < 4; ++question) {
        ASSERT_TRUE(exercise.Next());
        const std::vector<std::uint16_t>& lines = exercise.Choices();
        // With many unlearnt words, each question offers seven lines.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(std::set<std::uint16_t>(lines.begin(), lines.end()).size(), 7u)
            << "no word offered twice";
        for (std::uint16_t word : lines) {
            EXPECT_GE(word, 1);
            EXPECT_LE(word, 20);
            EXPECT_LE(Level(word, 0), 2) << "only unlearnt words are offered";
        }
        EXPECT_EQ(lines[static_cast<std::size_t>(RightLine())], exercise.CurrentWord());
        questions.push_back(exercise.CurrentWord());
    }
    // Sequential order asks the unlearnt words in turn and skips the learnt words 3 and 4.
    EXPECT_EQ(questions, (std::vector<std::uint16_t>{1, 2, 5, 6}));
}

TEST_F(MultipleChoiceTest, RandomOrderDrawsTheQuestionWordToo) {
    AddNumberedWords(9);
    random = FixedRandom({6, 1, 2, 3, 4, 5, 7, 0});
    exercise.Show();
    ASSERT_TRUE(exercise.Next());
    // In random order the first draw, 6, picks the question word, and the lines come out as the
    // drawn words in draw order.
    EXPECT_EQ(exercise.CurrentWord(), 6);
    EXPECT_EQ(exercise.Choices(), (std::vector<std::uint16_t>{6, 1, 2, 3, 4, 5, 7}));
}

TEST_F(MultipleChoiceTest, ARightClickAfterAWrongOneCountsTwoAskedAndNothingRight) {
    AddNumberedWords(5);
    random = FixedRandom({3});
    exercise.Show();
    ASSERT_TRUE(exercise.Next());
    const std::uint16_t question = exercise.CurrentWord();

    // The wrong click judges the question, so the later right click is counted as asked but
    // neither as correct nor as raising.
    const ChoiceAnswer wrong = exercise.Answer(WrongLine());
    EXPECT_EQ(wrong.Verdict, AnswerVerdict::Wrong);
    EXPECT_EQ(wrong.Word, exercise.Choices()[static_cast<std::size_t>(WrongLine())]);
    EXPECT_TRUE(exercise.Judged());
    const ChoiceAnswer right = exercise.Answer(RightLine());
    EXPECT_EQ(right.Verdict, AnswerVerdict::Right);
    EXPECT_FALSE(right.LevelRaised);
    EXPECT_EQ(right.Word, question);

    // Two clicks give Asked 2 and Correct 0: the level is unchanged and efficiency is 0 of 2.
    EXPECT_EQ(exercise.Asked(0), 2u);
    EXPECT_EQ(exercise.Correct(0), 0u);
    EXPECT_EQ(Level(question, 0), 0);
    EXPECT_EQ(exercise.Statistics().Efficiency, 0);
}

TEST_F(MultipleChoiceTest, RepeatedRightClicksCountAsAskedButRaiseOnce) {
    AddNumberedWords(5);
    exercise.Show();
    ASSERT_TRUE(exercise.Next());
    EXPECT_TRUE(exercise.Answer(RightLine()).LevelRaised);
    // The second right click is counted as asked, but the word is raised only once: Correct 1 of
    // Asked 2 gives efficiency 50.
    EXPECT_FALSE(exercise.Answer(RightLine()).LevelRaised);
    EXPECT_EQ(exercise.Asked(0), 2u);
    EXPECT_EQ(exercise.Correct(0), 1u);
    EXPECT_EQ(Level(exercise.CurrentWord(), 0), 1);
    EXPECT_EQ(exercise.Statistics().Efficiency, 50);
}

TEST_F(MultipleChoiceTest, AClickOnNoLineIsIgnored) {
    AddNumberedWords(2);
    exercise.Show();
    // Lines -1, 2 and 7 lie outside the two lines of a two-word list; each is ignored without
    // judging, so nothing is counted.
    for (int line : {-1, 2, 7}) {
        ASSERT_TRUE(exercise.Next());
        EXPECT_EQ(exercise.Answer(line).Verdict, AnswerVerdict::Ignored) << line;
        EXPECT_FALSE(exercise.Judged());
    }
    EXPECT_EQ(exercise.Asked(0), 0u);
}

TEST_F(MultipleChoiceTest, DirectionOneShowsMeaningsAndRaisesItsOwnSlotAndCounters) {
    AddNumberedWords(3);
    exercise.Show();
    // Set after Show and before Next, so the question uses slot 1 and the direction 1 counters and
    // leaves slot 0 and Asked(0) untouched.
    exercise.SetDirection(1);
    ASSERT_TRUE(exercise.Next());
    EXPECT_TRUE(exercise.Answer(RightLine()).LevelRaised);
    EXPECT_EQ(Level(exercise.CurrentWord(), 1), 1);
    EXPECT_EQ(Level(exercise.CurrentWord(), 0), 0);
    EXPECT_EQ(exercise.Correct(1), 1u);
    EXPECT_EQ(exercise.Asked(0), 0u);
}

TEST_F(MultipleChoiceTest, TheLastUnlearntWordReachingThreeBringsTheCompletion) {
    AddNumberedWords(3);
    Learn(0, {1, 3});
    // Word 2 is the only unlearnt word, one step short of level 3.
    SetLevel(2, 0, 2);
    exercise.Show();
    ASSERT_TRUE(exercise.Next());
    ASSERT_TRUE(exercise.Answer(0).LevelRaised);
    EXPECT_TRUE(exercise.Statistics().Complete);
    EXPECT_EQ(exercise.Statistics().Learnt, 3);
    EXPECT_TRUE(exercise.Choices().empty()) << "the list is emptied";
    EXPECT_FALSE(exercise.Next());
}

TEST_F(MultipleChoiceTest, ACompleteDirectionIsDisabledAtShowAndTheOtherChosen) {
    // Each case starts in direction 1, as the user left it.
    struct Case {
        std::vector<int> completeSlots;
        bool enabled0;
        bool enabled1;
        int direction;
    };
    // A complete slot disables its direction. When direction 1 is disabled, Show falls back to 0;
    // with both disabled, direction 0 is chosen and the list counts as complete.
    for (const Case& c : std::vector<Case>{{{}, true, true, 1},
                                           {{0}, false, true, 1},
                                           {{1}, true, false, 0},
                                           {{0, 1}, false, false, 0}}) {
        // Clearing the list gives each case two fresh words.
        voc->Clear();
        AddNumberedWords(2);
        for (int slot : c.completeSlots)
            Learn(slot, {1, 2});
        exercise.SetDirection(1);
        exercise.Show();
        EXPECT_EQ(exercise.DirectionEnabled(0), c.enabled0);
        EXPECT_EQ(exercise.DirectionEnabled(1), c.enabled1);
        EXPECT_EQ(exercise.Direction(), c.direction);
        EXPECT_EQ(exercise.Statistics().Complete, c.completeSlots.size() == 2);
    }
}

TEST_F(MultipleChoiceTest, CountersAreKeptOnTheSameListAndResetWhenTheWordCountChanged) {
    AddNumberedWords(5);
    exercise.Show();
    ASSERT_TRUE(exercise.Next());
    exercise.Answer(RightLine());
    // The second question is asked in direction 1 and answered wrong, so direction 0 keeps Asked 1
    // and Correct 1 while direction 1 gets Asked 1.
    exercise.SetDirection(1);
    ASSERT_TRUE(exercise.Next());
    exercise.Answer(WrongLine());

    exercise.Show();
    EXPECT_EQ(exercise.Asked(0), 1u);
    EXPECT_EQ(exercise.Correct(0), 1u);
    EXPECT_EQ(exercise.Asked(1), 1u);

    // A sixth word changes the word count, so Show clears the counters of both directions.
    Add("b", "", "m");
    exercise.Show();
    EXPECT_EQ(exercise.Asked(0), 0u);
    EXPECT_EQ(exercise.Correct(0), 0u);
    EXPECT_EQ(exercise.Asked(1), 0u);
}

TEST_F(MultipleChoiceTest, ScanStartsAtWordOneOnShowAndAlphabeticalButAfterItOnADirectionSwitch) {
    AddNumberedWords(4);
    exercise.Show();
    ASSERT_TRUE(exercise.Next());
    EXPECT_EQ(exercise.CurrentWord(), 1);
    ASSERT_TRUE(exercise.Next());
    EXPECT_EQ(exercise.CurrentWord(), 2);

    // Choosing sequential order starts the scan again at word 1.
    exercise.ChooseOrder(OrderMode::Sequential);
    ASSERT_TRUE(exercise.Next());
    EXPECT_EQ(exercise.CurrentWord(), 1);

    // Switching direction continues the scan after the word last asked, so word 2 comes next
    // rather than word 1.
    exercise.SetDirection(1);
    ASSERT_TRUE(exercise.Next());
    EXPECT_EQ(exercise.CurrentWord(), 2);
}

TEST_F(MultipleChoiceTest, AnEmptyListAsksNothing) {
    exercise.Show();
    // With no words, neither direction is enabled, the list counts as complete, Next asks nothing
    // and a click is ignored.
    EXPECT_FALSE(exercise.DirectionEnabled(0));
    EXPECT_FALSE(exercise.DirectionEnabled(1));
    EXPECT_TRUE(exercise.Statistics().Complete);
    EXPECT_FALSE(exercise.Next());
    EXPECT_EQ(exercise.Answer(0).Verdict, AnswerVerdict::Ignored);
}

} // namespace
} // namespace kelto
