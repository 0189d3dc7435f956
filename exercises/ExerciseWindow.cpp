/*
 * Provides the common frame of the exercise windows: title, status line, right and wrong marks,
 * completion display, statistics column, order and voice switches, and the START/NEXT and main
 * buttons. A subclass supplies the exercise through the virtual hooks it overrides, and calls the
 * protected helpers here to show marks, status, statistics and completion. Each show by the
 * program resets the common widgets from the trainer state and then calls PrepareShow; each hide
 * by the program saves the window position into the settings. Leaving ends the dialog with
 * Accepted for main and with Rejected and ExitRequested for closing the program.
 */
#include "exercises/ExerciseWindow.h"

#include "exercises/ExercisePictures.h"
#include "platform/core/CodePages.h"
#include "platform/core/Prompts.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/InterfaceText.h"
#include "platform/ui/ListText.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TitleButtons.h"
#include "platform/ui/WindowOutline.h"
#include "platform/ui/WindowParts.h"
#include "platform/ui/WindowPlacement.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"
#include "speech/WordSpeaker.h"
#include "state/TrainerState.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

namespace kelto {

namespace {

// Same colour as the check box text in BuildSwitches, so group captions and check boxes match.
constexpr QColor kGroupCaption{150, 196, 218};

constexpr int kColumnLeft = ThemeLayout::ExerciseColumn.left + 8;
constexpr int kColumnTop = ThemeLayout::ExerciseColumn.top;
// The right half of the column: voice and font.
constexpr int kVoiceLeft = kColumnLeft + 96;

// The family comes from the trainer state as a plain string; size and weight are set on top of it.
QFont SettingsFont(const std::string& family, int pointSize, bool bold) {
    QFont font(QString::fromStdString(family));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// Sized to its image and hidden until a caller shows it.
QLabel* NewPicture(QWidget* parent, const char* objectName, std::string_view picture) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(objectName));
    const QImage image = LoadPicture(picture);
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    label->hide();
    return label;
}

} // namespace

// A caption that acts as a button: a HitArea child the size of the caption calls clicked on
// release; the control panel uses it too.
QLabel* NewSwitchCaption(QWidget* parent, const char* objectName, const QFont& font,
                         const QRect& geometry, const std::function<void()>& clicked) {
    QLabel* caption = NewLabel(parent, objectName, font, CaptionColour::White);
    caption->setGeometry(geometry);
    auto* area = new HitArea(caption);
    area->setObjectName(QStringLiteral("hitArea"));
    area->setCursor(Qt::PointingHandCursor);
    area->resize(geometry.size());
    QObject::connect(area, &HitArea::Released, caption, clicked);
    return caption;
}

void ColourSwitch(QLabel& caption, bool chosen) {
    QPalette palette = caption.palette();
    // Lime when chosen, white otherwise.
    palette.setColor(QPalette::WindowText, chosen ? CaptionColour::Lime : CaptionColour::White);
    caption.setPalette(palette);
}

