#pragma once

namespace kelto {

// A rectangle on the screen, in pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

struct ScreenPoint {
    int left = 0;
    int top = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Where a helper window of the given size goes beside the window it works for (the dictionary
// beside the editor or the analyzer): against its right edge where the screen's free area has
// the room, else against its left edge, the top edges level. It stays wholly on the free area:
// where neither side has the room it goes to the roomier side and covers part of the window, and
// near the area's top or bottom it moves up or down.
ScreenPoint PlaceBeside(const ScreenRect& window, int width, int height, const ScreenRect& area);

} // namespace kelto
