#pragma once

#include "speech/TtsEngine.h"

#include <atomic>

struct audio_object;

namespace kelto {

// The user's sound device through pcaudiolib (PulseAudio, ALSA or whatever the machine has).
class PcAudioSink final : public AudioSink {
public:
    // The default device opened for 16-bit mono sound at sampleRate, or none when the machine has
    // no device that takes it.
    static std::shared_ptr<PcAudioSink> Open(int sampleRate);
    ~PcAudioSink() override;
    PcAudioSink(const PcAudioSink&) = delete;
    PcAudioSink& operator=(const PcAudioSink&) = delete;

    // Returns once the device has played the samples.
    void Play(std::span<const std::int16_t> samples, int sampleRate) override;
    // Drops what the device still holds; the sink plays nothing afterwards.
    void Stop() override;

private:
    PcAudioSink(audio_object* device, int sampleRate);

    audio_object* device_;
    int sampleRate_;
    std::atomic<bool> stop_ = false;
};

} // namespace kelto
