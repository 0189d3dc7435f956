#pragma once

#include "exercises/ExerciseWindow.h"
#include "exercises/WordBox.h"

#include <optional>

namespace kelto {

class LetterRowView;
class Random;

// The word box: the meaning of a word over its letters as shuffled cubes; the user moves cubes
// down to spell the word and back up. The main window runs it modally in its own place.
//
// Widgets carry object names for tests, besides those of ExerciseWindow: progressCaption,
// wordsTotalCaption, wordsTotal, wordsDoneCaption, wordsDone, instruction, questionLine,
// upperRow, lowerRow, hintButton, hintLine.
//
// Keys: a typed letter, or a blank, moves the first cube of that letter down as a click on it
// does; Backspace sends the cube moved last back up. Space moves a blank cube down while the
// upper row holds one and presses START/NEXT otherwise; Enter presses START/NEXT.
class TBoxForm final : public ExerciseWindow {
    Q_OBJECT
public:
    TBoxForm(TrainerState& state, Prompts& prompts, Random& random, QWidget* parent = nullptr);

protected:
    void PrepareShow() override;
    void Next() override;
    std::uint16_t SpokenWord() const override { return box_.CurrentWord(); }
    std::string SpokenText() const override { return box_.SpokenWord(); }
    void ChooseOrder(OrderMode mode) override { box_.ChooseOrder(mode); }
    void ApplyFontStyle(bool bold) override;
    void ClearForCompletion() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Both rows drawn again after a cube moved.
    void ShowRows();
    // What a cube moved down gave: "OK!", the level, the completion, the sound.
    void ShowComposition(const BoxComposition& composition);
    void ShowWordsDone();
    void Hint();
    // A typed character as a letter of the list's language 1; nothing when its code page lacks it.
    std::optional<char> ListLetter(const QString& typed) const;
    QString Language1Text(const std::string& bytes) const;

    WordBox box_;

    QLabel* progressCaption_;
    QLabel* wordsTotalCaption_;
    QLabel* wordsTotal_;
    QLabel* wordsDoneCaption_;
    QLabel* wordsDone_;
    QLabel* instruction_;
    QLabel* questionLine_;
    LetterRowView* upperRow_;
    LetterRowView* lowerRow_;
    ImageButton* hintButton_;
    QLabel* hintLine_;
};

} // namespace kelto
