#pragma once

#include <string>

namespace kelto {

// The speak-word operation every window calls to read a word aloud. Texts are single-byte list
// texts in the code page of their language's character set (language 1: Charset1), as the word
// list and the dictionary store them; the speaker converts them for the engine.
class WordSpeaker {
public:
    virtual ~WordSpeaker() = default;

    // Exercises and the word-list editor: "Select a Voice." when no voice is chosen (settings
    // line 12 is " " or the voice window's index is "-1"); otherwise the text up to and including
    // its first "(" is queued for speaking.
    virtual void Voice(const std::string& text) = 0;
};

} // namespace kelto
