#pragma once

#include "platform/core/Random.h"
#include "store/Voc.h"

#include <cstdint>

namespace kelto {

// How an exercise walks the list: alphabetically from the word after the current one, or at
// random. Every exercise starts in Random.
enum class OrderMode { Sequential, Random };

// Every word of the list is learnt in the level slot; an empty list counts as complete.
bool SlotComplete(const TVoc& voc, int slot);

// A word still to be learnt in the level slot: its level there is 2 or less.
bool IsUnlearnt(const TVoc& voc, std::uint16_t index, int slot);

// The next word to ask in the level slot: in Sequential order the first unlearnt word after
// current, wrapping round to word 1; in Random order a random word of the list, drawn again until
// it is unlearnt, so a word may come up twice in a row. Returns 0 when the list holds no unlearnt
// word in the slot, where a draw would never end.
std::uint16_t PickNextWord(const TVoc& voc, Random& random, int slot, OrderMode mode,
                           std::uint16_t current);

// The part of an exercise's state that chooses its words: the order and the word being asked.
class WordOrder {
public:
    OrderMode Mode = OrderMode::Random;
    // The word being asked, whose answer is credited and which "Say" reads; 0 before the first.
    std::uint16_t CurrentWord = 0;

    // Choosing "A-B-C" starts the sequence again at the first word. The word being asked stays
    // the one an answer credits: choosing the order during a question must not move the credit
    // to the list's header record.
    void Choose(OrderMode mode) {
        Mode = mode;
        if (mode == OrderMode::Sequential)
            restart_ = true;
    }
    // Where the sequence goes on from: the word asked, or 0 when it starts again.
    std::uint16_t ScanFrom() const { return restart_ ? 0 : CurrentWord; }
    // The next word was chosen.
    void Ask(std::uint16_t word) {
        CurrentWord = word;
        restart_ = false;
    }
    // The window was shown again: no word is asked.
    void Reset() { Ask(0); }

private:
    bool restart_ = false;
};

} // namespace kelto
