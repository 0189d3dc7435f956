#pragma once

#include "exercises/CutText.h"
#include "exercises/LevelChart.h"
#include "exercises/WordPick.h"
#include "platform/core/AnsiCase.h"
#include "platform/core/Random.h"
#include "store/Voc.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// At most 24 cubes fit in a row.
inline constexpr std::size_t kMaxBoxLetters = 24;

// Record indexes, in list order, of the words whose cut word fits a row of cubes. A word whose
// cut word is empty ("(was)") gives no cube to compose and is left out with the long ones.
std::vector<std::uint16_t> BoxWords(const TVoc& voc);

// What moving a cube down gave.
struct BoxComposition {
    // The lower row spells the word: "OK!".
    bool Composed = false;
    // It was spelt for the first time without the hint: the level rose.
    bool LevelRaised = false;
};

// The rules of the word box: the meaning is shown with the letters of the word as shuffled cubes;
// the user moves cubes down to spell the word and back up. Spelling it raises the word's level in
// slot 4 once, unless the hint was used. Only words that fit a row of cubes are asked.
class WordBox {
public:
    static constexpr int Slot = 4;
    // The instruction stands with each new word until this many words were composed.
    static constexpr int InstructionWords = 4;

    WordBox(TVoc& voc, Random& random) : voc_(voc), random_(random) {}

    // The letter case of the code page of the list's language 1, by which the cubes are upper
    // case, typed letters find their cubes and the word is spoken in lower case.
    void SetLetterCase(const LetterCase& letterCase) { letterCase_ = letterCase; }
    // The window is shown: the box words are collected again, no word is up.
    void Show();
    // START or NEXT. False when every box word is learnt.
    bool NextBoxWord();
    // A click on the upper row at x: the cube there moves to the end of the lower row.
    BoxComposition ClickUpper(int x);
    // A click on the lower row at x: the cube there moves back to the end of the upper row.
    void ClickLower(int x);
    // A typed letter moves the first cube of that letter down, in either letter case.
    BoxComposition TypeLetter(char letter);
    // Backspace: the last cube of the lower row goes back up.
    void TakeBackLast();
    // "hint": the hint line shows the word, and the word earns no level.
    void Hint();
    void ChooseOrder(OrderMode mode) { order_.Choose(mode); }

    const std::vector<std::uint16_t>& Words() const { return boxWords_; }
    std::size_t BoxCount() const { return boxWords_.size(); }
    // Box words learnt in slot 4, shown as "words done".
    std::size_t WordsDone() const { return wordsDone_; }
    bool Complete() const { return wordsDone_ >= boxWords_.size(); }
    OrderMode Order() const { return order_.Mode; }
    std::uint16_t CurrentWord() const { return order_.CurrentWord; }
    const std::string& Meaning() const { return meaning_; }
    // The cut word in upper case; blanks of a phrase are cubes too.
    const std::string& TargetText() const { return targetText_; }
    // What "Say" and "Autosound" speak: the cut word in lower case.
    std::string SpokenWord() const;
    const std::string& LetterPool() const { return letterPool_; }
    const std::string& ComposedText() const { return composedText_; }
    bool HintUsed() const { return hintUsed_; }
    bool HintShown() const { return hintShown_; }
    int ComposedCount() const { return composedCount_; }
    bool InstructionWanted() const { return composedCount_ < InstructionWords; }
    std::vector<ChartBar> Chart() const { return LevelChartBars(voc_, Slot, boxWords_); }

private:
    void ScrambleLetters();
    BoxComposition MoveDown(std::size_t k);
    void MoveUp(std::size_t k);
    void CountWordsDone();

    TVoc& voc_;
    Random& random_;
    LetterCase letterCase_ = AnsiLetterCase();
    WordOrder order_;
    std::vector<std::uint16_t> boxWords_;
    std::size_t wordsDone_ = 0;
    std::string meaning_;
    std::string targetText_;
    std::string letterPool_;
    std::string composedText_;
    bool hintUsed_ = false;
    bool hintShown_ = false;
    int composedCount_ = 0;
};

} // namespace kelto
