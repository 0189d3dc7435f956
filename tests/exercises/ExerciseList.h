#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/ScriptedPrompts.h"
#include "store/Voc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace kelto {

// A word list in memory for the exercises: words added in the order given (so alphabetical words
// keep their slots), levels set through SetLevels as an exercise would.
class ExerciseList : public ::testing::Test {
protected:
    // Words "a1", "a2", ... keep their slots for lists of up to 9 words; "m1" is the meaning.
    void AddNumberedWords(int count) {
        for (int i = 1; i <= count; ++i)
            Add("a" + std::to_string(i), "", "m" + std::to_string(i));
    }

    std::uint16_t Add(std::string word, std::string transcription, std::string meaning) {
        return voc->AddWord(word, transcription, meaning);
    }

    void SetLevel(std::uint16_t word, int slot, std::uint16_t level) {
        VocLevels levels = voc->GetLevels(word);
        levels[static_cast<std::size_t>(slot)] = level;
        voc->SetLevels(word, levels);
    }

    // Every word given is learnt in the slot.
    void Learn(int slot, std::initializer_list<std::uint16_t> words) {
        for (std::uint16_t word : words)
            SetLevel(word, slot, 3);
    }

    std::uint16_t Level(std::uint16_t word, int slot) const {
        return voc->GetLevels(word)[static_cast<std::size_t>(slot)];
    }

    FixedClock clock{45000.25};
    ScriptedPrompts prompts;
    std::unique_ptr<TVoc> voc = std::make_unique<TVoc>(clock, prompts);
};

} // namespace kelto
