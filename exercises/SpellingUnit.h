#pragma once

#include "exercises/ExerciseWindow.h"
#include "exercises/Spelling.h"

class QLineEdit;

namespace kelto {

class Prompts;
class Random;

// Spelling: the meaning of a word is shown and the user types the word; every change of the
// typed text is checked. The main window runs it modally in its own place.
//
// Widgets carry object names for tests, besides those of ExerciseWindow: hintSwitch, hintMarker,
// spellCheckSwitch, spellCheckMarker, instruction, questionLine, answerLine, transcriptionLine,
// inputBox.
//
// Keys: Enter in the input box moves on to the next word, answered or not. A blank typed in the
// input box is a blank of the answer; Space and Enter press START/NEXT only when the input box
// does not have the focus.
class TSpellingForm final : public ExerciseWindow {
    Q_OBJECT
public:
    TSpellingForm(TrainerState& state, Prompts& prompts, Random& random, QWidget* parent = nullptr);

protected:
    void PrepareShow() override;
    void Next() override;
    std::uint16_t SpokenWord() const override;
    void ChooseOrder(OrderMode mode) override;
    void ApplyFontStyle(bool bold) override;
    void ClearForCompletion() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NextWord();
    void CheckInput();
    void ToggleHint();
    void ToggleSpellCheck();
    void ShowSwitches();
    void ShowQuestion();
    void ShowAnswer();
    void ClearLines();
    void SetInputColour(const QColor& colour);
    void ShowStatisticsAndChart();

    Spelling spelling_;

    QLabel* hintSwitch_;
    QLabel* hintMarker_;
    QLabel* spellCheckSwitch_;
    QLabel* spellCheckMarker_;
    QLabel* instruction_;
    QLabel* questionLine_;
    QLabel* answerLine_;
    QLabel* transcriptionLine_;
    QLineEdit* inputBox_;
};

} // namespace kelto
