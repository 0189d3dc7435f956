// A line of a word list as text, as the import reads it.

#include "fuzz/FuzzFiles.h"
#include "store/TextLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = kelto::AsText(data, size);
    const kelto::TextLineParts parts = kelto::SplitTextLine(line);
    // The parts lie inside the line.
    for (const std::string_view part : {parts.word, parts.transcription, parts.meaning})
        KELTO_FUZZ_CHECK(part.empty() || (part.data() >= line.data() &&
                                          part.data() + part.size() <= line.data() + line.size()));

    std::string word, transcription, meaning;
    if (!kelto::ParseTextLine(line, word, transcription, meaning))
        return 0;
    // A word exported and imported again keeps its three texts.
    std::string word2, transcription2, meaning2;
    KELTO_FUZZ_CHECK(kelto::ParseTextLine(kelto::FormatTextLine(word, transcription, meaning),
                                          word2, transcription2, meaning2));
    KELTO_FUZZ_CHECK(word2 == word);
    KELTO_FUZZ_CHECK(transcription2 == transcription);
    KELTO_FUZZ_CHECK(meaning2 == meaning);
    return 0;
}
