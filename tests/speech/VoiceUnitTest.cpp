/*
 * Tests TVoiceForm, the Qt window for choosing a voice and setting speed and pitch, by finding its
 * child widgets by object name and driving them. Each form works in a temporary program folder
 * whose Data folder holds Voice.ini. It owns its FakeTtsEngine, and the fixture keeps a borrowed
 * pointer to that engine for arranging and reading its log. Tests cover the captions and starting
 * values, what the active-voice box shows, choosing a voice by double-click, saving on close and
 * the Test button speaking through the form's queue.
 */
#include "speech/VoiceUnit.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "state/TrainerState.h"
#include "tests/speech/FakeTtsEngine.h"
#include "tests/support/TemporaryFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VoiceFormTest : public testing::Test {
protected:
    VoiceFormTest() {
        // The form reads and writes Data/Voice.ini under ProgramFolder, so the folder must exist
        // before any form is made.
        std::filesystem::create_directory(folder.File("Data"));
        state.ProgramFolder = folder.Path();
    }

    // The window on the fake engine; engine points at it for the test to arrange and read.
    TVoiceForm& Form(std::vector<TtsModeInfo> modes = {FakeTtsEngine::Mode("Anna"),
                                                       FakeTtsEngine::Mode("Boris")}) {
        auto fake = std::make_unique<FakeTtsEngine>(std::move(modes));
        // The pointer is taken before ownership moves to the form. Calling Form again destroys the
        // previous form and its engine, so the pointer is valid only for the latest form.
        engine = fake.get();
        form = std::make_unique<TVoiceForm>(state, prompts, std::move(fake));
        return *form;
    }
    template <typename Widget> Widget& Find(const char* name) {
        // Searches all descendants by object name. Throwing instead of returning null turns a
        // renamed widget into a clear failure.
        auto* widget = form->findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    void Show(TVoiceForm& voice) {
        voice.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&voice));
    }
    QString Text(const char* label) { return Find<QLabel>(label).text(); }
    QString ActiveVoice() { return Find<QLineEdit>("activeVoice").text(); }
    void DoubleClickVoice(int row) {
        QListWidget& list = Find<QListWidget>("voiceList");
        // Both clicks land at the centre of the row's rectangle in viewport coordinates.
        const QRect place = list.visualItemRect(list.item(row));
        // A real double click: a click, then the second press that the system reports as such.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
    }
    void Press(const char* button) {
        // The press goes to the button's HitArea child, the widget that receives the mouse, not to
        // the ImageButton itself.
        auto* hitArea = Find<ImageButton>(button).findChild<HitArea*>(u"hitArea"_qs);
        QTest::mousePress(hitArea, Qt::LeftButton);
        QTest::mouseRelease(hitArea, Qt::LeftButton);
    }

    TemporaryFolder folder;
    FixedClock clock{0};
    ScriptedPrompts prompts;
    TrainerState state{clock, prompts};
    FakeTtsEngine* engine = nullptr;
    std::unique_ptr<TVoiceForm> form;
};

TEST_F(VoiceFormTest, ShowsItsCaptionsAndTheDesignValuesBeforeAnyVoice) {
    TVoiceForm& voice = Form();
    EXPECT_EQ(voice.windowTitle(), u" Voice Selection Dialog"_qs);
    EXPECT_EQ(Text("activeVoiceLabel"), u"Active voice"_qs);
    EXPECT_EQ(Text("voiceListLabel"), u"Double-click to select a voice"_qs);
    EXPECT_EQ(Text("speedLabel"), u"Speed (w/m)"_qs);
    EXPECT_EQ(Text("pitchLabel"), u"Pitch"_qs);
    for (const char* label : {"lowestSpeed", "currentSpeed", "highestSpeed", "lowestPitch",
                              "currentPitch", "highestPitch"})
        EXPECT_EQ(Text(label), u"000"_qs) << label;
    // Before any voice is chosen, the pitch bar keeps its design position of 8 out of 20.
    EXPECT_EQ(Find<QSlider>("pitchBar").value(), 8);
    EXPECT_EQ(Find<QSlider>("pitchBar").maximum(), 20);
    EXPECT_EQ(Find<QTextEdit>("testText").toPlainText(),
              u"Type any phrase here and press the Test \nbutton."_qs);
    EXPECT_EQ(Find<ImageButton>("testButton").findChild<QLabel*>()->text(), u"Test sound"_qs);
    EXPECT_EQ(Find<ImageButton>("closeButton").findChild<QLabel*>()->text(), u"Close"_qs);
}

TEST_F(VoiceFormTest, AnUnreadableVoiceIniGetsTheDefaultsWrittenAtCreation) {
    Form();
    // Creating the form is enough to load Voice.ini and write the defaults, leaving no voice
    // chosen.
    EXPECT_EQ(folder.Read("Data/Voice.ini"), "-1\r\n160\r\n150\r\n500\r\n");
    EXPECT_EQ(form->Session().VoiceIndex, "-1");
}

