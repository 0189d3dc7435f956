#pragma once

#include "speech/WordSpeaker.h"

#include <string_view>

namespace kelto {

class Prompts;
class Settings;
class SpeechQueue;
class VoiceSession;

// The speak-word operation and its variants in one place: the checks that a voice is chosen,
// the cutting of the text, and the hand-over to the voice window's queue.
class TrainerSpeaker final : public WordSpeaker {
public:
    TrainerSpeaker(const Settings& settings, const VoiceSession& session, SpeechQueue& queue,
                   Prompts& prompts);

    void Voice(const std::string& text) override;
    void VoiceQuietly(const std::string& text) override;
    void VoiceDictionaryWord(const std::string& text) override;
    void VoiceCapturedText(const std::string& text) override;

    // The text up to and including its first "(", so that a bracketed note is not read.
    static std::string_view CutAtBracket(std::string_view text);

private:
    // Settings line 12 holds no voice: blank, as in a fresh settings file.
    bool NoVoiceInSettings() const;
    bool NoVoiceInWindow() const;

    const Settings& settings_;
    const VoiceSession& session_;
    SpeechQueue& queue_;
    Prompts& prompts_;
};

} // namespace kelto
