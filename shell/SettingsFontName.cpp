#include "shell/SettingsFontName.h"

#include "shell/Settings.h"

namespace kelto {

std::string SettingsFontName(std::string_view line, const std::string& defaultFontName) {
    return line == Settings::kDefaultFont ? defaultFontName : std::string(line);
}

} // namespace kelto
