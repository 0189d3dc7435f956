#pragma once

#include "platform/core/Prompts.h"
#include "platform/ui/PaintedWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace kelto {

class ImageButton;
class TScreenForm;
struct TrainerState;

// The word show's control panel: a small window that stays above the others at (0, 60) with
// START/STOP, the run time, the interval, which texts show, the style, the colours, full screen,
// sound and hiding. It works the show window it is made for, and shows and hides with it.
//
// Widgets carry object names for tests: startButton, mainButton, elapsedTime, timeCaption,
// timeList, intervalCaption, intervalList, intervalWarning, languageCaption, language1,
// language2, styleCaption, centreStyle, randomStyle, colourCaption, backgroundColour,
// wordColour, meaningColour, fullScreen, sound, hidePanel.
//
// Keys: Space and Enter press START/STOP; Escape goes back to the main window as "main" does.
class TColorForm final : public PaintedWindow {
    Q_OBJECT
public:
    TColorForm(TrainerState& state, Prompts& prompts, TScreenForm& screen);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closed by the window system, the panel takes the show with it.
    void reject() override;

private:
    void BuildLists();
    void BuildCaptions();
    void BuildChecks();
    void ShowOpening();
    void ShowRunning(bool running);
    void ChooseInterval(const QString& item);
    void ToggleLanguage(bool word);
    void ChooseStyle(bool random);
    void SetFullScreen(bool on);
    void HidePanel(bool hide);
    void ShowSwitches();
    bool VoiceChosen() const;
    void BackToMain();

    TrainerState& state_;
    Prompts& prompts_;
    TScreenForm& screen_;
    // One colour dialog serves the three colours: it starts from the one chosen last.
    Colour lastColour_;

    ImageButton* startButton_;
    QLabel* elapsedTime_;
    QComboBox* timeList_;
    QComboBox* intervalList_;
    QLabel* intervalWarning_;
    QLabel* language1_;
    QLabel* language2_;
    QLabel* centreStyle_;
    QLabel* randomStyle_;
    QCheckBox* fullScreen_;
    QCheckBox* sound_;
    QCheckBox* hidePanel_;
};

} // namespace kelto
