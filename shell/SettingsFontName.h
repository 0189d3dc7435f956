#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// The font a settings line names: "DefFont" stands for defaultFontName, the font of the main
// window's title; any other text is a font name itself.
std::string SettingsFontName(std::string_view line, const std::string& defaultFontName);

// Whether a font name read from the settings names a font of this system: "DefFont", or one of
// the installed families, letter case aside as font matching does. Anything else (a font
// uninstalled since, a damaged line) must not reach a window as a font name.
bool IsKnownFontName(std::string_view name, const std::vector<std::string>& installedFamilies);

} // namespace kelto
