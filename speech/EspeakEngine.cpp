/*
 * Puts eSpeak NG behind the program's speech-engine interfaces. A single library object starts
 * eSpeak NG once, lists its voices as modes, and synthesizes whole texts into sample buffers under
 * one mutex, and the enumerator walks that mode list. Each central made by Select owns a thread
 * that takes queued texts in order, synthesizes them, plays them on its audio sink and tells the
 * buffer and notify sinks. The speed and pitch in force are stored with each text when it is
 * queued, and CreateAudioDestination builds the sink chain from the options.
 */
#include "speech/EspeakEngine.h"

#include "platform/core/DecimalInteger.h"
#include "speech/ControlTags.h"
#include "speech/NullAudioSink.h"
#include "speech/PcAudioSink.h"
#include "speech/WavFileSink.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace kelto {

namespace {

// eSpeak NG keeps one global state: every call into it goes through this library object, one at
// a time.
class EspeakLibrary {
public:
    // Created on first use; its constructor initializes eSpeak NG, so the first caller pays for
    // starting it.
    static EspeakLibrary& Instance() {
        static EspeakLibrary library;
        return library;
    }

    // 0 when eSpeak NG could not start.
    int SampleRate() const { return sampleRate_; }
    const std::vector<TtsModeInfo>& Modes() const { return modes_; }

    // Returns samples at SampleRate; they are empty when eSpeak NG did not start or the voice
    // cannot be selected.
    std::vector<std::int16_t> Synthesize(const std::string& voiceId, const std::string& text,
                                         std::uint32_t speed, int espeakPitch) {
        std::vector<std::int16_t> samples;
        if (sampleRate_ == 0)
            return samples;
        // Voice, rate and pitch are global to eSpeak NG, so selecting them and synthesizing happen
        // under one lock; otherwise another central's text could be spoken with this one's voice.
        const std::lock_guard lock(mutex_);
        if (espeak_SetVoiceByName(voiceId.c_str()) != EE_OK)
            return samples;
        espeak_SetParameter(espeakRATE, static_cast<int>(speed), 0);
        espeak_SetParameter(espeakPITCH, espeakPitch, 0);
        // In synchronous mode the call returns once synthesis ends, having passed every block to
        // Collect. The size counts the terminating zero, and &samples reaches Collect as user
        // data.
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &samples);
        return samples;
    }

private:
    EspeakLibrary() {
        const std::lock_guard lock(mutex_);
        // A rate of zero or less leaves sampleRate_ at 0, which makes Synthesize return nothing
        // and leaves the mode list empty.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (rate <= 0)
            return;
        sampleRate_ = rate;
        espeak_SetSynthCallback(&EspeakLibrary::Collect);
        const espeak_VOICE** voices = espeak_ListVoices(nullptr);
        for (; voices != nullptr && *voices != nullptr; ++voices) {
            const espeak_VOICE& voice = **voices;
            // Voices without a name or an identifier are left out of the modes.
            if (voice.name == nullptr || voice.identifier == nullptr)
                continue;
            modes_.push_back({voice.identifier, voice.name, kTtsFeatureSpeed | kTtsFeaturePitch,
                              kTtsInterfaceAttributes});
        }
        // Ordered by name and then by identifier, so two voices with the same name keep a fixed
        // order.
        std::sort(modes_.begin(), modes_.end(), [](const TtsModeInfo& a, const TtsModeInfo& b) {
            return std::tie(a.ModeName, a.ModeId) < std::tie(b.ModeName, b.ModeId);
        });
    }

    // Appends each block to the vector given to espeak_Synth; returning 0 lets synthesis continue.
    static int Collect(short* wave, int count, espeak_EVENT* events) {
        if (wave != nullptr && count > 0 && events != nullptr) {
            auto& samples = *static_cast<std::vector<std::int16_t>*>(events->user_data);
            samples.insert(samples.end(), wave, wave + count);
        }
        return 0;
    }

    std::mutex mutex_;
    int sampleRate_ = 0;
    std::vector<TtsModeInfo> modes_;
};

class EspeakEnumerator final : public TtsEnumerator {
public:
    void Reset() override { next_ = 0; }
    bool Next(TtsModeInfo& mode) override {
        const auto& modes = EspeakLibrary::Instance().Modes();
        if (next_ >= modes.size())
            return false;
        mode = modes[next_++];
        return true;
    }
    bool Skip(std::size_t count) override {
        const auto& modes = EspeakLibrary::Instance().Modes();
        // Written so that nothing wraps below zero: with 5 modes and next_ at 3, Skip(2) moves to
        // 5, while Skip(3) fails and leaves next_ as it was.
        if (count > modes.size() - std::min(next_, modes.size()))
            return false;
        next_ += count;
        return true;
    }

private:
    std::size_t next_ = 0;
};

