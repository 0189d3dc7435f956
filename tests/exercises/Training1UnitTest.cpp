/*
 * Tests the first training form, where a question is shown and its match is chosen from answer
 * lines by digit key or click. The fixture fills the list Fruit with apple, banana and cherry,
 * whose meanings carry the "m-" prefix. RightLine finds the answer row by that prefix,
 * QuestionWord maps the question back to its record, and Digit turns a row into a number key. The
 * tests check slots 0 and 1 of a word's levels, the chart and efficiency-bar images, counters kept
 * across hide and show, and the close, minimise, say and direction controls pressed through their
 * hit areas.
 */
#include "exercises/Training1Unit.h"

#include "exercises/LevelChart.h"
#include "tests/exercises/ExerciseWindowTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <stdexcept>
#include <string>

namespace kelto {
namespace {

// QRgb values compare directly with QImage::pixel results from the chart and the efficiency bar.
constexpr QRgb kRed = qRgb(0xFF, 0, 0);
constexpr QRgb kGreen = qRgb(0, 0xFF, 0);

class Training1FormTest : public ExerciseWindowTest<TTraining1Form> {
protected:
    Training1FormTest() : ExerciseWindowTest("Fruit") { AddWords({"apple", "banana", "cherry"}); }

    QListWidget& Answers() { return Find<QListWidget>("answerList"); }
    // The answer line that belongs to the question word, counted from 0 at the top.
    int RightLine() {
        const QString meaning = u"m-"_qs + Text("questionLine");
        for (int row = 0; row < Answers().count(); ++row)
            if (Answers().item(row)->text() == meaning)
                return row;
        throw std::runtime_error("no right line");
    }
    // The record number of the question word, used with Level and state.Voc->Records.
    std::uint16_t QuestionWord() { return RecordOf(Text("questionLine")); }
    // Row 0 gives Key_1 and row 2 gives Key_3; this relies on Qt's digit keys being consecutive
    // codes.
    static Qt::Key Digit(int line) { return static_cast<Qt::Key>(Qt::Key_1 + line); }
};

TEST_F(Training1FormTest, ShowsItsCaptionsInBothLanguages) {
    struct Case {
        int language;
        QString correct;
        QString learnt;
        QString efficiency;
        QString instruction;
    };
    const Case cases[] = {
        {0, u"Correct"_qs, u"Learnt"_qs, u"Efficiency"_qs, u"Choose the right meaning"_qs},
        {1, u"Верно"_qs, u"Выучено"_qs, u"Эффект."_qs, u"Выберите соответствующий перевод"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        state.InterfaceLanguage = c.language;
        window.show();
        EXPECT_EQ(Text("title"), u"Kelto - Fruit"_qs);
        // The window opens at the point (40, 50).
        EXPECT_EQ(window.pos(), QPoint(40, 50));
        // The record count shows the three words the fixture added.
        EXPECT_EQ(Text("recordCount"), u"3"_qs);
        EXPECT_EQ(Text("correctCaption"), c.correct);
        EXPECT_EQ(Text("learntCaption"), c.learnt);
        EXPECT_EQ(Text("efficiencyCaption"), c.efficiency);
        EXPECT_EQ(Text("direction0"), u"En --> Ru"_qs);
        EXPECT_EQ(Text("direction1"), u"Ru --> En"_qs);
        EXPECT_EQ(Text("statusLine"), u"Click START button"_qs);
        EXPECT_EQ(Caption(Find<ImageButton>("startButton")), u"START"_qs);
        EXPECT_FALSE(Label("instruction").isVisible());
        Key(Qt::Key_Space);
        EXPECT_EQ(Text("instruction"), c.instruction);
        EXPECT_TRUE(Label("instruction").isVisible());
        EXPECT_EQ(Caption(Find<ImageButton>("startButton")), u"NEXT"_qs);
        // After START, one answer line is shown for each of the three words.
        EXPECT_EQ(Answers().count(), 3);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

TEST_F(Training1FormTest, CompletionStandsInBothLanguagesWhenBothDirectionsAreLearnt) {
    // Both directions are learnt, with slots 0 and 1 at level 3, so the session is complete as
    // soon as it is shown.
    for (std::uint16_t word = 1; word <= 3; ++word) {
        SetLevel(word, 0, 3);
        SetLevel(word, 1, 3);
    }
    const QString firstLines[] = {
        u"Congratulations! You have now completed this training session."_qs,
        u"Поздравляем!  Вы закончили тренировку в данном режиме."_qs};
    for (int language = 0; language < 2; ++language) {
        state.InterfaceLanguage = language;
        window.show();
        EXPECT_EQ(Text("completionLine1"), firstLines[language]);
        EXPECT_TRUE(Label("completionLine1").isVisible());
        EXPECT_TRUE(Label("completionPicture").isVisible());
        EXPECT_FALSE(Label("direction0").isEnabled());
        EXPECT_FALSE(Label("direction1").isEnabled());
        EXPECT_FALSE(Find<ImageButton>("startButton").isEnabled());
        // Space does nothing in a complete session: no answer lines appear.
        Key(Qt::Key_Space);
        EXPECT_EQ(Answers().count(), 0);
        // Hidden at the end of each pass, so the next show re-reads the interface language.
        window.hide();
    }
}

TEST_F(Training1FormTest, EnablesTheVoiceControlsOnlyWithAChosenVoice) {
    // A voice of a single blank counts as none chosen; "0" stands for any chosen voice.
    for (const char* voice : {" ", "0"}) {
        SCOPED_TRACE(voice);
        state.Settings.SetLine(SettingsLine::Voice, voice);
        window.show();
        const bool chosen = std::string(voice) != " ";
        EXPECT_EQ(Find<ImageButton>("sayButton").isEnabled(), chosen);
        EXPECT_EQ(Find<QCheckBox>("autosound").isEnabled(), chosen);
        // The read caption is green with a voice and black without one.
        EXPECT_EQ(Label("readCaption").palette().color(QPalette::WindowText),
                  chosen ? QColor(0, 255, 0) : QColor(0, 0, 0));
        window.hide();
    }
}

TEST_F(Training1FormTest, ALearntDirectionIsDisabledAndTheOtherChosen) {
    // Only direction 0, slot 0, is learnt, so it is disabled and direction 1 is chosen and painted
    // green.
    for (std::uint16_t word = 1; word <= 3; ++word)
        SetLevel(word, 0, 3);
    window.show();
    EXPECT_FALSE(Label("direction0").isEnabled());
    EXPECT_TRUE(Label("direction1").isEnabled());
    EXPECT_EQ(Label("direction1").palette().color(QPalette::WindowText), QColor(0, 255, 0));
    Key(Qt::Key_Return);
    // Direction 1 shows a meaning and offers words.
    EXPECT_TRUE(Text("questionLine").startsWith(u"m-"_qs));
    // In direction 1 the question is a meaning ("m-..."), while the answer lines are bare words.
    EXPECT_FALSE(Answers().item(0)->text().startsWith(u"m-"_qs));
}

TEST_F(Training1FormTest, ARightFirstAnswerByKeyRaisesSlotZeroAndPaintsChartAndBar) {
    window.show();
    // Before any answer the chart is all purple and the bar is red at 0%.
    EXPECT_EQ(Picture("levelChart").pixel(0, 0), kPurple);
    EXPECT_EQ(Picture("efficiencyBar").pixel(3, 0), kRed);
    EXPECT_EQ(Text("efficiencyValue"), u"0%"_qs);

    Key(Qt::Key_Space);
    const std::uint16_t word = QuestionWord();
    // A right first answer raises only slot 0 of that word, from 0 to 1; slot 1, the other
    // direction, stays 0.
    Key(Digit(RightLine()));
    EXPECT_EQ(Level(word, 0), 1);
    EXPECT_EQ(Level(word, 1), 0);
    EXPECT_TRUE(state.Voc->Modified);
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_TRUE(Label("rightMark").isVisible());
    EXPECT_EQ(Text("correctValue"), u"1"_qs);
    EXPECT_EQ(Text("efficiencyValue"), u"100%"_qs);
    // After the answer, the first detail line shows the question word's record text.
    EXPECT_EQ(Text("detailLine1"),
              QString::fromStdString(std::string(state.Voc->Records[word].Word())));

    // The word's bar hangs 15 pixels from the top; the rest of the chart stays purple.
    const QImage chart = Picture("levelChart");
    // ChartX(word - 1, 3) is the left edge of this word's column among three; ChartX(word, 3) is
    // the next column, which stays purple.
    const int left = ChartX(word - 1, 3);
    EXPECT_EQ(chart.pixel(left, 0), kBlack);
    EXPECT_EQ(chart.pixel(left, 14), kBlack);
    EXPECT_EQ(chart.pixel(left, 15), kPurple);
    EXPECT_EQ(chart.pixel(ChartX(word, 3), 0), kPurple);
    const QImage bar = Picture("efficiencyBar");
    // At 100% the bar is green from its top-left pixel down to the pixel (6, 47).
    EXPECT_EQ(bar.pixel(0, 0), kGreen);
    EXPECT_EQ(bar.pixel(6, 47), kGreen);
}

TEST_F(Training1FormTest, ARightAnswerAfterAWrongOneRaisesNothing) {
    window.show();
    Key(Qt::Key_Space);
    const std::uint16_t word = QuestionWord();
    const int right = RightLine();
    Key(Digit((right + 1) % 3));
    EXPECT_EQ(Text("statusLine"), u"Try again"_qs);
    EXPECT_TRUE(Label("wrongMark").isVisible());
    Key(Digit(right));
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
    EXPECT_EQ(Level(word, 0), 0);
    EXPECT_EQ(Text("correctValue"), u"0"_qs);
    // Two answers were given, one wrong and one right without credit, so efficiency is 0 of 2,
    // that is 0%.
    EXPECT_EQ(Text("efficiencyValue"), u"0%"_qs);
    // 0 of 2: the bar stays red.
    EXPECT_EQ(Picture("efficiencyBar").pixel(3, 47), kRed);
    // A digit beyond the lines is no answer.
    Key(Qt::Key_7);
    // Key_7 points past the three lines, so the status stays "OK!".
    EXPECT_EQ(Text("statusLine"), u"OK!"_qs);
}

TEST_F(Training1FormTest, AutosoundReadsTheClickedLineAndCloseAsksTheProgramToEnd) {
    window.show();
    Find<QCheckBox>("autosound").setChecked(true);
    Key(Qt::Key_Space);
    const std::uint16_t word = QuestionWord();
    Key(Digit(RightLine()));
    // With autosound on, choosing the right line speaks that word's record text once.
    EXPECT_EQ(speaker.Spoken,
              std::vector<std::string>{std::string(state.Voc->Records[word].Word())});

    // Buttons are pressed through their "hitArea" child, which takes the mouse press and release.
    auto* area = Find<ImageButton>("closeButton").findChild<HitArea*>(u"hitArea"_qs);
    QTest::mousePress(area, Qt::LeftButton);
    QTest::mouseRelease(area, Qt::LeftButton);
    // Close raises ExitRequested to 1 as well as hiding the window.
    EXPECT_EQ(state.ExitRequested, 1);
    EXPECT_FALSE(window.isVisible());
}

// One right answer gives 1 correct and 100%, and a hide and show keeps both.
TEST_F(Training1FormTest, KeepsItsCountersWhileTheListKeepsItsWordCount) {
    window.show();
    Key(Qt::Key_Space);
    Key(Digit(RightLine()));
    window.hide();
    window.show();
    EXPECT_EQ(Text("correctValue"), u"1"_qs);
    EXPECT_EQ(Text("efficiencyValue"), u"100%"_qs);
    window.hide();

    std::string word = "date", transcription, meaning = "m-date";
    // A fourth word changes the list's word count, so the next show resets the counters to 0 and
    // 0%.
    state.Voc->AddWord(word, transcription, meaning);
    window.show();
    EXPECT_EQ(Text("recordCount"), u"4"_qs);
    EXPECT_EQ(Text("correctValue"), u"0"_qs);
    EXPECT_EQ(Text("efficiencyValue"), u"0%"_qs);
}

TEST_F(Training1FormTest, MinimiseHidesTheExerciseForTheIconWindow) {
    bool iconShown = false;
    // The callback records whether the window was already hidden when the icon window was asked
    // for, so the test checks the order of the two steps.
    window.ShowIconWindow = [&] { iconShown = !window.isVisible(); };
    window.show();
    auto* area = Find<ImageButton>("minimiseButton").findChild<HitArea*>(u"hitArea"_qs);
    QTest::mousePress(area, Qt::LeftButton);
    QTest::mouseRelease(area, Qt::LeftButton);
    EXPECT_TRUE(iconShown);
    // Minimise, unlike close, leaves ExitRequested at 0.
    EXPECT_EQ(state.ExitRequested, 0);
}

TEST_F(Training1FormTest, AClickOnTheOtherDirectionStartsItAndSayReadsItsQuestionWord) {
    window.show();
    Key(Qt::Key_Space);
    Key(Digit(RightLine()));
    auto* direction = Label("direction1").findChild<HitArea*>(u"hitArea"_qs);
    QTest::mousePress(direction, Qt::LeftButton);
    QTest::mouseRelease(direction, Qt::LeftButton);
    // A click on direction 1 paints it green and direction 0 white, then resets the form to its
    // START state with no answer lines.
    EXPECT_EQ(Label("direction1").palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(Label("direction0").palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(Caption(Find<ImageButton>("startButton")), u"START"_qs);
    EXPECT_EQ(Text("statusLine"), u"Click START button"_qs);
    EXPECT_EQ(Answers().count(), 0);
    // Direction 1 keeps its own counters.
    EXPECT_EQ(Text("correctValue"), u"0"_qs);

    Key(Qt::Key_Space);
    const QString meaning = Text("questionLine");
    ASSERT_TRUE(meaning.startsWith(u"m-"_qs));
    auto* say = Find<ImageButton>("sayButton").findChild<HitArea*>(u"hitArea"_qs);
    QTest::mousePress(say, Qt::LeftButton);
    QTest::mouseRelease(say, Qt::LeftButton);
    // Say speaks the word behind the meaning: "m-banana" loses its two-character prefix and
    // "banana" is spoken.
    EXPECT_EQ(speaker.Spoken, std::vector<std::string>{meaning.mid(2).toStdString()});
}

} // namespace
} // namespace kelto
