/*
 * Holds the state of a spelling session. Show resets it, and Start and NextSpellingWord bring up a
 * word picked through WordOrder and load its texts. Check compares each typed text with the
 * normalized word and credits the level through CreditRightAnswer. judged_ records that the
 * current word's credit is forfeited, which happens through a hint, a misspelling or an earlier
 * match.
 */
#include "exercises/Spelling.h"

#include "exercises/LevelCredit.h"
#include "exercises/SpellingNormalize.h"
#include "exercises/TextSize.h"
#include "store/Trim.h"

namespace kelto {

namespace {

// What the typed text is compared with. A word with nothing before its first "(", "?" or "."
// would otherwise be answered by an empty box, which the user never types; it is spelt whole.
std::string SpellingTarget(std::string_view word, const LetterCase& letterCase) {
    std::string target = NormalizeTarget(word, letterCase);
    // Example: "(to) go" is cut to nothing at "(", so the target becomes the whole lower-case
    // "(to) go".
    if (target.empty())
        target = Trimmed(NormalizeTyped(Trimmed(word), letterCase));
    return target;
}

} // namespace

void Spelling::Show() {
    random_.Reseed();
    if (shownCount_.Changed(voc_.Count)) {
        asked_ = 0;
        correct_ = 0;
    }
    order_.Reset();
    hintMode_ = false;
    spellCheckMode_ = false;
    started_ = false;
    questionUp_ = false;
    answer_ = AnswerLine::Hidden;
}

void Spelling::Start() {
    started_ = true;
    NextSpellingWord();
}

bool Spelling::NextSpellingWord() {
    questionUp_ = false;
    answer_ = AnswerLine::Hidden;
    if (SlotComplete(voc_, Slot))
        return false;
    // Counted when the word comes up, so a word skipped with Enter still counts as asked.
    ++asked_;
    judged_ = false;
    order_.Ask(PickNextWord(voc_, random_, Slot, order_.Mode, order_.ScanFrom()));
    double date = 0;
    voc_.GetWord(order_.CurrentWord, word_, transcription_, meaning_, date);
    questionUp_ = true;
    // With the hint on, every new word starts judged with its answer showing, so no word can earn
    // credit.
    if (hintMode_) {
        judged_ = true;
        answer_ = AnswerLine::Hint;
    }
    return true;
}

SpellingVerdict Spelling::Check(std::string_view typed) {
    SpellingVerdict verdict;
    if (!started_ || !questionUp_)
        return verdict;
    const std::string text = NormalizeTyped(typed, letterCase_);
    const std::string target = SpellingTarget(word_, letterCase_);
    // An empty box never matches, even when the target is empty.
    if (!text.empty() && text == target) {
        verdict.Check = SpellingCheck::Matched;
        answer_ = AnswerLine::Answered;
        // A second match of the same word finds judged_ already true and raises nothing.
        verdict.LevelRaised = CreditRightAnswer(voc_, order_.CurrentWord, Slot, judged_);
        if (verdict.LevelRaised)
            ++correct_;
    } else if (spellCheckMode_ && !text.empty() && text.size() <= target.size()) {
        if (target.compare(0, text.size(), text) != 0) {
            // A wrong beginning forfeits the credit for this word; an OnTrack text keeps it.
            judged_ = true;
            verdict.Check = SpellingCheck::Misspelt;
        } else {
            verdict.Check = SpellingCheck::OnTrack;
        }
    }
    return verdict;
}

void Spelling::ToggleHint() {
    hintMode_ = !hintMode_;
    if (hintMode_) {
        // Turning the hint on forfeits the current word's credit, even if the hint is turned off
        // again.
        judged_ = true;
        if (questionUp_)
            answer_ = AnswerLine::Hint;
    } else {
        answer_ = AnswerLine::Hidden;
    }
}

int Spelling::QuestionFontSize() const {
    return FittingFontSize(Trimmed(meaning_).size());
}

int Spelling::AnswerFontSize() const {
    return FittingFontSize(Trimmed(word_).size());
}

ExerciseStatistics Spelling::Statistics() const {
    return StatisticsOf(voc_.LearntCounts[Slot], correct_, asked_, voc_.Count);
}

} // namespace kelto
