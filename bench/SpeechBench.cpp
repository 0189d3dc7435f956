// Speed of speaking with eSpeak NG: how soon a word asked for is heard, and how much faster than
// real time the engine synthesizes. The sound goes nowhere; only the moment it would start
// playing is taken.

#include "platform/core/ScriptedPrompts.h"
#include "speech/EspeakEngine.h"
#include "speech/SpeechQueue.h"
#include "speech/TrainerSpeaker.h"
#include "speech/VoiceSession.h"
#include "state/Settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace kelto {
namespace {

using Clock = std::chrono::steady_clock;

// Notes when sound reaches the output and how much of it, and plays it in no time.
class TimingSink final : public AudioSink {
public:
    void Play(std::span<const std::int16_t> samples, int sampleRate) override {
        {
            const std::lock_guard lock(mutex_);
            played_ = Clock::now();
            seconds_ = static_cast<double>(samples.size()) / sampleRate;
            arrived_ = true;
        }
        changed_.notify_all();
    }
    void Stop() override {}

    void Expect() {
        const std::lock_guard lock(mutex_);
        arrived_ = false;
    }
    // When the sound reached the output, and how long it lasts.
    std::pair<Clock::time_point, double> Wait() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::seconds(30), [this] { return arrived_; }))
            throw std::runtime_error("no sound from the engine");
        return {played_, seconds_};
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool arrived_ = false;
    Clock::time_point played_;
    double seconds_ = 0;
};

// eSpeak NG with the timing sink as its sound output.
class TimedEngine final : public TtsEngine {
public:
    TimingSink& Sink() { return *sink_; }

    std::unique_ptr<TtsEnumerator> CreateEnumerator() override {
        return engine_.CreateEnumerator();
    }
    std::shared_ptr<AudioSink> CreateAudioDestination() override { return sink_; }
    std::unique_ptr<TtsCentral> Select(const std::string& modeId,
                                       std::shared_ptr<AudioSink> audio) override {
        return engine_.Select(modeId, std::move(audio));
    }

private:
    EspeakEngine engine_{{}};
    std::shared_ptr<TimingSink> sink_ = std::make_shared<TimingSink>();
};

// The timer ticks at once: the 100 ms period of the real timer is left out of the figure.
class ImmediateTimer final : public SpeechTimer {
public:
    SpeechQueue* queue = nullptr;
    void Start() override { queue->Tick(); }
    void Stop() override {}
};

// Everything between a window's Voice call and the engine, as the voice window puts it together.
struct Speaking {
    Speaking() {
        session.EnumerateVoices();
        const auto& names = session.VoiceNames();
        const auto english = std::find(names.begin(), names.end(), "English (Great Britain)");
        if (english == names.end())
            throw std::runtime_error("eSpeak NG has no British English voice");
        session.VoiceIndex = std::to_string(english - names.begin());
        session.SpeedText = "160";
        session.PitchText = "150";
        settings.SetLine(SettingsLine::Voice, session.VoiceIndex);
        timer.queue = &queue;
    }

    // Speaks the text to its end and gives when its first sentence reached the output.
    std::pair<Clock::time_point, double> Speak(const std::string& text) {
        engine.Sink().Expect();
        speaker.Voice(text);
        const auto first = engine.Sink().Wait();
        for (int i = 0; i < 100 && queue.Busy(); ++i) {
            queue.AudioStop();
            engine.Sink().Expect();
            queue.Tick();
            if (queue.Speaking())
                engine.Sink().Wait();
        }
        return first;
    }

    TimedEngine engine;
    ScriptedPrompts prompts;
    Settings settings;
    int charset1 = 0;
    ImmediateTimer timer;
    VoiceSession session{engine, prompts, charset1, [] {}};
    SpeechQueue queue{prompts, session, timer};
    TrainerSpeaker speaker{settings, session, queue, prompts};
};

void VoiceToFirstSample(benchmark::State& state) {
    Speaking speaking;
    speaking.Speak("warm"); // the first sentence prepares the engine
    for (auto _ : state) {
        const auto asked = Clock::now();
        const auto heard = speaking.Speak("Vocabulary").first;
        state.SetIterationTime(std::chrono::duration<double>(heard - asked).count());
    }
    state.SetLabel("one word, Voice call to its first sample; goal < 50 ms");
}
BENCHMARK(VoiceToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond);

void SynthesisSpeed(benchmark::State& state) {
    Speaking speaking;
    speaking.Speak("warm");
    const std::string sentence =
        "The quick brown fox jumps over the lazy dog while the trainer reads every word aloud";
    double audioSeconds = 0;
    double workSeconds = 0;
    for (auto _ : state) {
        const auto asked = Clock::now();
        const auto [heard, seconds] = speaking.Speak(sentence);
        const double work = std::chrono::duration<double>(heard - asked).count();
        state.SetIterationTime(work);
        audioSeconds += seconds;
        workSeconds += work;
    }
    state.counters["audio_s_per_s"] = audioSeconds / workSeconds;
    state.SetLabel("seconds of audio per second of synthesis; goal > 10");
}
BENCHMARK(SynthesisSpeed)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelto
