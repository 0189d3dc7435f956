/*
 * Runs the real eSpeak NG engine behind VoiceSession with audio output switched off and WAV files
 * written into a temporary folder, so the sound is checked through the files. VoiceSession reports
 * each end of sound through a callback on the engine's thread. AudioStops counts these under a
 * mutex so the test thread can wait for them. Voices are picked by name through EnglishVoice,
 * since their indexes depend on which voices are installed.
 */
#include "speech/EspeakEngine.h"
#include "platform/core/ScriptedPrompts.h"
#include "speech/VoiceSession.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace kelto {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Counts the ends of sound that arrive on the engine's thread.
class AudioStops {
public:
    void Arrived() {
        {
            const std::lock_guard lock(mutex_);
            ++count_;
        }
        arrived_.notify_all();
    }
    // Waits (at most long enough for any test sentence) for the count to reach n.
    bool WaitFor(int n) {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wakeups and stops that arrived before the wait began; it
        // returns false after 30 seconds.
        return arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return count_ >= n; });
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    int count_ = 0;
};

// The real eSpeak NG, with its silent output so that no test needs or uses a sound device.
class EspeakEngineTest : public testing::Test {
protected:
    // folder is declared before engine and so is built first, which makes folder.Path() usable
    // here.
    EspeakEngineTest() : engine({.NullAudio = true, .WavFolder = folder.Path()}) {}

    int EnglishVoice() {
        // Enumerating first fills the names that are searched.
        session.EnumerateVoices();
        const auto& names = session.VoiceNames();
        const auto found = std::find(names.begin(), names.end(), "English (Great Britain)");
        if (found == names.end())
            throw std::runtime_error("eSpeak NG has no British English voice");
        return static_cast<int>(found - names.begin());
    }

    std::vector<std::filesystem::path> WavFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    static int Loudest(const std::string& wav) {
        int loudest = 0;
        // Skips the 44-byte WAV header and reads little-endian 16-bit samples; i + 1 < size leaves
        // out a trailing odd byte.
        for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(
                static_cast<unsigned char>(wav[i]) | static_cast<unsigned char>(wav[i + 1]) << 8);
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

    TemporaryFolder folder;
    EspeakEngine engine;
    ScriptedPrompts prompts;
    AudioStops stops;
    int charset1 = 0;
    // Declared last, so engine, prompts, stops and charset1 already exist when it is built; the
    // lambda forwards each end of sound to stops.
    VoiceSession session{engine, prompts, charset1, [this] { stops.Arrived(); }};
};

TEST_F(EspeakEngineTest, VoicesAreListedByNameInAStableOrder) {
    ASSERT_GT(session.EnumerateVoices(), 10);
    const std::vector<std::string> first = session.VoiceNames();
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_THAT(first, Contains("English (Great Britain)"));
    // A second enumeration must give the same list in the same order.
    session.EnumerateVoices();
    EXPECT_EQ(session.VoiceNames(), first);
}

TEST_F(EspeakEngineTest, SpeedAndPitchRangesAreRead) {
    // No prompt is raised while the ranges of this voice are read.
    const VoiceSession::Ranges ranges = session.ChooseVoice(EnglishVoice());
    EXPECT_EQ(ranges.Speed, (AttributeRange{80, 175, 450}));
    EXPECT_EQ(ranges.Pitch, (AttributeRange{75, 150, 225}));
    EXPECT_THAT(prompts.Asked, IsEmpty());
}

TEST_F(EspeakEngineTest, ControlTagsChangeSpeedAndPitchWithinTheRanges) {
    session.SelectVoice(EnglishVoice());
    // 1000 lies above the voice's top speed and ends as 450; "high" is refused because it is not a
    // number.
    ASSERT_TRUE(session.SetSpeed("1000"));
    ASSERT_TRUE(session.SetPitch("100"));
    EXPECT_FALSE(session.SetPitch("high"));
    const VoiceSession::Ranges ranges = session.CheckAttributes();
    ASSERT_TRUE(ranges.Speed && ranges.Pitch);
    EXPECT_EQ(ranges.Speed->Current, 450u);
    EXPECT_EQ(ranges.Pitch->Current, 100u);
}

TEST_F(EspeakEngineTest, SpokenSentencesAreWrittenAsWavFilesAndEachSoundEnds) {
    session.VoiceIndex = std::to_string(EnglishVoice());
    session.SpeedText = "175";
    session.PitchText = "150";

    ASSERT_TRUE(session.SpeakSentence("Hello"));
    // Waiting for each stop before the next sentence keeps the two files apart. files[0] is then
    // taken as the short sentence's file, so the names must sort in the order spoken.
    ASSERT_TRUE(stops.WaitFor(1));
    ASSERT_TRUE(session.SpeakSentence("Hello, this sentence is a good deal longer."));
    ASSERT_TRUE(stops.WaitFor(2));

    const auto files = WavFiles();
    ASSERT_EQ(files.size(), 2u);
    const std::string shortWav = folder.Read(files[0].filename().string());
    const std::string longWav = folder.Read(files[1].filename().string());
    EXPECT_EQ(shortWav.substr(0, 4), "RIFF");
    // More than 44 + 4410 = 4454 bytes and a sample louder than 2000, so the file holds sound
    // rather than silence.
    EXPECT_GT(shortWav.size(), 44u + 2 * 22050 / 10);
    EXPECT_GT(Loudest(shortWav), 2000);
    // The longer sentence must give more than twice the bytes.
    EXPECT_GT(longWav.size(), 2 * shortWav.size());
    EXPECT_THAT(prompts.Asked, IsEmpty());
}

TEST_F(EspeakEngineTest, ReleasingTheEngineDropsTheSentencesWaiting) {
    session.VoiceIndex = std::to_string(EnglishVoice());
    ASSERT_TRUE(session.SpeakSentence("This sentence would take a few seconds to be heard."));
    ASSERT_TRUE(session.SpeakSentence("And so would this one, which is never spoken."));
    // Selecting another voice releases the engine, cutting short the sound in progress; once it
    // returns, the engine's thread has ended.
    EXPECT_TRUE(session.SelectVoice(0));
    // At most the first sentence reached a file; the second never did.
    EXPECT_LE(WavFiles().size(), 1u);
}

} // namespace
} // namespace kelto
