#pragma once

#include "speech/TtsEngine.h"

#include <string>

namespace kelto {

// A RIFF WAVE file of 16-bit mono PCM samples.
std::string WavFileBytes(std::span<const std::int16_t> samples, int sampleRate);

// Writes every sound into a WAV file of its own in a folder ("speech-000001.wav", the next
// number that is free), then hands it on to the sound output.
class WavFileSink final : public AudioSink {
public:
    WavFileSink(std::string folder, std::shared_ptr<AudioSink> output);

    // A file that cannot be written is left out; the sound is still played.
    void Play(std::span<const std::int16_t> samples, int sampleRate) override;
    void Stop() override;

private:
    std::string NextFileName() const;

    std::string folder_;
    std::shared_ptr<AudioSink> output_;
};

} // namespace kelto
