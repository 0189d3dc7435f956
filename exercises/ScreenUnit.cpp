/*
 * Shows the word show in a borderless dialog that paints onto an off-screen image, surface_, and
 * copies that image to the window in paintEvent. The WordShow rules decide what each tick shows
 * and which rectangle to clear. The form clears that rectangle, draws the word and meaning, voices
 * the spoken word and stops the run when the show reports it ended. tickTimer_ calls Tick at the
 * show's interval, and clockTimer_ calls Second once a second. Through Width, the form also
 * measures text for the show as its TextMeasurer.
 */
#include "exercises/ScreenUnit.h"

#include "exercises/ExerciseWindow.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ListText.h"
#include "platform/ui/WindowParts.h"
#include "speech/WordSpeaker.h"
#include "state/TrainerState.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace kelto {

namespace {

constexpr int kClockMilliseconds = 1000;

QColor ToQColor(const Colour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

QRect ToQRect(const ShowRect& rect) {
    // ShowRect's Right and Bottom lie just past the area, while QRect's corner points lie inside
    // it, hence the minus one: Left 0 and Right 610 give a width of 610.
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

} // namespace

TScreenForm::TScreenForm(TrainerState& state, Random& random, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), state_(state),
      show_(*state.Voc, state.ShowPosition, random, *this) {
    setWindowTitle(QStringLiteral("Kelto - Word Show"));
    setFixedSize(WordShow::StripWidth, WordShow::StripHeight);
    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    connect(tickTimer_, &QTimer::timeout, this, &TScreenForm::Tick);
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    // Only the clock has a fixed interval; the tick timer takes show_.Interval() when StartStop
    // starts it.
    clockTimer_->setInterval(kClockMilliseconds);
    connect(clockTimer_, &QTimer::timeout, this, &TScreenForm::Second);

    const QFont cornerFont = PixelFont(font(), 13, true);
    cornerTime_ = NewLabel(this, "cornerTime", cornerFont, CaptionColour::White);
    cornerTime_->setGeometry(8, 8, 80, 18);
    cornerTime_->hide();
    showPanelCaption_ =
        NewSwitchCaption(this, "showPanelCaption", cornerFont, QRect(0, 8, 48, 18), [this] {
            // A click on the caption hides it and asks for the panel; OfferPanel brings the
            // caption back.
            showPanelCaption_->hide();
            emit PanelRequested();
        });
    showPanelCaption_->setText(QStringLiteral("Show"));
    showPanelCaption_->setToolTip(QStringLiteral("Show Control Panel"));
    showPanelCaption_->hide();
}

void TScreenForm::showEvent(QShowEvent* event) {
    // Only a show the program requests reloads the colours and letter case and reopens the show in
    // strip mode; a spontaneous show from the window system leaves them as they are.
    if (!event->spontaneous()) {
        colours_ = ShowColours::FromSettings(state_.Settings);
        show_.SetLetterCase(ListLetterCase(state_.Charset1));
        show_.Open();
        SetFullScreen(false);
        emit Opened();
    }
    QDialog::showEvent(event);
}

void TScreenForm::done(int result) {
    // The run stops first so no timer fires into a closing window, and the colours are saved
    // whichever way the window closes.
    StopRun();
    colours_.WriteTo(state_.Settings);
    showPanelCaption_->hide();
    emit Closing();
    QDialog::done(result);
}

void TScreenForm::PrepareOpening() {
    StopRun();
    SetFullScreen(false);
    emit OpeningPrepared();
}

void TScreenForm::SetBackgroundColour(const Colour& colour) {
    colours_.Background = colour;
    // The whole surface is repainted in the new background at once, which wipes the words on it;
    // word and meaning colours take effect at the next drawing.
    surface_.fill(ToQColor(colour));
    update();
}

void TScreenForm::ChooseInterval(std::string_view item) {
    show_.ChooseInterval(item);
    // A stopped show takes the new interval when StartStop next starts the tick timer.
    if (tickTimer_->isActive())
        tickTimer_->setInterval(show_.Interval());
}

void TScreenForm::StartStop() {
    if (show_.Running()) {
        StopRun();
        return;
    }
    show_.Start();
    tickTimer_->start(show_.Interval());
    clockTimer_->start();
    emit RunningChanged(true);
}

void TScreenForm::StopRun() {
    // The show counts as running if either the rules or the timer say so, and
    // RunningChanged(false) is emitted only then, so repeated stops stay silent.
    const bool wasRunning = show_.Running() || tickTimer_->isActive();
    show_.Stop();
    tickTimer_->stop();
    clockTimer_->stop();
    if (wasRunning)
        emit RunningChanged(false);
}

void TScreenForm::SetFullScreen(bool on) {
    ShowRect fill;
    if (on) {
        // Full screen takes the size of the screen the window is on, and WordShow computes the
        // area to clear for that size.
        const QSize size = screen()->geometry().size();
        fill = show_.FullScreen(size.width(), size.height());
        setFixedSize(size);
    } else {
        fill = show_.Strip();
        setFixedSize(WordShow::StripWidth, WordShow::StripHeight);
        showPanelCaption_->hide();
    }
    move(0, 0);
    // Ticks draw on the surface and leave it as it is between them; a new mode starts from the
    // window's colour.
    surface_ = QImage(size(), QImage::Format_RGB32);
    surface_.fill(ToQColor(colours_.Background));
    Fill(fill);
    cornerTime_->clear();
    // The corner clock is visible only in full screen and stays empty until the next tick sets it.
    cornerTime_->setVisible(on);
}

void TScreenForm::OfferPanel() {
    // Placed 8 pixels in from the right edge of the window's current width, strip or full screen.
    showPanelCaption_->move(width() - showPanelCaption_->width() - 8, 8);
    showPanelCaption_->show();
    showPanelCaption_->raise();
}

void TScreenForm::changeEvent(QEvent* event) {
    // Only gaining activation emits Activated; losing it does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit Activated();
    QDialog::changeEvent(event);
}

void TScreenForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void TScreenForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through done, so the run stops and the colours are saved as with any other
        // close.
        done(Accepted);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TScreenForm::Tick() {
    const ShowTick tick = show_.Tick();
    // The old text area is cleared in the background colour before the new lines are drawn over
    // it; in the other order the new text would be erased.
    Fill(tick.Frame.Fill);
    Draw(ShowLine::Word, tick.Frame.Word, colours_.Word);
    Draw(ShowLine::Meaning, tick.Frame.Meaning, colours_.Meaning);
    const QString elapsed = QString::fromStdString(tick.Elapsed);
    if (show_.IsFullScreen())
        cornerTime_->setText(elapsed);
    if (tick.Spoken && state_.Speaker != nullptr)
        state_.Speaker->VoiceQuietly(*tick.Spoken);
    if (tickTimer_->isActive())
        tickTimer_->setInterval(show_.Interval());
    emit Ticked(elapsed);
    if (tick.RunEnded)
        StopRun();
}

void TScreenForm::Second() {
    show_.Second();
}

void TScreenForm::Fill(const ShowRect& rect) {
    QPainter painter(&surface_);
    painter.fillRect(ToQRect(rect), ToQColor(colours_.Background));
    update();
}

void TScreenForm::Draw(ShowLine line, const ShownText& text, const Colour& colour) {
    if (!text.Drawn || text.Text.empty())
        return;
    QPainter painter(&surface_);
    const QFont font = LineFont(line, text.PointSize);
    painter.setFont(font);
    painter.setPen(ToQColor(colour));
    // text.Y is the top of the line; adding the font's ascent gives the baseline that drawText
    // expects.
    painter.drawText(QPoint(text.X, text.Y + QFontMetrics(font).ascent()),
                     LineText(line, text.Text));
    update();
}

QFont TScreenForm::LineFont(ShowLine line, int pointSize) const {
    // Word lines use language 1's font and character set, and meaning lines use language 2's.
    QFont font(QString::fromStdString(line == ShowLine::Word ? state_.Font1 : state_.Font2));
    // Clamped because QFont takes only a positive point size; a size of 0 or less draws at 1
    // point.
    font.setPointSize(std::max(1, pointSize));
    return font;
}

QString TScreenForm::LineText(ShowLine line, const std::string& text) const {
    return ListTextToQString(text, line == ShowLine::Word ? state_.Charset1 : state_.Charset2);
}

int TScreenForm::Width(ShowLine line, std::string_view text, int pointSize) const {
    // Measures with the same font and converted text that Draw paints, so the show's layout
    // matches the drawn width.
    return QFontMetrics(LineFont(line, pointSize))
        .horizontalAdvance(LineText(line, std::string(text)));
}

} // namespace kelto
