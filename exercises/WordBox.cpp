/*
 * Runs the letter-box exercise. Show gathers the words whose cut form has 1 to kMaxBoxLetters
 * letters and must come before NextBoxWord, which picks an unlearnt one of them and scrambles its
 * upper-case letters into letterPool_. Clicks and typed letters move single letters from the pool
 * to the end of composedText_ and back. The move that makes composedText_ equal the target credits
 * the word in Slot, with hintUsed_ passed along.
 */
#include "exercises/WordBox.h"

#include "exercises/LetterRow.h"
#include "exercises/LevelCredit.h"

#include <algorithm>

namespace kelto {

std::vector<std::uint16_t> BoxWords(const TVoc& voc) {
    std::vector<std::uint16_t> words;
    // Records are read from 1 to Count; a word that cuts to nothing or is too long is left out.
    for (std::uint16_t i = 1; i <= voc.Count; ++i) {
        const std::size_t length = CutWord(voc.Records[i].Word()).size();
        if (length > 0 && length <= kMaxBoxLetters)
            words.push_back(i);
    }
    return words;
}

void WordBox::Show() {
    random_.Reseed();
    order_.Reset();
    boxWords_ = BoxWords(voc_);
    CountWordsDone();
    composedCount_ = 0;
    meaning_.clear();
    targetText_.clear();
    letterPool_.clear();
    composedText_.clear();
    hintShown_ = false;
}

bool WordBox::NextBoxWord() {
    if (Complete())
        return false;
    const auto count = static_cast<int>(boxWords_.size());
    auto position = [this](std::uint16_t word) {
        const auto found = std::find(boxWords_.begin(), boxWords_.end(), word);
        // position is 1-based and 0 for a word not in the box, so the sequential scan then starts
        // at the first box word; with 3 box words, position 3 wraps to 1.
        return found == boxWords_.end() ? 0 : static_cast<int>(found - boxWords_.begin()) + 1;
    };
    int p = position(order_.ScanFrom());
    std::uint16_t r = 0;
    // The draw repeats until it hits an unlearnt word, so it ends only while one remains.
    do {
        if (order_.Mode == OrderMode::Random) {
            p = random_.Between(1, count);
        } else {
            ++p;
            if (p > count)
                p = 1;
        }
        r = boxWords_[static_cast<std::size_t>(p - 1)];
    } while (!IsUnlearnt(voc_, r, Slot));
    order_.Ask(r);
    std::string word, transcription;
    double date = 0;
    voc_.GetWord(r, word, transcription, meaning_, date);
    ScrambleLetters();
    hintShown_ = false;
    return true;
}

// Each letter in turn goes to a random place of the word not taken yet, drawn again while the
// place is taken.
void WordBox::ScrambleLetters() {
    targetText_ = letterCase_.UpperCase(CutWord(voc_.Records[order_.CurrentWord].Word()));
    const auto length = static_cast<int>(targetText_.size());
    // Since places are never reused, the pool holds each letter of the target exactly once, only
    // reordered.
    std::vector<bool> taken(targetText_.size(), false);
    letterPool_.clear();
    for (int i = 0; i < length; ++i) {
        int place = 0;
        do
            place = random_.Between(0, length - 1);
        while (taken[static_cast<std::size_t>(place)]);
        taken[static_cast<std::size_t>(place)] = true;
        letterPool_ += targetText_[static_cast<std::size_t>(place)];
    }
    composedText_.clear();
    // The hint counts against only the word it was used on.
    hintUsed_ = false;
}

BoxComposition WordBox::ClickUpper(int x) {
    const auto k = CubeAt(x, letterPool_.size());
    // CubeAt gives no index for a click off the letters, and then nothing moves.
    return k ? MoveDown(*k) : BoxComposition{};
}

void WordBox::ClickLower(int x) {
    if (const auto k = CubeAt(x, composedText_.size()))
        MoveUp(*k);
}

BoxComposition WordBox::TypeLetter(char letter) {
    // The typed letter is upper-cased through letterCase_, and its first copy in the pool moves
    // down; a letter not in the pool changes nothing.
    const auto k =
        letterPool_.find(static_cast<char>(letterCase_.Upper[static_cast<unsigned char>(letter)]));
    return k == std::string::npos ? BoxComposition{} : MoveDown(k);
}

void WordBox::TakeBackLast() {
    if (!composedText_.empty())
        MoveUp(composedText_.size() - 1);
}

std::string WordBox::SpokenWord() const {
    return letterCase_.LowerCase(targetText_);
}

void WordBox::Hint() {
    hintUsed_ = true;
    hintShown_ = true;
}

BoxComposition WordBox::MoveDown(std::size_t k) {
    composedText_ += letterPool_[k];
    letterPool_.erase(k, 1);
    BoxComposition composition;
    // A composition is reported only on an exact match; a partial word or a wrong order returns
    // the empty result.
    if (composedText_ != targetText_)
        return composition;
    composition.Composed = true;
    ++composedCount_;
    composition.LevelRaised = CreditRightAnswer(voc_, order_.CurrentWord, Slot, hintUsed_);
    if (composition.LevelRaised)
        CountWordsDone();
    return composition;
}

void WordBox::MoveUp(std::size_t k) {
    // A returned letter goes to the end of the pool, not back to its old place.
    letterPool_ += composedText_[k];
    composedText_.erase(k, 1);
}

void WordBox::CountWordsDone() {
    wordsDone_ = static_cast<std::size_t>(
        std::count_if(boxWords_.begin(), boxWords_.end(),
                      [this](std::uint16_t word) { return !IsUnlearnt(voc_, word, Slot); }));
}

} // namespace kelto
