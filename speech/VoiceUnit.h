#pragma once

#include "platform/ui/PaintedWindow.h"
#include "speech/SpeechQueue.h"
#include "speech/TrainerSpeaker.h"
#include "speech/VoiceSession.h"
#include "speech/VoiceSettings.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidgetItem;
class QListWidget;
class QSlider;
class QTextEdit;
class QTimer;

namespace kelto {

class ImageButton;
class Prompts;
class TtsEngine;
struct TrainerState;

// The voice window: the engine's voices, of which a double click chooses one (settings line 12
// and Data/Voice.ini), its speed and pitch, and a test text. It owns the speech engine and the
// queue that speaks texts sentence by sentence, and gives every window the speak-word operation
// (Speaker). The main window runs it modally.
//
// Controls carry object names for tests: title, activeVoiceLabel, activeVoice, voiceListLabel,
// voiceList, speedLabel, speedBar, lowestSpeed, currentSpeed, highestSpeed, pitchLabel, pitchBar,
// lowestPitch, currentPitch, highestPitch, testText, testButton, closeButton.
class TVoiceForm final : public PaintedWindow, private SpeechTimer {
    Q_OBJECT
public:
    // Speaks with eSpeak NG, set up from the environment (see EspeakEngine::Options).
    TVoiceForm(TrainerState& state, Prompts& prompts, QWidget* parent = nullptr);
    TVoiceForm(TrainerState& state, Prompts& prompts, std::unique_ptr<TtsEngine> engine,
               QWidget* parent = nullptr);
    ~TVoiceForm() override;

    WordSpeaker& Speaker() { return speaker_; }
    const VoiceSession& Session() const { return session_; }
    const SpeechQueue& Queue() const { return queue_; }

    // Closing by any means writes Data/Voice.ini and leaves the engine to be prepared anew.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // SpeechTimer
    void Start() override;
    void Stop() override;

    void BuildWidgets();
    void ChooseVoice(const QListWidgetItem& item);
    void ShowRanges(const VoiceSession::Ranges& ranges);
    void Test();

    TrainerState& state_;
    Prompts& prompts_;
    std::unique_ptr<TtsEngine> engine_;
    VoiceSettings settings_;
    VoiceSession session_;
    SpeechQueue queue_;
    TrainerSpeaker speaker_;
    QTimer* timer_;

    QLineEdit* activeVoice_;
    QListWidget* voiceList_;
    QSlider* speedBar_;
    QLabel* lowestSpeed_;
    QLabel* currentSpeed_;
    QLabel* highestSpeed_;
    QSlider* pitchBar_;
    QLabel* lowestPitch_;
    QLabel* currentPitch_;
    QLabel* highestPitch_;
    QTextEdit* testText_;
};

} // namespace kelto
