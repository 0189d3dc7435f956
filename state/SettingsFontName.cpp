/*
 * Turns font lines from the settings into font names and checks them against the installed
 * families. "DefFont" maps to the given default font, and foundry suffixes are stripped so that a
 * family is named once. Name matching ignores case only for the ASCII letters A to Z.
 */
#include "state/SettingsFontName.h"

#include "state/Settings.h"

#include <algorithm>
#include <set>

namespace kelto {

std::string SettingsFontName(std::string_view line, const std::string& defaultFontName) {
    return line == Settings::kDefaultFont ? defaultFontName : std::string(line);
}

std::string_view FamilyWithoutFoundry(std::string_view entry) {
    // rfind takes the last " [", so "Arial [Monotype]" gives "Arial". A match at position 0 would
    // leave an empty family, so such an entry stays whole.
    const std::size_t foundry = entry.rfind(" [");
    if (foundry == 0 || foundry == std::string_view::npos || !entry.ends_with(']'))
        return entry;
    return entry.substr(0, foundry);
}

std::vector<std::string> SettingsFontFamilies(const std::vector<std::string>& installedFamilies) {
    std::vector<std::string> families;
    // The first occurrence keeps its place, so "Arial [A]" followed by "Arial [B]" yields a single
    // "Arial".
    std::set<std::string_view> listed;
    for (const std::string& entry : installedFamilies) {
        const std::string_view family = FamilyWithoutFoundry(entry);
        if (listed.insert(family).second)
            families.emplace_back(family);
    }
    return families;
}

bool IsKnownFontName(std::string_view name, const std::vector<std::string>& installedFamilies) {
    // Only A to Z are folded, so other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const auto sameName = [&](std::string_view family) {
        return std::equal(name.begin(), name.end(), family.begin(), family.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    };
    return name == Settings::kDefaultFont ||
           std::any_of(installedFamilies.begin(), installedFamilies.end(),
                       [&](const std::string& entry) {
                           // Each entry is tried both whole and without its foundry, so "Arial"
                           // and "Arial [Monotype]" both match the entry "Arial [Monotype]".
                           return sameName(entry) || sameName(FamilyWithoutFoundry(entry));
                       });
}

} // namespace kelto
