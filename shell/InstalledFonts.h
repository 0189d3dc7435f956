#pragma once

#include <string>
#include <vector>

namespace kelto {

// The font database's list of the installed families, as it gives them: a family that several
// foundries make once per foundry, as "Family [foundry]".
std::vector<std::string> InstalledFontFamilies();

} // namespace kelto
