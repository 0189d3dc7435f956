#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kelto {

// The text-to-speech binding: engine modes (voices) found by an enumerator and selected by their
// identifier with an audio destination, control tags injected into the text stream, speed and
// pitch through the attributes interface, asynchronous text and the notifications that report
// the end of the audio. The voice window reaches the engine only through these calls.

// Feature bits of a mode: the engine can change speed and pitch.
inline constexpr std::uint32_t kTtsFeatureSpeed = 4;
inline constexpr std::uint32_t kTtsFeaturePitch = 8;
// Interface bit of a mode: it offers the attributes interface.
inline constexpr std::uint32_t kTtsInterfaceAttributes = 2;

// One engine mode: a voice the user can choose.
struct TtsModeInfo {
    std::string ModeId;
    std::string ModeName;
    std::uint32_t Features = 0;
    std::uint32_t Interfaces = 0;
};

enum class TtsResult { Ok, NotImplemented, Failed };

// Where the engine's sound goes. Play returns once the sound has really been played (or Stop
// cut it short from another thread).
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void Play(std::span<const std::int16_t> samples, int sampleRate) = 0;
    virtual void Stop() = 0;
};

// Engine notifications. They arrive on the engine's own thread; whoever needs them on the window
// thread carries them over.
class TtsNotifySink {
public:
    virtual ~TtsNotifySink() = default;
    virtual void AudioStart() = 0;
    virtual void AudioStop() = 0;
};

// Notifications about one text handed to TextData.
class TtsBufNotifySink {
public:
    virtual ~TtsBufNotifySink() = default;
    virtual void TextDataStarted() = 0;
    virtual void TextDataDone() = 0;
};

// Speed in words per minute and pitch in engine units. A value set outside the mode's range is
// clamped to it, so setting 0 and the highest value and reading back gives the range.
class TtsAttributes {
public:
    virtual ~TtsAttributes() = default;
    virtual TtsResult SpeedGet(std::uint32_t& speed) = 0;
    virtual TtsResult SpeedSet(std::uint32_t speed) = 0;
    virtual TtsResult PitchGet(std::uint16_t& pitch) = 0;
    virtual TtsResult PitchSet(std::uint16_t pitch) = 0;
};

// The selected mode: the engine that speaks.
class TtsCentral {
public:
    virtual ~TtsCentral() = default;
    // Control tags such as "\Spd=160\" and "\Pit=150\"; they apply to the text handed over after
    // them.
    virtual TtsResult Inject(std::string_view tags) = 0;
    // Queues UTF-8 text for speaking and returns at once.
    virtual TtsResult TextData(std::string_view text, std::shared_ptr<TtsBufNotifySink> sink) = 0;
    virtual TtsResult Register(std::shared_ptr<TtsNotifySink> sink, std::uint32_t& cookie) = 0;
    virtual TtsResult UnRegister(std::uint32_t cookie) = 0;
    // The attributes interface of this engine, or none; it lives as long as the engine.
    virtual TtsAttributes* QueryAttributes() = 0;
};

// Walks the installed modes in a stable order.
class TtsEnumerator {
public:
    virtual ~TtsEnumerator() = default;
    virtual void Reset() = 0;
    // The next mode, or false after the last.
    virtual bool Next(TtsModeInfo& mode) = 0;
    // Passes over count modes; false when fewer are left.
    virtual bool Skip(std::size_t count) = 0;
};

// The speech engine of the machine.
class TtsEngine {
public:
    virtual ~TtsEngine() = default;
    virtual std::unique_ptr<TtsEnumerator> CreateEnumerator() = 0;
    // The default sound output.
    virtual std::shared_ptr<AudioSink> CreateAudioDestination() = 0;
    // The engine of the mode with that identifier speaking into audio, or none.
    virtual std::unique_ptr<TtsCentral> Select(const std::string& modeId,
                                               std::shared_ptr<AudioSink> audio) = 0;
};

} // namespace kelto
