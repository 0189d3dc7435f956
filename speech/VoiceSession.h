#pragma once

#include "speech/AttributeProbe.h"
#include "speech/SpeechQueue.h"
#include "speech/TtsEngine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

class Prompts;
class VoiceSettings;

// The speech engine state of the process and the voice window's operations on it: the voices,
// the selected voice with its audio destination and attributes, the notification sinks, and the
// texts of the chosen voice, speed and pitch that Data/Voice.ini keeps.
class VoiceSession final : public SentenceSpeaker {
public:
    // The speed and pitch ranges that CheckAttributes read, where it could.
    struct Ranges {
        std::optional<AttributeRange> Speed;
        std::optional<AttributeRange> Pitch;
    };

    // charset is the character set of the texts to speak (language 1's), read at each sentence.
    // audioStopped is called on the engine's thread when a sentence's sound has finished.
    VoiceSession(TtsEngine& engine, Prompts& prompts, const int& charset,
                 std::function<void()> audioStopped);
    // Releases the buffer sink, unregisters the notification sink, and releases the engine last.
    ~VoiceSession() override;
    VoiceSession(const VoiceSession&) = delete;
    VoiceSession& operator=(const VoiceSession&) = delete;

    // Takes the chosen voice, speed, pitch and volume texts. A voice index that is not a whole
    // number of -1 or more becomes "-1".
    void TakeSettings(const VoiceSettings& settings);

    // Fills the voice list from the engine; returns the number of voices.
    int EnumerateVoices();
    const std::vector<std::string>& VoiceNames() const { return voiceNames_; }
    // VoiceIndex as a position in the voice list; none for "-1" or an index beyond the list.
    std::optional<std::size_t> ChosenVoice() const;

    // Makes the voice at that position the engine (VoiceIndex := index); false on any failure,
    // a negative index included. The next sentence prepares the new engine.
    bool SelectVoice(int index);
    // Inject "\Pit=" + text + "\" / "\Spd=" + text + "\"; a speed that is not a whole number is
    // sent as "150".
    bool SetPitch(std::string_view text);
    bool SetSpeed(std::string_view text);
    // Reads the speed and pitch ranges where the mode offers the attributes interface; failures
    // are shown.
    Ranges CheckAttributes();
    // The user chose a voice: it becomes the engine, and the speed and pitch texts take the
    // engine's own values.
    Ranges ChooseVoice(int index);

    // Lower-cases the sentence (a single-byte text), converts it for the engine and hands it
    // over; the first sentence after the window closed or a voice was selected prepares the
    // engine first. False when no engine could take it.
    bool SpeakSentence(std::string_view sentence) override;

    std::string VoiceIndex = "-1";
    std::string SpeedText;
    std::string PitchText;
    std::string VolumeText;
    // Whether the engine was prepared for speaking since the window last closed.
    bool EngineReady = false;

private:
    void PrepareEngine();
    void ReleaseEngine();

    TtsEngine& system_;
    Prompts& prompts_;
    const int& charset_;
    std::vector<std::string> voiceNames_;
    TtsModeInfo mode_;
    std::shared_ptr<AudioSink> audio_;
    std::shared_ptr<TtsBufNotifySink> bufferSink_;
    std::shared_ptr<TtsNotifySink> notifySink_;
    std::optional<std::uint32_t> notifyCookie_;
    TtsAttributes* attributes_ = nullptr;
    std::unique_ptr<TtsCentral> engine_;
};

} // namespace kelto
