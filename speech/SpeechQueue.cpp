/*
 * Turns one text into a sentence-by-sentence stream for the speaker. SpeakText stores the trimmed
 * text with kTerminator appended and starts the timer. Each Tick cuts the next sentence at ".",
 * "!" or "?" and hands it over. AudioStop clears the speaking flag so that the following tick may
 * go on. Finish resets every field and stops the timer.
 */
#include "speech/SpeechQueue.h"

#include "platform/core/Prompts.h"
#include "store/Trim.h"

namespace kelto {

SpeechQueue::SpeechQueue(Prompts& prompts, SentenceSpeaker& speaker, SpeechTimer& timer)
    : prompts_(prompts), speaker_(speaker), timer_(timer) {}

void SpeechQueue::SpeakText(std::string_view text) {
    if (busy_) {
        prompts_.Information("Device is busy !");
        return;
    }
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return;
    queuePos_ = 0;
    queueLength_ = trimmed.size();
    queuedText_ = std::string(trimmed) + std::string(kTerminator);
    busy_ = true;
    timer_.Start();
}

void SpeechQueue::Tick() {
    if (speaking_)
        return;
    if (queuePos_ >= queueLength_) {
        Finish();
        return;
    }
    // Example: "Hi. Bye" has length 7 and is queued as "Hi. Bye.       ". The first tick ends at
    // index 2 and speaks "Hi". The second finds the terminator's "." at 7 and speaks "Bye". The
    // third sees 8 >= 7 and finishes.
    const std::size_t end = queuedText_.find_first_of(".!?", queuePos_);
    const std::size_t next = end == std::string::npos ? queuedText_.size() : end + 1;
    const std::string sentence(
        Trimmed(std::string_view(queuedText_).substr(queuePos_, next - queuePos_)));
    queuePos_ = next;
    if (sentence.empty())
        return;
    speaking_ = true;
    // A sentence the engine did not take will bring no end of audio: go on without waiting.
    if (!speaker_.SpeakSentence(sentence))
        speaking_ = false;
}

void SpeechQueue::AudioStop() {
    speaking_ = false;
}

void SpeechQueue::Interrupt() {
    Finish();
}

void SpeechQueue::Finish() {
    timer_.Stop();
    queuedText_.clear();
    busy_ = false;
    speaking_ = false;
    queueLength_ = 0;
    queuePos_ = 0;
}

} // namespace kelto
