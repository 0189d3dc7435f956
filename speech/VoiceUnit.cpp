/*
 * The voice selection window lists the engine's voices, shows speed and pitch ranges on track bars
 * and speaks a test text. It owns the engine, a VoiceSession on it, a SpeechQueue and a
 * TrainerSpeaker over both. The window itself is the queue's timer, driving Tick every 100 ms.
 * Settings are loaded at construction. Showing the window enumerates the voices and reselects the
 * stored one. Closing saves the file, marks the engine unprepared and interrupts the queue.
 */
#include "speech/VoiceUnit.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Prompts.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/ListText.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WindowOutline.h"
#include "platform/ui/WindowParts.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"
#include "speech/EspeakEngine.h"
#include "state/TrainerState.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

namespace kelto {

namespace {

constexpr int kTimerPeriodMs = 100;
const QSize kWindowSize(ThemeLayout::VoiceWindowWidth, ThemeLayout::VoiceWindowHeight);

// Sets the object name and returns the widget with its own type, so that creation and naming fit
// in one expression.
template <typename Widget> Widget* Named(Widget* widget, const char* objectName) {
    widget->setObjectName(QString::fromUtf8(objectName));
    return widget;
}

QLabel* PanelLabel(QWidget* parent, const char* objectName, const char* text, const QRect& place,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = Named(new QLabel(QString::fromUtf8(text), parent), objectName);
    label->setGeometry(place);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, CaptionColour::Navy);
    label->setPalette(palette);
    return label;
}

// A track bar in the design range 0..20 at position 8, with its lowest, current and highest
// values below it, each "000" until the engine's range is read.
struct TrackBar {
    QSlider* bar;
    QLabel* lowest;
    QLabel* current;
    QLabel* highest;
};

TrackBar AddTrackBar(QWidget* parent, const char* name, const QRect& place) {
    auto* bar = Named(new QSlider(Qt::Horizontal, parent), (std::string(name) + "Bar").c_str());
    // The bar takes the top 24 pixels of place, and the three value labels share a 16-pixel row
    // beneath it. With a width of 200, each side label is 66 wide and the middle one 68.
    bar->setGeometry(place.left(), place.top(), place.width(), 24);
    bar->setRange(0, 20);
    bar->setValue(8);
    bar->setTickPosition(QSlider::TicksBelow);
    const int labelsTop = place.top() + 24;
    const int third = place.width() / 3;
    std::string capitalised = name;
    // The first letter is upper-cased for the label names, so "speed" gives "lowestSpeed",
    // "currentSpeed" and "highestSpeed".
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    return {bar,
            PanelLabel(parent, ("lowest" + capitalised).c_str(), "000",
                       QRect(place.left(), labelsTop, third, 16)),
            PanelLabel(parent, ("current" + capitalised).c_str(), "000",
                       QRect(place.left() + third, labelsTop, place.width() - 2 * third, 16),
                       Qt::AlignCenter),
            PanelLabel(parent, ("highest" + capitalised).c_str(), "000",
                       QRect(place.right() + 1 - third, labelsTop, third, 16),
                       Qt::AlignRight | Qt::AlignVCenter)};
}

// The engine's range on a track bar, in the order the engine's values allow: a maximum below
// the bar's minimum, or a minimum above its maximum, is ignored.
void SetBarRange(QSlider& bar, const AttributeRange& range) {
    // The engine's values are unsigned, and anything above INT32_MAX is capped so that the cast to
    // int stays non-negative.
    const auto highest = static_cast<int>(std::min<std::uint32_t>(range.Highest, INT32_MAX));
    const auto lowest = static_cast<int>(std::min<std::uint32_t>(range.Lowest, INT32_MAX));
    // The maximum is set first, so a range lying wholly above 0..20 passes both checks. For
    // 80..450 the maximum becomes 450, and 80 is then not above it.
    if (highest >= bar.minimum())
        bar.setMaximum(highest);
    if (lowest <= bar.maximum())
        bar.setMinimum(lowest);
    // Aims at about twenty ticks with at least one unit between them; for 80..450 that is a tick
    // every 18.
    bar.setTickInterval(std::max(1, (highest - lowest) / 20));
    // When this changes the bar's value, the valueChanged handler rewrites the middle label and
    // the session's speed or pitch text.
    bar.setValue(static_cast<int>(std::min<std::uint32_t>(range.Current, INT32_MAX)));
}

ImageButton* AddButton(QWidget* parent, const char* objectName, const char* caption, int left,
                       int top) {
    auto* button = Named(new ImageButton(MenuButtonLook, parent), objectName);
    button->SetCaption(QString::fromUtf8(caption));
    QFont font = button->font();
    font.setBold(true);
    button->SetCaptionFont(font);
    button->SetCaptionColour(CaptionColour::Lime);
    button->move(left, top);
    return button;
}

} // namespace

