#pragma once

#include "exercises/ShowColours.h"
#include "exercises/WordShow.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QTimer;

namespace kelto {

class Random;
struct TrainerState;

// The word show's window: a borderless strip of 610 × 55 pixels at the top left corner of the
// screen, or the whole screen, on which every tick of the show paints a word and its meaning.
// It keeps the show's rules, colours and timers; its control panel (TColorForm) works them. The
// main window runs it modally in its place.
//
// Widgets carry object names for tests: cornerTime (the elapsed time in full screen),
// showPanelCaption ("Show"), tickTimer and clockTimer.
//
// Keys: Escape closes the show, as the panel's "main" does.
class TScreenForm final : public QDialog, private TextMeasurer {
    Q_OBJECT
public:
    TScreenForm(TrainerState& state, Random& random, QWidget* parent = nullptr);

    WordShow& Rules() { return show_; }
    const ShowColours& Colours() const { return colours_; }
    // A colour the user chose; a new background fills the surface at once.
    void SetBackgroundColour(const Colour& colour);
    void SetWordColour(const Colour& colour) { colours_.Word = colour; }
    void SetMeaningColour(const Colour& colour) { colours_.Meaning = colour; }

    // The main window opens the show: the panel's button reads START and full screen is off.
    void PrepareOpening();
    // The interval list: a running show takes the new pace at once.
    void ChooseInterval(std::string_view item);
    // START or STOP: starts or stops both timers.
    void StartStop();
    // Full screen on, or back to the strip.
    void SetFullScreen(bool on);
    // The panel hid itself: the "Show" caption in the corner brings it back.
    void OfferPanel();

    // Closing, by the panel's "main" or otherwise: the run stops and the colours go to the
    // settings.
    void done(int result) override;

    // What is on the surface now, for tests and the window's painting.
    const QImage& Surface() const { return surface_; }

signals:
    // The window is shown: the panel shows too.
    void Opened();
    // The window is closing: the panel hides.
    void Closing();
    // The main window opens the show afresh.
    void OpeningPrepared();
    // START or STOP, or the run reached its duration.
    void RunningChanged(bool running);
    // A tick showed a word; the panel shows the elapsed time it gives.
    void Ticked(const QString& elapsed);
    // "Show" was clicked.
    void PanelRequested();
    // The window became the active one, as the window system makes a window it maps or the
    // user clicks.
    void Activated();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Width(ShowLine line, std::string_view text, int pointSize) const override;
    QFont LineFont(ShowLine line, int pointSize) const;
    QString LineText(ShowLine line, const std::string& text) const;
    void Tick();
    void Second();
    void StopRun();
    void Fill(const ShowRect& rect);
    void Draw(ShowLine line, const ShownText& text, const Colour& colour);
    void ShowCornerTime(const QString& text);

    TrainerState& state_;
    WordShow show_;
    ShowColours colours_;
    QImage surface_;
    QTimer* tickTimer_;
    QTimer* clockTimer_;
    QLabel* cornerTime_;
    QLabel* showPanelCaption_;
};

} // namespace kelto