// The window has a fixed size of 650 by 326; whether the completion display has a second line
// comes from the look.
ExerciseWindow::ExerciseWindow(TrainerState& state, Prompts& prompts, QWidget* parent,
                               const ExerciseLook& look)
    : PaintedWindow(QSize(650, 326), StandardOutline(), LoadPicture(look.Background), parent),
      state_(state), prompts_(prompts), secondCompletionLine_(look.SecondCompletionLine) {
    setWindowTitle(QStringLiteral("Kelto"));
    setFocusPolicy(Qt::StrongFocus);
    const QFont base = font();
    title_ = NewLabel(this, "title", PixelFont(base, 15, true), CaptionColour::White);
    title_->setGeometry(18, 7, 420, 20);
    AddDragHandle(title_);

    const QRect panel = ToRect(look.Panel);
    const QFont statusFont = PixelFont(base, 13, true);
    statusLine_ = NewLabel(this, "statusLine", statusFont, CaptionColour::Navy);
    statusLine_->setGeometry(panel.left() + 10, panel.bottom() - 24, 300, 18);
    rightMark_ = NewPicture(this, "rightMark", PictureName::RightMark);
    wrongMark_ = NewPicture(this, "wrongMark", PictureName::WrongMark);
    // Both marks share one place; ShowMark makes exactly one of them visible.
    const QPoint markAt(panel.right() - ThemeLayout::MarkSize - 8, panel.bottom() - 30);
    rightMark_->move(markAt);
    wrongMark_->move(markAt);

    completionPicture_ = NewPicture(this, "completionPicture", PictureName::Completion);
    // The completion picture is centred horizontally on the panel.
    completionPicture_->move(panel.center().x() - ThemeLayout::CompletionWidth / 2,
                             panel.top() + 8);
    const QFont completionFont = PixelFont(base, 12, true);
    completionLine1_ = NewLabel(this, "completionLine1", completionFont, CaptionColour::Navy);
    completionLine2_ = NewLabel(this, "completionLine2", completionFont, CaptionColour::Navy);
    completionLine1_->setGeometry(panel.left() + 8, panel.top() + 88, panel.width() - 16, 36);
    completionLine2_->setGeometry(panel.left() + 8, panel.top() + 128, panel.width() - 16, 36);
    for (QLabel* line : {completionLine1_, completionLine2_}) {
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        line->hide();
    }

    BuildStatistics();
    // The statistics widgets are always built, so their pointers stay valid and ShowStatistics can
    // still write to them when they are hidden.
    if (!look.Statistics) {
        for (QLabel* label :
             {recordsCaption_, recordCount_, correctCaption_, correctValue_, learntCaption_,
              learntValue_, efficiencyCaption_, efficiencyValue_, efficiencyBar_})
            label->hide();
    }
    BuildSwitches();
    BuildButtons();
}

void ExerciseWindow::BuildStatistics() {
    const QFont captionFont = PixelFont(font(), 11, true);
    const auto pair = [&](int row, const char* captionName, const char* valueName, QLabel*& caption,
                          QLabel*& value) {
        // Rows start 24 pixels under the column top and lie 16 apart: row 2 at kColumnTop + 56.
        const int top = kColumnTop + 24 + row * 16;
        caption = NewLabel(this, captionName, captionFont, kGroupCaption);
        caption->setGeometry(kColumnLeft, top, 70, 15);
        value = NewLabel(this, valueName, captionFont, CaptionColour::White);
        value->setGeometry(kColumnLeft + 72, top, 60, 15);
    };
    recordsCaption_ = NewLabel(this, "recordsCaption", captionFont, kGroupCaption);
    recordsCaption_->setGeometry(kColumnLeft, kColumnTop + 6, 70, 15);
    recordCount_ = NewLabel(this, "recordCount", captionFont, CaptionColour::White);
    recordCount_->setGeometry(kColumnLeft + 72, kColumnTop + 6, 60, 15);
    pair(0, "correctCaption", "correctValue", correctCaption_, correctValue_);
    pair(1, "learntCaption", "learntValue", learntCaption_, learntValue_);
    pair(2, "efficiencyCaption", "efficiencyValue", efficiencyCaption_, efficiencyValue_);

    efficiencyBar_ = new QLabel(this);
    efficiencyBar_->setObjectName(QStringLiteral("efficiencyBar"));
    efficiencyBar_->setGeometry(ThemeLayout::ExerciseColumn.left +
                                    ThemeLayout::ExerciseColumn.width - kEfficiencyBarWidth - 12,
                                kColumnTop + 8, kEfficiencyBarWidth, kEfficiencyBarHeight);
    levelChart_ = new QLabel(this);
    levelChart_->setObjectName(QStringLiteral("levelChart"));
    levelChart_->setGeometry(kColumnLeft + 12, kColumnTop + 78, kLevelChartWidth,
                             kLevelChartHeight);
}

