/*
 * Tests the whole path from a speaking request through TrainerSpeaker's checks, SpeechQueue and
 * VoiceSession to a FakeTtsEngine whose sound ends only when the test calls FinishAudio.
 * ManualTimer only records whether it runs, so the queue advances only when a test calls Tick by
 * hand. The fixture members are declared in dependency order, and the session's audio-stop
 * callback forwards to the queue. Parameterised cases check, for each WordSpeaker request, whether
 * it refuses, what it shows and whether it queues the text.
 */
#include "platform/core/ScriptedPrompts.h"
#include "speech/SpeechQueue.h"
#include "speech/TrainerSpeaker.h"
#include "speech/VoiceSession.h"
#include "state/Settings.h"
#include "tests/speech/FakeTtsEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// No real ticks ever fire: running just mirrors the last Start or Stop, so tests can see whether
// the queue still wants ticks.
class ManualTimer final : public SpeechTimer {
public:
    bool running = false;
    void Start() override { running = true; }
    void Stop() override { running = false; }
};

// The whole way from a window's request to the engine: the speaker's checks, the queue, the
// voice session, on an engine whose sound ends when the test says so.
class SpeakingTest : public testing::Test {
protected:
    // Both the settings voice line and the session index must name a voice for the speaker to
    // accept text; the pitch and speed texts here are the values the first sentence later sends as
    // control tags.
    SpeakingTest() {
        settings.SetLine(SettingsLine::Voice, "1");
        session.VoiceIndex = "1";
        session.SpeedText = "160";
        session.PitchText = "150";
    }

    // Ticks the timer as long as it runs and the queue does not wait for the engine.
    void TickUntilWaiting() {
        // Stops as soon as the engine holds a sentence whose sound has not ended, or once the
        // timer stops. The bound of 100 ticks keeps a queue that never waits from hanging the
        // test.
        for (int i = 0; i < 100 && timer.running && !queue.Speaking(); ++i)
            queue.Tick();
    }
    // Speaks the queue to its end, finishing each sentence's sound.
    void SpeakToTheEnd() {
        // Each round sends the next sentence and then ends its sound; the loop ends when the timer
        // stops or after 100 rounds.
        for (int i = 0; i < 100 && timer.running; ++i) {
            TickUntilWaiting();
            engine.FinishAudio();
        }
    }

    FakeTtsEngine engine;
    ScriptedPrompts prompts;
    Settings settings;
    int charset1 = 1;
    ManualTimer timer;
    // The lambda names queue, which is built after session; this works only because the callback
    // runs when audio stops, never during construction.
    VoiceSession session{engine, prompts, charset1, [this] { queue.AudioStop(); }};
    SpeechQueue queue{prompts, session, timer};
    TrainerSpeaker speaker{settings, session, queue, prompts};
};

TEST_F(SpeakingTest, SentencesGoOneByOneEachAfterTheEndOfThePreviousSound) {
    speaker.Voice("Guten Tag! Wie GEHT es? Danke");
    ASSERT_TRUE(timer.running);

    TickUntilWaiting();
    // A further tick while the engine is still playing must not send the next sentence.
    queue.Tick();
    EXPECT_THAT(engine.log.texts, ElementsAre("guten tag!"));

    engine.FinishAudio();
    TickUntilWaiting();
    EXPECT_THAT(engine.log.texts, ElementsAre("guten tag!", "wie geht es?"));

    engine.FinishAudio();
    TickUntilWaiting();
    EXPECT_THAT(engine.log.texts, ElementsAre("guten tag!", "wie geht es?", "danke."));
    EXPECT_TRUE(queue.Busy());

    // After the last sound ends, one tick is enough to stop the timer and leave the queue idle and
    // empty.
    engine.FinishAudio();
    queue.Tick();
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(queue.Busy());
    EXPECT_THAT(queue.QueuedText(), IsEmpty());
    EXPECT_THAT(prompts.Asked, IsEmpty());
    // The first sentence prepared the engine with the chosen voice, pitch and speed.
    EXPECT_THAT(engine.log.selected, ElementsAre("id-Boris"));
    EXPECT_THAT(engine.log.tags, ElementsAre("\\Pit=150\\", "\\Spd=160\\"));
}

// The second request gets the busy message and is not queued, so only the first text's sentences
// reach the engine.
TEST_F(SpeakingTest, ASecondTextWhileOneIsSpokenIsRefusedAndTheFirstGoesOn) {
    speaker.Voice("One. Two");
    TickUntilWaiting();
    speaker.Voice("Other");
    EXPECT_THAT(prompts.Asked, ElementsAre("information: Device is busy !"));

    SpeakToTheEnd();
    EXPECT_THAT(engine.log.texts, ElementsAre("one.", "two."));
    EXPECT_FALSE(queue.Busy());
}

TEST_F(SpeakingTest, ABlankTextIsDroppedWithoutStartingTheTimer) {
    speaker.Voice(" \t\r\n ");
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(queue.Busy());
    EXPECT_THAT(prompts.Asked, IsEmpty());
}

TEST_F(SpeakingTest, ABracketedNoteIsNotReadButTheBracketIsHandedOver) {
    // Speaking stops at the opening bracket but keeps it, and the closing period is still added,
    // giving "haus (.".
    speaker.Voice("Haus (das; pl. Hauser)");
    SpeakToTheEnd();
    EXPECT_THAT(engine.log.texts, ElementsAre("haus (."));
}

TEST_F(SpeakingTest, TextsAreLowerCasedInTheirCodePageAndHandedOverAsUtf8) {
    // The session was built on charset1, so it sees this later change and lower-cases in that code
    // page before handing UTF-8 to the engine.
    charset1 = 204;
    // "ПРИВЕТ, Мир" in cp1251.
    speaker.Voice("\xCF\xD0\xC8\xC2\xC5\xD2, \xCC\xE8\xF0");
    SpeakToTheEnd();
    EXPECT_THAT(engine.log.texts, ElementsAre("привет, мир."));
}

