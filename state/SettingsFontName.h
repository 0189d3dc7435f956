#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// The font a settings line names: "DefFont" stands for defaultFontName, the font of the main
// window's title; any other text is a font name itself.
std::string SettingsFontName(std::string_view line, const std::string& defaultFontName);

// The family an entry of the font database's list names. The database lists a family that
// several foundries make once per foundry, as "Family [foundry]"; a font is named by its family
// alone, which matches any of its foundries.
std::string_view FamilyWithoutFoundry(std::string_view entry);

// The installed fonts as the settings name them: each family once, in the database's order.
std::vector<std::string> SettingsFontFamilies(const std::vector<std::string>& installedFamilies);

// Whether a font name read from the settings names a font of this system: "DefFont", or one of
// the installed families, with or without its foundry, letter case aside as font matching does.
// Anything else (a font uninstalled since, a damaged line) must not reach a window as a font
// name.
bool IsKnownFontName(std::string_view name, const std::vector<std::string>& installedFamilies);

} // namespace kelto