// One selected voice. Texts are spoken one after the other on the engine's thread: synthesized
// whole (a sentence takes milliseconds), then played, then AudioStop is sent.
class EspeakCentral final : public TtsCentral, public TtsAttributes {
public:
    // thread_ starts here and waits for the first text.
    EspeakCentral(std::string voiceId, std::shared_ptr<AudioSink> audio)
        : voiceId_(std::move(voiceId)), audio_(std::move(audio)),
          thread_([this] { SpeakQueuedTexts(); }) {}

    // Cuts the sound in progress short (its AudioStop is still sent) and drops the texts waiting.
    ~EspeakCentral() override {
        {
            // The waiting texts are dropped under the lock, so the thread sees stopping_ and
            // returns instead of speaking them.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            texts_.clear();
        }
        textQueued_.notify_all();
        // Stopping the sink cuts the Play in progress short, so join need not wait for the whole
        // sentence; Speak still sends TextDataDone and AudioStop after it.
        audio_->Stop();
        thread_.join();
    }
    EspeakCentral(const EspeakCentral&) = delete;
    EspeakCentral& operator=(const EspeakCentral&) = delete;

    TtsResult Inject(std::string_view tags) override {
        // Every tag is parsed and checked before anything changes: "\Spd=160\\Vol=5\" fails as a
        // whole and leaves speed_ as it was. Values are clamped, so Spd=500 gives 450 and Pit=10
        // gives 75.
        const auto parsed = ParseControlTags(tags);
        if (!parsed)
            return TtsResult::Failed;
        std::uint32_t speed = speed_;
        std::uint16_t pitch = pitch_;
        for (const ControlTag& tag : *parsed) {
            const std::optional<int> value = ParseDecimalInteger(tag.Value);
            if (!value)
                return TtsResult::Failed;
            if (tag.Name == "Spd")
                speed = ClampSpeed(*value);
            else if (tag.Name == "Pit")
                pitch = ClampPitch(*value);
            else
                return TtsResult::Failed;
        }
        const std::lock_guard lock(mutex_);
        speed_ = speed;
        pitch_ = pitch;
        return TtsResult::Ok;
    }

    TtsResult TextData(std::string_view text, std::shared_ptr<TtsBufNotifySink> sink) override {
        {
            const std::lock_guard lock(mutex_);
            // The speed and pitch in force now go with the text, so a later Inject or Set call
            // changes only the texts queued after it.
            texts_.push_back({std::string(text), speed_, pitch_, std::move(sink)});
        }
        textQueued_.notify_one();
        return TtsResult::Ok;
    }

    TtsResult Register(std::shared_ptr<TtsNotifySink> sink, std::uint32_t& cookie) override {
        if (!sink)
            return TtsResult::Failed;
        const std::lock_guard lock(mutex_);
        // Cookies count up from 1, one per registration.
        cookie = nextCookie_++;
        notifySinks_[cookie] = std::move(sink);
        return TtsResult::Ok;
    }

    TtsResult UnRegister(std::uint32_t cookie) override {
        const std::lock_guard lock(mutex_);
        // An unknown or already removed cookie gives Failed.
        return notifySinks_.erase(cookie) == 1 ? TtsResult::Ok : TtsResult::Failed;
    }

    TtsAttributes* QueryAttributes() override { return this; }

    TtsResult SpeedGet(std::uint32_t& speed) override {
        const std::lock_guard lock(mutex_);
        speed = speed_;
        return TtsResult::Ok;
    }
    TtsResult SpeedSet(std::uint32_t speed) override {
        const std::lock_guard lock(mutex_);
        // Out-of-range values are clamped rather than refused, which lets AttributeProbe read the
        // range back.
        speed_ = std::clamp(speed, EspeakEngine::kLowestSpeed, EspeakEngine::kHighestSpeed);
        return TtsResult::Ok;
    }
    TtsResult PitchGet(std::uint16_t& pitch) override {
        const std::lock_guard lock(mutex_);
        pitch = pitch_;
        return TtsResult::Ok;
    }
    TtsResult PitchSet(std::uint16_t pitch) override {
        const std::lock_guard lock(mutex_);
        pitch_ = std::clamp(pitch, EspeakEngine::kLowestPitch, EspeakEngine::kHighestPitch);
        return TtsResult::Ok;
    }

private:
    struct QueuedText {
        std::string text;
        std::uint32_t speed;
        std::uint16_t pitch;
        std::shared_ptr<TtsBufNotifySink> sink;
    };

