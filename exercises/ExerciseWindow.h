#pragma once

#include "exercises/ExerciseStatistics.h"
#include "exercises/LevelChart.h"
#include "exercises/WordPick.h"
#include "platform/ui/PaintedWindow.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QLabel;

namespace kelto {

class ImageButton;
class Prompts;
struct TrainerState;

// What sets an exercise window apart in the shared frame: its background picture, the panel on
// which the status line, the marks and the completion stand, and whether it shows the statistics
// with "Correct", "Learnt" and "Efficiency" and the completion's second line.
struct ExerciseLook {
    std::string_view Background = PictureName::ExerciseWindow;
    ThemeLayout::Box Panel = ThemeLayout::ExercisePanel;
    bool Statistics = true;
    bool SecondCompletionLine = true;
};

// What every exercise window shares: the title and the record count, the statistics with the
// efficiency bar, the level chart, the completion display, the status line, the right and wrong
// marks, the START/NEXT button, the order and font switches, the voice controls and the
// lifecycle (placed from the main window's position, "main", close, minimise to the icon
// window). An exercise adds its own controls on the question panel and fills in the hooks.
//
// Widgets carry object names for tests: title, recordCount, recordsCaption, correctCaption,
// correctValue, learntCaption, learntValue, efficiencyCaption, efficiencyValue, efficiencyBar,
// levelChart, completionPicture, completionLine1, completionLine2, statusLine, rightMark,
// wrongMark, orderCaption, sequentialOrder, randomOrder, orderMarker, readCaption, sayButton,
// autosound, fontStyle, startButton, mainButton, closeButton, minimiseButton.
//
// Keys: Escape closes the window as "main" does; Space and Enter press START/NEXT.
class ExerciseWindow : public PaintedWindow {
    Q_OBJECT
public:
    ExerciseWindow(TrainerState& state, Prompts& prompts, QWidget* parent,
                   const ExerciseLook& look = {});

protected:
    // The exercise's part of showing the window, after the common part placed it, set the
    // texts, the fonts and the voice controls.
    virtual void PrepareShow() = 0;
    // START/NEXT was pressed while enabled.
    virtual void Next() = 0;
    // The word "Say" speaks, 0 for none.
    virtual std::uint16_t SpokenWord() const = 0;
    // The text "Say" speaks: the word of SpokenWord() as the list holds it.
    virtual std::string SpokenText() const;
    // The user chose an order.
    virtual void ChooseOrder(OrderMode mode) = 0;
    // The font switch: the question and the answer control bold or plain.
    virtual void ApplyFontStyle(bool bold) = 0;
    // The completion display clears the exercise's question and answers.
    virtual void ClearForCompletion() = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The statistics panel; the completion display when the slot is complete.
    void ShowStatistics(const ExerciseStatistics& statistics);
    void PaintChart(const std::vector<ChartBar>& bars);
    void ShowCompletion();
    void HideCompletion();
    // The right or wrong mark, or neither.
    void ShowMark(bool right);
    void HideMarks();
    void SetStatus(const QString& text, const QColor& colour);
    void ShowOrder(OrderMode mode);
    // "START" before the first question, "NEXT" afterwards.
    void SetStartCaption(bool started);
    // For an exercise whose one button reads other captions, each in its own colour.
    void SetStartCaption(const QString& caption, const QColor& colour);
    void EnableStart(bool enabled);
    bool StartReadsStart() const { return !started_; }
    bool Autosound() const;
    // For an exercise that never speaks by itself.
    void HideAutosound();
    bool BoldFont() const;
    // Reads the word of the record aloud through the trainer's speak-word operation.
    void Speak(std::uint16_t word) const;
    // Reads a text in the list's bytes aloud; nothing for an empty one.
    void SpeakText(const std::string& text) const;
    // A text in the interface language.
    QString Text(const char* english, const char* russian) const;
    // The font the main window's settings give a language (1 or 2) or the third column.
    QFont Language1Font(int pointSize, bool bold) const;
    QFont Language2Font(int pointSize, bool bold) const;
    QFont ThirdColumnFont(int pointSize) const;
    // The texts of a record of the open list in the charsets of their columns.
    QString WordText(std::uint16_t word) const;
    QString MeaningText(std::uint16_t word) const;
    QString TranscriptionText(std::uint16_t word) const;

    TrainerState& state_;
    // The beeps of the exercise and of its completion.
    Prompts& prompts_;

private:
    void BuildStatistics();
    // The word of a record as the list holds it; empty for no record.
    std::string ListWord(std::uint16_t word) const;
    void BuildSwitches();
    void BuildButtons();
    void SetCommonTexts();
    void ShowVoiceControls();
    void BackToMain();
    void CloseProgram();

    const bool secondCompletionLine_;
    bool started_ = false;

    QLabel* title_;
    QLabel* recordCount_;
    QLabel* recordsCaption_;
    QLabel* correctCaption_;
    QLabel* correctValue_;
    QLabel* learntCaption_;
    QLabel* learntValue_;
    QLabel* efficiencyCaption_;
    QLabel* efficiencyValue_;
    QLabel* efficiencyBar_;
    QLabel* levelChart_;
    QLabel* completionPicture_;
    QLabel* completionLine1_;
    QLabel* completionLine2_;
    QLabel* statusLine_;
    QLabel* rightMark_;
    QLabel* wrongMark_;
    QLabel* orderCaption_;
    QLabel* sequentialOrder_;
    QLabel* randomOrder_;
    QLabel* orderMarker_;
    QLabel* readCaption_;
    ImageButton* sayButton_;
    QCheckBox* autosound_;
    QCheckBox* fontStyle_;
    ImageButton* startButton_;
};

// A caption that acts when clicked, as the switches of the exercise windows are: a label with a
// transparent hit area over it, so that a disabled caption takes no click.
QLabel* NewSwitchCaption(QWidget* parent, const char* objectName, const QFont& font,
                         const QRect& geometry, const std::function<void()>& clicked);

// Colours a switch caption: lime when chosen, white otherwise.
void ColourSwitch(QLabel& caption, bool chosen);

} // namespace kelto
