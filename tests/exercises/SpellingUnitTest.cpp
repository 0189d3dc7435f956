/*
 * Drives the spelling form through a fixture built on ExerciseWindowTest. Each test fills the list
 * with AddWord or AddWords, may set levels, shows the window, then presses keys, clicks labels and
 * types into the input box. It then checks captions, palette colours, level slots and what was
 * spoken or beeped. Type sends one key event per character, so the form sees the same
 * letter-by-letter stream a keyboard gives and can judge an answer at its last letter. The
 * fixture's state, speaker and prompts record what the form did to the list, the voice and the
 * beeps. A parameterised suite repeats one check for words stored as code-page bytes under
 * different charsets.
 */
#include "exercises/SpellingUnit.h"

#include "tests/exercises/ExerciseWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

namespace kelto {
namespace {

// Colours are compared with palette colours read back from labels and the input box, so each must
// match the form's values exactly.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kOkGreen(0, 128, 0);
// The spelling exercise's level slot; the bracket test's VocLevels{0, 0, 0, 1, 0} shows it is the
// fourth entry, index three.
constexpr int kSpelling = Spelling::Slot;

class SpellingFormTest : public ExerciseWindowTest<TSpellingForm> {
protected:
    // Every test gets a form for the list Verbs, and the caption test expects that name in the
    // title.
    SpellingFormTest() : ExerciseWindowTest("Verbs") {}

