#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/ScriptedPrompts.h"
#include "state/TrainerState.h"
#include "tests/support/RecordingSpeaker.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace kelto {

// The trainer an exercise window test opens its window on: a list named by the test, languages
// En and Ru, a chosen voice, the place 40,50 in the settings, prompts that record what they are
// asked, a speaker that records what is read and a fixed random generator.
class ExerciseTrainer {
protected:
    explicit ExerciseTrainer(const char* listName) {
        state.ListLanguage1 = "En";
        state.ListLanguage2 = "Ru";
        state.Settings.SetLine(SettingsLine::Voice, "0");
        state.Settings.SetLine(SettingsLine::Left, "40");
        state.Settings.SetLine(SettingsLine::Top, "50");
        state.Speaker = &speaker;
        state.Voc->Name = listName;
    }

    // A word whose meaning is "m-" and the word unless given, so that a meaning shown names its
    // word.
    void AddWord(std::string word, std::string transcription = {}, std::string meaning = {}) {
        if (meaning.empty())
            meaning = "m-" + word;
        state.Voc->AddWord(word, transcription, meaning);
    }
    void AddWords(std::initializer_list<const char*> words) {
        for (const char* word : words)
            AddWord(word);
    }
    // The record of a word shown.
    std::uint16_t RecordOf(const QString& word) const {
        const std::string bytes = word.toStdString();
        for (std::uint16_t k = 1; k <= state.Voc->Count; ++k)
            if (state.Voc->Records[k].Word() == bytes)
                return k;
        throw std::runtime_error("no record of " + bytes);
    }

    void SetLevel(std::uint16_t word, int slot, std::uint16_t level) {
        VocLevels levels = state.Voc->GetLevels(word);
        levels[static_cast<std::size_t>(slot)] = level;
        state.Voc->SetLevels(word, levels);
    }
    std::uint16_t Level(std::uint16_t word, int slot) const {
        return state.Voc->GetLevels(word)[static_cast<std::size_t>(slot)];
    }

    FixedClock clock{45000.25};
    ScriptedPrompts prompts;
    RecordingSpeaker speaker;
    TrainerState state{clock, prompts};
    FixedRandom random;
};

} // namespace kelto
