#pragma once

#include "speech/TtsEngine.h"

#include <cstdint>
#include <string>

namespace kelto {

// The speech engine on eSpeak NG: one mode per eSpeak NG voice, ordered by name. Each selected
// mode speaks on a thread of its own; its sound is played on the user's sound device, or, where
// there is none, by a silent output that takes the sound's time.
class EspeakEngine final : public TtsEngine {
public:
    struct Options {
        // Silent output even where a sound device exists (tests, benchmarks).
        bool NullAudio = false;
        // When set, every spoken sentence is also written there as a WAV file.
        std::string WavFolder;

        // KELTO_SPEECH_AUDIO=null asks for the silent output; KELTO_SPEECH_WAV_DIR names the
        // folder for the WAV files.
        static Options FromEnvironment();
    };

    // Speed in words per minute, eSpeak NG's own rate.
    static constexpr std::uint32_t kLowestSpeed = 80;
    static constexpr std::uint32_t kHighestSpeed = 450;
    static constexpr std::uint32_t kDefaultSpeed = 175;
    // Pitch in engine units, mapped linearly onto eSpeak NG's pitch 0..100, so that the usual 150
    // is eSpeak NG's default.
    static constexpr std::uint16_t kLowestPitch = 75;
    static constexpr std::uint16_t kHighestPitch = 225;
    static constexpr std::uint16_t kDefaultPitch = 150;

    explicit EspeakEngine(Options options);

    // No modes when eSpeak NG or its voice data cannot be found.
    std::unique_ptr<TtsEnumerator> CreateEnumerator() override;
    std::shared_ptr<AudioSink> CreateAudioDestination() override;
    std::unique_ptr<TtsCentral> Select(const std::string& modeId,
                                       std::shared_ptr<AudioSink> audio) override;

private:
    Options options_;
};

} // namespace kelto
