#pragma once

#include "exercises/ExerciseWindow.h"
#include "exercises/FlashCards.h"

class QTimer;

namespace kelto {

class Random;

// Flash cards: a card shows a meaning, the user recalls the word, reveals it with SHOW and says
// whether it was known. The one main button (the START button of every exercise) reads "START",
// "SHOW" or "I do not know" after the card's phase. The main window runs it modally in its own
// place.
//
// Widgets carry object names for tests, besides those of ExerciseWindow: questionLine, wordLine,
// transcriptionLine, instruction, iKnowButton, revealTimer (the QTimer that shows a new card's
// meaning).
//
// Keys: K presses "I know" while it is enabled; Space and Enter press the main button. A key
// held down acts once.
class TTraining2Form final : public ExerciseWindow {
    Q_OBJECT
public:
    TTraining2Form(TrainerState& state, Prompts& prompts, Random& random,
                   QWidget* parent = nullptr);

protected:
    void PrepareShow() override;
    void Next() override;
    std::uint16_t SpokenWord() const override { return cards_.CurrentWord(); }
    void ChooseOrder(OrderMode mode) override;
    void ApplyFontStyle(bool bold) override;
    void ClearForCompletion() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void IKnow();
    // The reveal timer fired.
    void Reveal();
    // The card the rules chose comes up with its meaning hidden until the reveal timer fires.
    void ShowCard();
    void RevealWord();
    void ShowButtons();
    void ClearLines();
    void ShowStatisticsAndChart();

    FlashCards cards_;
    QTimer* revealTimer_;

    QLabel* instruction_;
    QLabel* questionLine_;
    QLabel* wordLine_;
    QLabel* transcriptionLine_;
    ImageButton* iKnowButton_;
};

} // namespace kelto
