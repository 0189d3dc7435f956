/*
 * Cuts words and meanings to the text before their first delimiter, or all of it when find gives
 * npos, then trims the result.
 */
#include "exercises/CutText.h"

#include "store/Trim.h"

namespace kelto {

std::string CutWord(std::string_view word) {
    return std::string(Trimmed(word.substr(0, word.find('('))));
}

std::string CutMeaning(std::string_view meaning) {
    if (meaning.size() <= 1)
        return std::string(meaning);
    return std::string(Trimmed(meaning.substr(0, meaning.find_first_of("(/["))));
}

} // namespace kelto
