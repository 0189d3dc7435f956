#pragma once

#include <string>

namespace kelto {

// The speak-word operation every window calls to read a word aloud. Texts are single-byte list
// texts in the code page of their language's character set (language 1: Charset1), as the word
// list and the dictionary store them; the speaker converts them for the engine. An empty text
// does nothing.
class WordSpeaker {
public:
    virtual ~WordSpeaker() = default;

    // Exercises and the word-list editor: "Select a Voice." when no voice is chosen (settings
    // line 12 is " " or the voice window's index is "-1"); otherwise the text up to and including
    // its first "(" is queued for speaking.
    virtual void Voice(const std::string& text) = 0;
    // The word show: as Voice, but it refuses silently, and also while a text is being spoken.
    virtual void VoiceQuietly(const std::string& text) = 0;
    // The dictionary's read button: refuses with "Select a Voice." only when settings line 12 is
    // " "; the entry's word is cut after its first "(" as by Voice.
    virtual void VoiceDictionaryWord(const std::string& text) = 0;
    // The dictionary's capture: refuses as VoiceDictionaryWord; the captured text is spoken
    // lower-cased and trimmed, not cut.
    virtual void VoiceCapturedText(const std::string& text) = 0;
};

} // namespace kelto
