/*
 * Checks that a voice is chosen before passing a word to the speech queue, in four variants. Voice
 * and VoiceQuietly need both a voice line in the settings and a window index other than "-1".
 * Dictionary words and captured text check only the settings. The quiet variant shows no message
 * and skips a busy queue, rather than letting SpeakText report it.
 */
#include "speech/TrainerSpeaker.h"

#include "platform/core/AnsiCase.h"
#include "platform/core/Prompts.h"
#include "speech/SpeechQueue.h"
#include "speech/VoiceSession.h"
#include "state/Settings.h"
#include "store/Trim.h"

namespace kelto {

namespace {

constexpr const char* kSelectAVoice = "Select a Voice.";

} // namespace

TrainerSpeaker::TrainerSpeaker(const Settings& settings, const VoiceSession& session,
                               SpeechQueue& queue, Prompts& prompts)
    : settings_(settings), session_(session), queue_(queue), prompts_(prompts) {}

std::string_view TrainerSpeaker::CutAtBracket(std::string_view text) {
    const std::size_t bracket = text.find('(');
    // Example: "apple (fruit)" gives "apple (", which keeps the bracket itself. A text with no "("
    // is returned whole.
    return bracket == std::string_view::npos ? text : text.substr(0, bracket + 1);
}

void TrainerSpeaker::Voice(const std::string& text) {
    if (text.empty())
        return;
    if (NoVoiceInSettings() || NoVoiceInWindow()) {
        prompts_.Information(kSelectAVoice);
        return;
    }
    queue_.SpeakText(CutAtBracket(text));
}

void TrainerSpeaker::VoiceQuietly(const std::string& text) {
    if (text.empty() || NoVoiceInSettings() || NoVoiceInWindow() || queue_.Busy())
        return;
    queue_.SpeakText(CutAtBracket(text));
}

void TrainerSpeaker::VoiceDictionaryWord(const std::string& text) {
    if (text.empty())
        return;
    if (NoVoiceInSettings()) {
        prompts_.Information(kSelectAVoice);
        return;
    }
    queue_.SpeakText(CutAtBracket(text));
}

void TrainerSpeaker::VoiceCapturedText(const std::string& text) {
    if (text.empty())
        return;
    if (NoVoiceInSettings()) {
        prompts_.Information(kSelectAVoice);
        return;
    }
    // Captured text is lower-cased and trimmed here and is never cut at a bracket.
    queue_.SpeakText(Trimmed(AnsiLowerCase(text)));
}

bool TrainerSpeaker::NoVoiceInSettings() const {
    return Trimmed(settings_.Line(SettingsLine::Voice)).empty();
}

bool TrainerSpeaker::NoVoiceInWindow() const {
    return session_.VoiceIndex == "-1";
}

} // namespace kelto
