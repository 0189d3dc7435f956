#pragma once

#include <QDialog>
#include <QImage>
#include <QPolygon>
#include <functional>
#include <optional>

namespace kelto {

// A window without the system's frame: a picture fills it, it is cut to its outline (points
// outside belong to no window, for drawing and for the mouse), and pressing a mouse button on
// its background or on a drag handle lets the user move it. Being a dialog, it runs modally
// through exec(). Escape does not close it: windows close through their own buttons.
class PaintedWindow : public QDialog {
    Q_OBJECT
public:
    PaintedWindow(QSize size, const QPolygon& outline, const QImage& background,
                  QWidget* parent = nullptr);

    // A control on which a press moves the window as the background does (title label, top
    // strip).
    void AddDragHandle(QWidget* handle);

    // Where the window is on screen, as the window system reports it: asked now while the window
    // is visible, else as it was just before the program hid it. Nothing for a window never
    // shown: a position that was not read is never written anywhere.
    std::optional<QPoint> ScreenPosition() const;

    // Shows the small icon window in this window's place after it hid itself; the icon window
    // brings it back by showing it. Without it the window cannot be minimised.
    std::function<void()> ShowIconWindow;

    // A minimised window stays in its modal run, to go on when the icon window shows it again:
    // hiding a dialog would end its run and hand control back to the window that opened it.
    void setVisible(bool visible) override;

protected:
    // Hides the window, keeping its modal run, and shows the icon window; does nothing without
    // an icon window.
    void MinimiseToIconWindow();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press on the background or a drag handle moves the window while the button is held;
    // its release ends the move.
    void PressToMove();
    void ReleaseMove();

    void ReadPositionBeforeHiding();

    QImage background_;
    std::optional<QPoint> hiddenAt_;
    bool minimising_ = false;
    bool moveButtonHeld_ = false;
    bool moveStarted_ = false;
};

} // namespace kelto
