#include "platform/core/BesidePlacement.h"

#include <algorithm>

namespace kelto {

namespace {

// The start that keeps a length wholly within [low, high), or low where it is longer.
int Within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

ScreenPoint PlaceBeside(const ScreenRect& window, int width, int height, const ScreenRect& area) {
    const int roomRight = area.Right() - window.Right();
    const int roomLeft = window.left - area.left;
    int left = window.Right();
    if (roomRight < width && (roomLeft >= width || roomLeft > roomRight))
        left = window.left - width;
    return {Within(left, width, area.left, area.Right()),
            Within(window.top, height, area.top, area.Bottom())};
}

} // namespace kelto
