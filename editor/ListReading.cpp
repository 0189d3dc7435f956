/*
 * Steps through the open list for the reading timer. Start sets the position, and each Tick reads
 * that word, trims it, computes the wait before the next tick and advances, wrapping from Count
 * back to 1.
 */
#include "editor/ListReading.h"

#include "store/Trim.h"
#include "store/Voc.h"

namespace kelto {

int ReadingInterval(std::string_view trimmedWord) {
    // For example, a five-letter word waits (5 + 1) × 100 + 1500 = 2100 ms.
    return (static_cast<int>(trimmedWord.size()) + 1) * 100 + 1500;
}

void ListReading::Start(std::uint16_t selected) {
    reading_ = true;
    position_ = selected == 0 ? 1 : selected;
}

void ListReading::Stop() {
    reading_ = false;
}

std::optional<ReadingStep> ListReading::Tick(const TVoc& voc, std::string_view voiceLine) {
    if (voc.Count == 0)
        return std::nullopt;
    // The list may have become shorter since the last tick.
    if (position_ < 1 || position_ > voc.Count)
        position_ = 1;
    ReadingStep step;
    step.position = position_;
    double date = 0;
    voc.GetWord(position_, step.word, step.transcription, step.meaning, date);
    TrimInPlace(step.word);
    TrimInPlace(step.meaning);
    step.nextInterval = ReadingInterval(step.word);
    step.speak = !step.word.empty() && voiceLine > std::string_view(" ");
    // The position advances after the read, so the next tick shows the following word; after the
    // last word it returns to 1.
    position_ = position_ >= voc.Count ? 1 : static_cast<std::uint16_t>(position_ + 1);
    return step;
}

} // namespace kelto
