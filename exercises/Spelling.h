#pragma once

#include "exercises/ExerciseStatistics.h"
#include "exercises/LevelChart.h"
#include "exercises/ShownWordCount.h"
#include "exercises/WordPick.h"
#include "platform/core/AnsiCase.h"
#include "platform/core/Random.h"
#include "store/Voc.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// What a change of the typed text gives.
enum class SpellingCheck {
    // No question is up, or the text neither matches nor is checked letter by letter.
    Nothing,
    // The text spells the word: "OK!" and the answer in green.
    Matched,
    // Spell check is on and the text so far is right: navy.
    OnTrack,
    // Spell check is on and a letter is wrong: the beep, red text, and no credit for the word.
    Misspelt,
};

struct SpellingVerdict {
    SpellingCheck Check = SpellingCheck::Nothing;
    bool LevelRaised = false;
};

// What the answer line shows.
enum class AnswerLine { Hidden, Hint, Answered };

// The rules of spelling: the meaning is shown and the user types the word; the text is checked
// on every change, and a match at the first try raises the word's level in slot 3. The hint shows
// the answer and spell check tests every keystroke against the beginning of the answer; both
// forfeit the credit.
class Spelling {
public:
    static constexpr int Slot = 3;

    Spelling(TVoc& voc, Random& random) : voc_(voc), random_(random) {}

    // The letter case of the code page of the list's language 1, in which the typed text and the
    // word are compared regardless of case.
    void SetLetterCase(const LetterCase& letterCase) { letterCase_ = letterCase; }

    // The window is shown: no question, hint and spell check off, and the counters start again
    // when the list's word count changed.
    void Show();
    // START or NEXT.
    void Start();
    // The next word, also on Enter, which skips a word not answered; it was counted as asked
    // when it came up. Returns false, with no question up, when every word is learnt.
    bool NextSpellingWord();
    // The typed text changed.
    SpellingVerdict Check(std::string_view typed);
    void ToggleHint();
    void ToggleSpellCheck() { spellCheckMode_ = !spellCheckMode_; }
    void ChooseOrder(OrderMode mode) { order_.Choose(mode); }

    bool QuestionUp() const { return questionUp_; }
    bool HintMode() const { return hintMode_; }
    bool SpellCheckMode() const { return spellCheckMode_; }
    bool Judged() const { return judged_; }
    AnswerLine Answer() const { return answer_; }
    OrderMode Order() const { return order_.Mode; }
    // The word of the question up, which a right answer credits and "Say" reads.
    std::uint16_t CurrentWord() const { return order_.CurrentWord; }
    // The current question's texts: the word to type, the meaning asked, the transcription.
    const std::string& Word() const { return word_; }
    const std::string& Meaning() const { return meaning_; }
    const std::string& Transcription() const { return transcription_; }
    // Font sizes of the question line (by the meaning) and of the answer, transcription and input
    // lines (by the word).
    int QuestionFontSize() const;
    int AnswerFontSize() const;
    std::uint32_t Asked() const { return asked_; }
    std::uint32_t Correct() const { return correct_; }
    ExerciseStatistics Statistics() const;
    std::vector<ChartBar> Chart() const { return LevelChartBars(voc_, Slot); }

private:
    TVoc& voc_;
    Random& random_;
    LetterCase letterCase_ = AnsiLetterCase();
    ShownWordCount shownCount_;
    WordOrder order_;
    bool started_ = false;
    bool questionUp_ = false;
    bool hintMode_ = false;
    bool spellCheckMode_ = false;
    bool judged_ = false;
    AnswerLine answer_ = AnswerLine::Hidden;
    std::string word_;
    std::string meaning_;
    std::string transcription_;
    std::uint32_t asked_ = 0;
    std::uint32_t correct_ = 0;
};

} // namespace kelto
