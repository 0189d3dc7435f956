#pragma once

#include <string>

namespace kelto {

// Where the destination page's folder dialog opens: the user chooses the folder that is to
// hold the program's folder, so the dialog starts in the parent of the folder in the box, or in
// the nearest folder above it that exists (before an install the program's folder and often
// its parents are not there yet). Empty when the box holds no full path.
std::string BrowseStartFolder(const std::string& boxText);

} // namespace kelto