TVoiceForm::TVoiceForm(TrainerState& state, Prompts& prompts, QWidget* parent)
    : TVoiceForm(state, prompts,
                 std::make_unique<EspeakEngine>(EspeakEngine::Options::FromEnvironment()), parent) {
}

TVoiceForm::TVoiceForm(TrainerState& state, Prompts& prompts, std::unique_ptr<TtsEngine> engine,
                       QWidget* parent)
    : PaintedWindow(kWindowSize, StandardOutline(kWindowSize),
                    LoadPicture(PictureName::VoiceWindow), parent),
      state_(state), prompts_(prompts), engine_(std::move(engine)),
      // The end of a sentence's sound is reported on the engine's thread; the queue hears of it
      // on the window thread.
      session_(*engine_, prompts, state.Charset1,
               [this] {
                   // The call is posted to the window's event loop, so queue_.AudioStop runs on
                   // the window thread like Tick does.
                   QMetaObject::invokeMethod(
                       this, [this] { queue_.AudioStop(); }, Qt::QueuedConnection);
               }),
      queue_(prompts, session_, *this), speaker_(state.Settings, session_, queue_, prompts),
      timer_(new QTimer(this)) {
    setWindowTitle(QStringLiteral(" Voice Selection Dialog"));
    timer_->setInterval(kTimerPeriodMs);
    connect(timer_, &QTimer::timeout, this, [this] { queue_.Tick(); });
    BuildWidgets();

    // The file is read and handed to the session only here, so showing the window again does not
    // reload it.
    settings_.Load(VoiceSettings::FilePath(state_.ProgramFolder));
    session_.TakeSettings(settings_);
}

TVoiceForm::~TVoiceForm() = default;

