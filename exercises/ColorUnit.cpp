/*
 * Builds the word show's control panel and keeps it in step with the show window it works. The
 * constructor lays out the buttons, lists, switch captions and check boxes, then connects to the
 * show window's signals, so the panel opens, hides and shows START/STOP and the run time as the
 * show does. Each control writes into the show's rules or calls the show window, and ShowSwitches
 * then reads the rules back to recolour the switch captions and to enable or hide the controls
 * that depend on them; the switches keep no state of their own. Check boxes set by the program are
 * changed under signal blockers so that the change does not go back into the show.
 */
#include "exercises/ColorUnit.h"

#include "exercises/ExerciseWindow.h"
#include "exercises/ScreenUnit.h"
#include "platform/core/Prompts.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WindowOutline.h"
#include "platform/ui/WindowParts.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"
#include "state/TrainerState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include <span>
#include <string_view>

namespace kelto {

namespace {

constexpr QSize kPanelSize(ThemeLayout::ShowPanelWidth, ThemeLayout::ShowPanelHeight);
constexpr QPoint kPanelPosition(0, 60);
// Columns step right from the panel's control area: the lists, then the language, style and colour
// captions, a fixed width apart.
constexpr int kListColumn = ThemeLayout::ShowPanelControls.left + 6;
constexpr int kLanguageColumn = kListColumn + 92;
constexpr int kStyleColumn = kLanguageColumn + 58;
constexpr int kColourColumn = kStyleColumn + 58;
constexpr int kCaptionRow = ThemeLayout::ShowPanelControls.top + 4;
// The check boxes share one row under the lists and captions.
constexpr int kCheckRow = ThemeLayout::ShowPanelControls.top + 88;

// A switch caption reads lime when on and green when off.
void ColourChoice(QLabel& caption, bool on) {
    QPalette palette = caption.palette();
    palette.setColor(QPalette::WindowText, on ? CaptionColour::Lime : CaptionColour::Green);
    caption.setPalette(palette);
}

// A string_view need not end in a zero, so its length is passed along with its data.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A list of the show's values under its caption, the first value chosen.
QComboBox* NewList(QWidget* parent, const char* captionName, const char* caption,
                   const char* listName, int top, std::span<const std::string_view> items,
                   std::string_view first) {
    // The caption takes the top line and the list sits 17 pixels below it; callers space two lists
    // 42 pixels apart.
    QLabel* label =
        NewLabel(parent, captionName, PixelFont(parent->font(), 11, true), CaptionColour::White);
    label->setGeometry(kListColumn, top, 86, 15);
    label->setText(QString::fromUtf8(caption));
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromUtf8(listName));
    list->setGeometry(kListColumn, top + 17, 64, 20);
    for (const std::string_view item : items)
        list->addItem(FromView(item));
    // The item whose text equals first becomes the shown choice.
    list->setCurrentText(FromView(first));
    // The panel keeps the keyboard for START/STOP.
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

} // namespace

// The show window is the panel's parent, so Qt deletes the panel along with it.
TColorForm::TColorForm(TrainerState& state, Prompts& prompts, TScreenForm& screen)
    : PaintedWindow(kPanelSize, StandardOutline(kPanelSize), LoadPicture(PictureName::ShowPanel),
                    &screen),
      state_(state), prompts_(prompts), screen_(screen) {
    setWindowTitle(QStringLiteral("Kelto - Control Panel"));
    // Kept on top so the panel stays above the show window, full screen included.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::StrongFocus);

    const QFont buttonFont = PixelFont(font(), 11, true);
    startButton_ = new ImageButton(MenuButtonLook, this);
    startButton_->setObjectName(QStringLiteral("startButton"));
    startButton_->move(12, 14);
    startButton_->SetCaptionFont(buttonFont);
    // START/STOP goes straight to the show; its caption changes only when RunningChanged reaches
    // ShowRunning.
    connect(startButton_, &ImageButton::Clicked, &screen_, &TScreenForm::StartStop);
    auto* main = new ImageButton(MenuButtonLook, this);
    main->setObjectName(QStringLiteral("mainButton"));
    main->move(12, 42);
    main->SetCaptionFont(buttonFont);
    main->SetCaption(QStringLiteral("main"));
    main->SetHint(QStringLiteral("Back to main window"));
    connect(main, &ImageButton::Clicked, this, &TColorForm::BackToMain);
    elapsedTime_ = NewLabel(this, "elapsedTime", PixelFont(font(), 13, true), CaptionColour::Aqua);
    elapsedTime_->setGeometry(12, 74, 101, 18);
    elapsedTime_->setAlignment(Qt::AlignCenter);

    BuildLists();
    BuildCaptions();
    BuildChecks();

    // The reset comes before show(), and showEvent then fills the language captions and the
    // switches from the current rules.
    connect(&screen_, &TScreenForm::Opened, this, [this] {
        ShowOpening();
        show();
    });
    connect(&screen_, &TScreenForm::Closing, this, &QWidget::hide);
    connect(&screen_, &TScreenForm::OpeningPrepared, this, &TColorForm::ShowOpening);
    connect(&screen_, &TScreenForm::RunningChanged, this, &TColorForm::ShowRunning);
    // The show hands over the text of the run time ready to display.
    connect(&screen_, &TScreenForm::Ticked, elapsedTime_, &QLabel::setText);
    // A request for the panel brings it back and unticks Hide through HidePanel(false).
    connect(&screen_, &TScreenForm::PanelRequested, this, [this] { HidePanel(false); });
    // While the panel is in sight it keeps the keyboard, so that Space and Enter start and stop
    // the show however the window system hands the focus round.
    connect(&screen_, &TScreenForm::Activated, this, [this] {
        if (isVisible())
            activateWindow();
    });
    // The panel starts out reading START.
    ShowRunning(false);
}

void TColorForm::BuildLists() {
    timeList_ = NewList(this, "timeCaption", "Time (min)", "timeList", kCaptionRow,
                        WordShow::DurationItems, WordShow::FirstDuration);
    // The chosen item's text goes to the rules as it stands; no index is kept.
    connect(timeList_, &QComboBox::textActivated, this,
            [this](const QString& item) { screen_.Rules().ChooseDuration(item.toStdString()); });
    intervalList_ = NewList(this, "intervalCaption", "Interv. (ms)", "intervalList",
                            kCaptionRow + 42, WordShow::IntervalItems, WordShow::FirstInterval);
    // The interval goes through ChooseInterval so the warning picture is refreshed after the rules
    // change.
    connect(intervalList_, &QComboBox::textActivated, this, &TColorForm::ChooseInterval);
    intervalWarning_ = new QLabel(this);
    intervalWarning_->setObjectName(QStringLiteral("intervalWarning"));
    // The warning sits beside the interval list and stays hidden until ShowSwitches finds the
    // rules' IntervalWarning set.
    intervalWarning_->setPixmap(QPixmap::fromImage(LoadPicture(PictureName::IntervalWarning)));
    intervalWarning_->setGeometry(kListColumn + 68, kCaptionRow + 61, ThemeLayout::WarningSize,
                                  ThemeLayout::WarningSize);
    intervalWarning_->setToolTip(QStringLiteral("Too fast to read"));
    intervalWarning_->hide();
}

void TColorForm::BuildCaptions() {
    const QFont captionFont = PixelFont(font(), 11, true);
    const auto heading = [&](const char* name, const char* text, int left) {
        QLabel* label = NewLabel(this, name, captionFont, CaptionColour::White);
        label->setGeometry(left, kCaptionRow, 56, 15);
        label->setText(QString::fromUtf8(text));
    };
    // Switch captions stack 17 pixels apart under their heading: row 0 at kCaptionRow + 18, row 1
    // at + 35, row 2 at + 52.
    const auto choice = [&](const char* name, int left, int row, const std::function<void()>& act) {
        return NewSwitchCaption(this, name, captionFont,
                                QRect(left + 4, kCaptionRow + 18 + row * 17, 52, 15), act);
    };
    heading("languageCaption", "Lang.", kLanguageColumn);
    // The two language captions get their texts from the trainer state in showEvent, not here.
    language1_ = choice("language1", kLanguageColumn, 0, [this] { ToggleLanguage(true); });
    language2_ = choice("language2", kLanguageColumn, 1, [this] { ToggleLanguage(false); });

    heading("styleCaption", "Style", kStyleColumn);
    centreStyle_ = choice("centreStyle", kStyleColumn, 0, [this] { ChooseStyle(false); });
    centreStyle_->setText(QStringLiteral("Centre"));
    randomStyle_ = choice("randomStyle", kStyleColumn, 1, [this] { ChooseStyle(true); });
    randomStyle_->setText(QStringLiteral("Rand."));

    heading("colourCaption", "Colour", kColourColumn);
    // Pairs each colour caption with a member function of the show window that sets that colour.
    struct ColourChoiceOf {
        const char* name;
        const char* text;
        Colour (*current)(const ShowColours&);
        void (TScreenForm::*set)(const Colour&);
    };
    const ColourChoiceOf colours[] = {
        {"backgroundColour", "Bgnd.", [](const ShowColours& c) { return c.Background; },
         &TScreenForm::SetBackgroundColour},
        {"wordColour", "Lang 1", [](const ShowColours& c) { return c.Word; },
         &TScreenForm::SetWordColour},
        {"meaningColour", "Lang 2", [](const ShowColours& c) { return c.Meaning; },
         &TScreenForm::SetMeaningColour},
    };
    int row = 0;
    for (const ColourChoiceOf& colour : colours) {
        // colour is captured by value because the array is local and gone once BuildCaptions
        // returns, while the click handler lives on.
        QLabel* caption = choice(colour.name, kColourColumn, row++, [this, colour] {
            // Cancelling the dialog keeps the colour as it was.
            if (const auto chosen = prompts_.ChooseColour(lastColour_)) {
                lastColour_ = *chosen;
                (screen_.*colour.set)(*chosen);
            }
        });
        caption->setText(QString::fromUtf8(colour.text));
        // Colour captions are actions, not switches: they stay lime, and ShowSwitches never
        // recolours them.
        ColourChoice(*caption, true);
    }
    // Seeded from the show's background so that the first dialog opens on a colour the show really
    // uses.
    lastColour_ = screen_.Colours().Background;
}

void TColorForm::BuildChecks() {
    // White text, greyed when disabled, since ShowSwitches disables Sound and Hide depending on
    // the rules.
    const QString checkStyle =
        QStringLiteral("QCheckBox { color: rgb(255, 255, 255); font-weight: bold; }"
                       "QCheckBox:disabled { color: rgb(96, 112, 128); }");
    const auto check = [&](const char* name, const char* text, int left, int width) {
        auto* box = new QCheckBox(QString::fromUtf8(text), this);
        box->setObjectName(QString::fromUtf8(name));
        box->setStyleSheet(checkStyle);
        box->setGeometry(left, kCheckRow, width, 18);
        // Without focus a check box cannot take Space, so Space and Enter still reach the panel's
        // keyPressEvent.
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    };
    fullScreen_ = check("fullScreen", "Full Screen", kListColumn, 96);
    // Full screen goes through SetFullScreen so that leaving it also brings a hidden panel back.
    connect(fullScreen_, &QCheckBox::toggled, this, &TColorForm::SetFullScreen);
    sound_ = check("sound", "Sound", kLanguageColumn + 4, 72);
    connect(sound_, &QCheckBox::toggled, this,
            [this](bool checked) { screen_.Rules().SetSound(checked); });
    hidePanel_ = check("hidePanel", "Hide", kColourColumn, 54);
    hidePanel_->setToolTip(QStringLiteral("Hide Control Panel"));
    connect(hidePanel_, &QCheckBox::toggled, this, &TColorForm::HidePanel);
}

void TColorForm::showEvent(QShowEvent* event) {
    // Only a show by the program moves the panel to its place and refreshes its texts; a restore
    // by the window system leaves them alone.
    if (!event->spontaneous()) {
        move(kPanelPosition);
        language1_->setText(QString::fromStdString(state_.ListLanguage1));
        language2_->setText(QString::fromStdString(state_.ListLanguage2));
        elapsedTime_->clear();
        ShowSwitches();
    }
    PaintedWindow::showEvent(event);
    // Activated and focused on every show so that keys reach keyPressEvent at once.
    activateWindow();
    setFocus();
}

void TColorForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        BackToMain();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored, so holding Space does not switch the show on and off over and
        // over.
        if (!event->isAutoRepeat())
            screen_.StartStop();
        return;
    default:
        PaintedWindow::keyPressEvent(event);
    }
}

