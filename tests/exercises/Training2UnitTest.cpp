#include "exercises/Training2Unit.h"

#include "exercises/LevelChart.h"
#include "tests/exercises/ExerciseWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTimer>

#include <stdexcept>
#include <string>

namespace kelto {
namespace {

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kGrey(0x80, 0x80, 0x80);
// The flash-card level slot; the I-know test's VocLevels{0, 0, 1, 0, 0} shows it is index two.
constexpr int kCards = FlashCards::Slot;
// The letter on the K key of a Russian keyboard.
constexpr auto kCyrillicEl = static_cast<Qt::Key>(0x041B);

// The list Fruit with a voice chosen and the window's place in the settings.
class Training2FormTest : public ExerciseWindowTest<TTraining2Form> {
protected:
    Training2FormTest() : ExerciseWindowTest("Fruit") {
        AddWord("apple", "xpl");
        // banana has no transcription, which the bracket test needs for its middle card.
        AddWord("banana");
        AddWord("cherry", "tSeri");
    }

    ImageButton& Button(const char* name) { return Find<ImageButton>(name); }
    static QColor ColourOf(ImageButton& button) {
        // An ImageButton's text colour is read from its child label named "caption".
        return button.findChild<QLabel*>(QStringLiteral("caption"))
            ->palette()
            .color(QPalette::WindowText);
    }
    // Sent as the keyboard does, also for keys QTest has no text for; a held key repeats.
    void Key(Qt::Key key, bool repeated = false) {
        // The event has empty text and the given autorepeat flag. It is sent to the window itself
        // rather than the focus widget, so the form's own key handling is what is tested.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(&window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(&window, &release);
    }
    VocLevels Levels(std::uint16_t word) const { return state.Voc->GetLevels(word); }
    bool Visible(const char* name) { return Label(name).isVisible(); }
    QTimer& RevealTimer() { return Find<QTimer>("revealTimer"); }
    // The reveal timer shows the meaning; the test waits for it without counting on how long.
    bool WaitForMeaning() {
        // qWaitFor polls until the question line shows, or gives up after 60 s and returns false,
        // which the callers assert on.
        return QTest::qWaitFor([this] { return Visible("questionLine"); }, 60000);
    }
    // The word of the card up, found by its meaning.
    std::uint16_t CardWord() {
        const std::string meaning = Text("questionLine").toStdString();
        // Records are numbered from 1 to Count, so the loop starts at 1.
        for (std::uint16_t k = 1; k <= state.Voc->Count; ++k)
            if (state.Voc->Records[k].Meaning() == meaning)
                return k;
        throw std::runtime_error("no card up");
    }
};

TEST_F(Training2FormTest, ShowsItsCaptionsInBothLanguages) {
    struct Case {
        int language;
        QString correct;
        QString iKnow;
        QString iDoNotKnow;
        QString instruction;
    };
    const Case cases[] = {
        {0, u"Correct"_qs, u"I know"_qs, u"I do not know"_qs,
         u"Recall the meaning of this word and click on SHOW to check yourself"_qs},
        {1, u"Верно"_qs, u"Я знаю"_qs, u"Я не знаю"_qs,
         u"Вспомните слово и нажмите кн. SHOW, чтобы проверить себя"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The instruction stands on the first card the counters count: a list with a word more
        // starts them again.
        AddWord(c.language == 0 ? "date" : "elder");
        state.InterfaceLanguage = c.language;
        window.show();
        EXPECT_EQ(Text("title"), u"Kelto - Fruit"_qs);
        EXPECT_EQ(window.pos(), QPoint(40, 50));
        EXPECT_EQ(Text("correctCaption"), c.correct);
        EXPECT_EQ(Text("statusLine"), u"Click START button"_qs);
        EXPECT_EQ(Caption(Button("startButton")), u"START"_qs);
        EXPECT_EQ(Caption(Button("iKnowButton")), c.iKnow);
        EXPECT_FALSE(Visible("instruction"));
        // Nothing is spoken unasked, so the check box for it never shows.
        EXPECT_FALSE(Find<QCheckBox>("autosound").isVisible());

        Key(Qt::Key_Space);
        EXPECT_TRUE(Visible("instruction"));
        EXPECT_EQ(Text("instruction"), c.instruction);
        EXPECT_TRUE(Text("statusLine").isEmpty());
        Key(Qt::Key_Space);
        EXPECT_EQ(Caption(Button("startButton")), c.iDoNotKnow);
        // Escape closes the dialog as Accepted.
        Key(Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

// The main button, K and a click on "I know" through the phases of the cards; a press that
// is not open in a phase changes nothing.
TEST_F(Training2FormTest, ButtonsFollowThePhasesOfTheCards) {
    enum class Press { None, Space, Enter, K, ClickIKnow, HeldSpace, HeldK };
    enum class Mark { None, Right, Wrong };
    struct Step {
        const char* what;
        Press press;
        QString mainCaption;
        QColor mainColour;
        bool iKnowEnabled;
        Mark mark;
        bool instruction;
    };
    const Step steps[] = {
        {"shown", Press::None, u"START"_qs, kLime, false, Mark::None, false},
        {"K before the first card", Press::K, u"START"_qs, kLime, false, Mark::None, false},
        {"START", Press::Space, u"SHOW"_qs, kLime, false, Mark::None, true},
        {"K on a hidden word", Press::K, u"SHOW"_qs, kLime, false, Mark::None, true},
        {"a click on a hidden word", Press::ClickIKnow, u"SHOW"_qs, kLime, false, Mark::None, true},
        {"a held Space repeating", Press::HeldSpace, u"SHOW"_qs, kLime, false, Mark::None, true},
        {"SHOW", Press::Enter, u"I do not know"_qs, kYellow, true, Mark::None, true},
        {"a held K repeating", Press::HeldK, u"I do not know"_qs, kYellow, true, Mark::None, true},
        {"I do not know", Press::Space, u"SHOW"_qs, kLime, false, Mark::Wrong, false},
        {"SHOW again", Press::Space, u"I do not know"_qs, kYellow, true, Mark::None, false},
        {"I know by key", Press::K, u"SHOW"_qs, kLime, false, Mark::Right, false},
        {"SHOW after I know", Press::Space, u"I do not know"_qs, kYellow, true, Mark::None, false},
        {"I know by click", Press::ClickIKnow, u"SHOW"_qs, kLime, false, Mark::Right, false},
    };
    window.show();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        switch (step.press) {
        case Press::None:
            break;
        case Press::Space:
            Key(Qt::Key_Space);
            break;
        case Press::Enter:
            Key(Qt::Key_Return);
            break;
        case Press::K:
            Key(Qt::Key_K);
            break;
        case Press::ClickIKnow:
            Click(Button("iKnowButton"));
            break;
        case Press::HeldSpace:
            Key(Qt::Key_Space, true);
            break;
        case Press::HeldK:
            Key(Qt::Key_K, true);
            break;
        }
        EXPECT_EQ(Caption(Button("startButton")), step.mainCaption);
        EXPECT_EQ(ColourOf(Button("startButton")), step.mainColour);
        EXPECT_TRUE(Button("startButton").isEnabled());
        EXPECT_EQ(Button("iKnowButton").isEnabled(), step.iKnowEnabled);
        EXPECT_EQ(ColourOf(Button("iKnowButton")), step.iKnowEnabled ? kYellow : kGrey);
        EXPECT_EQ(Visible("rightMark"), step.mark == Mark::Right);
        EXPECT_EQ(Visible("wrongMark"), step.mark == Mark::Wrong);
        EXPECT_EQ(Visible("instruction"), step.instruction);
    }
}

TEST_F(Training2FormTest, ShowBeforeTheRevealShowsTheWordWhileTheMeaningWaitsForTheTimer) {
    window.show();
    Key(Qt::Key_Space);
    EXPECT_FALSE(Visible("questionLine"));
    // START arms the single-shot reveal timer with an interval of 1300 ms and keeps the meaning
    // hidden until it fires.
    EXPECT_TRUE(RevealTimer().isActive());
    EXPECT_TRUE(RevealTimer().isSingleShot());
    EXPECT_EQ(RevealTimer().interval(), 1300);
    // The question line's text is set while hidden, so the card's word can be found before the
    // reveal.
    const std::uint16_t word = CardWord();

    Key(Qt::Key_Space); // SHOW before the timer fired
    // SHOW before the timer fires shows the word at once, but the meaning still waits.
    EXPECT_EQ(Text("wordLine").toStdString(), state.Voc->Records[word].Word());
    EXPECT_FALSE(Visible("questionLine"));
    ASSERT_TRUE(WaitForMeaning());
    EXPECT_EQ(Text("wordLine").toStdString(), state.Voc->Records[word].Word());
    // The word stays shown after the reveal, and the spent timer is no longer active.
    EXPECT_FALSE(RevealTimer().isActive());

    // "I do not know": the wrong mark stands until the next card's meaning shows.
    Key(Qt::Key_Space);
    EXPECT_TRUE(Visible("wrongMark"));
    EXPECT_FALSE(Visible("questionLine"));
    EXPECT_TRUE(Text("wordLine").isEmpty());
    ASSERT_TRUE(WaitForMeaning());
    EXPECT_FALSE(Visible("wrongMark"));
}

TEST_F(Training2FormTest, ShowsTheTranscriptionInBracketsOnlyWhenTheWordHasOne) {
    window.show();
    // Clicked before START, so the cards come in alphabetical order: apple, banana, cherry.
    Click(Label("sequentialOrder"));
    // In alphabetical order from the start: apple, banana, cherry.
    const QString transcriptions[] = {u"[xpl]"_qs, QString(), u"[tSeri]"_qs};
    Key(Qt::Key_Space);
    for (const QString& transcription : transcriptions) {
        SCOPED_TRACE(transcription.toStdString());
        // The transcription stays hidden until SHOW, then appears in brackets, or stays empty for
        // banana.
        EXPECT_TRUE(Text("transcriptionLine").isEmpty());
        Key(Qt::Key_Space); // SHOW
        EXPECT_EQ(Text("transcriptionLine"), transcription);
        Key(Qt::Key_Space); // I do not know: the next card
    }
}

TEST_F(Training2FormTest, TextSizeFollowsTheLengthOfMeaningAndWord) {
    struct Case {
        std::size_t length;
        int size;
    };
    const Case cases[] = {{39, 12}, {40, 10}, {69, 10}, {70, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Each case uses a one-word list whose word and meaning have the same length, so the two
        // lines must take the same size.
        state.Voc->Clear();
        AddWord(std::string(c.length, 'w'), "t", std::string(c.length, 'm'));
        window.show();
        Key(Qt::Key_Space);
        // The meaning's size is set at START and the word's at SHOW; for length 40 both are 10.
        EXPECT_EQ(Label("questionLine").font().pointSize(), c.size);
        Key(Qt::Key_Space);
        EXPECT_EQ(Label("wordLine").font().pointSize(), c.size);
        EXPECT_EQ(Label("transcriptionLine").font().pointSize(), c.size);
        // Hidden before the next case, so the next show loads the new list.
        window.hide();
    }
}

TEST_F(Training2FormTest, IKnowRaisesSlotTwoAndIDoNotKnowRaisesNothing) {
    struct Case {
        const char* what;
        Qt::Key key;
        std::uint16_t level;
        QString correct;
        QString efficiency;
    };
    const Case cases[] = {
        {"I know", Qt::Key_K, 1, u"1"_qs, u"100%"_qs},
        {"I know on a Russian keyboard", kCyrillicEl, 1, u"1"_qs, u"100%"_qs},
        {"I do not know", Qt::Key_Space, 0, u"0"_qs, u"0%"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every flash-card level is reset to 0 at the start of each case, so each case starts with
        // a fully purple chart.
        for (std::uint16_t word = 1; word <= state.Voc->Count; ++word)
            SetLevel(word, kCards, 0);
        // A list with one word more starts the counters again.
        AddWord(std::string("word ") + c.what);
        // Cleared after AddWord, so Modified afterwards shows only whether the judgment itself
        // wrote a level.
        state.Voc->Modified = false;
        window.show();
        EXPECT_EQ(Picture("levelChart").pixel(0, 0), kPurple);
        Key(Qt::Key_Space);
        const std::uint16_t word = CardWord();
        Key(Qt::Key_Space);
        Key(c.key);
        EXPECT_EQ(Levels(word), (VocLevels{0, 0, c.level, 0, 0}));
        EXPECT_EQ(state.Voc->Modified, c.level > 0);
        // The statistics count the card just judged; the next card is up.
        EXPECT_EQ(Text("correctValue"), c.correct);
        EXPECT_EQ(Text("efficiencyValue"), c.efficiency);
        const QImage chart = Picture("levelChart");
        const int left = ChartX(word - 1, state.Voc->Count);
        // A raised word's column turns black at its top row; the pixel 15 rows down stays purple
        // at level 1.
        EXPECT_EQ(chart.pixel(left, 0), c.level > 0 ? kBlack : kPurple);
        EXPECT_EQ(chart.pixel(left, 15), kPurple);
        window.hide();
    }
}

TEST_F(Training2FormTest, TheLastWordKnownCompletesTheSession) {
    for (std::uint16_t word = 1; word <= 3; ++word)
        SetLevel(word, kCards, word == 2 ? 2 : 3);
    window.show();
    EXPECT_FALSE(Visible("completionPicture"));
    Key(Qt::Key_Space);
    EXPECT_EQ(CardWord(), 2);
    Key(Qt::Key_Space);
    Key(Qt::Key_K);
    EXPECT_EQ(Level(2, kCards), 3);
    EXPECT_TRUE(Visible("completionPicture"));
    EXPECT_TRUE(Visible("completionLine1"));
    EXPECT_TRUE(Visible("rightMark"));
    EXPECT_EQ(Text("learntValue"), u"3"_qs);
    for (const char* line : {"questionLine", "wordLine", "transcriptionLine"})
        EXPECT_TRUE(Text(line).isEmpty()) << line;
    EXPECT_FALSE(Visible("instruction"));
    // Completion clears the lines and the instruction, stops the reveal timer and greys and
    // disables both buttons.
    EXPECT_FALSE(RevealTimer().isActive());
    EXPECT_FALSE(Button("startButton").isEnabled());
    EXPECT_EQ(ColourOf(Button("startButton")), kGrey);
    EXPECT_FALSE(Button("iKnowButton").isEnabled());
    EXPECT_EQ(ColourOf(Button("iKnowButton")), kGrey);

    // Neither key does anything more; showing again finds the session complete.
    Key(Qt::Key_Space);
    Key(Qt::Key_K);
    // Further presses are ignored, so the correct count stays 1.
    EXPECT_EQ(Text("correctValue"), u"1"_qs);
    window.hide();
    window.show();
    EXPECT_TRUE(Visible("completionPicture"));
    // A new show of the complete session puts back the START caption but keeps the button grey and
    // disabled.
    EXPECT_EQ(Caption(Button("startButton")), u"START"_qs);
    EXPECT_EQ(ColourOf(Button("startButton")), kGrey);
    EXPECT_FALSE(Button("startButton").isEnabled());
}

TEST_F(Training2FormTest, TheFontSwitchMakesMeaningAndWordPlainAndSayReadsTheCardsWord) {
    window.show();
    Key(Qt::Key_Space);
    Key(Qt::Key_Space);
    const QString question = Text("questionLine");
    EXPECT_TRUE(Label("questionLine").font().bold());
    // Unchecking the font style box makes the meaning and the word plain; the size stays 12 for
    // these short texts.
    Find<QCheckBox>("fontStyle").setChecked(false);
    EXPECT_FALSE(Label("questionLine").font().bold());
    EXPECT_FALSE(Label("wordLine").font().bold());
    EXPECT_EQ(Label("questionLine").font().pointSize(), 12);

    Click(Button("sayButton"));
    // Say speaks the word on the card, which is the meaning without its "m-" prefix: "m-apple"
    // gives "apple".
    EXPECT_EQ(speaker.Spoken, std::vector<std::string>{Text("wordLine").toStdString()});
    EXPECT_EQ(question.mid(2), Text("wordLine"));
}

TEST_F(Training2FormTest, AnEmptyListIsCompleteAtShow) {
    state.Voc->Clear();
    window.show();
    // With no words at all, the session is complete on show and both buttons are disabled.
    EXPECT_TRUE(Visible("completionPicture"));
    EXPECT_FALSE(Button("startButton").isEnabled());
    EXPECT_FALSE(Button("iKnowButton").isEnabled());
    // K cannot start a card here, so the reveal timer stays idle.
    Key(Qt::Key_K);
    EXPECT_FALSE(RevealTimer().isActive());
}

} // namespace
} // namespace kelto
