/*
 * Drives the word show's two Qt windows from end to end: the show surface TScreenForm, either a
 * 610×55 strip or the full screen, and its control panel TColorForm, which appears with it. The
 * fixture gives both a trainer state with a two-word list, the languages En and Ru, a voice and a
 * speaker that records speech. Widgets are found by object name. No timer runs by itself: Fire
 * emits a named timer's timeout, so "tickTimer" shows the next word and "clockTimer" adds a
 * second. Tests then check widget states, captions, the grabbed surface's pixels and the lines
 * written back to the settings.
 */
#include "exercises/ColorUnit.h"
#include "exercises/ScreenUnit.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "state/TrainerState.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingSpeaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelto {
namespace {

// The show window and its panel on a trainer state of their own: a list with languages En and
// Ru, a chosen voice and a speaker that records what is read. Both windows are searched for
// widgets; the timers fire when a test says so.
class WordShowWindowTest : public testing::Test {
protected:
    WordShowWindowTest() {
        state.ListLanguage1 = "En";
        state.ListLanguage2 = "Ru";
        state.Settings.SetLine(SettingsLine::Voice, "0");
        // Speech from the show lands in speaker.Spoken through this pointer. The voice line "0" is
        // what makes the Sound box available in the tests below.
        state.Speaker = &speaker;
        std::string transcription;
        for (auto [word, meaning] : {std::pair{"house", "dom / zdanie"}, {"go (went)", "idti"}}) {
            std::string w = word;
            std::string m = meaning;
            state.Voc->AddWord(w, transcription, m);
        }
    }

