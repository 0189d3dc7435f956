#pragma once

#include <cstdint>
#include <string_view>

namespace kelto {

class TVoc;

// Which word of the open list the editor selects. Words are numbered 1 to Count as the list box
// shows them; 0 means no word.

// Search as you type: the first word that the typed text (trimmed, compared without regard to
// letter case, byte by byte as the list is ordered) is not greater than, or the last word when
// the text sorts after every word. 0 for an empty list.
std::uint16_t FindWordPosition(const TVoc& voc, std::string_view typed);

// The word that storing the text would replace: equal to it without regard to letter case once
// both are trimmed. 0 when the list has no such word.
std::uint16_t FindEqualWord(const TVoc& voc, std::string_view word);

// After deleting word deleted, with remaining words left: the word before it, or the new first
// word when the first was deleted. 0 when no word remains.
std::uint16_t SelectionAfterDelete(std::uint16_t deleted, std::uint16_t remaining);

} // namespace kelto
