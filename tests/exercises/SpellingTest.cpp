/*
 * Checks the spelling exercise in two parts: the normalizing of typed text and of the word to
 * spell, and the Spelling exercise itself on the ExerciseList fixture's list. After Show and Start
 * the meaning is asked, and Check gets the whole contents of the input box on each change. A match
 * raises the word in slot 3 once, unless a wrong letter under spell check or the hint has already
 * judged that word. NextSpellingWord moves on and counts the next word as asked. Capitals are
 * matched through a letter case table that a test can replace with a code page's own.
 */
#include "exercises/Spelling.h"
#include "exercises/SpellingNormalize.h"
#include "tests/exercises/ExerciseList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kelto {
namespace {

// Letters are lower-cased, and commas and runs of blanks in any mix become one blank, while
// leading and trailing blanks are kept; the fifth case has bytes above 127 and expects only its
// first byte to change.
TEST(SpellingNormalizeTest, TypedTextIsLowerCasedWithCommasAsSingleBlanksAndNotTrimmed) {
    struct Case {
        std::string typed;
        std::string normalized;
    };
    for (const Case& c : std::vector<Case>{{"To Be", "to be"},
                                           {" to  be ", " to be "},
                                           {"sit,sat", "sit sat"},
                                           {"sit, ,  sat", "sit sat"},
                                           {"\xCA\xEE\xF8\xEA\xE0", "\xEA\xEE\xF8\xEA\xE0"},
                                           {"", ""}})
        EXPECT_EQ(NormalizeTyped(c.typed), c.normalized) << c.typed;
}

// The word is cut at its first bracket, question mark or full stop, then normalized like typed
// text and trimmed, so "  Mr. Smith" leaves "mr", "a  ,  b," leaves "a b" and "(was)" leaves
// nothing.
TEST(SpellingNormalizeTest, TargetIsCutBeforeBracketQuestionMarkOrFullStop) {
    struct Case {
        std::string word;
        std::string target;
    };
    for (const Case& c : std::vector<Case>{{"to be (was, been)", "to be"},
                                           {"How are you?", "how are you"},
                                           {"sit, sat", "sit sat"},
                                           {"  Mr. Smith", "mr"},
                                           {"apple", "apple"},
                                           {"a  ,  b,", "a b"},
                                           {"(was)", ""}})
        EXPECT_EQ(NormalizeTarget(c.word), c.target) << c.word;
}

class SpellingTest : public ExerciseList {
protected:
    // Types text letter by letter, as the input box reports every change, and returns the
    // verdicts.
    std::vector<SpellingCheck> Type(const std::string& text) {
        std::vector<SpellingCheck> checks;
        // Prefixes run from length 1 to the full text, so an empty text gives no checks; only the
        // Check part of each verdict is kept.
        for (std::size_t length = 1; length <= text.size(); ++length)
            checks.push_back(spelling.Check(text.substr(0, length)).Check);
        return checks;
    }

