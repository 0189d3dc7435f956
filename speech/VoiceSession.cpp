/*
 * Holds the engine selected for the voice window and feeds it sentences. SelectVoice builds a
 * fresh audio destination and an engine for the mode at an index. CheckAttributes then probes the
 * speed and pitch ranges. SpeakSentence prepares the engine on the first sentence after
 * EngineReady was cleared: it reselects the voice, injects pitch and speed tags and registers the
 * sink whose AudioStop calls the constructor's callback.
 */
#include "speech/VoiceSession.h"

#include "platform/core/AnsiCase.h"
#include "platform/core/CodePages.h"
#include "platform/core/DecimalInteger.h"
#include "platform/core/Prompts.h"
#include "speech/VoiceSettings.h"
#include "store/Trim.h"

namespace kelto {

namespace {

class AudioStopSink final : public TtsNotifySink {
public:
    explicit AudioStopSink(std::function<void()> stopped) : stopped_(std::move(stopped)) {}
    void AudioStart() override {}
    void AudioStop() override { stopped_(); }

private:
    std::function<void()> stopped_;
};

// The text notifications change nothing; the engine may still want somewhere to send them.
class QuietBufNotifySink final : public TtsBufNotifySink {
public:
    void TextDataStarted() override {}
    void TextDataDone() override {}
};

// Builds an engine control tag, so that name "Spd" and value "160" give "\Spd=160\". The reserve
// counts the two backslashes and the "=".
std::string Tag(std::string_view name, std::string_view value) {
    std::string tag;
    tag.reserve(name.size() + value.size() + 3);
    tag.append("\\").append(name).append("=").append(value).append("\\");
    return tag;
}

} // namespace

VoiceSession::VoiceSession(TtsEngine& engine, Prompts& prompts, const int& charset,
                           std::function<void()> audioStopped)
    : system_(engine), prompts_(prompts), charset_(charset),
      notifySink_(std::make_shared<AudioStopSink>(std::move(audioStopped))) {}

// The order matters. The buffer sink goes first. The notification sink is unregistered while the
// engine still exists. The audio destination that was given to the engine is released only after
// it.
VoiceSession::~VoiceSession() {
    bufferSink_.reset();
    ReleaseEngine();
    audio_.reset();
}

void VoiceSession::TakeSettings(const VoiceSettings& settings) {
    const std::optional<int> index =
        ParseDecimalInteger(settings.Line(VoiceSettings::kVoiceIndexLine));
    // A value that does not parse, or is below -1, such as "abc" or "-5", becomes "-1".
    VoiceIndex = index && *index >= -1 ? std::to_string(*index) : "-1";
    SpeedText = settings.Line(VoiceSettings::kSpeedLine);
    PitchText = settings.Line(VoiceSettings::kPitchLine);
    VolumeText = settings.Line(VoiceSettings::kVolumeLine);
}

int VoiceSession::EnumerateVoices() {
    voiceNames_.clear();
    const std::unique_ptr<TtsEnumerator> enumerator = system_.CreateEnumerator();
    if (!enumerator)
        return 0;
    enumerator->Reset();
    TtsModeInfo mode;
    while (enumerator->Next(mode))
        voiceNames_.push_back(mode.ModeName);
    return static_cast<int>(voiceNames_.size());
}

std::optional<std::size_t> VoiceSession::ChosenVoice() const {
    const std::optional<int> index = ParseDecimalInteger(VoiceIndex);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= voiceNames_.size())
        return std::nullopt;
    return static_cast<std::size_t>(*index);
}