TEST_F(SpeakingTest, CapturedTextIsTrimmedAndLowerCasedButNotCut) {
    // Unlike Voice, captured text is not cut at the bracket; only surrounding whitespace goes and
    // a period is added.
    speaker.VoiceCapturedText("  Haus (Das)\r\n");
    SpeakToTheEnd();
    EXPECT_THAT(engine.log.texts, ElementsAre("haus (das)."));
}

TEST_F(SpeakingTest, ASentenceTheEngineDoesNotTakeDoesNotHoldUpTheQueue) {
    // With every text refused, the queue drops both sentences and stops the timer. The speaker is
    // then free, so a new text gets no busy message.
    engine.acceptText = false;
    speaker.Voice("One. Two.");
    TickUntilWaiting();
    EXPECT_FALSE(timer.running);
    speaker.Voice("Three");
    EXPECT_THAT(prompts.Asked, IsEmpty());
}

TEST_F(SpeakingTest, WithoutAudioStopTheQueueWaitsUntilInterrupted) {
    // Without registration for the audio-stop notice, the queue shows the message after the first
    // sentence and keeps waiting, even over more ticks. Only Interrupt releases it.
    engine.acceptRegistration = false;
    speaker.Voice("One. Two.");
    TickUntilWaiting();
    TickUntilWaiting();
    EXPECT_THAT(engine.log.texts, ElementsAre("one."));
    EXPECT_THAT(prompts.Asked, ElementsAre("information: TTS Engine is not activated"));

    queue.Interrupt();
    EXPECT_FALSE(queue.Busy());
    EXPECT_FALSE(timer.running);
}

// Who refuses to speak, and how, for each way of asking.
struct Refusal {
    const char* name;
    // The request under test, called through this member pointer on the fixture's speaker.
    void (WordSpeaker::*request)(const std::string&);
    // Text stored in the settings voice line; " " and "" count as no voice chosen.
    const char* settingsLine12;
    const char* voiceIndex;
    bool busy;
    const char* shown; // nullptr: nothing shown
    // Whether the request queues "Wort".
    bool spoken;
};

class RefusalTest : public SpeakingTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, RefusesOrSpeaksAsItsCallerExpects) {
    const Refusal& refusal = GetParam();
    settings.SetLine(SettingsLine::Voice, refusal.settingsLine12);
    session.VoiceIndex = refusal.voiceIndex;
    if (refusal.busy)
        queue.SpeakText("Earlier text");
    const std::size_t queuedBefore = queue.QueueLength();

    (speaker.*refusal.request)("Wort");

    std::vector<std::string> expected;
    if (refusal.shown != nullptr)
        expected.push_back(std::string("information: ") + refusal.shown);
    EXPECT_EQ(prompts.Asked, expected);
    // When the queue was already busy, Busy says nothing about this request, so the check only
    // counts for an idle queue.
    EXPECT_EQ(!refusal.busy && queue.Busy(), refusal.spoken);
    // A refused request must leave the queue length exactly as it was before the call.
    EXPECT_EQ(queue.QueueLength(), refusal.spoken ? 4 : queuedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, RefusalTest,
    testing::Values(
        // A valid Voice.ini does not count while settings line 12 is blank.
        Refusal{"ExerciseLine12Blank", &WordSpeaker::Voice, " ", "0", false, "Select a Voice.",
                false},
        Refusal{"ExerciseNoIndex", &WordSpeaker::Voice, "0", "-1", false, "Select a Voice.", false},
        Refusal{"ExerciseChosen", &WordSpeaker::Voice, "0", "0", false, nullptr, true},
        Refusal{"ExerciseBusy", &WordSpeaker::Voice, "0", "0", true, "Device is busy !", false},
        Refusal{"WordShowLine12Blank", &WordSpeaker::VoiceQuietly, " ", "0", false, nullptr, false},
        Refusal{"WordShowNoIndex", &WordSpeaker::VoiceQuietly, "0", "-1", false, nullptr, false},
        Refusal{"WordShowBusy", &WordSpeaker::VoiceQuietly, "0", "0", true, nullptr, false},
        Refusal{"WordShowChosen", &WordSpeaker::VoiceQuietly, "0", "0", false, nullptr, true},
        Refusal{"DictionaryLine12Blank", &WordSpeaker::VoiceDictionaryWord, " ", "0", false,
                "Select a Voice.", false},
        // The dictionary asks the settings line only.
        Refusal{"DictionaryNoIndex", &WordSpeaker::VoiceDictionaryWord, "0", "-1", false, nullptr,
                true},
        Refusal{"CaptureLine12Empty", &WordSpeaker::VoiceCapturedText, "", "0", false,
                "Select a Voice.", false},
        Refusal{"CaptureNoIndex", &WordSpeaker::VoiceCapturedText, "0", "-1", false, nullptr,
                true}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The blank voice line would otherwise make several requests show "Select a Voice."; none does, so
// an empty text is dropped before any voice check.
TEST_F(SpeakingTest, AnEmptyTextDoesNothingWhateverTheVoice) {
    settings.SetLine(SettingsLine::Voice, " ");
    for (auto request : {&WordSpeaker::Voice, &WordSpeaker::VoiceQuietly,
                         &WordSpeaker::VoiceDictionaryWord, &WordSpeaker::VoiceCapturedText})
        (speaker.*request)("");
    EXPECT_THAT(prompts.Asked, IsEmpty());
    EXPECT_FALSE(timer.running);
}

} // namespace
} // namespace kelto
