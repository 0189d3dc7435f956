/*
 * A TtsEngine for tests. The modes it lists, the results its attribute calls return and the ranges
 * that speed and pitch clamp to are public fields that the test sets before use. Select hands out
 * a Central that is both the speech interface and the attributes interface. The engine keeps a
 * pointer to the latest Central so FinishAudio and Speed can reach it, and that Central clears the
 * pointer when it is destroyed.
 */
#pragma once

#include "speech/TtsEngine.h"

#include <algorithm>
#include <vector>

namespace kelto {

// An engine for tests: its modes are given, it records what it is told, and its sound ends only
// when the test says so (FinishAudio), on the test's own thread.
class FakeTtsEngine final : public TtsEngine {
public:
    // Calls are logged in order: texts from TextData, tags from Inject, mode ids from Select.
    struct Log {
        std::vector<std::string> texts;
        std::vector<std::string> tags;
        std::vector<std::string> selected;
    };

    std::vector<TtsModeInfo> modes;
    Log log;
    // Results the attributes interface gives; speed and pitch clamp to the ranges.
    TtsResult speedGetResult = TtsResult::Ok;
    TtsResult speedSetResult = TtsResult::Ok;
    TtsResult pitchGetResult = TtsResult::Ok;
    // Setting these to false makes QueryAttributes return null, or makes Register or TextData
    // fail.
    bool offerAttributes = true;
    bool acceptRegistration = true;
    bool acceptText = true;
    // A new Central starts at the default speed and pitch, 120 and 100.
    std::uint32_t lowestSpeed = 50, defaultSpeed = 120, highestSpeed = 300;
    std::uint16_t lowestPitch = 60, defaultPitch = 100, highestPitch = 400;

    explicit FakeTtsEngine(std::vector<TtsModeInfo> installed = {Mode("Anna"), Mode("Boris")})
        : modes(std::move(installed)) {}

    static TtsModeInfo Mode(const std::string& name) {
        // The id is "id-" plus the name, so Mode("Anna") has id "id-Anna"; every such mode offers
        // speed and pitch through the attributes interface.
        return {"id-" + name, name, kTtsFeatureSpeed | kTtsFeaturePitch, kTtsInterfaceAttributes};
    }

    // The sound of every text handed over so far has finished.
    void FinishAudio() {
        // Does nothing while no Central is alive or none has a registered sink.
        if (central_ != nullptr && central_->sink)
            central_->sink->AudioStop();
    }
    // The speed in force in the selected engine.
    std::uint32_t Speed() const { return central_ != nullptr ? central_->speed : 0; }

    std::unique_ptr<TtsEnumerator> CreateEnumerator() override {
        return std::make_unique<Enumerator>(modes);
    }
    std::shared_ptr<AudioSink> CreateAudioDestination() override {
        return std::make_shared<SilentSink>();
    }
    std::unique_ptr<TtsCentral> Select(const std::string& modeId,
                                       std::shared_ptr<AudioSink> audio) override {
        // Without an audio destination no Central is made and nothing is logged.
        if (!audio)
            return nullptr;
        log.selected.push_back(modeId);
        auto central = std::make_unique<Central>(*this);
        // Only the latest Central is tracked; an earlier one still alive is no longer reached by
        // FinishAudio or Speed.
        central_ = central.get();
        return central;
    }

private:
    class SilentSink final : public AudioSink {
    public:
        void Play(std::span<const std::int16_t>, int) override {}
        void Stop() override {}
    };

    class Enumerator final : public TtsEnumerator {
    public:
        // Holds a reference to the engine's modes, so it must not outlive the engine and it sees
        // later changes to modes.
        explicit Enumerator(const std::vector<TtsModeInfo>& modes) : modes_(modes) {}
        void Reset() override { next_ = 0; }
        bool Next(TtsModeInfo& mode) override {
            if (next_ >= modes_.size())
                return false;
            mode = modes_[next_++];
            return true;
        }
        bool Skip(std::size_t count) override {
            // Fails without moving when it would pass the end; with two modes and next at 1,
            // Skip(1) succeeds while Skip(2) fails.
            if (next_ + count > modes_.size())
                return false;
            next_ += count;
            return true;
        }

    private:
        const std::vector<TtsModeInfo>& modes_;
        std::size_t next_ = 0;
    };

    class Central final : public TtsCentral, public TtsAttributes {
    public:
        explicit Central(FakeTtsEngine& engine)
            : engine_(engine), speed(engine.defaultSpeed), pitch(engine.defaultPitch) {}
        ~Central() override {
            // The pointer is cleared only if it still refers to this Central, so destroying an
            // older one leaves a newer one tracked.
            if (engine_.central_ == this)
                engine_.central_ = nullptr;
        }
        TtsResult Inject(std::string_view tags) override {
            engine_.log.tags.emplace_back(tags);
            return TtsResult::Ok;
        }
        TtsResult TextData(std::string_view text, std::shared_ptr<TtsBufNotifySink>) override {
            if (!engine_.acceptText)
                return TtsResult::Failed;
            engine_.log.texts.emplace_back(text);
            return TtsResult::Ok;
        }
        TtsResult Register(std::shared_ptr<TtsNotifySink> notifySink,
                           std::uint32_t& cookie) override {
            if (!engine_.acceptRegistration)
                return TtsResult::Failed;
            sink = std::move(notifySink);
            // 7 is the only cookie UnRegister accepts.
            cookie = 7;
            return TtsResult::Ok;
        }
        TtsResult UnRegister(std::uint32_t cookie) override {
            if (cookie != 7)
                return TtsResult::Failed;
            sink.reset();
            return TtsResult::Ok;
        }
        TtsAttributes* QueryAttributes() override {
            return engine_.offerAttributes ? this : nullptr;
        }
        TtsResult SpeedGet(std::uint32_t& value) override {
            value = speed;
            return engine_.speedGetResult;
        }
        TtsResult SpeedSet(std::uint32_t value) override {
            // Speed changes only when the configured set result is Ok, and it is clamped: 1000
            // becomes 300 and 10 becomes 50. The configured result is returned either way.
            if (engine_.speedSetResult == TtsResult::Ok)
                speed = std::clamp(value, engine_.lowestSpeed, engine_.highestSpeed);
            return engine_.speedSetResult;
        }
        TtsResult PitchGet(std::uint16_t& value) override {
            value = pitch;
            return engine_.pitchGetResult;
        }
        TtsResult PitchSet(std::uint16_t value) override {
            // Pitch is always clamped and always succeeds; 500 becomes 400.
            pitch = std::clamp(value, engine_.lowestPitch, engine_.highestPitch);
            return TtsResult::Ok;
        }

        FakeTtsEngine& engine_;
        // The engine reads sink and speed directly through its central_ pointer.
        std::shared_ptr<TtsNotifySink> sink;
        std::uint32_t speed;
        std::uint16_t pitch;
    };

    Central* central_ = nullptr;
};

} // namespace kelto