void ExerciseWindow::BuildSwitches() {
    const QFont groupFont = PixelFont(font(), 11, true);
    const int top = kColumnTop + 134;
    orderCaption_ = NewLabel(this, "orderCaption", groupFont, kGroupCaption);
    orderCaption_->setGeometry(kColumnLeft, top, 80, 15);
    // One handler per mode: ShowOrder first moves the marker and recolours the captions, then the
    // subclass's ChooseOrder applies the mode.
    const auto choose = [this](OrderMode mode) {
        return [this, mode] {
            ShowOrder(mode);
            ChooseOrder(mode);
        };
    };
    sequentialOrder_ =
        NewSwitchCaption(this, "sequentialOrder", groupFont,
                         QRect(kColumnLeft + 14, top + 17, 60, 15), choose(OrderMode::Sequential));
    sequentialOrder_->setToolTip(QStringLiteral("Alphabetical order"));
    randomOrder_ =
        NewSwitchCaption(this, "randomOrder", groupFont, QRect(kColumnLeft + 14, top + 34, 60, 15),
                         choose(OrderMode::Random));
    randomOrder_->setToolTip(QStringLiteral("Random order"));
    orderMarker_ = NewLabel(this, "orderMarker", groupFont, CaptionColour::Lime);
    orderMarker_->setText(QStringLiteral("\u25B6"));
    // ShowOrder places the marker 14 pixels left of the chosen caption.
    orderMarker_->resize(12, 15);

    const QString checkStyle =
        QStringLiteral("QCheckBox { color: rgb(150, 196, 218); font-weight: bold; }"
                       "QCheckBox:disabled { color: rgb(84, 118, 138); }");
    readCaption_ = NewLabel(this, "readCaption", groupFont, CaptionColour::Black);
    readCaption_->setGeometry(kVoiceLeft, top, 80, 15);
    readCaption_->setText(QStringLiteral("read"));
    sayButton_ = new ImageButton(StripButtonLook, this);
    sayButton_->setObjectName(QStringLiteral("sayButton"));
    sayButton_->move(kVoiceLeft, top + 16);
    sayButton_->SetCaptionFont(PixelFont(font(), 10, true));
    sayButton_->SetCaption(QStringLiteral("Say"));
    // Say speaks whatever the subclass's SpokenText gives for the current question.
    connect(sayButton_, &ImageButton::Clicked, this, [this] { SpeakText(SpokenText()); });
    autosound_ = new QCheckBox(QStringLiteral("Auto"), this);
    autosound_->setObjectName(QStringLiteral("autosound"));
    autosound_->setToolTip(QStringLiteral("Autosound"));
    autosound_->setStyleSheet(checkStyle);
    autosound_->setGeometry(kVoiceLeft, top + 42, 80, 16);
    fontStyle_ = new QCheckBox(QStringLiteral("Font"), this);
    fontStyle_->setObjectName(QStringLiteral("fontStyle"));
    fontStyle_->setToolTip(QStringLiteral("Change Font Style"));
    fontStyle_->setStyleSheet(checkStyle);
    fontStyle_->setGeometry(kVoiceLeft, top + 60, 80, 16);
    // Font starts ticked, so text is bold until the user unticks it; each show reads it back
    // through BoldFont.
    fontStyle_->setChecked(true);
    connect(fontStyle_, &QCheckBox::toggled, this, [this](bool bold) { ApplyFontStyle(bold); });
    // Without focus these check boxes cannot take Space, so Space and Enter reach keyPressEvent.
    for (QWidget* control : {static_cast<QWidget*>(autosound_), static_cast<QWidget*>(fontStyle_)})
        control->setFocusPolicy(Qt::NoFocus);
}

void ExerciseWindow::BuildButtons() {
    startButton_ = new ImageButton(MenuButtonLook, this);
    startButton_->setObjectName(QStringLiteral("startButton"));
    startButton_->move(kColumnLeft, kColumnTop + 216);
    startButton_->SetCaptionFont(PixelFont(font(), 11, true));
    // START/NEXT and the Space and Enter keys all go to Next.
    connect(startButton_, &ImageButton::Clicked, this, [this] { Next(); });

    auto* main = new ImageButton(MenuButtonLook, this);
    main->setObjectName(QStringLiteral("mainButton"));
    main->move(kColumnLeft, kColumnTop + 244);
    main->SetCaptionFont(PixelFont(font(), 11, true));
    main->SetCaption(QStringLiteral("main"));
    main->SetHint(QStringLiteral("Back to Main Window"));
    connect(main, &ImageButton::Clicked, this, &ExerciseWindow::BackToMain);

    const TitleButtons title = AddTitleButtons(*this);
    // The title bar's close button ends the program, not only the exercise.
    connect(title.Close, &ImageButton::Clicked, this, &ExerciseWindow::CloseProgram);
    connect(title.Minimise, &ImageButton::Clicked, this, &ExerciseWindow::MinimiseToIconWindow);
}

