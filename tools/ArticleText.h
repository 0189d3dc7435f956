#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelto {

// What a dictionary entry keeps of a DICT article, still in UTF-8.
struct ArticleParts {
    // The first transcription of the article, between "[" and "]" (or "/" and "/" on the
    // headword's line), as the article writes it.
    std::string transcription;
    // The first line of the article that says something once the headword, transcriptions,
    // grammar labels ("_n.", "_I") and sense numbers ("1.", "2)", "а)") are taken away; when
    // the article's next line goes on with it, only its senses up to the last "; ".
    std::string meaning;
};

ArticleParts ReadArticle(std::string_view headword, std::string_view text);

// A single-byte text cut to at most limit characters, at the end of a sense ("; ") or of a word
// where one lies within the limit, without trailing separators.
std::string CutMeaning(std::string_view text, std::size_t limit);

} // namespace kelto
