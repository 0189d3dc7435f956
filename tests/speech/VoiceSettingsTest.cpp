/*
 * Tests VoiceSettings, which loads and saves the lines of Voice.ini. A missing or short file gets
 * its lines from the defaults, saving rewrites only the first three lines, and a file that exists
 * but cannot be read is left untouched. It also checks how VoiceSession::TakeSettings turns those
 * lines into the voice index and the speed, pitch and volume texts, and the exact bytes
 * WavFileBytes writes.
 */
#include "speech/VoiceSettings.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"
#include "speech/VoiceSession.h"
#include "speech/WavFileSink.h"
#include "tests/speech/FakeTtsEngine.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

using testing::ElementsAre;

class VoiceSettingsTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string path = folder.File("Voice.ini");
    VoiceSettings settings;
};

TEST_F(VoiceSettingsTest, AnUnreadableFileGetsTheDefaultsWritten) {
    // Loading a missing file both fills the defaults and writes them out with CRLF line ends.
    settings.Load(path);
    EXPECT_THAT(settings.Lines(), ElementsAre("-1", "160", "150", "500"));
    EXPECT_EQ(folder.Read("Voice.ini"), "-1\r\n160\r\n150\r\n500\r\n");
}

TEST_F(VoiceSettingsTest, AVoiceIniThatIsThereButCannotBeReadIsKeptAsItWas) {
    // A link to the user's settings on a drive that is not there right now, and a link that
    // cannot be followed: neither is replaced by the defaults, on loading nor on saving.
    for (const char* target : {"/nonexistent-drive/Voice.ini", "Voice.ini"}) {
        SCOPED_TRACE(target);
        std::filesystem::remove(path);
        std::filesystem::create_symlink(target, path);
        VoiceSettings kept;
        kept.Load(path);
        EXPECT_THAT(kept.Lines(), ElementsAre("-1", "160", "150", "500"));
        // Saving throws rather than replacing the link with a regular file of new values.
        EXPECT_THROW(kept.Save(path, "1", "170", "140"), FileError);
        ASSERT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(std::filesystem::read_symlink(path), target);
        // The folder holds only the link, so the failed save left no other file behind.
        EXPECT_EQ(folder.Listing(), "Voice.ini\n");
    }
}

TEST_F(VoiceSettingsTest, AFolderThatCannotBeWrittenStillGivesTheDefaults) {
    // Load must not throw when the defaults cannot be written; the lines are still there in
    // memory.
    settings.Load(folder.File("missing/Voice.ini"));
    EXPECT_THAT(settings.Lines(), ElementsAre("-1", "160", "150", "500"));
}

TEST_F(VoiceSettingsTest, AShortFileGetsTheMissingLinesFromTheDefaults) {
    // Only two lines and no final line end; the third and fourth lines come from the defaults.
    folder.Write("Voice.ini", "3\n200");
    settings.Load(path);
    EXPECT_THAT(settings.Lines(), ElementsAre("3", "200", "150", "500"));
}

TEST_F(VoiceSettingsTest, SavingReplacesTheFirstThreeLinesAndKeepsTheRest) {
    folder.Write("Voice.ini", "0\r\n100\r\n90\r\n777\r\nextra\r\n");
    settings.Load(path);
    // The arguments replace lines one to three; everything from the fourth line on, even unknown
    // extra lines, is written back unchanged.
    settings.Save(path, "4", "210", "130");
    EXPECT_EQ(folder.Read("Voice.ini"), "4\r\n210\r\n130\r\n777\r\nextra\r\n");
}

TEST_F(VoiceSettingsTest, SavingIntoAMissingFolderThrows) {
    EXPECT_THROW(settings.Save(folder.File("missing/Voice.ini"), "1", "2", "3"), FileError);
}

TEST_F(VoiceSettingsTest, AVoiceIndexThatIsNoIndexMeansNoVoice) {
    FakeTtsEngine engine;
    ScriptedPrompts prompts;
    const int charset = 1;
    VoiceSession session(engine, prompts, charset, [] {});
    // Only a plain non-negative integer that fits, or "-1" itself, is kept. Leading spaces, words,
    // other negatives and overflow all become "-1".
    const std::pair<const char*, const char*> cases[] = {
        {"2", "2"},   {"-1", "-1"},  {"-7", "-1"},         {"", "-1"},
        {" 1", "-1"}, {"one", "-1"}, {"99999999999", "-1"}};
    for (const auto& [line, index] : cases) {
        folder.Write("Voice.ini", std::string(line) + "\r\n161\r\nhigh\r\n5\r\n");
        settings.Load(path);
        session.TakeSettings(settings);
        EXPECT_EQ(session.VoiceIndex, index) << line;
        // Unlike the index, speed, pitch and volume are taken as text without checking, so "high"
        // survives.
        EXPECT_EQ(session.SpeedText, "161");
        EXPECT_EQ(session.PitchText, "high");
        EXPECT_EQ(session.VolumeText, "5");
    }
}

TEST(WavFileTest, HeaderDescribes16BitMonoSamples) {
    const std::int16_t samples[] = {1, -2};
    const std::string bytes = WavFileBytes(samples, 22050);
    // Each piece gets an explicit length because the header holds zero bytes, which would end a
    // plain C string early.
    const std::string expected = std::string("RIFF") + std::string("\x28\0\0\0", 4) + "WAVEfmt " +
                                 std::string("\x10\0\0\0\x01\0\x01\0", 8) +
                                 std::string("\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0", 12) + "data" +
                                 std::string("\x04\0\0\0\x01\0\xFE\xFF", 8);
    EXPECT_EQ(bytes, expected);
}

} // namespace
} // namespace kelto
