/*
 * Waits out a sound's duration without playing it, and ends early once Stop is called.
 */
#include "speech/NullAudioSink.h"

#include <chrono>

namespace kelto {

void NullAudioSink::Play(std::span<const std::int16_t> samples, int sampleRate) {
    if (sampleRate <= 0)
        return;
    // 22050 samples at 22050 Hz wait 1,000,000 µs.
    const auto duration = std::chrono::microseconds(static_cast<std::int64_t>(samples.size()) *
                                                    1'000'000 / sampleRate);
    std::unique_lock lock(mutex_);
    // stop_ stays set, so every later Play returns at once.
    stopped_.wait_for(lock, duration, [this] { return stop_; });
}

void NullAudioSink::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
}

} // namespace kelto