void TVoiceForm::BuildWidgets() {
    auto* title = Named(new QLabel(windowTitle().trimmed(), this), "title");
    const QRect band = ToRect(ThemeLayout::VoiceTitleBand);
    title->setGeometry(band.adjusted(38, 0, -40, 0));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(11);
    title->setFont(titleFont);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, CaptionColour::White);
    title->setPalette(titlePalette);
    AddDragHandle(title);

    auto* close = new ImageButton(CloseButtonLook, this);
    close->setObjectName(QStringLiteral("closeCross"));
    close->SetCaption(QStringLiteral("x"));
    close->SetCaptionColour(CaptionColour::White);
    close->SetHint(QStringLiteral("Close"));
    // The cross sits 12 pixels in from the title band's right edge. Both it and the Close button
    // go through reject, and so through done, which saves the settings.
    close->move(band.right() - 12 - CloseButtonLook.picture.width(), 8);
    connect(close, &ImageButton::Clicked, this, &QDialog::reject);

    const QRect voices = ToRect(ThemeLayout::VoiceListPanel).adjusted(10, 6, -10, -10);
    PanelLabel(this, "activeVoiceLabel", "Active voice",
               QRect(voices.topLeft(), QSize(voices.width(), 18)));
    activeVoice_ = Named(new QLineEdit(this), "activeVoice");
    activeVoice_->setReadOnly(true);
    activeVoice_->setFocusPolicy(Qt::NoFocus);
    activeVoice_->setGeometry(voices.left(), voices.top() + 20, voices.width(), 24);
    PanelLabel(this, "voiceListLabel", "Double-click to select a voice",
               QRect(voices.left(), voices.top() + 50, voices.width(), 18));
    voiceList_ = Named(new QListWidget(this), "voiceList");
    // Long names end in an ellipsis rather than needing a scroll bar of their own.
    voiceList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    voiceList_->setTextElideMode(Qt::ElideRight);
    voiceList_->setGeometry(voices.left(), voices.top() + 70, voices.width(), voices.height() - 70);
    connect(voiceList_, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { ChooseVoice(*item); });

    const QRect attributes = ToRect(ThemeLayout::VoiceAttributePanel).adjusted(10, 6, -10, -10);
    PanelLabel(this, "speedLabel", "Speed (w/m)",
               QRect(attributes.topLeft(), QSize(attributes.width(), 18)));
    const TrackBar speed = AddTrackBar(
        this, "speed", QRect(attributes.left(), attributes.top() + 18, attributes.width(), 40));
    PanelLabel(this, "pitchLabel", "Pitch",
               QRect(attributes.left(), attributes.top() + 64, attributes.width(), 18));
    const TrackBar pitch = AddTrackBar(
        this, "pitch", QRect(attributes.left(), attributes.top() + 82, attributes.width(), 40));
    speedBar_ = speed.bar;
    lowestSpeed_ = speed.lowest;
    currentSpeed_ = speed.current;
    highestSpeed_ = speed.highest;
    pitchBar_ = pitch.bar;
    lowestPitch_ = pitch.lowest;
    currentPitch_ = pitch.current;
    highestPitch_ = pitch.highest;
    // Enabled once the engine's speed range is known.
    speedBar_->setEnabled(false);
    // Moving either bar updates its middle label and the session text that later SetSpeed or
    // SetPitch calls and the saved file use.
    connect(speedBar_, &QSlider::valueChanged, this, [this](int value) {
        currentSpeed_->setNum(value);
        session_.SpeedText = std::to_string(value);
    });
    connect(pitchBar_, &QSlider::valueChanged, this, [this](int value) {
        currentPitch_->setNum(value);
        session_.PitchText = std::to_string(value);
    });

    testText_ = Named(new QTextEdit(this), "testText");
    testText_->setAcceptRichText(false);
    testText_->setPlainText(QStringLiteral("Type any phrase here and press the Test \nbutton."));
    const int testTop = attributes.top() + 134;
    testText_->setGeometry(attributes.left(), testTop, attributes.width(),
                           attributes.bottom() + 1 - testTop);

    const QRect buttons = ToRect(ThemeLayout::VoiceButtonBand);
    // The buttons are centred vertically in the band. Close sits 14 pixels from the band's right
    // edge and Test sound 10 pixels to its left.
    const int buttonTop = buttons.top() + (buttons.height() - MenuButtonLook.picture.height()) / 2;
    const int closeLeft = buttons.right() - 14 - MenuButtonLook.picture.width();
    auto* test = AddButton(this, "testButton", "Test sound",
                           closeLeft - 10 - MenuButtonLook.picture.width(), buttonTop);
    connect(test, &ImageButton::Clicked, this, [this] { Test(); });
    auto* closeButton = AddButton(this, "closeButton", "Close", closeLeft, buttonTop);
    connect(closeButton, &ImageButton::Clicked, this, &QDialog::reject);
}

