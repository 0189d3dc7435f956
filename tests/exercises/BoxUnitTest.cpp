/*
 * Drives the letter-cube exercise window through Qt events and checks what it shows and which
 * levels it stores. Each test adds words to the list, shows the window, and asks a word with
 * Enter, Space or the start button. It then composes the word by clicking cubes in the upper row
 * or by typing, and reads back labels, row contents, row images and the word's levels. The
 * question line shows the meaning, "m-" plus the word, so the helpers recover the asked word and
 * its record from that text. The tests do not fix the order the cubes are laid in, so they compare
 * letter sets after sorting.
 */
#include "exercises/BoxUnit.h"

#include "exercises/LetterRowView.h"
#include "exercises/LevelChart.h"
#include "tests/exercises/ExerciseWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <vector>

namespace kelto {
namespace {

// Colours the row images are checked against: cube borders, cube faces and the row background.
constexpr QRgb kRed = qRgb(0xFF, 0, 0);
constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
// The level slot the box exercise raises; the tests expect every other slot to stay where it was.
constexpr int kBox = WordBox::Slot;

class BoxFormTest : public ExerciseWindowTest<TBoxForm> {
protected:
    BoxFormTest() : ExerciseWindowTest("Animals") {}

    LetterRowView& Upper() { return Find<LetterRowView>("upperRow"); }
    LetterRowView& Lower() { return Find<LetterRowView>("lowerRow"); }
    // A character typed on the keyboard, whatever the keyboard's layout.
    void Type(const QString& text) {
        for (const QChar c : text) {
            // The event carries only the text, with key code 0, so the window must act on the
            // character itself rather than on a key position.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&window, &press);
        }
    }
    // Presses 5 pixels into cube k at mid-height, with cubes 24 pixels apart: k = 2 presses at x
    // 53.
    static void ClickCube(LetterRowView& row, qsizetype k) {
        QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(static_cast<int>(k) * 24 + 5, 12));
    }
    // The word asked, in upper case, as the question line names it.
    QString Target() { return Text("questionLine").mid(2).toUpper(); }
    // Drops the "m-" prefix of the shown meaning to get the word in its stored case, then looks up
    // its record; RecordOf throws if no record matches.
    std::uint16_t QuestionWord() { return RecordOf(Text("questionLine").mid(2)); }
    // Clicks, letter by letter, the first cube of the upper row that the word needs next.
    void ComposeByClicks(const QString& target) {
        for (const QChar c : target) {
            // A clicked cube leaves the upper row, so for a doubled letter indexOf finds the cube
            // still left; a letter with no cube stops the test at once.
            const qsizetype k = Upper().Letters().indexOf(c);
            ASSERT_GE(k, 0) << "no cube " << QString(c).toStdString();
            ClickCube(Upper(), k);
        }
    }
    // Sorting the characters makes two rows comparable as letter sets, whatever order the cubes
    // are shown in.
    static QString Sorted(QString text) {
        std::sort(text.begin(), text.end());
        return text;
    }
};

// Runs once per interface language, hiding the window between runs so that each showing sets the
// captions again.
TEST_F(BoxFormTest, ShowsItsCaptionsInBothLanguagesAndNoStatistics) {
    AddWords({"cat", "dog", "hippopotamus and rhinoceros"});
    struct Case {
        int language;
        QString progress;
        QString total;
        QString done;
        QString hint;
        QString instruction;
    };
    const Case cases[] = {
        {0, u"Progress"_qs, u"words total"_qs, u"words done"_qs, u"hint"_qs,
         u"Compose a word/phrase using this set of letters"_qs},
        {1, u"Прогресс"_qs, u"всего слов"_qs, u"выполнено"_qs, u"подсказка"_qs,
         u"Составьте слово из набора букв-кубиков"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Index 0 carries the English captions and 1 the Russian ones, as the expected strings
        // show.
        state.InterfaceLanguage = c.language;
        window.show();
        EXPECT_EQ(Text("title"), u"Kelto - Animals"_qs);
        EXPECT_EQ(window.pos(), QPoint(40, 50));
        EXPECT_EQ(Text("progressCaption"), c.progress);
        EXPECT_EQ(Text("wordsTotalCaption"), c.total);
        EXPECT_EQ(Text("wordsDoneCaption"), c.done);
        EXPECT_EQ(Caption(Find<ImageButton>("hintButton")), c.hint);
        // The too long phrase is not a box word.
        EXPECT_EQ(Text("wordsTotal"), u"2"_qs);
        EXPECT_EQ(Text("wordsDone"), u"0"_qs);
        // The box exercise keeps no statistics, so none of these labels may show.
        for (const char* name : {"recordsCaption", "recordCount", "correctCaption",
                                 "efficiencyCaption", "efficiencyValue", "efficiencyBar"})
            EXPECT_FALSE(Label(name).isVisible()) << name;
        EXPECT_FALSE(Label("instruction").isVisible());
        // Enter asks the first word; the status line waits for its "OK!".
        Key(Qt::Key_Return);
        EXPECT_EQ(Text("instruction"), c.instruction);
        EXPECT_TRUE(Label("instruction").isVisible());
        EXPECT_EQ(Text("statusLine"), QString());
        // The upper row holds exactly the target's letters, in some order.
        EXPECT_EQ(Sorted(Upper().Letters()), Sorted(Target()));
        window.hide();
    }
}

// Neither entry counts as a box word, so the total is 0 and the window opens straight on the
// completion, with no start, hint or cubes.
TEST_F(BoxFormTest, AListWithoutBoxWordsShowsTheCompletionAtOnce) {
    AddWords({"hippopotamus and rhinoceros", "(was, been)"});
    const QString lines[] = {u"Congratulations! You have now completed this training session."_qs,
                             u"Поздравляем!  Вы закончили тренировку в данном режиме."_qs};
    for (int language = 0; language < 2; ++language) {
        SCOPED_TRACE(language);
        state.InterfaceLanguage = language;
        window.show();
        EXPECT_EQ(Text("wordsTotal"), u"0"_qs);
        EXPECT_TRUE(Label("completionPicture").isVisible());
        EXPECT_TRUE(Label("completionLine1").isVisible());
        EXPECT_EQ(Text("completionLine1"), lines[language]);
        EXPECT_FALSE(Label("completionLine2").isVisible());
        EXPECT_FALSE(Find<ImageButton>("startButton").isEnabled());
        EXPECT_FALSE(Find<ImageButton>("hintButton").isVisible());
        EXPECT_FALSE(Upper().isVisible());
        // The chart over no words stays cleared.
        EXPECT_EQ(Picture("levelChart").pixel(0, 0), kPurple);
        // With nothing left to ask, Space brings no question.
        Key(Qt::Key_Space);
        EXPECT_EQ(Text("questionLine"), QString());
        window.hide();
    }
}

TEST_F(BoxFormTest, ComposingByClicksRaisesSlotFourOnceAndNothingElse) {
    AddWords({"cat", "dog"});
    window.show();
    EXPECT_TRUE(Find<ImageButton>("startButton").isEnabled());
    EXPECT_TRUE(Find<ImageButton>("hintButton").isVisible());
    Click(Find<ImageButton>("startButton"));
    const std::uint16_t word = QuestionWord();
    const QString target = Target();
    ComposeByClicks(target);
    EXPECT_EQ(Lower().Letters(), target);
    EXPECT_EQ(Upper().Letters(), QString());
    // The first right composition takes the box slot from 0 to 1.
    EXPECT_EQ(Level(word, kBox), 1);
    const VocLevels levels = state.Voc->GetLevels(word);
    // Four zeros among the word's levels mean that only the box slot moved.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 0), 4);
    EXPECT_TRUE(state.Voc->Modified);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_TRUE(Label("rightMark").isVisible());
    EXPECT_FALSE(Label("instruction").isVisible());
    // Level 1 is no word done yet; the word's bar hangs from the top of the chart.
    EXPECT_EQ(Text("wordsDone"), u"0"_qs);
    const QImage chart = Picture("levelChart");
    // The word not asked, in a list whose records are 1 and 2.
    const std::uint16_t other = word == 1 ? 2 : 1;
    // ChartX(word - 1, 2) is the left edge of the asked word's bar: 0 for word 1, 74 for word 2. A
    // level-1 bar is black down to row 14 and purple from row 15. The other word is at level 0 and
    // is purple from row 0.
    EXPECT_EQ(chart.pixel(ChartX(word - 1, 2), 14), kBlack);
    EXPECT_EQ(chart.pixel(ChartX(word - 1, 2), 15), kPurple);
    EXPECT_EQ(chart.pixel(ChartX(other - 1, 2), 0), kPurple);

    // The last cube back up and down again: "OK!" again, no second level.
    ClickCube(Lower(), target.size() - 1);
    // The upper row was empty, so the returned cube is now its only one.
    EXPECT_EQ(Upper().Letters(), target.right(1));
    EXPECT_EQ(Lower().Letters(), target.left(target.size() - 1));
    ClickCube(Upper(), 0);
    EXPECT_EQ(Lower().Letters(), target);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_EQ(Level(word, kBox), 1);
    // A click beside the cubes moves nothing.
    QTest::mousePress(&Lower(), Qt::LeftButton, {}, QPoint(24 * 3 + 5, 12));
    // Both words have three letters, so x 77 lies past the last cube, which ends by x 71.
    EXPECT_EQ(Lower().Letters(), target);
}

TEST_F(BoxFormTest, TheInstructionStandsWithEachWordUntilFourWordsAreComposed) {
    AddWords({"ab", "cd", "ef", "gh", "ij"});
    window.show();
    Click(Label("sequentialOrder"));
    // Sequential order asks the words as ab, cd, ef, gh, then ij.
    for (const QString& word : {u"ab"_qs, u"cd"_qs, u"ef"_qs, u"gh"_qs}) {
        SCOPED_TRACE(word.toStdString());
        Key(Qt::Key_Space);
        EXPECT_TRUE(Label("instruction").isVisible());
        Type(word);
        // Typing the word composes it, and that hides the instruction.
        EXPECT_FALSE(Label("instruction").isVisible());
    }
    Key(Qt::Key_Space);
    EXPECT_EQ(Text("questionLine"), u"m-ij"_qs);
    // After four composed words the fifth comes without the instruction.
    EXPECT_FALSE(Label("instruction").isVisible());
    // Shown again, the window counts the composed words from nought.
    window.hide();
    window.show();
    Key(Qt::Key_Space);
    EXPECT_TRUE(Label("instruction").isVisible());
}

// The hint line shows the target in upper case. Composing after a hint still gives "OK!", but the
// level stays 0 and no right mark shows.
TEST_F(BoxFormTest, TheHintShowsTheWordAndTakesTheLevel) {
    AddWords({"cat"});
    window.show();
    Key(Qt::Key_Space);
    Click(Find<ImageButton>("hintButton"));
    EXPECT_EQ(Text("hintLine"), u"CAT"_qs);
    ComposeByClicks(u"CAT"_qs);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_EQ(Level(1, kBox), 0);
    EXPECT_FALSE(Label("rightMark").isVisible());
    // The next word clears the hint line.
    Key(Qt::Key_Space);
    EXPECT_EQ(Text("hintLine"), QString());
}

TEST_F(BoxFormTest, TheLastWordLearntShowsTheCompletionWithoutTheMark) {
    AddWords({"cat", "dog"});
    // Word 1 is learnt at level 3 and word 2 is one step short of it, so one word is done and only
    // word 2 can be asked.
    SetLevel(1, kBox, 3);
    SetLevel(2, kBox, 2);
    window.show();
    EXPECT_EQ(Text("wordsDone"), u"1"_qs);
    Key(Qt::Key_Space);
    ASSERT_EQ(QuestionWord(), 2);
    ComposeByClicks(u"DOG"_qs);
    // The composition takes word 2 to level 3, so every word is now done and the window turns to
    // the completion.
    EXPECT_EQ(Level(2, kBox), 3);
    EXPECT_EQ(Text("wordsDone"), u"2"_qs);
    EXPECT_TRUE(Label("completionLine1").isVisible());
    EXPECT_FALSE(Label("completionLine2").isVisible());
    EXPECT_FALSE(Label("rightMark").isVisible());
    EXPECT_FALSE(Find<ImageButton>("startButton").isEnabled());
    EXPECT_FALSE(Upper().isVisible());
    EXPECT_FALSE(Lower().isVisible());
    // Keys no longer move cubes of the word.
    Key(Qt::Key_Backspace);
    Type(u"d"_qs);
    EXPECT_EQ(Level(2, kBox), 3);
}

TEST_F(BoxFormTest, RowsAreWhiteWithYellowCubesInRedBorders) {
    AddWords({"cat"});
    window.show();
    const QImage empty = Upper().Image();
    // A row with no cubes is 575 by 24 pixels and white.
    EXPECT_EQ(empty.size(), QSize(575, 24));
    EXPECT_EQ(empty.pixel(0, 0), kWhite);
    Key(Qt::Key_Space);
    const QImage row = Upper().Image();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Cube k starts at 24k: a red border round a yellow face, with white in column 24k+23
        // beside it and in row 23 below it.
        const int left = 24 * k;
        EXPECT_EQ(row.pixel(left, 0), kRed);
        EXPECT_EQ(row.pixel(left, 12), kRed);
        EXPECT_EQ(row.pixel(left + 22, 12), kRed);
        EXPECT_EQ(row.pixel(left + 12, 22), kRed);
        EXPECT_EQ(row.pixel(left + 1, 1), kYellow);
        EXPECT_EQ(row.pixel(left + 1, 21), kYellow);
        // The white between the cubes and under them.
        EXPECT_EQ(row.pixel(left + 23, 12), kWhite);
        EXPECT_EQ(row.pixel(left + 12, 23), kWhite);
    }
    // From x 72, past the third cube, the row stays white up to its last column, 574.
    EXPECT_EQ(row.pixel(24 * 3 + 5, 12), kWhite);
    EXPECT_EQ(row.pixel(574, 12), kWhite);
    // No cube has moved down yet, so the lower row is white.
    EXPECT_EQ(Lower().Image().pixel(1, 1), kWhite);
}

TEST_F(BoxFormTest, ThePointerIsAHandOnlyOverACube) {
    AddWords({"cat"});
    window.show();
    Key(Qt::Key_Space);
    // Sends a plain pointer move at mid-height and reads the cursor the row has set in answer.
    const auto pointerAt = [](LetterRowView& row, int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 12), row.mapToGlobal(QPointF(x, 12)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&row, &move);
        return row.cursor().shape();
    };
    // The three cubes of "cat" cover x 0 to 71, so 71 is over the third cube and 72 is past it.
    EXPECT_EQ(pointerAt(Upper(), 0), Qt::PointingHandCursor);
    EXPECT_EQ(pointerAt(Upper(), 71), Qt::PointingHandCursor);
    EXPECT_EQ(pointerAt(Upper(), 72), Qt::ArrowCursor);
    EXPECT_EQ(pointerAt(Lower(), 0), Qt::ArrowCursor);
    // One cube moves down, so the lower row gains a cube at x 0 and the upper row's two cubes end
    // before x 48.
    ClickCube(Upper(), 0);
    EXPECT_EQ(pointerAt(Lower(), 5), Qt::PointingHandCursor);
    EXPECT_EQ(pointerAt(Upper(), 50), Qt::ArrowCursor);
}