    FixedRandom random;
    Spelling spelling{*voc, random};
};

TEST_F(SpellingTest, AWordIsAcceptedAsSoonAsItsLastLetterIsTypedInAnyLetterCase) {
    Add("to be (was, been)", "tu bi", "m");
    spelling.Show();
    spelling.Start();
    EXPECT_EQ(spelling.Meaning(), "m");
    // With spell check off, no prefix up to "To B" is judged.
    EXPECT_EQ(Type("To B"), std::vector<SpellingCheck>(4, SpellingCheck::Nothing));
    // The last letter makes the normalized "to be" equal the target cut before the bracket, so the
    // word is accepted at once.
    const SpellingVerdict verdict = spelling.Check("To Be");
    EXPECT_EQ(verdict.Check, SpellingCheck::Matched);
    EXPECT_TRUE(verdict.LevelRaised);
    EXPECT_EQ(spelling.Answer(), AnswerLine::Answered);
    EXPECT_EQ(Level(1, 3), 1);
    EXPECT_EQ(spelling.Correct(), 1u);
    EXPECT_EQ(spelling.Statistics().Efficiency, 100);

    EXPECT_FALSE(spelling.Check("to be").LevelRaised) << "the word earns its credit once";
    // Typed text is not trimmed, so " to be" never equals the trimmed target.
    EXPECT_EQ(spelling.Check(" to be").Check, SpellingCheck::Nothing) << "a leading blank";
}

TEST_F(SpellingTest, SpellCheckBeepsAtTheWrongLetterAndTheLaterRightAnswerRaisesNothing) {
    Add("to be", "", "m");
    spelling.Show();
    // With spell check on, each prefix gets OnTrack or Misspelt instead of Nothing.
    spelling.ToggleSpellCheck();
    spelling.Start();
    // The "p" after "t" is wrong and judges the word, which then stays unraised even when it is
    // typed in full.
    EXPECT_EQ(Type("tp"),
              (std::vector<SpellingCheck>{SpellingCheck::OnTrack, SpellingCheck::Misspelt}));
    EXPECT_TRUE(spelling.Judged());
    EXPECT_EQ(spelling.Check("t").Check, SpellingCheck::OnTrack) << "back to the right letters";
    EXPECT_EQ(Type("to be"),
              (std::vector<SpellingCheck>{SpellingCheck::OnTrack, SpellingCheck::OnTrack,
                                          SpellingCheck::OnTrack, SpellingCheck::OnTrack,
                                          SpellingCheck::Matched}));
    EXPECT_EQ(Level(1, 3), 0);
    EXPECT_EQ(spelling.Correct(), 0u);
    EXPECT_EQ(spelling.Check("to bee").Check, SpellingCheck::Nothing) << "longer than the word";
}

// The letter case of a code page from its pairs of an upper- and a lower-case byte, the ASCII
// letters included; every other byte keeps its case.
LetterCase CodePageCase(std::initializer_list<std::pair<unsigned char, unsigned char>> pairs) {
    // Identity tables to start with, so every byte maps to itself both ways.
    LetterCase letterCase;
    for (int c = 0; c < 256; ++c)
        letterCase.Upper[c] = letterCase.Lower[c] = static_cast<unsigned char>(c);
    // Each pair is written both ways: the lower case of the upper byte and the upper case of the
    // lower byte.
    auto pair = [&letterCase](unsigned char upper, unsigned char lower) {
        letterCase.Lower[upper] = lower;
        letterCase.Upper[lower] = upper;
    };
    // ASCII "A" to "Z" pair with the bytes 32 above them, "a" to "z".
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        pair(c, static_cast<unsigned char>(c + 32));
    for (const auto& [upper, lower] : pairs)
        pair(upper, lower);
    return letterCase;
}

TEST_F(SpellingTest, CapitalsAreMatchedInTheLetterCaseOfTheListsCodePage) {
    struct Case {
        const char* what;
        LetterCase letterCase;
        std::string word;
        std::string typed;
    };
    // Bytes where the code page and the program's own letter case disagree: 0xA3 is Ł in cp1250
    // but Ј in cp1251, 0xA2 is Ά in cp1253 but ў in cp1251.
    const Case cases[] = {
        {"Polish, ŁÓDŹ", CodePageCase({{0xA3, 0xB3}, {0xD3, 0xF3}, {0x8F, 0x9F}}),
         "\xB3\xF3\x64\x9F", "\xA3\xD3\x44\x8F"},
        {"Greek, ΓΆΤΑ", CodePageCase({{0xC3, 0xE3}, {0xA2, 0xDC}, {0xD4, 0xF4}, {0xC1, 0xE1}}),
         "\xE3\xDC\xF4\xE1", "\xC3\xA2\xD4\xC1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own list and exercise, so the letter case set for one case does not
        // carry into the next.
        TVoc list(clock, prompts);
        std::string word = c.word;
        std::string transcription;
        std::string meaning = "m";
        list.AddWord(word, transcription, meaning);
        Spelling inList(list, random);
        inList.SetLetterCase(c.letterCase);
        inList.Show();
        inList.ToggleSpellCheck();
        inList.Start();
        // Every proper prefix of the capitals must stay on track, so no capital is taken as a
        // wrong letter; the whole text must then match the lower-case word.
        for (std::size_t length = 1; length < c.typed.size(); ++length)
            EXPECT_EQ(inList.Check(c.typed.substr(0, length)).Check, SpellingCheck::OnTrack)
                << length;
        EXPECT_EQ(inList.Check(c.typed).Check, SpellingCheck::Matched);
    }
}

TEST_F(SpellingTest, WithTheHintOnEveryWordShowsItsAnswerAndRaisesNothing) {
    AddNumberedWords(2);
    spelling.ChooseOrder(OrderMode::Sequential);
    spelling.Show();
    // The hint, turned on before Start, shows each word's answer and judges it, so typing the word
    // matches without raising it.
    spelling.ToggleHint();
    spelling.Start();
    for (const std::string word : {"a1", "a2"}) {
        EXPECT_EQ(spelling.Word(), word);
        EXPECT_EQ(spelling.Answer(), AnswerLine::Hint);
        EXPECT_TRUE(spelling.Judged());
        EXPECT_EQ(spelling.Check(word).Check, SpellingCheck::Matched);
        spelling.NextSpellingWord();
    }
    EXPECT_EQ(Level(1, 3), 0);
    EXPECT_EQ(Level(2, 3), 0);

    // Turning the hint off hides the answer for the current word, but that word stays judged; only
    // the next word can raise its level.
    spelling.ToggleHint();
    EXPECT_EQ(spelling.Answer(), AnswerLine::Hidden);
    EXPECT_FALSE(spelling.Check("a1").LevelRaised) << "the credit stays lost for this word";
    spelling.NextSpellingWord();
    EXPECT_TRUE(spelling.Check(spelling.Word()).LevelRaised);
}

TEST_F(SpellingTest, TheHintTurnedOnDuringAQuestionForfeitsItsCredit) {
    AddNumberedWords(1);
    spelling.Show();
    spelling.Start();
    // The hint turned on after the word is asked still forfeits that word.
    spelling.ToggleHint();
    EXPECT_EQ(spelling.Answer(), AnswerLine::Hint);
    EXPECT_FALSE(spelling.Check("a1").LevelRaised);
}

TEST_F(SpellingTest, EnterOnAnUnansweredWordMovesOnAndItCountsAsAsked) {
    AddNumberedWords(3);
    spelling.ChooseOrder(OrderMode::Sequential);
    spelling.Show();
    spelling.Start();
    // Start counts the first word as asked.
    EXPECT_EQ(spelling.Asked(), 1u);
    // Moving on without an answer counts word 2 as asked too, which leaves efficiency at 0 of 2.
    EXPECT_TRUE(spelling.NextSpellingWord());
    EXPECT_EQ(spelling.CurrentWord(), 2);
    EXPECT_EQ(spelling.Asked(), 2u);
    EXPECT_EQ(Level(1, 3), 0);
    EXPECT_EQ(spelling.Statistics().Efficiency, 0);
}

TEST_F(SpellingTest, ChoosingAlphabeticalOrderDuringAQuestionCreditsTheWordAskedNotTheHeader) {
    AddNumberedWords(3);
    spelling.ChooseOrder(OrderMode::Sequential);
    spelling.Show();
    spelling.Start();
    spelling.NextSpellingWord();
    ASSERT_EQ(spelling.Word(), "a2");
    const TVocRecord header = voc->Records[0];
    // Choosing the order again during the question for word 2 must still credit word 2 in slot 3
    // and leave record 0 unchanged; the sequence then restarts at "a1".
    spelling.ChooseOrder(OrderMode::Sequential);
    EXPECT_TRUE(spelling.Check("a2").LevelRaised);
    EXPECT_EQ(Level(2, 3), 1);
    EXPECT_EQ(voc->Records[0], header);
    EXPECT_EQ(spelling.CurrentWord(), 2);
    spelling.NextSpellingWord();
    EXPECT_EQ(spelling.Word(), "a1") << "the sequence starts again";
}

TEST_F(SpellingTest, NothingIsCheckedBeforeStart) {
    AddNumberedWords(1);
    spelling.Show();
    // Before Start no word is up, so Check neither judges nor raises.
    EXPECT_EQ(spelling.Check("a1").Check, SpellingCheck::Nothing);
    EXPECT_EQ(Level(1, 3), 0);
}

TEST_F(SpellingTest, AfterTheLastWordIsLearntNoTypingCountsAndNoRecordIsWritten) {
    Add("a", "", "m");
    Add("b", "", "m");
    // Word "a" is learnt in slot 3 and word "b" sits at level 2, so matching "b" completes the
    // list.
    Learn(3, {1});
    SetLevel(2, 3, 2);
    spelling.Show();
    spelling.Start();
    ASSERT_TRUE(spelling.Check("b").LevelRaised);
    EXPECT_TRUE(spelling.Statistics().Complete);

    // Enter clears the input box, and its change is checked.
    EXPECT_FALSE(spelling.NextSpellingWord());
    EXPECT_FALSE(spelling.QuestionUp());
    const TVocRecord header = voc->Records[0];
    // The empty text that Enter leaves and a retyped "b" both get Nothing; record 0 is not written
    // and Asked stays 1.
    for (const std::string typed : {"", "b"})
        EXPECT_EQ(spelling.Check(typed).Check, SpellingCheck::Nothing) << typed;
    EXPECT_EQ(voc->Records[0], header);
    EXPECT_EQ(spelling.Asked(), 1u);
}

TEST_F(SpellingTest, AnEmptyInputBoxNeverAnswersAndAWordInBracketsIsSpeltWhole) {
    Add("(was)", "", "m");
    spelling.Show();
    spelling.Start();
    // An empty box never answers, even though cutting "(was)" at its bracket leaves an empty
    // target.
    EXPECT_EQ(spelling.Check("").Check, SpellingCheck::Nothing);
    EXPECT_EQ(Level(1, 3), 0);
    // When cutting leaves nothing, the word is matched whole, brackets included.
    EXPECT_TRUE(spelling.Check("(Was)").LevelRaised);
}

TEST_F(SpellingTest, TextSizesFollowTheTrimmedMeaningAndWord) {
    // 39 word letters with trailing blanks and 40 meaning letters with leading blanks: the sizes
    // come from these after trimming.
    Add(std::string(39, 'w') + "   ", "", "  " + std::string(40, 'm'));
    spelling.Show();
    spelling.Start();
    EXPECT_EQ(spelling.QuestionFontSize(), 10);
    EXPECT_EQ(spelling.AnswerFontSize(), 12);
}

TEST_F(SpellingTest, CountersAreKeptOnTheSameListAndResetWhenTheWordCountChanged) {
    AddNumberedWords(3);
    spelling.Show();
    spelling.Start();
    spelling.Check(spelling.Word());
    // Hint and spell check are turned on here. A second Show turns both off, takes the question
    // down and clears the current word, yet keeps the counters.
    spelling.ToggleHint();
    spelling.ToggleSpellCheck();

    spelling.Show();
    EXPECT_EQ(spelling.Asked(), 1u);
    EXPECT_EQ(spelling.Correct(), 1u);
    EXPECT_FALSE(spelling.HintMode());
    EXPECT_FALSE(spelling.SpellCheckMode());
    EXPECT_FALSE(spelling.QuestionUp());
    EXPECT_EQ(spelling.CurrentWord(), 0);

    // A fourth word changes the word count, so the next Show clears the counters.
    Add("b", "", "m");
    spelling.Show();
    EXPECT_EQ(spelling.Asked(), 0u);
    EXPECT_EQ(spelling.Correct(), 0u);
}

} // namespace
} // namespace kelto
