/*
 * Tests VoiceSession against FakeTtsEngine, whose default modes are Anna and Boris. It covers
 * listing voices and selecting them by position, reading VoiceIndex back as a chosen voice, and
 * sending pitch and speed as control tags. It also covers probing a voice's speed and pitch
 * ranges. A parameterised suite takes away one engine capability at a time and checks the message
 * shown and which range is left out. ParseControlTags is tested on its own at the end.
 */
#include "speech/VoiceSession.h"
#include "platform/core/ScriptedPrompts.h"
#include "speech/AttributeProbe.h"
#include "speech/ControlTags.h"
#include "speech/VoiceSettings.h"
#include "tests/speech/FakeTtsEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VoiceSessionTest : public testing::Test {
protected:
    FakeTtsEngine engine;
    ScriptedPrompts prompts;
    int charset1 = 1;
    // The audio-stop callback does nothing here because no test ends a sound.
    VoiceSession session{engine, prompts, charset1, [] {}};
};

TEST_F(VoiceSessionTest, VoicesAreListedAndSelectedByPosition) {
    EXPECT_EQ(session.EnumerateVoices(), 2);
    EXPECT_THAT(session.VoiceNames(), ElementsAre("Anna", "Boris"));

    EXPECT_TRUE(session.SelectVoice(1));
    EXPECT_EQ(session.VoiceIndex, "1");
    EXPECT_THAT(engine.log.selected, ElementsAre("id-Boris"));

    // A refused index is still stored as text in VoiceIndex, yet the engine is not asked to select
    // anything.
    for (const int index : {-1, 2, 99}) {
        EXPECT_FALSE(session.SelectVoice(index)) << index;
        EXPECT_EQ(session.VoiceIndex, std::to_string(index));
    }
    EXPECT_THAT(engine.log.selected, ElementsAre("id-Boris"));
}

TEST_F(VoiceSessionTest, AnIndexBeyondTheVoicesIsNoChosenVoice) {
    session.EnumerateVoices();
    // ChosenVoice parses VoiceIndex against the two enumerated voices: only "0" and "1" give a
    // voice, while a negative, too large or non-numeric index gives nullopt.
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"-1", std::nullopt}, {"0", 0}, {"1", 1}, {"2", std::nullopt}, {"x", std::nullopt}};
    for (const auto& [index, chosen] : cases) {
        session.VoiceIndex = index;
        EXPECT_EQ(session.ChosenVoice(), chosen) << index;
    }
}

TEST_F(VoiceSessionTest, NoEngineInstalledGivesNoVoices) {
    // An engine with no modes counts as no engine installed.
    engine.modes.clear();
    EXPECT_EQ(session.EnumerateVoices(), 0);
    EXPECT_FALSE(session.SelectVoice(0));
}

TEST_F(VoiceSessionTest, ControlTagsCarryTheTextsAndASpeedThatIsNoNumberBecomes150) {
    // A voice must be selected first, or the tags fail as in the next test. Each Set call sends
    // one tag in call order.
    session.SelectVoice(0);
    EXPECT_TRUE(session.SetPitch("180"));
    EXPECT_TRUE(session.SetSpeed("200"));
    // Both "fast" and "" fall back to 150, while the pitch text is passed on as typed.
    EXPECT_TRUE(session.SetSpeed("fast"));
    EXPECT_TRUE(session.SetSpeed(""));
    EXPECT_THAT(engine.log.tags,
                ElementsAre("\\Pit=180\\", "\\Spd=200\\", "\\Spd=150\\", "\\Spd=150\\"));
}

TEST_F(VoiceSessionTest, WithoutAnEngineControlTagsFail) {
    EXPECT_FALSE(session.SetPitch("100"));
    EXPECT_FALSE(session.SetSpeed("100"));
}

TEST_F(VoiceSessionTest, ChoosingAVoiceReadsItsRangesAndTakesItsOwnSpeedAndPitch) {
    session.SpeedText = "999";
    session.PitchText = "1";
    // The 999 and 1 set above are not clamped. They are replaced by the current values read from
    // voice 0, 120 for speed and 100 for pitch.
    const VoiceSession::Ranges ranges = session.ChooseVoice(0);
    EXPECT_EQ(ranges.Speed, (AttributeRange{50, 120, 300}));
    EXPECT_EQ(ranges.Pitch, (AttributeRange{60, 100, 400}));
    EXPECT_EQ(session.SpeedText, "120");
    EXPECT_EQ(session.PitchText, "100");
    // The probe puts the speed in force back.
    EXPECT_EQ(engine.Speed(), 120u);
    EXPECT_THAT(prompts.Asked, IsEmpty());
}

