#pragma once

#include "speech/WordSpeaker.h"

#include <string>
#include <vector>

namespace kelto {

// Records what windows ask to be read aloud, each variant marked by its own prefix.
class RecordingSpeaker final : public WordSpeaker {
public:
    std::vector<std::string> Spoken;
    void Voice(const std::string& text) override { Spoken.push_back(text); }
    void VoiceQuietly(const std::string& text) override { Spoken.push_back("quietly " + text); }
    void VoiceDictionaryWord(const std::string& text) override {
        Spoken.push_back("dictionary " + text);
    }
    void VoiceCapturedText(const std::string& text) override {
        Spoken.push_back("captured " + text);
    }
};

} // namespace kelto