void TVoiceForm::showEvent(QShowEvent* event) {
    PaintedWindow::showEvent(event);
    voiceList_->clear();
    // With no voices the index is forced to "-1", which done then saves.
    if (session_.EnumerateVoices() == 0) {
        activeVoice_->setText(QStringLiteral("No Speech Engines"));
        session_.VoiceIndex = "-1";
        return;
    }
    for (const std::string& name : session_.VoiceNames())
        voiceList_->addItem(QString::fromStdString(name));
    const std::optional<std::size_t> chosen = session_.ChosenVoice();
    if (!chosen) {
        // An index beyond the installed voices chooses none, as "-1" does.
        activeVoice_->setText(QStringLiteral("No selected Voices"));
        session_.VoiceIndex = "-1";
        return;
    }
    activeVoice_->setText(QString::fromStdString(session_.VoiceNames()[*chosen]));
    // The stored voice is selected again and the stored pitch and speed are sent as tags before
    // the ranges are read. ShowRanges then moves the bars to the engine's current values.
    session_.SelectVoice(static_cast<int>(*chosen));
    session_.SetPitch(session_.PitchText);
    session_.SetSpeed(session_.SpeedText);
    ShowRanges(session_.CheckAttributes());
}

void TVoiceForm::done(int result) {
    try {
        // Saving comes before the queue is stopped. A FileError, the kept-unread case included, is
        // shown and the window still closes.
        settings_.Save(VoiceSettings::FilePath(state_.ProgramFolder), session_.VoiceIndex,
                       session_.SpeedText, session_.PitchText);
    } catch (const FileError& error) {
        prompts_.Information(error.what());
    }
    // Clearing EngineReady makes the first sentence after closing reselect the voice and register
    // the notification sink again. Interrupt stops the timer and drops the text.
    session_.EngineReady = false;
    queue_.Interrupt();
    PaintedWindow::done(result);
}

// Start and Stop make the window the SpeechTimer that the queue drives.
void TVoiceForm::Start() {
    timer_->start();
}

void TVoiceForm::Stop() {
    timer_->stop();
}

void TVoiceForm::ChooseVoice(const QListWidgetItem& item) {
    const int index = voiceList_->row(&item);
    if (index < 0)
        return;
    activeVoice_->setText(item.text());
    session_.VoiceIndex = std::to_string(index);
    // The choice goes both into the session and into the main settings' voice line, which
    // TrainerSpeaker checks before it speaks.
    state_.Settings.SetLine(SettingsLine::Voice, session_.VoiceIndex);
    ShowRanges(session_.ChooseVoice(index));
}

void TVoiceForm::ShowRanges(const VoiceSession::Ranges& ranges) {
    if (ranges.Speed) {
        lowestSpeed_->setText(QString::number(ranges.Speed->Lowest));
        highestSpeed_->setText(QString::number(ranges.Speed->Highest));
        // The speed bar is the only one created disabled, so it is the only one enabled here.
        speedBar_->setEnabled(true);
        SetBarRange(*speedBar_, *ranges.Speed);
        currentSpeed_->setText(QString::number(ranges.Speed->Current));
        // setValue inside SetBarRange updates SpeedText only when the bar's value actually
        // changes, so the engine's value is written here outright. The pitch text relies on the
        // bar's signal alone.
        session_.SpeedText = std::to_string(ranges.Speed->Current);
    }
    if (ranges.Pitch) {
        lowestPitch_->setText(QString::number(ranges.Pitch->Lowest));
        highestPitch_->setText(QString::number(ranges.Pitch->Highest));
        SetBarRange(*pitchBar_, *ranges.Pitch);
        currentPitch_->setText(QString::number(ranges.Pitch->Current));
    }
}

void TVoiceForm::Test() {
    session_.SetPitch(session_.PitchText);
    session_.SetSpeed(session_.SpeedText);
    // The tags go in before the test text so that it is spoken with the bars' values. Interrupt
    // drops any text in progress first, since SpeakText refuses a new one while busy.
    queue_.Interrupt();
    // The text is converted to a single-byte list text in language 1's charset, the form that
    // SpeakSentence lower-cases and converts.
    queue_.SpeakText(QStringToListText(testText_->toPlainText(), state_.Charset1));
}

} // namespace kelto
