#pragma once

#include <string>
#include <vector>

namespace kelto {

// The question the wizard asks before an install that would replace files already in the
// destination (an earlier installation's, the user's word lists and dictionary among them). The
// language files carry no such text, so it is the program's own, in Russian when the chosen
// language is Russian and in English otherwise. Paths are shown as UTF-8.
std::string ReplaceQuestion(const std::string& languageName, const std::string& folder,
                            const std::vector<std::string>& files);

} // namespace kelto
