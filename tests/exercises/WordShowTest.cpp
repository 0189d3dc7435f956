/*
 * Checks the word show, which presents a list's words one pair at a time, the word above its
 * meaning, on a 610-pixel strip or on a full screen. Its pace comes from the interval list or from
 * the word's length. The fixture builds one WordShow lazily on the first Show() call, then opens
 * and starts it. Each Tick moves to the next word and returns the frame to paint, the word to
 * speak and the state of the run, while Second advances the run's clock. CharacterMeasurer keeps
 * every width computable by hand, and the free tests cover text cutting and the colours stored in
 * the settings.
 */
#include "exercises/WordShow.h"
#include "exercises/CutText.h"
#include "exercises/ShowColours.h"
#include "state/Settings.h"
#include "tests/exercises/ExerciseList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelto {
namespace {

// Every character is as wide as the point size; the meaning's are twice as wide, so that a test
// sees which font measured a text.
class CharacterMeasurer final : public TextMeasurer {
public:
    int Width(ShowLine line, std::string_view text, int pointSize) const override {
        const int perCharacter = line == ShowLine::Word ? pointSize : 2 * pointSize;
        return static_cast<int>(text.size()) * perCharacter;
    }
};

class WordShowTest : public ExerciseList {
protected:
    WordShow& Show() {
        // The show is built once per test, on first use, so the words added and the position set
        // before that first call are what it opens on; later calls reuse it.
        if (!show_) {
            // The show is handed position, and tests read position after a Tick to see where it
            // moved.
            show_.emplace(*voc, position, random, measurer);
            show_->Open();
            show_->Start();
        }
        return *show_;
    }