    static std::uint32_t ClampSpeed(int value) {
        return static_cast<std::uint32_t>(
            std::clamp(value, static_cast<int>(EspeakEngine::kLowestSpeed),
                       static_cast<int>(EspeakEngine::kHighestSpeed)));
    }
    static std::uint16_t ClampPitch(int value) {
        return static_cast<std::uint16_t>(
            std::clamp(value, static_cast<int>(EspeakEngine::kLowestPitch),
                       static_cast<int>(EspeakEngine::kHighestPitch)));
    }
    // Maps 75..225 linearly onto 0..100: 150 gives 75 * 100 / 150 = 50.
    static int EspeakPitch(std::uint16_t pitch) {
        return (pitch - EspeakEngine::kLowestPitch) * 100 /
               (EspeakEngine::kHighestPitch - EspeakEngine::kLowestPitch);
    }

    void SpeakQueuedTexts() {
        for (;;) {
            QueuedText next;
            {
                std::unique_lock lock(mutex_);
                // stopping_ takes precedence over any queued text.
                textQueued_.wait(lock, [this] { return stopping_ || !texts_.empty(); });
                if (stopping_)
                    return;
                next = std::move(texts_.front());
                texts_.pop_front();
            }
            // Spoken outside the lock, so TextData, Inject and the destructor are not held up
            // while the sound plays.
            Speak(next);
        }
    }

    // The notifications come in this order: TextDataStarted, AudioStart once the samples exist,
    // TextDataDone after playing, and AudioStop last.
    void Speak(const QueuedText& queued) {
        if (queued.sink)
            queued.sink->TextDataStarted();
        EspeakLibrary& library = EspeakLibrary::Instance();
        const std::vector<std::int16_t> samples =
            library.Synthesize(voiceId_, queued.text, queued.speed, EspeakPitch(queued.pitch));
        Notify(&TtsNotifySink::AudioStart);
        audio_->Play(samples, library.SampleRate());
        if (queued.sink)
            queued.sink->TextDataDone();
        Notify(&TtsNotifySink::AudioStop);
    }

    void Notify(void (TtsNotifySink::*notification)()) {
        // The sinks are copied under the lock and called outside it, so a sink may call Register
        // or UnRegister without locking the non-recursive mutex twice.
        std::vector<std::shared_ptr<TtsNotifySink>> sinks;
        {
            const std::lock_guard lock(mutex_);
            for (const auto& [cookie, sink] : notifySinks_)
                sinks.push_back(sink);
        }
        for (const auto& sink : sinks)
            ((*sink).*notification)();
    }

    const std::string voiceId_;
    const std::shared_ptr<AudioSink> audio_;
    std::mutex mutex_;
    std::condition_variable textQueued_;
    std::deque<QueuedText> texts_;
    bool stopping_ = false;
    std::uint32_t speed_ = EspeakEngine::kDefaultSpeed;
    std::uint16_t pitch_ = EspeakEngine::kDefaultPitch;
    std::map<std::uint32_t, std::shared_ptr<TtsNotifySink>> notifySinks_;
    std::uint32_t nextCookie_ = 1;
    // Last: it starts at construction and uses everything above.
    std::thread thread_;
};

} // namespace

// Only the exact value "null" asks for silent output. An empty KELTO_SPEECH_WAV_DIR leaves
// WavFolder empty, so no WAV files are written.
EspeakEngine::Options EspeakEngine::Options::FromEnvironment() {
    Options options;
    if (const char* audio = std::getenv("KELTO_SPEECH_AUDIO"))
        options.NullAudio = std::string_view(audio) == "null";
    if (const char* folder = std::getenv("KELTO_SPEECH_WAV_DIR"))
        options.WavFolder = folder;
    return options;
}

EspeakEngine::EspeakEngine(Options options) : options_(std::move(options)) {}

std::unique_ptr<TtsEnumerator> EspeakEngine::CreateEnumerator() {
    return std::make_unique<EspeakEnumerator>();
}

std::shared_ptr<AudioSink> EspeakEngine::CreateAudioDestination() {
    std::shared_ptr<AudioSink> output;
    // The sound device is tried only when silence is not asked for and eSpeak NG started. The
    // silent sink takes over in every other case, and also when the device cannot be opened.
    if (!options_.NullAudio && EspeakLibrary::Instance().SampleRate() > 0)
        output = PcAudioSink::Open(EspeakLibrary::Instance().SampleRate());
    if (!output)
        output = std::make_shared<NullAudioSink>();
    // The WAV sink wraps the chosen output rather than replacing it.
    if (!options_.WavFolder.empty())
        output = std::make_shared<WavFileSink>(options_.WavFolder, std::move(output));
    return output;
}

std::unique_ptr<TtsCentral> EspeakEngine::Select(const std::string& modeId,
                                                 std::shared_ptr<AudioSink> audio) {
    const auto& modes = EspeakLibrary::Instance().Modes();
    // Gives null for a missing sink or for a mode id that eSpeak NG did not list.
    if (!audio || std::none_of(modes.begin(), modes.end(),
                               [&](const TtsModeInfo& mode) { return mode.ModeId == modeId; }))
        return nullptr;
    return std::make_unique<EspeakCentral>(modeId, std::move(audio));
}

} // namespace kelto
