#pragma once

#include <string>
#include <string_view>

namespace kelto {

class Prompts;

// Sends one sentence to the engine; false when the engine did not take it.
class SentenceSpeaker {
public:
    virtual ~SentenceSpeaker() = default;
    virtual bool SpeakSentence(std::string_view sentence) = 0;
};

// The 100 ms timer that drives the queue by calling Tick.
class SpeechTimer {
public:
    virtual ~SpeechTimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// Speaks a text sentence by sentence: each tick sends the next sentence once the engine has
// reported the end of the previous one's audio. Texts are single-byte list texts.
class SpeechQueue {
public:
    // Appended to every text, so that its last sentence ends with a full stop.
    static constexpr std::string_view kTerminator = ".       ";

    SpeechQueue(Prompts& prompts, SentenceSpeaker& speaker, SpeechTimer& timer);

    // "Device is busy !" while a text is being spoken (the new one is dropped); a text that is
    // blank after trimming is dropped silently; otherwise the timer starts on it.
    void SpeakText(std::string_view text);
    // The timer's tick.
    void Tick();
    // The engine finished playing the sentence sent last.
    void AudioStop();
    // Drops the text being spoken and stops waiting for the engine (the test button, closing the
    // voice window).
    void Interrupt();

    bool Busy() const { return busy_; }
    bool Speaking() const { return speaking_; }
    const std::string& QueuedText() const { return queuedText_; }
    std::size_t QueuePos() const { return queuePos_; }
    std::size_t QueueLength() const { return queueLength_; }

private:
    void Finish();

    Prompts& prompts_;
    SentenceSpeaker& speaker_;
    SpeechTimer& timer_;
    bool speaking_ = false;
    bool busy_ = false;
    std::string queuedText_;
    std::size_t queuePos_ = 0;
    std::size_t queueLength_ = 0;
};

} // namespace kelto
