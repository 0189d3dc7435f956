#pragma once

#include <string>
#include <string_view>

namespace kelto {

// Turns a file filter of the Windows form, description and patterns alternating between "|"
// ("Text files (*.txt)|*.TXT|All files (*.*)|*.*"), into Qt's form, where each filter carries its
// patterns in parentheses and filters are separated by ";;"
// ("Text files (*.txt *.TXT);;All files (*)"). Patterns already in a description's parentheses
// are kept, the pattern part's are added once, and "*.*" becomes "*", which matches every file
// as it does on Windows.
std::string QtFileFilter(std::string_view windowsFilter);

} // namespace kelto
