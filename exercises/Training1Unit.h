#pragma once

#include "exercises/ExerciseWindow.h"
#include "exercises/MultipleChoice.h"

#include <array>

class QListWidget;

namespace kelto {

class Random;

// Multiple choice: a word or meaning and up to seven lines of the other language, one of them
// right. The main window runs it modally in its own place.
//
// Widgets carry object names for tests, besides those of ExerciseWindow: directionCaption,
// direction0, direction1, directionMarker, questionLine, instruction, answerList, detailLine1,
// detailLine2.
//
// Keys: the digits 1 to 7 click the answer line of that number, counted from the top.
class TTraining1Form final : public ExerciseWindow {
    Q_OBJECT
public:
    TTraining1Form(TrainerState& state, Prompts& prompts, Random& random,
                   QWidget* parent = nullptr);

protected:
    void PrepareShow() override;
    void Next() override;
    std::uint16_t SpokenWord() const override { return spokenWord_; }
    void ChooseOrder(OrderMode mode) override;
    void ApplyFontStyle(bool bold) override;
    void ClearForCompletion() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetDirection(int direction);
    void ShowDirections();
    void Answer(int line);
    void ClearQuestion();
    void ShowStatisticsAndChart();

    MultipleChoice choice_;
    // The record "Say" reads: the question word, or the line clicked last.
    std::uint16_t spokenWord_ = 0;

    QLabel* directionCaption_;
    std::array<QLabel*, 2> directions_{};
    QLabel* directionMarker_;
    QLabel* questionLine_;
    QLabel* instruction_;
    QListWidget* answerList_;
    QLabel* detailLine1_;
    QLabel* detailLine2_;
};

} // namespace kelto
