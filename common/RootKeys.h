#pragma once

#include <array>
#include <string_view>

namespace kelto {

// The seven root keys a "reg" item may name.
inline constexpr std::array<std::string_view, 7> kRootKeyNames = {
    "HKEY_CURRENT_USER",     "HKEY_LOCAL_MACHINE",  "HKEY_CLASSES_ROOT", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};

// The root key a name stands for, compared after ASCII upper-casing; any other name (an
// abbreviation such as HKLM included) or none is HKEY_CURRENT_USER.
std::string_view RootKeyName(std::string_view name);

} // namespace kelto
