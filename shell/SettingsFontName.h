#pragma once

#include <string>
#include <string_view>

namespace kelto {

// The font a settings line names: "DefFont" stands for defaultFontName, the font of the main
// window's title; any other text is a font name itself.
std::string SettingsFontName(std::string_view line, const std::string& defaultFontName);

} // namespace kelto
