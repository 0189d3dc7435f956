/*
 * Builds the frames of a timed word show from the open list. The window calls Tick on each show
 * timer and Second each clock second. Tick reads the record at the shared position, cuts and
 * places word and meaning on the strip or full screen, then steps the position and checks the
 * duration. In full-screen mode each tick remembers where its texts went, so the next fill paints
 * them over.
 */
#include "exercises/WordShow.h"

#include "exercises/CutText.h"
#include "platform/core/DecimalInteger.h"

#include <algorithm>

namespace kelto {

namespace {

// The strip's letters shrink as the text grows; L counts the characters plus one.
int StripPointSize(int length) {
    // A 40-character text (length 41) gets 14 points; one over 80 characters gets 10.
    return length <= 40 ? 16 : length <= 60 ? 14 : length <= 80 ? 12 : 10;
}

// The strip's two lines are centred on its middle.
constexpr int kStripCentre = 305;
constexpr int kStripWordTop = 4;
constexpr int kStripMeaningTop = 27;
// The full screen keeps 50 pixels free at each side.
constexpr int kScreenMargin = 100;

} // namespace

WordShow::WordShow(const TVoc& voc, std::uint16_t& showPosition, Random& random,
                   const TextMeasurer& measurer)
    : voc_(voc), showPosition_(showPosition), random_(random), measurer_(measurer) {}

void WordShow::Open() {
    Strip();
    // Tick overwrites interval_ in automatic mode, so reopening returns to the chosen value.
    interval_ = chosenInterval_;
}

void WordShow::ChooseInterval(std::string_view item) {
    const std::optional<int> value = ParseDecimalInteger(item);
    // An empty, non-numeric, zero or negative item leaves every setting as it was.
    if (!value || *value <= 0)
        return;
    chosenInterval_ = *value;
    interval_ = *value;
    autoInterval_ = *value > 999;
}

void WordShow::ChooseDuration(std::string_view item) {
    if (const std::optional<int> minutes = ParseDecimalInteger(item); minutes && *minutes > 0)
        durationMinutes_ = *minutes;
}

ShowRect WordShow::Strip() {
    fullScreen_ = false;
    screenWidth_ = StripWidth;
    screenHeight_ = StripHeight;
    eraseRect_ = {};
    return StripFill;
}

ShowRect WordShow::FullScreen(int width, int height) {
    fullScreen_ = true;
    screenWidth_ = width;
    screenHeight_ = height;
    eraseRect_ = {};
    return {3, 3, width - 7, height - 7};
}

void WordShow::Start() {
    running_ = true;
    minutes_ = 0;
    seconds_ = 0;
}

void WordShow::Second() {
    if (++seconds_ == 60) {
        seconds_ = 0;
        ++minutes_;
    }
}

std::string WordShow::Elapsed() const {
    return std::to_string(minutes_) + ":" + std::to_string(seconds_);
}

ShowTick WordShow::Tick() {
    // The position outlives the list, so a shorter list opened since can leave it past the end; it
    // then restarts at word 1.
    if (showPosition_ > voc_.Count)
        showPosition_ = 1;
    ShowTick tick;
    ShowFrame& frame = tick.Frame;
    // With an empty list no record is read and both texts stay empty.
    if (voc_.Count > 0) {
        const TVocRecord& record = voc_.Records[showPosition_];
        frame.Word.Text = CutWord(record.Word());
        frame.Meaning.Text = CutMeaning(record.Meaning());
    }
    frame.Word.Drawn = showWord_;
    frame.Meaning.Drawn = showMeaning_;
    if (autoInterval_)
        interval_ = (static_cast<int>(frame.Word.Text.size()) + 1) * 100 + 1500;
    if (fullScreen_)
        PlaceOnFullScreen(frame);
    else
        PlaceOnStrip(frame);
    if (!frame.Word.Text.empty() && autoInterval_ && sound_)
        tick.Spoken = letterCase_.LowerCase(frame.Word.Text);
    // Stepped after reading, so Stop leaves it on the word the next START shows.
    if (++showPosition_ > voc_.Count)
        showPosition_ = 1;
    // A run time chosen shorter than the time already gone ends the run too.
    if (minutes_ >= durationMinutes_) {
        running_ = false;
        tick.RunEnded = true;
    } else {
        tick.Elapsed = Elapsed();
    }
    return tick;
}

void WordShow::PlaceOnStrip(ShowFrame& frame) const {
    frame.Fill = StripFill;
    const auto place = [this](ShownText& text, ShowLine line, int top) {
        text.PointSize = StripPointSize(static_cast<int>(text.Text.size()) + 1);
        // Centred on x 305: a text 200 pixels wide starts at 205.
        text.X = kStripCentre - measurer_.Width(line, text.Text, text.PointSize) / 2;
        text.Y = top;
    };
    place(frame.Word, ShowLine::Word, kStripWordTop);
    place(frame.Meaning, ShowLine::Meaning, kStripMeaningTop);
}

int WordShow::FittedSize(ShowLine line, const std::string& text, int length, int& width) const {
    // Starts at a twentieth of the height; if the text is wider than the screen less 100, the size
    // becomes that room over characters plus one: 1000 wide and 30 characters gives 900 / 31 = 29.
    int size = screenHeight_ / 20;
    width = measurer_.Width(line, text, size);
    if (width > screenWidth_ - kScreenMargin) {
        size = (screenWidth_ - kScreenMargin) / length;
        width = measurer_.Width(line, text, size);
    }
    return size;
}

int WordShow::RandomBelow(int count) const {
    // When the texts leave no room the count is 0 or below, and the texts go to the margin.
    return count > 0 ? random_.Between(0, count - 1) : 0;
}

void WordShow::PlaceOnFullScreen(ShowFrame& frame) {
    // The previous tick's erase rectangle, empty after Strip or FullScreen, paints over its texts.
    frame.Fill = eraseRect_;
    const int width = screenWidth_;
    const int height = screenHeight_;
    int w1 = 0;
    int w2 = 0;
    const int s1 = FittedSize(ShowLine::Word, frame.Word.Text,
                              static_cast<int>(frame.Word.Text.size()) + 1, w1);
    const int s2 = FittedSize(ShowLine::Meaning, frame.Meaning.Text,
                              static_cast<int>(frame.Meaning.Text.size()) + 1, w2);
    frame.Word.PointSize = s1;
    frame.Meaning.PointSize = s2;
    const int widest = std::max(w1, w2);
    if (style_ == ShowStyle::Centre) {
        frame.Word.X = width / 2 - w1 / 2;
        frame.Word.Y = height / 2 - s1 * 4 / 3;
        frame.Meaning.X = width / 2 - w2 / 2;
        frame.Meaning.Y = height / 2 + s1 / 2;
    } else {
        // Both texts end on one edge, the pair anywhere on the screen but its lowest third.
        const int left = RandomBelow(width - widest - kScreenMargin) + 50;
        frame.Word.Y = RandomBelow(height - height / 3) + 45;
        frame.Meaning.Y = frame.Word.Y + 2 * s1;
        frame.Word.X = left + widest - w1;
        frame.Meaning.X = left + widest - w2;
    }
    const int eraseLeft = std::min(frame.Word.X, frame.Meaning.X) - 4;
    // The rectangle reaches from 4 pixels left of the leftmost text down to the meaning's bottom,
    // taken as twice its point size below its top.
    eraseRect_ = {eraseLeft, frame.Word.Y - 1, eraseLeft + widest + 5, frame.Meaning.Y + 2 * s2};
}

} // namespace kelto