void TColorForm::reject() {
    BackToMain();
}

void TColorForm::BackToMain() {
    // Ends the show window's dialog run with Accepted, then hides the panel itself.
    screen_.done(Accepted);
    hide();
}

void TColorForm::ShowOpening() {
    // The show opens stopped, on the strip, with the panel in sight, however it was closed.
    ShowRunning(false);
    // Blocked, so that unticking does not call SetFullScreen or HidePanel back into the show.
    for (QCheckBox* box : {fullScreen_, hidePanel_}) {
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
}

void TColorForm::ShowRunning(bool running) {
    // Both captions are five characters long.
    startButton_->SetCaption(running ? QStringLiteral(" STOP") : QStringLiteral("START"));
}

void TColorForm::ChooseInterval(const QString& item) {
    screen_.ChooseInterval(item.toStdString());
    ShowSwitches();
}

void TColorForm::ToggleLanguage(bool word) {
    // Each language caption flips its own flag, so both texts, one or neither can be shown.
    WordShow& rules = screen_.Rules();
    if (word)
        rules.SetShowWord(!rules.ShowWord());
    else
        rules.SetShowMeaning(!rules.ShowMeaning());
    ShowSwitches();
}

void TColorForm::ChooseStyle(bool random) {
    screen_.Rules().SetStyle(random ? ShowStyle::Random : ShowStyle::Centre);
    ShowSwitches();
}

void TColorForm::SetFullScreen(bool on) {
    screen_.SetFullScreen(on);
    // Hide is enabled only in full screen (see ShowSwitches), so on leaving full screen a hidden
    // panel is shown again.
    if (!on && hidePanel_->isChecked())
        HidePanel(false);
    ShowSwitches();
}

void TColorForm::HidePanel(bool hide) {
    {
        // Without the blocker, setChecked would emit toggled and call HidePanel again from inside
        // itself.
        const QSignalBlocker blocker(hidePanel_);
        hidePanel_->setChecked(hide);
    }
    if (hide) {
        screen_.OfferPanel();
        this->hide();
    } else {
        show();
    }
}

bool TColorForm::VoiceChosen() const {
    // A voice counts as chosen when the Voice settings line is anything but a single space.
    return state_.Settings.Line(SettingsLine::Voice) != " ";
}

// Captions, warning and check boxes follow the show's rules.
void TColorForm::ShowSwitches() {
    const WordShow& rules = screen_.Rules();
    // Switch captions read lime when on and green when off, straight from the rules.
    ColourChoice(*language1_, rules.ShowWord());
    ColourChoice(*language2_, rules.ShowMeaning());
    ColourChoice(*centreStyle_, rules.Style() == ShowStyle::Centre);
    ColourChoice(*randomStyle_, rules.Style() == ShowStyle::Random);
    // The random style and Hide are offered only while the show is full screen.
    randomStyle_->setVisible(rules.IsFullScreen());
    hidePanel_->setEnabled(rules.IsFullScreen());
    // Sound depends on both the rules and whether a voice is chosen.
    sound_->setEnabled(rules.SoundEnabled(VoiceChosen()));
    intervalWarning_->setVisible(rules.IntervalWarning());
}

} // namespace kelto