TEST_F(VoiceFormTest, TheActiveVoiceBoxSaysWhenThereIsNothingToShow) {
    struct Case {
        const char* voiceIni;
        std::vector<TtsModeInfo> modes;
        const char* shown;
    };
    const Case cases[] = {
        {"1\r\n160\r\n150\r\n500\r\n", {}, "No Speech Engines"},
        {"-1\r\n160\r\n150\r\n500\r\n", {FakeTtsEngine::Mode("Anna")}, "No selected Voices"},
        // An index beyond the installed voices.
        {"5\r\n160\r\n150\r\n500\r\n", {FakeTtsEngine::Mode("Anna")}, "No selected Voices"},
        {"0\r\n160\r\n150\r\n500\r\n", {FakeTtsEngine::Mode("Anna")}, "Anna"},
    };
    for (const Case& c : cases) {
        folder.Write("Data/Voice.ini", c.voiceIni);
        // Each Form call replaces the previous form, so every case starts from its own Voice.ini
        // and modes.
        Form(c.modes).show();
        EXPECT_EQ(ActiveVoice().toStdString(), c.shown) << c.voiceIni;
        // Whenever no voice can be shown, the session index is reset to "-1", even when Voice.ini
        // held 5.
        EXPECT_EQ(form->Session().VoiceIndex == "-1", std::string(c.shown) != "Anna");
        form->hide();
    }
}

TEST_F(VoiceFormTest, DoubleClickingAVoiceChoosesItWithItsOwnSpeedAndPitch) {
    Show(Form());
    DoubleClickVoice(1);
    EXPECT_EQ(ActiveVoice(), u"Boris"_qs);
    // Choosing a voice also writes the settings voice line, which the speaker checks before
    // speaking.
    EXPECT_EQ(state.Settings.Line(SettingsLine::Voice), "1");
    EXPECT_EQ(form->Session().VoiceIndex, "1");
    EXPECT_EQ(form->Session().SpeedText, "120");
    EXPECT_EQ(form->Session().PitchText, "100");
    EXPECT_EQ(Text("lowestSpeed"), u"50"_qs);
    EXPECT_EQ(Text("currentSpeed"), u"120"_qs);
    EXPECT_EQ(Text("highestSpeed"), u"300"_qs);
    EXPECT_EQ(Text("highestPitch"), u"400"_qs);
    EXPECT_TRUE(Find<QSlider>("speedBar").isEnabled());
    // The pitch bar is moved onto the voice's current pitch, outside the 20 it showed by design.
    EXPECT_EQ(Find<QSlider>("pitchBar").value(), 100);
    EXPECT_THAT(prompts.Asked, IsEmpty());
}

TEST_F(VoiceFormTest, MovingATrackBarChangesItsTextWhichClosingWrites) {
    folder.Write("Data/Voice.ini", "0\r\n160\r\n150\r\n777\r\n");
    Form().show();
    // setValue emits the change signal, so the label text follows without a user drag.
    Find<QSlider>("speedBar").setValue(210);
    Find<QSlider>("pitchBar").setValue(90);
    EXPECT_EQ(Text("currentSpeed"), u"210"_qs);
    Press("closeButton");
    EXPECT_FALSE(form->isVisible());
    // Closing writes speed and pitch as lines two and three, and the fourth line, 777, is kept.
    EXPECT_EQ(folder.Read("Data/Voice.ini"), "0\r\n210\r\n90\r\n777\r\n");
}

TEST_F(VoiceFormTest, AVoiceIniThatCannotBeReadIsKeptAndClosingSaysSo) {
    // The user's settings on a drive that is not there right now.
    const std::string path = folder.File("Data/Voice.ini");
    std::filesystem::create_symlink("/nonexistent-drive/Voice.ini", path);
    Form().show();
    Press("closeButton");
    EXPECT_FALSE(form->isVisible());
    // The close still hides the window but reports through a prompt that the file was kept, and
    // the link stays as it was.
    EXPECT_THAT(prompts.Asked, ElementsAre("information: " + path +
                                           " could not be read, so it is kept as it was."));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(VoiceFormTest, TheTestButtonSpeaksTheTestTextSentenceBySentence) {
    Show(Form());
    DoubleClickVoice(0);
    Find<QTextEdit>("testText").setPlainText(u"Erster Satz. Zweiter"_qs);
    Press("testButton");
    EXPECT_TRUE(form->Queue().Busy());
    // The form's queue runs on its own timer, so each step waits on the event loop for up to five
    // seconds instead of ticking by hand.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->log.texts.size() == 1; }, 5000));
    engine->FinishAudio();
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->log.texts.size() == 2; }, 5000));
    engine->FinishAudio();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Queue().Busy(); }, 5000));
    EXPECT_THAT(engine->log.texts, ElementsAre("erster satz.", "zweiter."));
}

TEST_F(VoiceFormTest, TheSpeakerRefusesUntilAVoiceIsChosenInTheWindow) {
    folder.Write("Data/Voice.ini", "0\r\n160\r\n150\r\n500\r\n");
    Form();
    // An index in Voice.ini is not enough: the state's settings voice line is still blank until a
    // voice is chosen in the window.
    form->Speaker().Voice("Wort");
    EXPECT_THAT(prompts.Asked, ElementsAre("information: Select a Voice."));
    EXPECT_FALSE(form->Queue().Busy());
}

} // namespace
} // namespace kelto