    // Label text colour lives in the WindowText role, while QLineEdit paints its text with the
    // Text role, hence the two readers.
    QColor Colour(const char* name) { return Label(name).palette().color(QPalette::WindowText); }
    QLineEdit& Input() { return Find<QLineEdit>("inputBox"); }
    QColor InputColour() { return Input().palette().color(QPalette::Text); }
    ImageButton& Start() { return Find<ImageButton>("startButton"); }
    // Types into the input box key by key, as a keyboard does, letters of any alphabet included.
    void Type(const QString& text) {
        for (const QChar letter : text) {
            // Qt letter key codes equal the upper-case ASCII codes, so 'a' (97) becomes 'A' (65),
            // which is Qt::Key_A; a Cyrillic or Greek letter gets Key_unknown, and the letter
            // still reaches the box as the event's text.
            const auto key = letter.unicode() < 128
                                 ? static_cast<Qt::Key>(letter.toUpper().unicode())
                                 : Qt::Key_unknown;
            // A Click sends both press and release, so the form reacts once per letter, as to a
            // real keystroke.
            QTest::sendKeyEvent(QTest::Click, &Input(), key, QString(letter), Qt::NoModifier);
        }
    }
    void EnterInInput() { QTest::keyClick(&Input(), Qt::Key_Return); }
    // Clicking the order label after showing switches the list to alphabetical order, so tests
    // know which word comes first: cat, then dog, then owl.
    void ShowInAlphabeticalOrder() {
        window.show();
        Click(Label("sequentialOrder"));
    }
};

TEST_F(SpellingFormTest, ShowsItsCaptionsInBothLanguages) {
    AddWord("to be (was, been)", "tu bi", "be");
    struct Case {
        int language;
        QString hint;
        QString spellCheck;
        QString instruction;
        QString learnt;
    };
    const Case cases[] = {
        {0, u"Get a Hint"_qs, u"Spell Check"_qs, u"Type the word/phrase here"_qs, u"Learnt"_qs},
        {1, u"Подсказка"_qs, u"Проверка"_qs, u"Напечатайте слово/фразу в этом окне"_qs,
         u"Выучено"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before each show, so every pass re-reads it with the same window
        // object.
        state.InterfaceLanguage = c.language;
        window.show();
        EXPECT_EQ(Text("title"), u"Kelto - Verbs"_qs);
        EXPECT_EQ(Text("hintSwitch"), c.hint);
        EXPECT_EQ(Text("spellCheckSwitch"), c.spellCheck);
        EXPECT_EQ(Text("learntCaption"), c.learnt);
        EXPECT_EQ(Text("statusLine"), u"Click START button"_qs);
        EXPECT_EQ(Colour("statusLine"), kNavy);
        EXPECT_EQ(Caption(Start()), u"START"_qs);
        EXPECT_FALSE(Label("instruction").isVisible());
        EXPECT_EQ(Label("hintSwitch").toolTip(), u"Using Hint does not icrease your score. "_qs);
        EXPECT_EQ(Label("spellCheckSwitch").toolTip(),
                  u" Using Spell check does not increase your score. "_qs);
        EXPECT_EQ(Label("spellCheckSwitch").toolTipDuration(), 6000);
        // Space acts as START: it shows the instruction and the first question and turns the
        // button caption into NEXT.
        Key(Qt::Key_Space);
        EXPECT_EQ(Text("instruction"), c.instruction);
        EXPECT_TRUE(Label("instruction").isVisible());
        EXPECT_EQ(Caption(Start()), u"NEXT"_qs);
        EXPECT_EQ(Text("questionLine"), u"be"_qs);
        // Escape goes to the input box because START has moved the focus there; it closes the
        // dialog as Accepted.
        QTest::keyClick(&Input(), Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

TEST_F(SpellingFormTest, TheInputBoxWorksFromStartUntilTheListIsLearnt) {
    AddWords({"cat", "dog"});
    // cat starts at level 3 and counts as learnt, so only dog is asked; dog starts at 2, one short
    // of learnt.
    SetLevel(1, kSpelling, 3);
    SetLevel(2, kSpelling, 2);
    window.show();
    EXPECT_FALSE(Input().isEnabled());
    EXPECT_TRUE(Start().isEnabled());
    EXPECT_EQ(window.focusWidget(), &window);

    Key(Qt::Key_Space);
    EXPECT_TRUE(Input().isEnabled());
    EXPECT_EQ(window.focusWidget(), &Input());
    EXPECT_EQ(Text("questionLine"), u"m-dog"_qs);
    // Typing 130 letters leaves 128 in the box, so the box caps input at 128 characters.
    Type(QString(130, u'x'));
    EXPECT_EQ(Input().text().size(), 128);
    Input().clear();

    // The right answer is judged at its last letter without Enter. Raising dog to 3 learns the
    // whole list, so the learnt count becomes 2 and the input and START are disabled.
    Type(u"dog"_qs);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_TRUE(Label("completionPicture").isVisible());
    EXPECT_FALSE(Input().isEnabled());
    EXPECT_FALSE(Start().isEnabled());
    EXPECT_EQ(Text("questionLine"), QString());
    EXPECT_EQ(Text("learntValue"), u"2"_qs);

    // Showing again keeps the completion and leaves the status line empty, because START stays
    // disabled.
    window.hide();
    window.show();
    EXPECT_TRUE(Label("completionPicture").isVisible());
    EXPECT_FALSE(Start().isEnabled());
    EXPECT_FALSE(Input().isEnabled());
    EXPECT_EQ(Text("statusLine"), QString()) << "no START to click";
}

TEST_F(SpellingFormTest, TypingTheWordWithoutItsBracketsRaisesSlotThreeAtTheLastLetter) {
    // The bracketed part of the word and the capitals in the typed text are not required: "To Be"
    // matches "to be (was, been)".
    AddWord("to be (was, been)", "tu bi", "be");
    window.show();
    // With autosound on, the right answer speaks the full word, brackets included.
    Find<QCheckBox>("autosound").setChecked(true);
    Key(Qt::Key_Space);
    Type(u"To B"_qs);
    // One letter short, nothing is judged yet: the level stays 0 and the status stays empty.
    EXPECT_EQ(Level(1, kSpelling), 0);
    EXPECT_EQ(Text("statusLine"), QString());
    Type(u"e"_qs);
    EXPECT_EQ(Input().text(), u"To Be"_qs) << "the blank was typed, not a press of NEXT";
    EXPECT_EQ(Level(1, kSpelling), 1);
    EXPECT_EQ(state.Voc->GetLevels(1), (VocLevels{0, 0, 0, 1, 0}));
    EXPECT_TRUE(state.Voc->Modified);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_EQ(Colour("statusLine"), kOkGreen);
    EXPECT_EQ(Text("answerLine"), u"to be (was, been)"_qs);
    EXPECT_EQ(Colour("answerLine"), kOkGreen);
    EXPECT_EQ(Text("transcriptionLine"), u"[tu bi]"_qs);
    EXPECT_TRUE(Label("rightMark").isVisible());
    EXPECT_EQ(Text("correctValue"), u"1"_qs);
    EXPECT_EQ(Text("efficiencyValue"), u"100%"_qs);
    EXPECT_EQ(speaker.Spoken, std::vector<std::string>{"to be (was, been)"});
    // Spell check is off, so no beep is asked for.
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(SpellingFormTest, SpellCheckBeepsAtTheWrongLetterAndTheLaterRightAnswerRaisesNothing) {
    AddWord("to be", "", "be");
    window.show();
    // The switch turns red and its marker shows, while the hint switch stays white and hidden.
    Click(Label("spellCheckSwitch"));
    EXPECT_EQ(Colour("spellCheckSwitch"), kRed);
    EXPECT_TRUE(Label("spellCheckMarker").isVisible());
    EXPECT_EQ(Colour("hintSwitch"), kWhite);
    EXPECT_FALSE(Label("hintMarker").isVisible());

    Key(Qt::Key_Space);
    Type(u"t"_qs);
    EXPECT_EQ(InputColour(), kNavy);
    // The first letter that leaves the answer's spelling asks for one beep and paints the input
    // red.
    Type(u"p"_qs);
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{"beep"});
    EXPECT_EQ(InputColour(), kRed);

    // Backspace removes the wrong letter, and the text turns navy again.
    QTest::keyClick(&Input(), Qt::Key_Backspace);
    EXPECT_EQ(InputColour(), kNavy);
    Type(u"o be"_qs);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    // An answer reached after a beep gives no credit: the level and the correct count stay 0, and
    // the right mark stays hidden.
    EXPECT_EQ(Level(1, kSpelling), 0);
    EXPECT_EQ(Text("correctValue"), u"0"_qs);
    EXPECT_FALSE(Label("rightMark").isVisible());
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{"beep"});

    // Off again, letters are no longer checked one by one.
    Click(Label("spellCheckSwitch"));
    EXPECT_EQ(Colour("spellCheckSwitch"), kWhite);
    EXPECT_FALSE(Label("spellCheckMarker").isVisible());
    // Enter moves on to the next question, so "tp" is typed into a fresh, empty box.
    EnterInInput();
    Type(u"tp"_qs);
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{"beep"});
}

TEST_F(SpellingFormTest, WithTheHintOnEveryWordShowsItsAnswerInGreyAndRaisesNothing) {
    AddWord("cat", "kxt");
    AddWord("dog");
    // Alphabetical order makes cat the first word, so its grey answer and transcription can be
    // checked.
    ShowInAlphabeticalOrder();
    Click(Label("hintSwitch"));
    EXPECT_EQ(Colour("hintSwitch"), kRed);
    EXPECT_TRUE(Label("hintMarker").isVisible());
    Click(Start());
    EXPECT_EQ(Text("answerLine"), u"cat"_qs);
    EXPECT_EQ(Colour("answerLine"), kGrey);
    EXPECT_EQ(Text("transcriptionLine"), u"[kxt]"_qs);
    // Typing the shown answer turns it from grey to green, but with the hint on the level does not
    // rise.
    Type(u"cat"_qs);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_EQ(Colour("answerLine"), kOkGreen);

    // Enter brings dog, which has no transcription, so the transcription line stays empty with no
    // brackets.
    EnterInInput();
    EXPECT_EQ(Text("statusLine"), QString());
    EXPECT_EQ(Text("answerLine"), u"dog"_qs);
    EXPECT_EQ(Colour("answerLine"), kGrey);
    EXPECT_EQ(Text("transcriptionLine"), QString()) << "no transcription, no brackets";
    Type(u"dog"_qs);
    EXPECT_EQ(Level(1, kSpelling), 0);
    EXPECT_EQ(Level(2, kSpelling), 0);

    // Turning the hint off blanks the answer line at once.
    Click(Label("hintSwitch"));
    EXPECT_EQ(Colour("hintSwitch"), kWhite);
    EXPECT_FALSE(Label("hintMarker").isVisible());
    EXPECT_EQ(Text("answerLine"), QString());

    // Both switches are off again when the window is shown again.
    Click(Label("spellCheckSwitch"));
    Click(Label("hintSwitch"));
    window.hide();
    window.show();
    for (const char* name : {"hintSwitch", "spellCheckSwitch"})
        EXPECT_EQ(Colour(name), kWhite) << name;
    EXPECT_FALSE(Label("hintMarker").isVisible());
    EXPECT_FALSE(Label("spellCheckMarker").isVisible());
}

TEST_F(SpellingFormTest, EnterOnAnUnansweredWordMovesOnAndCountsItAsAsked) {
    AddWords({"cat", "dog", "owl"});
    ShowInAlphabeticalOrder();
    // Return on the window acts as START here.
    Key(Qt::Key_Return);
    EXPECT_EQ(Text("questionLine"), u"m-cat"_qs);
    Type(u"ca"_qs);
    // Enter on the half-typed "ca" leaves cat unanswered. It clears the box, keeps the focus there
    // and asks dog.
    EnterInInput();
    EXPECT_EQ(Text("questionLine"), u"m-dog"_qs);
    EXPECT_EQ(Input().text(), QString());
    EXPECT_EQ(window.focusWidget(), &Input());
    Type(u"dog"_qs);
    // cat, skipped, stays at 0, while dog, typed right, rises to 1.
    EXPECT_EQ(Level(1, kSpelling), 0);
    EXPECT_EQ(Level(2, kSpelling), 1);
    // One right of two asked.
    EXPECT_EQ(Text("efficiencyValue"), u"50%"_qs);

    // Enter after the answer hides "OK!" and the mark.
    EnterInInput();
    EXPECT_EQ(Text("questionLine"), u"m-owl"_qs);
    EXPECT_EQ(Text("statusLine"), QString());
    EXPECT_FALSE(Label("rightMark").isVisible());
}

// A word as a list in the code page of its charset keeps it, typed in the other letter case.
struct CodePageWord {
    // language names the instance and is what PrintTo prints.
    const char* language;
    int charset;
    // The word as stored in the list, as bytes in the code page of charset.
    const char* bytes;
    // typed is the word in the other letter case; word is how the answer line shows it after the
    // match.
    QString typed;
    QString word;
};

// Makes gtest print the language name rather than the raw byte strings of a failing parameter.
void PrintTo(const CodePageWord& word, std::ostream* out) {
    *out << word.language;
}

class SpellingCodePageTest : public SpellingFormTest,
                             public testing::WithParamInterface<CodePageWord> {};

TEST_P(SpellingCodePageTest, TypedLettersAreComparedInTheCodePageOfTheFirstLanguage) {
    const CodePageWord& c = GetParam();
    // Charset1 is set before AddWord and show, so the stored bytes are read in that charset's code
    // page.
    state.Charset1 = c.charset;
    AddWord(c.bytes, "", "m");
    window.show();
    Key(Qt::Key_Space);
    Type(c.typed);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_EQ(Text("answerLine"), c.word);
    // A match in the other letter case still counts as right and raises the spelling slot to 1.
    EXPECT_EQ(Level(1, kSpelling), 1);
}

// Where a code page is not the program's own, its capitals are other bytes: Ł of cp1250 and Ά of
// cp1253 are Cyrillic letters in cp1251.
INSTANTIATE_TEST_SUITE_P(
    Lists, SpellingCodePageTest,
    testing::Values(CodePageWord{"Russian", 204, "\xCA\xEE\xF2", u"кот"_qs, u"Кот"_qs},
                    CodePageWord{"Polish", 238, "\xB3\xF3\x64\x9F", u"ŁÓDŹ"_qs, u"łódź"_qs},
                    CodePageWord{"Greek", 161, "\xE3\xDC\xF4\xE1", u"ΓΆΤΑ"_qs, u"γάτα"_qs}),
    [](const testing::TestParamInfo<CodePageWord>& info) { return info.param.language; });

// Point sizes change at the length boundaries 40 and 70: 39 gives 12, 40 and 69 give 10, and 70
// gives 8.
TEST_F(SpellingFormTest, TextSizesFollowTheLengthsAndTheFontSwitchMakesQuestionAndInputBold) {
    struct Case {
        std::size_t length;
        int size;
    };
    const Case cases[] = {{39, 12}, {40, 10}, {69, 10}, {70, 8}};
    // Words a..., b..., ... keep their order; the meaning has the same length as the word.
    char letter = 'a';
    for (const Case& c : cases) {
        const std::string text(c.length, letter++);
        // Each word is padded with a blank on both sides, its meaning is the bare run of letters,
        // and its transcription is "t", so all three lines take a size.
        AddWord(" " + text + " ", "t", text);
    }
    ShowInAlphabeticalOrder();
    // Only one START is clicked. Each Enter at the end of the loop moves to the next case's word,
    // which alphabetical order keeps in the order of the cases.
    Click(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Label("questionLine").font().pointSize(), c.size);
        EXPECT_EQ(Label("answerLine").font().pointSize(), c.size);
        EXPECT_EQ(Label("transcriptionLine").font().pointSize(), c.size);
        EXPECT_EQ(Input().font().pointSize(), c.size);
        EXPECT_TRUE(Label("questionLine").font().bold());
        EXPECT_TRUE(Input().font().bold());
        EnterInInput();
    }
    // Unchecking the font style box drops bold from the question and the input at once.
    Find<QCheckBox>("fontStyle").setChecked(false);
    EXPECT_FALSE(Label("questionLine").font().bold());
    EXPECT_FALSE(Input().font().bold());
}

TEST_F(SpellingFormTest, SayReadsTheWordAskedAndAlphabeticalOrderDuringAQuestionKeepsItsCredit) {
    AddWords({"cat", "dog"});
    ShowInAlphabeticalOrder();
    Click(Start());
    // START asks cat and Enter skips it, so dog is the current question when the order is switched
    // off.
    EnterInInput();
    Click(Label("sequentialOrder"));
    // Say speaks the word being asked, dog, and not the first word of the list.
    Click(Find<ImageButton>("sayButton"));
    EXPECT_EQ(speaker.Spoken, std::vector<std::string>{"dog"});
    Type(u"dog"_qs);
    // Switching the order mid-question does not cost the question its credit: dog still rises to
    // 1.
    EXPECT_EQ(Level(2, kSpelling), 1);
    EnterInInput();
    EXPECT_EQ(Text("questionLine"), u"m-cat"_qs) << "the sequence starts again";
}

} // namespace
} // namespace kelto
