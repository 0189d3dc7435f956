#include "speech/PcAudioSink.h"

#include <pcaudiolib/audio.h>

#include <algorithm>

namespace kelto {

namespace {

// Written a piece at a time so that Stop takes effect within a tenth of a second.
constexpr std::size_t kPieceSamples = 2205;

} // namespace

std::shared_ptr<PcAudioSink> PcAudioSink::Open(int sampleRate) {
    audio_object* device = create_audio_device_object(nullptr, "Kelto", "Kelto speech");
    if (device == nullptr)
        return nullptr;
    if (audio_object_open(device, AUDIO_OBJECT_FORMAT_S16LE, static_cast<std::uint32_t>(sampleRate),
                          1) != 0) {
        audio_object_destroy(device);
        return nullptr;
    }
    return std::shared_ptr<PcAudioSink>(new PcAudioSink(device, sampleRate));
}

PcAudioSink::PcAudioSink(audio_object* device, int sampleRate)
    : device_(device), sampleRate_(sampleRate) {}

PcAudioSink::~PcAudioSink() {
    audio_object_close(device_);
    audio_object_destroy(device_);
}

void PcAudioSink::Play(std::span<const std::int16_t> samples, int sampleRate) {
    // The device was opened for the engine's one rate; other sound cannot be played on it.
    if (sampleRate != sampleRate_)
        return;
    while (!samples.empty() && !stop_) {
        const std::span<const std::int16_t> piece =
            samples.first(std::min(samples.size(), kPieceSamples));
        if (audio_object_write(device_, piece.data(), piece.size_bytes()) != 0)
            return;
        samples = samples.subspan(piece.size());
    }
    if (!stop_)
        audio_object_drain(device_);
}

void PcAudioSink::Stop() {
    stop_ = true;
    audio_object_flush(device_);
}

} // namespace kelto