TEST_F(BoxFormTest, APhraseHasABlankCubeWhereItsBlankIs) {
    AddWords({"New York"});
    window.show();
    Key(Qt::Key_Space);
    // Seven letters and one blank make eight cubes.
    EXPECT_EQ(Upper().Letters().size(), 8);
    EXPECT_EQ(Upper().Letters().count(u' '), 1);
    ComposeByClicks(u"NEW YORK"_qs);
    EXPECT_EQ(Lower().Letters(), u"NEW YORK"_qs);
    EXPECT_EQ(Level(1, kBox), 1);
    // The blank is a cube like the letters.
    EXPECT_EQ(Lower().Image().pixel(24 * 3 + 1, 1), kYellow);
    EXPECT_EQ(Lower().Image().pixel(24 * 3, 12), kRed);
}

TEST_F(BoxFormTest, TypedLettersComposeTheWordAndBackspaceTakesTheLastBack) {
    struct Case {
        const char* word;
        // Typed, "<" for Backspace.
        QString typed;
        QString lower;
        std::uint16_t level;
    };
    // Traced: "ca<<<ta" moves C and A down, and two Backspaces send them back. The third Backspace
    // finds the lower row empty and does nothing. T and A then move down, giving "TA".
    const Case cases[] = {
        {"cat", u"cat"_qs, u"CAT"_qs, 1},
        {"cat", u"CAt"_qs, u"CAT"_qs, 1},
        // A letter the word lacks moves nothing.
        {"cat", u"cxa"_qs, u"CA"_qs, 0},
        {"cat", u"ca<"_qs, u"C"_qs, 0},
        {"cat", u"ca<<<ta"_qs, u"TA"_qs, 0},
        // Space moves the phrase's blank cube.
        {"new york", u"new york"_qs, u"NEW YORK"_qs, 1},
        {"new york", u"ne<w"_qs, u"NW"_qs, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Clears the list so that each case's word is record 1.
        state.Voc->Clear();
        AddWords({c.word});
        window.show();
        Key(Qt::Key_Space);
        for (const QChar typed : c.typed) {
            if (typed == u'<')
                Key(Qt::Key_Backspace);
            else if (typed == u' ')
                Key(Qt::Key_Space);
            else
                Type(QString(typed));
        }
        EXPECT_EQ(Lower().Letters(), c.lower);
        // Every cube stays in one row or the other, so together the rows always hold the target's
        // letters.
        EXPECT_EQ(Sorted(Upper().Letters() + Lower().Letters()), Sorted(Target()));
        EXPECT_EQ(Level(1, kBox), c.level);
        // "OK!" shows exactly when the word was composed and credited.
        EXPECT_EQ(Text("statusLine"), c.level > 0 ? u"OK!"_qs : QString());
        window.hide();
    }
}

// "cat" has no blank cube, so Space asks the next word even halfway through a composition, and
// that word's cubes all start in the upper row.
TEST_F(BoxFormTest, SpaceWithoutABlankCubePressesNext) {
    AddWords({"cat", "dog"});
    window.show();
    Click(Label("sequentialOrder"));
    Key(Qt::Key_Space);
    EXPECT_EQ(QuestionWord(), 1);
    Type(u"c"_qs);
    Key(Qt::Key_Space);
    EXPECT_EQ(QuestionWord(), 2);
    EXPECT_EQ(Lower().Letters(), QString());
    EXPECT_EQ(Sorted(Upper().Letters()), Sorted(u"DOG"_qs));
}

// Each case sets the list's first-language charset and then adds the word as bytes in that code
// page. The window must show those bytes as letters, upper-case them for the cubes, and hand the
// reading to the speaker as bytes again.
TEST_F(BoxFormTest, AWordIsCasedAndTypedInTheCodePageOfItsLanguage) {
    struct Case {
        int charset;
        const char* word;
        QString typed;
        QString cubes;
        std::string spoken;
    };
    const Case cases[] = {
        // "кот" in cp1251.
        {204, "\xEA\xEE\xF2", u"кот"_qs, u"КОТ"_qs, "\xEA\xEE\xF2"},
        // "łódź" in cp1250, where ł and Ł lie elsewhere than in cp1251.
        {238, "\xB3\xF3\x64\x9F", u"łódź"_qs, u"ŁÓDŹ"_qs, "\xB3\xF3\x64\x9F"},
        // "λόγος" in cp1253: the final sigma's cube is the capital sigma.
        {161, "\xEB\xFC\xE3\xEF\xF2", u"λόγος"_qs, u"ΛΌΓΟΣ"_qs, "\xEB\xFC\xE3\xEF\xF3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        state.Voc->Clear();
        state.Charset1 = c.charset;
        AddWords({c.word});
        // Forgets what earlier cases spoke, so only this case's reading is compared.
        speaker.Spoken.clear();
        window.show();
        Key(Qt::Key_Space);
        EXPECT_EQ(Sorted(Upper().Letters()), Sorted(c.cubes));
        Click(Find<ImageButton>("sayButton"));
        EXPECT_EQ(speaker.Spoken, std::vector<std::string>{c.spoken});
        Type(c.typed);
        EXPECT_EQ(Lower().Letters(), c.cubes);
        EXPECT_EQ(Level(1, kBox), 1);
        // A letter the code page lacks is no letter.
        Key(Qt::Key_Backspace);
        Type(u"ŋ"_qs);
        EXPECT_EQ(Lower().Letters(), c.cubes.left(c.cubes.size() - 1));
        window.hide();
    }
}

// Say reads nothing before a word is asked. Asking the word reads it once through autosound, and
// Say reads it again. Both readings drop the parenthesised part and are in lower case.
TEST_F(BoxFormTest, SayAndAutosoundReadTheCutWordInLowerCase) {
    AddWords({"Big Apple (city)"});
    window.show();
    Find<QCheckBox>("autosound").setChecked(true);
    Click(Find<ImageButton>("sayButton"));
    EXPECT_TRUE(speaker.Spoken.empty());
    Key(Qt::Key_Space);
    Click(Find<ImageButton>("sayButton"));
    Type(u"big"_qs);
    // Here Space moves the phrase's blank cube instead of asking the next word.
    Key(Qt::Key_Space);
    Type(u"apple"_qs);
    EXPECT_EQ(Level(1, kBox), 1);
    EXPECT_EQ(speaker.Spoken, (std::vector<std::string>{"big apple", "big apple"}));
}

} // namespace
} // namespace kelto
