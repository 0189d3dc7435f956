#pragma once

namespace kelto {

// A caption's colour tells its button's state: black disabled, yellow under the pointer, and
// when enabled lime, silver for the small buttons of a top strip, white for Exit and "main",
// red for the editor's "delete". The windows' rules choose tones; the window kit paints them.
enum class CaptionTone { Lime, Black, Yellow, Silver, White, Red };

} // namespace kelto
