/*
 * Turns a settings font line into a real font name and checks such names against the installed
 * families.
 */
#include "shell/SettingsFontName.h"

#include "shell/Settings.h"

#include <algorithm>

namespace kelto {

std::string SettingsFontName(std::string_view line, const std::string& defaultFontName) {
    return line == Settings::kDefaultFont ? defaultFontName : std::string(line);
}

bool IsKnownFontName(std::string_view name, const std::vector<std::string>& installedFamilies) {
    // Only ASCII letters are folded; every other byte, UTF-8 included, must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const auto sameName = [&](std::string_view family) {
        // The four-iterator std::equal also requires equal lengths, so a prefix never matches.
        return std::equal(name.begin(), name.end(), family.begin(), family.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    };
    return name == Settings::kDefaultFont ||
           std::any_of(installedFamilies.begin(), installedFamilies.end(), sameName);
}

} // namespace kelto