void ExerciseWindow::showEvent(QShowEvent* event) {
    // Minimised and restored by the window system, the exercise stays as the user left it.
    if (event->spontaneous()) {
        PaintedWindow::showEvent(event);
        return;
    }
    const Settings& settings = state_.Settings;
    // Placed at the left and top saved in the settings.
    PlaceWindow(*this, settings.Line(SettingsLine::Left), settings.Line(SettingsLine::Top));
    title_->setText(QString::fromStdString("Kelto - " + state_.Voc->Name));
    recordCount_->setText(QString::number(state_.Voc->Count));
    SetCommonTexts();
    ShowVoiceControls();
    HideMarks();
    HideCompletion();
    SetStatus(QStringLiteral("Click START button"), CaptionColour::Navy);
    SetStartCaption(false);
    // The font follows the Font check box before the subclass prepares its content.
    ApplyFontStyle(BoldFont());
    // PrepareShow runs after the common resets, so what the subclass sets is not overwritten by
    // them.
    PrepareShow();
    PaintedWindow::showEvent(event);
    // The keyboard works the exercise as soon as it opens.
    activateWindow();
    setFocus();
}

void ExerciseWindow::hideEvent(QHideEvent* event) {
    // Only a hide by the program saves the position; a minimise by the window system does not.
    if (!event->spontaneous())
        state_.Settings.SetWindowPosition(LeftTop(ScreenPosition()));
    PaintedWindow::hideEvent(event);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        BackToMain();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Once START is disabled, as it is after completion, Space and Enter do nothing.
        if (startButton_->isEnabled())
            Next();
        return;
    default:
        PaintedWindow::keyPressEvent(event);
    }
}

void ExerciseWindow::SetCommonTexts() {
    recordsCaption_->setText(QStringLiteral("records"));
    correctCaption_->setText(Text("Correct", "Верно"));
    learntCaption_->setText(Text("Learnt", "Выучено"));
    efficiencyCaption_->setText(Text("Efficiency", "Эффект."));
    orderCaption_->setText(QStringLiteral("Order"));
    sequentialOrder_->setText(QStringLiteral("A-B-C"));
    randomOrder_->setText(QStringLiteral("Rand"));
    completionLine1_->setText(Text("Congratulations! You have now completed this training session.",
                                   "Поздравляем!  Вы закончили тренировку в данном режиме."));
    completionLine2_->setText(
        Text("This word list will be available for practicing again in a few days.",
             "Через определенное время упражнение снова станет доступным."));
}

void ExerciseWindow::ShowVoiceControls() {
    // Same test as the control panel: any Voice line but a single space means a voice is chosen.
    const bool voiceChosen = state_.Settings.Line(SettingsLine::Voice) != " ";
    sayButton_->setEnabled(voiceChosen);
    autosound_->setEnabled(voiceChosen);
    QPalette palette = readCaption_->palette();
    palette.setColor(QPalette::WindowText,
                     voiceChosen ? CaptionColour::Lime : CaptionColour::Black);
    readCaption_->setPalette(palette);
}

// Values are written even when the statistics widgets are hidden.
void ExerciseWindow::ShowStatistics(const ExerciseStatistics& statistics) {
    learntValue_->setText(QString::number(statistics.Learnt));
    correctValue_->setText(QString::number(statistics.Correct));
    efficiencyValue_->setText(QString::number(statistics.Efficiency) + QStringLiteral("%"));
    efficiencyBar_->setPixmap(QPixmap::fromImage(PaintEfficiencyBar(statistics.GreenTop)));
    // Every call with Complete set shows the completion display again, with its beep.
    if (statistics.Complete)
        ShowCompletion();
}

void ExerciseWindow::PaintChart(const std::vector<ChartBar>& bars) {
    levelChart_->setPixmap(QPixmap::fromImage(PaintLevelChart(bars)));
}

void ExerciseWindow::ShowCompletion() {
    completionPicture_->show();
    completionLine1_->show();
    completionLine2_->setVisible(secondCompletionLine_);
    // Beeps, disables START so keys and button stop, then lets the subclass clear its own widgets.
    prompts_.Beep();
    EnableStart(false);
    ClearForCompletion();
}

