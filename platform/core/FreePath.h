#pragma once

#include <string>

namespace kelto {

// Nothing at all lies at path, not even a dangling link; a path that cannot be examined counts
// as taken, so that nothing is ever written over it.
bool PathIsFree(const std::string& path);

// base itself when it is free, otherwise base followed by 2, 3, ...: the first free one. A copy
// kept under it never replaces an earlier copy.
std::string FirstFreePath(const std::string& base);

} // namespace kelto
