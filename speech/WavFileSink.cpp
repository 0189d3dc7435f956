#include "speech/WavFileSink.h"

#include "platform/core/AtomicFile.h"

#include <atomic>
#include <cstdio>
#include <filesystem>

namespace kelto {

namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Numbers go on across the voice window's engines and across runs that share a folder.
std::atomic<unsigned> nextNumber = 1;

} // namespace

std::string WavFileBytes(std::span<const std::int16_t> samples, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size_bytes());
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // size of the format chunk
    AppendLittleEndian(bytes, 1, 2);  // PCM
    AppendLittleEndian(bytes, 1, 2);  // mono
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, rate * 2, 4); // bytes per second
    AppendLittleEndian(bytes, 2, 2);        // bytes per sample frame
    AppendLittleEndian(bytes, 16, 2);       // bits per sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

WavFileSink::WavFileSink(std::string folder, std::shared_ptr<AudioSink> output)
    : folder_(std::move(folder)), output_(std::move(output)) {}

void WavFileSink::Play(std::span<const std::int16_t> samples, int sampleRate) {
    try {
        WriteFileAtomically(NextFileName(), WavFileBytes(samples, sampleRate));
    } catch (const FileError&) {
        // The files are a copy for whoever wants the sound; speaking does not depend on them.
    }
    output_->Play(samples, sampleRate);
}

void WavFileSink::Stop() {
    output_->Stop();
}

std::string WavFileSink::NextFileName() const {
    for (;;) {
        char name[32];
        std::snprintf(name, sizeof name, "/speech-%06u.wav", nextNumber++);
        std::string path = folder_ + name;
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            return path;
    }
}

} // namespace kelto
