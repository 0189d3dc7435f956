#pragma once

#include "platform/core/AnsiCase.h"
#include "platform/core/Random.h"
#include "store/Voc.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelto {

// The two texts a tick shows: the word in the language-1 font, the meaning in the language-2
// font.
enum class ShowLine { Word, Meaning };

// Where the full-screen show puts its texts.
enum class ShowStyle { Centre, Random };

// How wide a text of the list is drawn, in pixels. The window measures with the line's font at
// the given point size; tests measure by counting characters.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int Width(ShowLine line, std::string_view text, int pointSize) const = 0;
};

// A rectangle in the show window's pixels; right and bottom lie just outside it.
struct ShowRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const ShowRect&, const ShowRect&) = default;
};

// One text as a tick draws it: in the list's bytes, at a point size, its top left corner at
// (X, Y). A text switched off is measured and placed but not drawn.
struct ShownText {
    std::string Text;
    int PointSize = 0;
    int X = 0;
    int Y = 0;
    bool Drawn = true;
};

// What one tick paints: the background colour over Fill, then the two texts.
struct ShowFrame {
    ShowRect Fill;
    ShownText Word;
    ShownText Meaning;
};

// What a tick asks of the window besides the painting.
struct ShowTick {
    ShowFrame Frame;
    // The word to speak quietly, in lower case; nothing when no word is to be spoken.
    std::optional<std::string> Spoken;
    // The elapsed time as both windows show it now; empty once the run ended.
    std::string Elapsed;
    // The run reached its duration: both timers stop and START reads again.
    bool RunEnded = false;
};

// The rules of the word show: every tick of the show timer takes the next word of the open list,
// cuts word and meaning, places them on the strip or the full screen, sets the next interval and
// says whether to speak the word; a clock ticking every second ends the run after its duration.
// The timers are the window's: it calls Tick and Second and sets the tick timer to Interval().
// The show reads the list and changes no level.
class WordShow {
public:
    // The strip's size and the part of it the background fills.
    static constexpr int StripWidth = 610;
    static constexpr int StripHeight = 55;
    static constexpr ShowRect StripFill{3, 3, 605, 51};
    // The interval list, its first choice, and the run times offered.
    static constexpr std::array<std::string_view, 11> IntervalItems{
        "75", "100", "120", "150", "200", "250", "300", "400", "500", "750", "1000"};
    static constexpr std::string_view FirstInterval = "1000";
    static constexpr std::array<std::string_view, 10> DurationItems{"01", "02", "03", "05", "07",
                                                                    "10", "15", "20", "25", "30"};
    static constexpr std::string_view FirstDuration = "03";
    // Below this interval the words come too fast to be read comfortably: the panel warns.
    static constexpr int WarningBelow = 300;

    // showPosition is the trainer's record of the next word: it outlives the show's windows
    // and the list that is open.
    WordShow(const TVoc& voc, std::uint16_t& showPosition, Random& random,
             const TextMeasurer& measurer);

    // The show window is shown: strip mode, the previous texts forgotten, the tick interval
    // from the interval list.
    void Open();

    // The interval list: a value of 1000 or more lets every tick set the next interval from the
    // word's length (and lets the word be spoken); a smaller one is used as it is. A text that
    // is not a number is ignored.
    void ChooseInterval(std::string_view item);
    int Interval() const { return interval_; }
    bool AutoInterval() const { return autoInterval_; }
    bool IntervalWarning() const { return chosenInterval_ < WarningBelow; }
    // "Sound" can be checked only with a voice chosen and the interval taken from the words.
    bool SoundEnabled(bool voiceChosen) const { return voiceChosen && autoInterval_; }
    void SetSound(bool checked) { sound_ = checked; }

    // The time list: the run's length in minutes. A text that is not a number is ignored.
    void ChooseDuration(std::string_view item);
    int DurationMinutes() const { return durationMinutes_; }

    void SetShowWord(bool shown) { showWord_ = shown; }
    void SetShowMeaning(bool shown) { showMeaning_ = shown; }
    bool ShowWord() const { return showWord_; }
    bool ShowMeaning() const { return showMeaning_; }
    void SetStyle(ShowStyle style) { style_ = style; }
    ShowStyle Style() const { return style_; }
    // The letter case the spoken word is lowered with: the code page of language 1.
    void SetLetterCase(const LetterCase& letterCase) { letterCase_ = letterCase; }

    // Strip mode: the 610 × 55 strip. Returns the part the background fills.
    ShowRect Strip();
    // Full-screen mode on a screen of this size. Returns the part the background fills.
    ShowRect FullScreen(int width, int height);
    bool IsFullScreen() const { return fullScreen_; }

    // START: the clock starts from 0:0.
    void Start();
    // STOP: the next START goes on with the next word.
    void Stop() { running_ = false; }
    bool Running() const { return running_; }

    ShowTick Tick();
    // The clock's second.
    void Second();
    // Minutes + ":" + seconds, without leading zeros.
    std::string Elapsed() const;

private:
    void PlaceOnStrip(ShowFrame& frame) const;
    void PlaceOnFullScreen(ShowFrame& frame);
    // A point size at which the text fits the screen's width less 100 pixels, and its width.
    int FittedSize(ShowLine line, const std::string& text, int length, int& width) const;
    // A random integer in 0..count - 1; 0 when there is no choice.
    int RandomBelow(int count) const;

    const TVoc& voc_;
    std::uint16_t& showPosition_;
    Random& random_;
    const TextMeasurer& measurer_;
    LetterCase letterCase_ = AnsiLetterCase();

    int chosenInterval_ = 1000;
    int interval_ = 1000;
    bool autoInterval_ = true;
    bool sound_ = false;
    int durationMinutes_ = 3;
    bool showWord_ = true;
    bool showMeaning_ = true;
    ShowStyle style_ = ShowStyle::Centre;

    bool fullScreen_ = false;
    int screenWidth_ = StripWidth;
    int screenHeight_ = StripHeight;
    // The two texts of the previous full-screen tick.
    ShowRect eraseRect_;

    bool running_ = false;
    int minutes_ = 0;
    int seconds_ = 0;
};

} // namespace kelto