    std::uint16_t position = 1;
    FixedRandom random{{7, 11, 20, 3}};
    CharacterMeasurer measurer;

private:
    std::optional<WordShow> show_;
};

// CutWord ends only at an opening bracket, while CutMeaning also ends at a slash or a square
// bracket. So "house / home [haus]" keeps the whole word but gives the meaning "house".
TEST(CutTextTest, WordAndMeaningEndBeforeTheirMarks) {
    struct Case {
        std::string text;
        std::string word;
        std::string meaning;
    };
    for (const Case& c : std::vector<Case>{
             {"house / home [haus]", "house / home [haus]", "house"},
             {"go (went)", "go", "go"},
             {" to be(was) ", "to be", "to be"},
             {"a [b]", "a [b]", "a"},
             {"(went)", "", ""},
             // One character is kept, even a bracket; two are cut.
             {"/", "/", "/"},
             {"(", "", "("},
             {"/x", "/x", ""},
             {"", "", ""},
         }) {
        EXPECT_EQ(CutWord(c.text), c.word) << c.text;
        EXPECT_EQ(CutMeaning(c.text), c.meaning) << c.text;
    }
}

// The first Tick uses the list's 1000. After that, the interval comes from the word just shown:
// 2100 after the five-letter "house" and 3600 after the 20-letter word.
TEST_F(WordShowTest, TheFirstIntervalLetsTheWordsLengthSetTheNext) {
    Add("house", "", "dom");
    Add("internationalisation", "", "x");
    EXPECT_EQ(Show().Interval(), 1000);
    Show().Tick();
    EXPECT_EQ(Show().Interval(), 2100);
    Show().Tick();
    EXPECT_EQ(Show().Interval(), 3600);
}

// Only the "1000" item leaves the pace automatic; the others are fixed. Sound is offered only in
// automatic mode and only when SoundEnabled is passed true. The warning shows at 250 and below,
// and only the automatic case speaks, using the small-letter cut word.
TEST_F(WordShowTest, TheIntervalListDecidesPaceSoundAndWarning) {
    Add("House", "", "dom");
    struct Case {
        std::string item;
        int interval;
        bool automatic;
        bool warning;
        std::optional<std::string> spoken;
    };
    for (const Case& c : std::vector<Case>{{"1000", 2100, true, false, "house"},
                                           {"750", 750, false, false, std::nullopt},
                                           {"300", 300, false, false, std::nullopt},
                                           {"250", 250, false, true, std::nullopt},
                                           {"75", 75, false, true, std::nullopt}}) {
        Show().ChooseInterval(c.item);
        Show().SetSound(true);
        const ShowTick tick = Show().Tick();
        EXPECT_EQ(Show().Interval(), c.interval) << c.item;
        EXPECT_EQ(Show().AutoInterval(), c.automatic) << c.item;
        EXPECT_EQ(Show().SoundEnabled(true), c.automatic) << c.item;
        EXPECT_FALSE(Show().SoundEnabled(false)) << c.item;
        EXPECT_EQ(Show().IntervalWarning(), c.warning) << c.item;
        EXPECT_EQ(tick.Spoken, c.spoken) << c.item;
    }
}

// "(nothing)" cuts to an empty word and is never said. "Go (went)" is said as "go", but only after
// SetSound(true).
TEST_F(WordShowTest, TheWordIsSpokenOnlyWithSoundCheckedAndAWordToSay) {
    Add("(nothing)", "", "dom");
    Add("Go (went)", "", "idti");
    EXPECT_EQ(Show().Tick().Spoken, std::nullopt);
    EXPECT_EQ(Show().Tick().Spoken, std::nullopt);
    Show().SetSound(true);
    EXPECT_EQ(Show().Tick().Spoken, std::nullopt);
    EXPECT_EQ(Show().Tick().Spoken, "go");
}

TEST_F(WordShowTest, OpeningTakesTheIntervalListsValueAgain) {
    Add("house", "", "dom");
    Show().Tick();
    ASSERT_EQ(Show().Interval(), 2100);
    // Open drops the automatic 2100 and takes the list's 1000 again.
    Show().Open();
    EXPECT_EQ(Show().Interval(), 1000);
}

TEST_F(WordShowTest, TheShowGoesOnWithWordOneAfterTheLast) {
    // position names the word to show next and each Tick moves it on, from the last word back to
    // 1. A position beyond the list starts again at word 1.
    AddNumberedWords(3);
    position = 3;
    EXPECT_EQ(Show().Tick().Frame.Word.Text, "a3");
    EXPECT_EQ(position, 1);
    EXPECT_EQ(Show().Tick().Frame.Word.Text, "a1");
    // A shorter list opened since: the show starts again from its first word.
    position = 9;
    EXPECT_EQ(Show().Tick().Frame.Word.Text, "a1");
    EXPECT_EQ(position, 2);
    // STOP keeps the place; the next START goes on with the next word.
    Show().Stop();
    Show().Start();
    EXPECT_EQ(Show().Tick().Frame.Meaning.Text, "m2");
}

TEST_F(WordShowTest, AnEmptyListShowsEmptyTexts) {
    // An empty list still ticks, shows empty texts and uses an interval of 1600, whatever the
    // position.
    position = 4;
    for (int i = 0; i < 2; ++i) {
        const ShowTick tick = Show().Tick();
        EXPECT_EQ(tick.Frame.Word.Text, "");
        EXPECT_EQ(tick.Frame.Meaning.Text, "");
        EXPECT_EQ(Show().Interval(), 1600);
    }
}

TEST_F(WordShowTest, TheStripCentresEachLineAndShrinksLongTexts) {
    struct Case {
        std::size_t length;
        int pointSize;
    };
    // The point size drops by 2 at 40, 60 and 80 characters, from 16 down to 10. The word is
    // centred on x 305. The meaning, twice as wide under CharacterMeasurer, starts at 305 minus
    // the word's width: for example, 60 characters at 12 give a 720-wide word at x -55.
    for (const Case& c :
         std::vector<Case>{{39, 16}, {40, 14}, {59, 14}, {60, 12}, {79, 12}, {80, 10}, {120, 10}}) {
        const std::string text(c.length, 'w');
        // Each case clears the list to a single word, so the show, built in the first case, always
        // ticks that word.
        voc->Clear();
        Add(text, "", text);
        const ShowFrame frame = Show().Tick().Frame;
        EXPECT_EQ(frame.Fill, WordShow::StripFill);
        EXPECT_EQ(frame.Word.PointSize, c.pointSize) << c.length;
        EXPECT_EQ(frame.Meaning.PointSize, c.pointSize) << c.length;
        const int width = static_cast<int>(c.length) * c.pointSize;
        EXPECT_EQ(frame.Word.X, 305 - width / 2) << c.length;
        EXPECT_EQ(frame.Meaning.X, 305 - width) << c.length;
        EXPECT_EQ(frame.Word.Y, 4);
        EXPECT_EQ(frame.Meaning.Y, 27);
    }
}

TEST_F(WordShowTest, SwitchedOffTextsAreNotDrawn) {
    Add("house", "", "dom");
    // The two Drawn flags follow SetShowWord and SetShowMeaning independently.
    Show().SetShowWord(false);
    ShowFrame frame = Show().Tick().Frame;
    EXPECT_FALSE(frame.Word.Drawn);
    EXPECT_TRUE(frame.Meaning.Drawn);
    Show().SetShowWord(true);
    Show().SetShowMeaning(false);
    frame = Show().Tick().Frame;
    EXPECT_TRUE(frame.Word.Drawn);
    EXPECT_FALSE(frame.Meaning.Drawn);
}

TEST_F(WordShowTest, FullScreenCentresThePairAndErasesItOnTheNextTick) {
    Add("abc", "", "de");
    Add("z very long word that cannot fit", "", "x");
    // Nothing was painted before the first frame, so it fills nothing. At 40 points, "abc" is 120
    // wide and centred on x 500, 53 above the middle. "de" measures 2 × 2 × 40 = 160 and starts 20
    // below the middle.
    EXPECT_EQ(Show().FullScreen(1000, 800), (ShowRect{3, 3, 993, 793}));
    const ShowFrame first = Show().Tick().Frame;
    // The size is a twentieth of the screen's height: 40.
    EXPECT_EQ(first.Fill, ShowRect{});
    EXPECT_EQ(first.Word.PointSize, 40);
    EXPECT_EQ(first.Word.X, 500 - 60);
    EXPECT_EQ(first.Word.Y, 400 - 53);
    EXPECT_EQ(first.Meaning.X, 500 - 80);
    EXPECT_EQ(first.Meaning.Y, 400 + 20);
    const ShowFrame second = Show().Tick().Frame;
    // The erase rectangle covers the widest text (the meaning, 160) from its left less 4.
    EXPECT_EQ(second.Fill, (ShowRect{416, 346, 416 + 165, 420 + 80}));
    // 32 characters at 40 are wider than the screen less 100: the size fits 900 to L = 33.
    EXPECT_EQ(second.Word.PointSize, 900 / 33);
    EXPECT_EQ(second.Word.X, 500 - 32 * 27 / 2);
}

TEST_F(WordShowTest, TheRandomStyleRightAlignsThePairOnOneEdge) {
    Add("abc", "", "defgh");
    Add("wxyz", "", "q");
    Show().FullScreen(1000, 600);
    Show().SetStyle(ShowStyle::Random);
    // Random draws: left 7, top 11 for the first pair; left 20, top 3 for the second.
    const ShowFrame first = Show().Tick().Frame;
    // The size is 600 / 20 = 30, and "defgh" is the widest text at 5 × 2 × 30 = 300. The left draw
    // 7 plus 50 gives 57, from which both texts end at 57 + widest. The word sits 45 below the top
    // draw, and the meaning two sizes lower.
    const int size = 600 / 20;
    const int widest = 5 * 2 * size;
    EXPECT_EQ(first.Word.X + 3 * size, 57 + widest);
    EXPECT_EQ(first.Meaning.X + widest, 57 + widest);
    EXPECT_EQ(first.Word.Y, 11 + 45);
    EXPECT_EQ(first.Meaning.Y, 56 + 2 * size);
    const ShowFrame second = Show().Tick().Frame;
    // The second frame erases the first pair: from 4 left of it (53) and 1 above its word (55),
    // widest + 5 across, down to the meaning's bottom.
    EXPECT_EQ(second.Fill, (ShowRect{53, 55, 53 + widest + 5, 56 + 2 * size + 2 * size}));
    // The texts are right-aligned: "wxyz" at 4 × 30 and "q" at 2 × 30 end at the same x.
    EXPECT_EQ(second.Word.X + 4 * size, second.Meaning.X + 2 * size);
    EXPECT_EQ(second.Word.Y, 3 + 45);
    // Back on the strip, nothing of the full screen is erased there.
    EXPECT_EQ(Show().Strip(), WordShow::StripFill);
    EXPECT_EQ(Show().Tick().Frame.Fill, WordShow::StripFill);
}

TEST_F(WordShowTest, TheRunStopsByItselfAfterItsDuration) {
    AddNumberedWords(2);
    struct Case {
        std::string item;
        int minutes;
    };
    // Both cases share one show; Start begins each run from 0. Seconds are written unpadded, so
    // "2:59" is followed by "3:0".
    for (const Case& c : std::vector<Case>{{"03", 3}, {"01", 1}}) {
        Show().ChooseDuration(c.item);
        Show().Start();
        ASSERT_EQ(Show().DurationMinutes(), c.minutes);
        for (int second = 1; second < c.minutes * 60; ++second)
            Show().Second();
        const ShowTick before = Show().Tick();
        EXPECT_FALSE(before.RunEnded) << c.item;
        EXPECT_EQ(before.Elapsed, std::to_string(c.minutes - 1) + ":59") << c.item;
        Show().Second();
        EXPECT_EQ(Show().Elapsed(), std::to_string(c.minutes) + ":0");
        // The tick after the last second ends the run, clears Elapsed and stops the show.
        const ShowTick end = Show().Tick();
        EXPECT_TRUE(end.RunEnded) << c.item;
        EXPECT_EQ(end.Elapsed, "") << c.item;
        EXPECT_FALSE(Show().Running()) << c.item;
    }
}

TEST_F(WordShowTest, ARunTimeShortenedBelowTheTimeGoneEndsTheRunAtTheNextWord) {
    AddNumberedWords(2);
    for (int second = 0; second < 150; ++second)
        Show().Second();
    ASSERT_FALSE(Show().Tick().RunEnded);
    // The run is at 2:30 when the user chooses one minute: it does not go on for ever.
    Show().ChooseDuration("01");
    EXPECT_TRUE(Show().Tick().RunEnded);
    EXPECT_FALSE(Show().Running());
}

TEST_F(WordShowTest, StartCountsTheTimeFromNought) {
    AddNumberedWords(1);
    for (int second = 0; second < 75; ++second)
        Show().Second();
    EXPECT_EQ(Show().Tick().Elapsed, "1:15");
    Show().Stop();
    // Stop then Start resets the count from 1:15 to 0:0.
    Show().Start();
    EXPECT_EQ(Show().Tick().Elapsed, "0:0");
}

// Each line holds a decimal number with red in the lowest byte, green in the next and blue in the
// third: 255 is red, 65280 green, 16711680 blue, and 1193046 (0x123456) gives red 0x56, green 0x34
// and blue 0x12. A blank, empty, non-numeric, negative, space-padded or above-16777215 line keeps
// that colour's default, each line on its own.
TEST(ShowColoursTest, SettingsLinesReplaceTheDefaultsTheyHold) {
    const ShowColours defaults;
    EXPECT_EQ(defaults.Background, (Colour{0, 0, 0x80}));
    EXPECT_EQ(defaults.Word, (Colour{0xFF, 0xFF, 0}));
    EXPECT_EQ(defaults.Meaning, (Colour{0, 0xFF, 0xFF}));
    struct Case {
        std::array<std::string, 3> lines;
        ShowColours colours;
    };
    for (const Case& c : std::vector<Case>{
             {{" ", " ", " "}, defaults},
             {{"255", " ", " "}, {{0xFF, 0, 0}, defaults.Word, defaults.Meaning}},
             {{" ", "65280", "16711680"}, {defaults.Background, {0, 0xFF, 0}, {0, 0, 0xFF}}},
             {{"0", "16777215", "1193046"}, {{0, 0, 0}, {0xFF, 0xFF, 0xFF}, {0x56, 0x34, 0x12}}},
             // Damage and the system-colour codes of another program keep the defaults.
             {{"", "navy", "-16777201"}, defaults},
             {{"16777216", " 255", "255 "}, defaults},
         }) {
        Settings settings;
        for (int i = 0; i < 3; ++i)
            settings.SetLine(SettingsLine::WordShowColours + i, c.lines[std::size_t(i)]);
        EXPECT_EQ(ShowColours::FromSettings(settings), c.colours) << c.lines[0] << c.lines[1];
    }
}

TEST(ShowColoursTest, TheColoursAreWrittenAsDecimalBgrNumbersAndReadBack) {
    Settings settings;
    ShowColours{}.WriteTo(settings);
    // WriteTo uses the same encoding: navy is 0x80 × 65536 = 8388608, yellow 65535 and aqua
    // 16776960. The colour {0x12, 0x34, 0x56} becomes 0x563412, which is 5649426.
    EXPECT_EQ(settings.Line(16), "8388608");
    EXPECT_EQ(settings.Line(17), "65535");
    EXPECT_EQ(settings.Line(18), "16776960");
    const ShowColours chosen{{0x12, 0x34, 0x56}, {1, 2, 3}, {0xFF, 0, 0x80}};
    chosen.WriteTo(settings);
    EXPECT_EQ(settings.Line(16), "5649426");
    EXPECT_EQ(ShowColours::FromSettings(settings), chosen);
    // The lines around them stay as they were.
    EXPECT_EQ(settings.Line(15), Settings().Line(15));
    EXPECT_EQ(settings.Line(19), Settings().Line(19));
}

} // namespace
} // namespace kelto