    // A control of the panel, or of the show window, by its object name.
    template <typename Widget> Widget& Control(const char* name, const QWidget* window = nullptr) {
        // The whole child tree of the panel is searched by default, or of the window passed in.
        auto* control = (window ? window : &panel)->findChild<Widget*>(QString::fromUtf8(name));
        // Throwing ends the test with the control's name instead of dereferencing null.
        if (control == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }
    QLabel& Label(const char* name) { return Control<QLabel>(name); }
    QString Text(const char* name) { return Label(name).text(); }
    QLabel& ScreenLabel(const char* name) { return Control<QLabel>(name, &screen); }
    QTimer& Timer(const char* name) { return Control<QTimer>(name, &screen); }
    ImageButton& PanelButton(const char* name) { return Control<ImageButton>(name); }
    QCheckBox& Check(const char* name) { return Control<QCheckBox>(name); }
    static QString Caption(ImageButton& button) {
        return button.findChild<QLabel*>(QStringLiteral("caption"))->text();
    }
    // Captions and buttons act on the release over their hit area.
    static void Click(QWidget& control) {
        auto* area = control.findChild<HitArea*>(QStringLiteral("hitArea"));
        // In a void helper, a failed ASSERT returns only from Click, not from the test.
        ASSERT_NE(area, nullptr) << control.objectName().toStdString();
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }
    // invokeMethod calls the timeout signal by name at once, as if the interval had elapsed, and
    // leaves the timer's own active state unchanged.
    void Fire(const char* timerName) { QMetaObject::invokeMethod(&Timer(timerName), "timeout"); }
    void ChooseInterval(const QString& item) {
        // Emitting textActivated stands in for a user's pick; changing the current text in code
        // would not emit it.
        emit Control<QComboBox>("intervalList").textActivated(item);
    }

    // Members are built in declaration order: state needs clock and prompts, screen needs state
    // and random, and panel needs screen, so this order must stay.
    FixedClock clock{45000.0};
    ScriptedPrompts prompts;
    TrainerState state{clock, prompts};
    RecordingSpeaker speaker;
    FixedRandom random;
    TScreenForm screen{state, random};
    TColorForm panel{state, prompts, screen};
};

TEST_F(WordShowWindowTest, ThePanelShowsWithTheShowAndItsCaptions) {
    // The panel appears with the show and sits at (0, 60), just below the 55-high strip, kept on
    // top. The lists start at "03" minutes and at "1000", one of 11 intervals.
    screen.show();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(screen.size(), QSize(610, 55));
    EXPECT_EQ(screen.pos(), QPoint(0, 0));
    EXPECT_EQ(panel.size(), QSize(392, 122));
    EXPECT_EQ(panel.pos(), QPoint(0, 60));
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Caption(PanelButton("startButton")), QStringLiteral("START"));
    EXPECT_EQ(Caption(PanelButton("mainButton")), QStringLiteral("main"));
    EXPECT_EQ(PanelButton("mainButton").findChild<HitArea*>()->toolTip(),
              QStringLiteral("Back to main window"));
    for (auto [name, text] :
         std::vector<std::pair<const char*, const char*>>{{"timeCaption", "Time (min)"},
                                                          {"intervalCaption", "Interv. (ms)"},
                                                          {"languageCaption", "Lang."},
                                                          {"language1", "En"},
                                                          {"language2", "Ru"},
                                                          {"styleCaption", "Style"},
                                                          {"centreStyle", "Centre"},
                                                          {"randomStyle", "Rand."},
                                                          {"colourCaption", "Colour"},
                                                          {"backgroundColour", "Bgnd."},
                                                          {"wordColour", "Lang 1"},
                                                          {"meaningColour", "Lang 2"},
                                                          {"elapsedTime", ""}})
        EXPECT_EQ(Text(name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(Check("fullScreen").text(), QStringLiteral("Full Screen"));
    EXPECT_EQ(Check("sound").text(), QStringLiteral("Sound"));
    EXPECT_EQ(Check("hidePanel").text(), QStringLiteral("Hide"));
    EXPECT_EQ(Check("hidePanel").toolTip(), QStringLiteral("Hide Control Panel"));
    EXPECT_EQ(Control<QComboBox>("timeList").currentText(), QStringLiteral("03"));
    EXPECT_EQ(Control<QComboBox>("intervalList").currentText(), QStringLiteral("1000"));
    EXPECT_EQ(Control<QComboBox>("intervalList").count(), 11);
}

TEST_F(WordShowWindowTest, SoundHideAndRandFollowTheVoiceIntervalAndScreen) {
    struct Case {
        std::string voice;
        const char* interval;
        bool fullScreen;
        bool sound;
        bool warning;
    };
    for (const Case& c : std::vector<Case>{{"0", "1000", false, true, false},
                                           {" ", "1000", false, false, false},
                                           {"0", "300", true, false, false},
                                           {"0", "250", true, false, true},
                                           {"0", "1000", true, true, false}}) {
        // Sound is enabled only with a voice set and the automatic "1000" interval, and the
        // warning shows at 250. Hide and Rand. are available only in full screen, which also
        // changes the size from 610×55. done(Accepted) closes the show, so each case opens it
        // again.
        state.Settings.SetLine(SettingsLine::Voice, c.voice);
        screen.show();
        ChooseInterval(QString::fromUtf8(c.interval));
        Check("fullScreen").setChecked(c.fullScreen);
        const std::string at = c.voice + c.interval + (c.fullScreen ? " full" : " strip");
        EXPECT_EQ(Check("sound").isEnabled(), c.sound) << at;
        EXPECT_EQ(Label("intervalWarning").isVisible(), c.warning) << at;
        EXPECT_EQ(Check("hidePanel").isEnabled(), c.fullScreen) << at;
        EXPECT_EQ(Label("randomStyle").isVisible(), c.fullScreen) << at;
        EXPECT_EQ(screen.size() != QSize(610, 55), c.fullScreen) << at;
        screen.done(QDialog::Accepted);
    }
}

TEST_F(WordShowWindowTest, HidingThePanelOffersItBackInTheShowsCorner) {
    screen.show();
    // Full screen is checked first, because Hide is enabled only there.
    Check("fullScreen").setChecked(true);
    Check("hidePanel").setChecked(true);
    EXPECT_FALSE(panel.isVisible());
    QLabel& showCaption = ScreenLabel("showPanelCaption");
    ASSERT_TRUE(showCaption.isVisible());
    EXPECT_EQ(showCaption.text(), QStringLiteral("Show"));
    EXPECT_EQ(showCaption.toolTip(), QStringLiteral("Show Control Panel"));
    // Clicking "Show" brings the panel back, hides the caption and unchecks Hide.
    Click(showCaption);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(showCaption.isVisible());
    EXPECT_FALSE(Check("hidePanel").isChecked());
}

TEST_F(WordShowWindowTest, ATickPaintsTheWordAndMeaningOnTheStripAndSpeaksQuietly) {
    screen.show();
    Check("sound").setChecked(true);
    Click(PanelButton("startButton"));
    // The running caption has a leading space.
    EXPECT_EQ(Caption(PanelButton("startButton")), QStringLiteral(" STOP"));
    Fire("tickTimer");
    const QImage strip = screen.grab().toImage();
    // Counts the pixels of one colour in rows top to bottom - 1, across the whole strip.
    const auto count = [&strip](QRgb colour, int top, int bottom) {
        int found = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < strip.width(); ++x)
                found += strip.pixel(x, y) == colour ? 1 : 0;
        return found;
    };
    const QRgb navy = qRgb(0, 0, 0x80);
    EXPECT_EQ(strip.pixel(4, 4), navy);
    EXPECT_EQ(strip.pixel(604, 50), navy);
    // The word in yellow on the upper line, the meaning in aqua on the lower, both around the
    // middle.
    EXPECT_GT(count(qRgb(0xFF, 0xFF, 0), 4, 27), 0);
    EXPECT_EQ(count(qRgb(0xFF, 0xFF, 0), 30, 55), 0);
    EXPECT_GT(count(qRgb(0, 0xFF, 0xFF), 27, 51), 0);
    EXPECT_EQ(count(qRgb(0, 0xFF, 0xFF), 0, 24), 0);
    // Left of the centred word, the strip stays background navy.
    EXPECT_EQ(strip.pixel(20, 15), navy);
    EXPECT_EQ(speaker.Spoken, std::vector<std::string>{"quietly go"});
    // The interval now comes from the word just shown.
    EXPECT_EQ(Timer("tickTimer").interval(), 3 * 100 + 1500);
    EXPECT_EQ(Text("elapsedTime"), QStringLiteral("0:0"));
    // A faster pace chosen meanwhile counts from now, not after the word's time is up.
    ChooseInterval(QStringLiteral("250"));
    EXPECT_EQ(Timer("tickTimer").interval(), 250);
    EXPECT_TRUE(Timer("tickTimer").isActive());
}

TEST_F(WordShowWindowTest, FullScreenPaintsThePairAroundTheMiddleAndTheTimeInTheCorner) {
    screen.show();
    Check("fullScreen").setChecked(true);
    Click(PanelButton("startButton"));
    // One clock second, then one tick. The surface grows to the screen's full size, with yellow
    // above the middle, aqua below it, and the background left in the bottom-right corner.
    Fire("clockTimer");
    Fire("tickTimer");
    const QImage surface = screen.grab().toImage();
    ASSERT_EQ(surface.size(), screen.screen()->geometry().size());
    const int middle = surface.height() / 2;
    int yellowAbove = 0;
    int aquaBelow = 0;
    for (int x = 0; x < surface.width(); ++x) {
        for (int y = 0; y < surface.height(); ++y) {
            yellowAbove += y < middle && surface.pixel(x, y) == qRgb(0xFF, 0xFF, 0) ? 1 : 0;
            aquaBelow += y >= middle && surface.pixel(x, y) == qRgb(0, 0xFF, 0xFF) ? 1 : 0;
        }
    }
    EXPECT_GT(yellowAbove, 0);
    EXPECT_GT(aquaBelow, 0);
    EXPECT_EQ(surface.pixel(surface.width() - 8, surface.height() - 8), qRgb(0, 0, 0x80));
    EXPECT_TRUE(ScreenLabel("cornerTime").isVisible());
    // The time shows in the show's corner, with the same text on the panel.
    EXPECT_EQ(ScreenLabel("cornerTime").text(), QStringLiteral("0:1"));
    EXPECT_EQ(Text("elapsedTime"), QStringLiteral("0:1"));
}

TEST_F(WordShowWindowTest, TheRunEndsAfterItsMinutesAndStartReadsAgain) {
    screen.show();
    Click(PanelButton("startButton"));
    // 180 clock seconds reach the list's default of 3 minutes. The next tick ends the run: the
    // caption is back to START, the time is cleared and both timers are stopped.
    for (int second = 0; second < 3 * 60; ++second)
        Fire("clockTimer");
    Fire("tickTimer");
    EXPECT_EQ(Caption(PanelButton("startButton")), QStringLiteral("START"));
    EXPECT_EQ(Text("elapsedTime"), QStringLiteral(""));
    EXPECT_FALSE(Timer("tickTimer").isActive());
    EXPECT_FALSE(Timer("clockTimer").isActive());
}

TEST_F(WordShowWindowTest, KeysStartStopAndLeaveTheShow) {
    screen.show();
    // Space starts and Return stops; Escape on either window closes both.
    QTest::keyClick(&panel, Qt::Key_Space);
    EXPECT_EQ(Caption(PanelButton("startButton")), QStringLiteral(" STOP"));
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_EQ(Caption(PanelButton("startButton")), QStringLiteral("START"));
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(panel.isVisible());
    screen.show();
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WordShowWindowTest, ColoursChosenAreKeptInTheSettingsWhenTheShowCloses) {
    state.Settings.SetLine(SettingsLine::WordShowColours + 2, "255");
    screen.show();
    // Red for the background; the word's dialog is cancelled and keeps yellow.
    prompts.Colours = {Colour{0xFF, 0, 0}, std::nullopt};
    Click(Label("backgroundColour"));
    // The background repaints red as soon as the colour is chosen.
    EXPECT_EQ(screen.grab().toImage().pixel(300, 30), qRgb(0xFF, 0, 0));
    Click(Label("wordColour"));
    Click(PanelButton("mainButton"));
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(state.Settings.Line(16), "255");
    EXPECT_EQ(state.Settings.Line(17), "65535");
    EXPECT_EQ(state.Settings.Line(18), "255");
    EXPECT_EQ(prompts.Asked.size(), 2u);
}

TEST_F(WordShowWindowTest, OpeningAgainStopsTheRunAndLeavesFullScreen) {
    screen.show();
    Check("fullScreen").setChecked(true);
    Click(PanelButton("startButton"));
    // PrepareOpening, during a full-screen run, stops the run, unchecks full screen and returns
    // the show to the 610×55 strip.
    screen.PrepareOpening();
    EXPECT_EQ(Caption(PanelButton("startButton")), QStringLiteral("START"));
    EXPECT_FALSE(Check("fullScreen").isChecked());
    EXPECT_EQ(screen.size(), QSize(610, 55));
}

} // namespace
} // namespace kelto
