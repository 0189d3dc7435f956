#pragma once

#include "speech/TtsEngine.h"

#include <condition_variable>
#include <mutex>

namespace kelto {

// Sound output for a machine without a sound device: plays nothing, but takes as long as the
// sound lasts, so that the end of the audio is reported when a listener would have heard it.
class NullAudioSink final : public AudioSink {
public:
    void Play(std::span<const std::int16_t> samples, int sampleRate) override;
    // Ends a wait in progress; the sink plays nothing afterwards.
    void Stop() override;

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
};

} // namespace kelto
