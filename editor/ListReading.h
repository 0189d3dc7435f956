#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelto {

class TVoc;

// What one tick of the reading timer shows and says.
struct ReadingStep {
    // The word shown and selected, numbered 1 to Count.
    std::uint16_t position = 0;
    std::string word;
    std::string transcription;
    std::string meaning;
    // Milliseconds until the next tick: longer words get longer.
    int nextInterval = 0;
    // Whether to read the word aloud: a voice is chosen and there is a word.
    bool speak = false;
};

// Milliseconds the reading timer waits after showing a word: (length + 1) × 100 + 1500.
int ReadingInterval(std::string_view trimmedWord);

// Reading the open list aloud, word after word, from the selected word on and round again from
// the first after the last, until the user stops it.
class ListReading {
public:
    // The first word comes this many milliseconds after the start.
    static constexpr int kFirstInterval = 1000;

    bool Reading() const { return reading_; }
    std::uint16_t Position() const { return position_; }

    // selected is the selected word's number, 0 when none is selected: reading starts at the
    // first word then.
    void Start(std::uint16_t selected);
    void Stop();

    // The next word, or nothing for an empty list. voiceLine is settings line 12: a word is
    // spoken only when it is greater than " " (a voice was chosen).
    std::optional<ReadingStep> Tick(const TVoc& voc, std::string_view voiceLine);

private:
    bool reading_ = false;
    std::uint16_t position_ = 1;
};

} // namespace kelto