// What the attribute check shows when the engine cannot do all it needs.
struct AttributeFailure {
    const char* name;
    // Changes the fake engine before the voice is selected, so the selection already sees the
    // reduced mode.
    void (*arrange)(FakeTtsEngine&);
    std::vector<std::string> shown;
    bool speedRange;
    bool pitchRange;
};

class AttributeFailureTest : public VoiceSessionTest,
                             public testing::WithParamInterface<AttributeFailure> {};

TEST_P(AttributeFailureTest, ShowsItsMessageAndLeavesThatRangeOut) {
    // Arranging must come before SelectVoice, since the mode's features and interfaces are read
    // when the voice is selected.
    GetParam().arrange(engine);
    session.SelectVoice(0);
    // Each missing capability shows exactly one message and drops only the range it affects;
    // without the attributes interface both ranges go.
    const VoiceSession::Ranges ranges = session.CheckAttributes();
    EXPECT_EQ(prompts.Asked, GetParam().shown);
    EXPECT_EQ(ranges.Speed.has_value(), GetParam().speedRange);
    EXPECT_EQ(ranges.Pitch.has_value(), GetParam().pitchRange);
}

INSTANTIATE_TEST_SUITE_P(
    Engines, AttributeFailureTest,
    testing::Values(
        AttributeFailure{"NoSpeedFeature",
                         [](FakeTtsEngine& e) { e.modes[0].Features = kTtsFeaturePitch; },
                         {"information: Get TTSFEATURE_SPEED Failed"},
                         false,
                         true},
        AttributeFailure{"NoPitchFeature",
                         [](FakeTtsEngine& e) { e.modes[0].Features = kTtsFeatureSpeed; },
                         {"information: Get TTSFEATURE_Pitch Failed"},
                         true,
                         false},
        AttributeFailure{"SpeedGetMissing",
                         [](FakeTtsEngine& e) { e.speedGetResult = TtsResult::NotImplemented; },
                         {"information: Check SpeedGet Failed"},
                         false,
                         true},
        AttributeFailure{"SpeedSetMissing",
                         [](FakeTtsEngine& e) { e.speedSetResult = TtsResult::NotImplemented; },
                         {"information: Check SpeedSet Failed"},
                         false,
                         true},
        AttributeFailure{"PitchGetMissing",
                         [](FakeTtsEngine& e) { e.pitchGetResult = TtsResult::NotImplemented; },
                         {"information: Check PitchGet Failed"},
                         true,
                         false},
        AttributeFailure{"NoAttributesInterface",
                         [](FakeTtsEngine& e) { e.offerAttributes = false; },
                         {"information: Function Failed"},
                         false,
                         false},
        // A mode without the interface bit is not asked at all.
        AttributeFailure{"ModeWithoutAttributes",
                         [](FakeTtsEngine& e) { e.modes[0].Interfaces = 0; },
                         {},
                         false,
                         false}),
    [](const testing::TestParamInfo<AttributeFailure>& info) {
        // GoogleTest uses this as the test-name suffix, so each name must be unique and made only
        // of letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST(ControlTagsTest, ReadsTagsAndRefusesAnythingElse) {
    // Input is a run of backslash-enclosed Name=Value tags. Adjacent tags each keep their own
    // backslashes, an empty value is allowed and empty input gives an empty list.
    EXPECT_EQ(ParseControlTags("\\Spd=160\\"), (std::vector<ControlTag>{{"Spd", "160"}}));
    EXPECT_EQ(ParseControlTags("\\Pit=1\\\\Spd=\\"),
              (std::vector<ControlTag>{{"Pit", "1"}, {"Spd", ""}}));
    EXPECT_EQ(ParseControlTags(""), std::vector<ControlTag>{});
    // Any missing backslash, missing name, missing '=' or text outside a tag makes the whole input
    // invalid, not just that tag.
    for (const char* bad : {"Spd=1\\", "\\Spd=1", "\\Spd\\", "\\=1\\", "\\Spd=1\\ hello"})
        EXPECT_EQ(ParseControlTags(bad), std::nullopt) << bad;
}

} // namespace
} // namespace kelto