void ExerciseWindow::HideCompletion() {
    completionPicture_->hide();
    completionLine1_->hide();
    completionLine2_->hide();
}

void ExerciseWindow::ShowMark(bool right) {
    rightMark_->setVisible(right);
    wrongMark_->setVisible(!right);
}

void ExerciseWindow::HideMarks() {
    rightMark_->hide();
    wrongMark_->hide();
}

void ExerciseWindow::SetStatus(const QString& text, const QColor& colour) {
    statusLine_->setText(text);
    QPalette palette = statusLine_->palette();
    palette.setColor(QPalette::WindowText, colour);
    statusLine_->setPalette(palette);
}

void ExerciseWindow::ShowOrder(OrderMode mode) {
    const bool sequential = mode == OrderMode::Sequential;
    ColourSwitch(*sequentialOrder_, sequential);
    ColourSwitch(*randomOrder_, !sequential);
    const QLabel& chosen = sequential ? *sequentialOrder_ : *randomOrder_;
    orderMarker_->move(chosen.x() - 14, chosen.y());
}

// This overload records whether the exercise has started; the other only changes caption and
// colour and leaves started_ as it is.
void ExerciseWindow::SetStartCaption(bool started) {
    started_ = started;
    startButton_->SetCaption(started ? QStringLiteral("NEXT") : QStringLiteral("START"));
}

void ExerciseWindow::SetStartCaption(const QString& caption, const QColor& colour) {
    startButton_->SetCaption(caption);
    startButton_->SetCaptionColour(colour);
}

void ExerciseWindow::EnableStart(bool enabled) {
    startButton_->setEnabled(enabled);
}

bool ExerciseWindow::Autosound() const {
    // No auto sound without a voice, even when the box is still ticked.
    return autosound_->isEnabled() && autosound_->isChecked();
}

void ExerciseWindow::HideAutosound() {
    autosound_->hide();
}

bool ExerciseWindow::BoldFont() const {
    return fontStyle_->isChecked();
}

std::string ExerciseWindow::ListWord(std::uint16_t word) const {
    // Word numbers run from 1 to Count; 0 or a higher number gives an empty text, which SpeakText
    // then skips.
    if (word == 0 || word > state_.Voc->Count)
        return {};
    return std::string(state_.Voc->Records[word].Word());
}

std::string ExerciseWindow::SpokenText() const {
    return ListWord(SpokenWord());
}

void ExerciseWindow::Speak(std::uint16_t word) const {
    SpeakText(ListWord(word));
}

void ExerciseWindow::SpeakText(const std::string& text) const {
    // Nothing is spoken for an empty text or when no speaker exists.
    if (text.empty() || state_.Speaker == nullptr)
        return;
    state_.Speaker->Voice(text);
}

QString ExerciseWindow::Text(const char* english, const char* russian) const {
    // The text is chosen by the interface language set in the trainer state.
    return InterfaceText(state_.InterfaceLanguage, english, russian);
}

QFont ExerciseWindow::Language1Font(int pointSize, bool bold) const {
    return SettingsFont(state_.Font1, pointSize, bold);
}

QFont ExerciseWindow::Language2Font(int pointSize, bool bold) const {
    return SettingsFont(state_.Font2, pointSize, bold);
}

QFont ExerciseWindow::ThirdColumnFont(int pointSize) const {
    // The third column's font is never bold.
    return SettingsFont(state_.ThirdColumnFont, pointSize, false);
}

void ExerciseWindow::BackToMain() {
    done(Accepted);
}

void ExerciseWindow::CloseProgram() {
    // ExitRequested is set before done, so whoever ran the dialog sees it when the run ends.
    state_.ExitRequested = 1;
    done(Rejected);
}

QString ExerciseWindow::WordText(std::uint16_t word) const {
    // Unlike ListWord, there is no range check here: callers must pass a word number that exists.
    return ListTextToQString(state_.Voc->Records[word].Word(), state_.Charset1);
}

QString ExerciseWindow::MeaningText(std::uint16_t word) const {
    return ListTextToQString(state_.Voc->Records[word].Meaning(), state_.Charset2);
}

QString ExerciseWindow::TranscriptionText(std::uint16_t word) const {
    return ListTextToQString(state_.Voc->Records[word].Transcription(), ThirdColumnCharset());
}

} // namespace kelto
