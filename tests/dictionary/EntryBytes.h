#pragma once

#include <string>
#include <string_view>

namespace kelto {

// One 203-byte dictionary record built byte by byte: each text a length byte and its field,
// filled with zeros.
inline std::string EntryBytes(std::string_view word, std::string_view transcription,
                              std::string_view meaning) {
    auto field = [](std::string_view text, std::size_t capacity) {
        std::string bytes(1, static_cast<char>(text.size()));
        bytes += text;
        bytes.resize(1 + capacity, '\0');
        return bytes;
    };
    return field(word, 36) + field(transcription, 36) + field(meaning, 128);
}

// "w" followed by the number: distinct words that sort as their numbers do.
inline std::string NumberedWord(int number) {
    std::string word = "w";
    word += std::to_string(number);
    return word;
}

} // namespace kelto