bool VoiceSession::SelectVoice(int index) {
    VoiceIndex = std::to_string(index);
    EngineReady = false;
    audio_ = system_.CreateAudioDestination();
    const std::unique_ptr<TtsEnumerator> enumerator = system_.CreateEnumerator();
    // The audio destination has already been replaced and EngineReady cleared, even when the index
    // is rejected here.
    if (index < 0 || !enumerator)
        return false;
    enumerator->Reset();
    TtsModeInfo mode;
    // Skip(index) followed by Next reads the mode at that position, so index 2 passes over two
    // modes and reads the third. On failure the previous engine stays.
    if (!enumerator->Skip(static_cast<std::size_t>(index)) || !enumerator->Next(mode))
        return false;
    mode_ = mode;
    ReleaseEngine();
    engine_ = system_.Select(mode_.ModeId, audio_);
    return engine_ != nullptr;
}

bool VoiceSession::SetPitch(std::string_view text) {
    return engine_ && engine_->Inject(Tag("Pit", text)) == TtsResult::Ok;
}

bool VoiceSession::SetSpeed(std::string_view text) {
    // A speed text that is not a whole number, a blank one included, is sent as "150". SetPitch
    // sends its text unchecked.
    const std::string_view speed = ParseDecimalInteger(text) ? text : "150";
    return engine_ && engine_->Inject(Tag("Spd", speed)) == TtsResult::Ok;
}

VoiceSession::Ranges VoiceSession::CheckAttributes() {
    // A mode without the attributes interface yields no ranges and no message.
    if ((mode_.Interfaces & kTtsInterfaceAttributes) == 0) {
        attributes_ = nullptr;
        return {};
    }
    attributes_ = engine_ ? engine_->QueryAttributes() : nullptr;
    if (attributes_ == nullptr) {
        prompts_.Information("Function Failed");
        return {};
    }
    Ranges ranges;
    // Speed and pitch are probed in the same way. Each probe's failure text is shown, and its
    // range, which may be empty, is stored in ranges.
    for (auto [check, range] :
         {std::pair{&CheckSpeed, &ranges.Speed}, {&CheckPitch, &ranges.Pitch}}) {
        ProbeResult result = check(*attributes_, mode_);
        if (!result.Failure.empty())
            prompts_.Information(result.Failure);
        *range = result.Range;
    }
    return ranges;
}

VoiceSession::Ranges VoiceSession::ChooseVoice(int index) {
    SelectVoice(index);
    Ranges ranges = CheckAttributes();
    if (ranges.Speed)
        SpeedText = std::to_string(ranges.Speed->Current);
    if (ranges.Pitch)
        PitchText = std::to_string(ranges.Pitch->Current);
    return ranges;
}

bool VoiceSession::SpeakSentence(std::string_view sentence) {
    const std::string_view trimmed = Trimmed(sentence);
    if (trimmed.empty())
        return true;
    const std::string lowered = AnsiLowerCase(trimmed);
    if (!EngineReady)
        PrepareEngine();
    // The lowered single-byte text is converted to UTF-8 through the code page of the charset read
    // at this moment. A change of charset therefore applies from the next sentence.
    return engine_ && engine_->TextData(ToUtf8(lowered, CodePageForCharset(charset_)),
                                        bufferSink_) == TtsResult::Ok;
}

void VoiceSession::PrepareEngine() {
    SelectVoice(ParseDecimalInteger(VoiceIndex).value_or(-1));
    SetPitch(PitchText);
    SetSpeed(SpeedText);
    EngineReady = true;
    bufferSink_ = std::make_shared<QuietBufNotifySink>();
    std::uint32_t cookie = 0;
    // EngineReady is already true here, so a failed registration is not retried until the window
    // closes or a voice is selected. notifyCookie_ stays empty, and ReleaseEngine then unregisters
    // nothing.
    if (!engine_ || engine_->Register(notifySink_, cookie) != TtsResult::Ok) {
        prompts_.Information("TTS Engine is not activated");
        return;
    }
    notifyCookie_ = cookie;
}

void VoiceSession::ReleaseEngine() {
    attributes_ = nullptr;
    if (engine_ && notifyCookie_)
        engine_->UnRegister(*notifyCookie_);
    notifyCookie_.reset();
    engine_.reset();
}

} // namespace kelto
