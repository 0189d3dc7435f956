#pragma once

#include "platform/core/CaptionTone.h"

#include <QColor>

namespace kelto::CaptionColour {

// Caption colours carry a button's state: lime enabled, black disabled, yellow under the
// pointer, silver for the enabled small buttons of a top strip.
inline constexpr QColor Lime{0, 255, 0};
inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor Yellow{255, 255, 0};
inline constexpr QColor Silver{192, 192, 192};
inline constexpr QColor White{255, 255, 255};
// The editor's delete button.
inline constexpr QColor Red{255, 0, 0};
// Labels on the windows' panels and title bands.
inline constexpr QColor Navy{0, 0, 128};
inline constexpr QColor DarkGrey{69, 69, 69};
inline constexpr QColor Aqua{0, 255, 255};
// A switch of the word show's panel that is off.
inline constexpr QColor Green{0, 128, 0};

} // namespace kelto::CaptionColour

namespace kelto {

inline QColor ToneColour(CaptionTone tone) {
    switch (tone) {
    case CaptionTone::Lime:
        return CaptionColour::Lime;
    case CaptionTone::Yellow:
        return CaptionColour::Yellow;
    case CaptionTone::Silver:
        return CaptionColour::Silver;
    case CaptionTone::White:
        return CaptionColour::White;
    case CaptionTone::Red:
        return CaptionColour::Red;
    case CaptionTone::Black:
        break;
    }
    return CaptionColour::Black;
}

} // namespace kelto
