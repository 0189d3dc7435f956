#include "exercises/Training2Unit.h"

#include "exercises/TextSize.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/WindowParts.h"
#include "resources/ThemeLayout.h"
#include "state/TrainerState.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace kelto {

namespace {

// A button that cannot be pressed now.
constexpr QColor kGrey{0x80, 0x80, 0x80};
// The letter on the K key of a Russian keyboard, so that K works in either layout.
constexpr int kCyrillicEl = 0x041B;

// Card lines are centred and wrapped across the panel, 10 pixels in from each side.
QLabel* NewCardLine(QWidget* parent, const char* objectName, const QFont& font, int top, int height,
                    const QColor& colour = CaptionColour::Navy) {
    const QRect panel = ToRect(ThemeLayout::ExercisePanel);
    QLabel* line = NewLabel(parent, objectName, font, colour);
    line->setGeometry(panel.left() + 10, top, panel.width() - 20, height);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    return line;
}

// Keeps the size a text was given for its length while the family and weight follow the settings
// and the font switch.
QFont WithSizeOf(QFont font, const QLabel& line) {
    const int size = line.font().pointSize();
    // pointSize is -1 for a font given in pixels; then the font's own size stays.
    if (size > 0)
        font.setPointSize(size);
    return font;
}

} // namespace

TTraining2Form::TTraining2Form(TrainerState& state, Prompts& prompts, Random& random,
                               QWidget* parent)
    : ExerciseWindow(state, prompts, parent), cards_(*state.Voc, random),
      revealTimer_(new QTimer(this)) {
    revealTimer_->setObjectName(QStringLiteral("revealTimer"));
    // Single-shot, so each card's meaning appears once, RevealMilliseconds after ShowCard starts
    // the timer.
    revealTimer_->setSingleShot(true);
    revealTimer_->setInterval(FlashCards::RevealMilliseconds);
    connect(revealTimer_, &QTimer::timeout, this, &TTraining2Form::Reveal);

    const QRect panel = ToRect(ThemeLayout::ExercisePanel);
    instruction_ = NewCardLine(this, "instruction", PixelFont(font(), 11, false), panel.top() + 6,
                               30, CaptionColour::DarkGrey);
    questionLine_ =
        NewCardLine(this, "questionLine", Language2Font(12, true), panel.top() + 42, 40);
    wordLine_ = NewCardLine(this, "wordLine", Language1Font(12, true), panel.top() + 94, 40);
    transcriptionLine_ =
        NewCardLine(this, "transcriptionLine", ThirdColumnFont(12), panel.top() + 136, 30);

    iKnowButton_ = new ImageButton(MenuButtonLook, this);
    iKnowButton_->setObjectName(QStringLiteral("iKnowButton"));
    iKnowButton_->move(panel.center().x() - MenuButtonLook.picture.width() / 2, panel.top() + 176);
    iKnowButton_->SetCaptionFont(PixelFont(font(), 11, true));
    connect(iKnowButton_, &ImageButton::Clicked, this, &TTraining2Form::IKnow);

    // Flash cards speak only when "Say" asks.
    HideAutosound();
}

void TTraining2Form::PrepareShow() {
    // A reveal still pending from an earlier showing must not show a line in this one.
    revealTimer_->stop();
    instruction_->setText(
        Text("Recall the meaning of this word and click on SHOW to check yourself",
             "Вспомните слово и нажмите кн. SHOW, чтобы проверить себя"));
    instruction_->hide();
    iKnowButton_->SetCaption(Text("I know", "Я знаю"));
    ShowOrder(cards_.Order());
    cards_.Show();
    ClearLines();
    ShowButtons();
    PaintChart({});
    ShowStatisticsAndChart();
}

void TTraining2Form::ChooseOrder(OrderMode mode) {
    cards_.ChooseOrder(mode);
}

void TTraining2Form::Next() {
    cards_.PressMain();
    // When PressMain ends the exercise, the lines are cleared and neither the card nor the buttons
    // are updated here.
    if (cards_.Phase() == CardPhase::Complete) {
        ClearLines();
        instruction_->hide();
        return;
    }
    HideMarks();
    SetStatus(QString(), CaptionColour::Navy);
    // A new card comes with fresh statistics and, when cards_ marks the last one Wrong, the wrong
    // mark; otherwise the press revealed the current card's word.
    if (cards_.CardUp()) {
        ShowStatistics(cards_.Statistics());
        if (cards_.Mark() == CardMark::Wrong)
            ShowMark(false);
        ShowCard();
    } else {
        RevealWord();
    }
    ShowButtons();
    instruction_->setVisible(cards_.InstructionVisible());
}

void TTraining2Form::IKnow() {
    // The enabled check makes the K key do nothing outside the WordRevealed phase, when the button
    // is disabled.
    if (!iKnowButton_->isEnabled() || !cards_.PressIKnow())
        return;
    ShowMark(true);
    ShowStatisticsAndChart();
    ShowCard();
    ShowButtons();
    instruction_->setVisible(cards_.InstructionVisible());
}

void TTraining2Form::Reveal() {
    // cards_ learns of the reveal before the meaning appears.
    cards_.RevealTick();
    questionLine_->show();
    HideMarks();
}

void TTraining2Form::ShowCard() {
    // The last word learnt: the completion display stands instead.
    if (cards_.Phase() == CardPhase::Complete)
        return;
    const QString meaning = MeaningText(cards_.CurrentWord());
    // A 45-character meaning gets size 10, one of 70 or more size 8.
    questionLine_->setFont(
        Language2Font(FittingFontSize(static_cast<std::size_t>(meaning.size())), BoldFont()));
    questionLine_->setText(meaning);
    questionLine_->hide();
    wordLine_->clear();
    transcriptionLine_->clear();
    // Starting the timer again restarts its interval, so a card brought up before the last reveal
    // fired still waits its full time.
    revealTimer_->start();
}

void TTraining2Form::RevealWord() {
    const std::uint16_t word = cards_.CurrentWord();
    const QString text = WordText(word);
    // The transcription takes the word's size so both lines match: a 30-character word puts both
    // at 12.
    const int size = FittingFontSize(static_cast<std::size_t>(text.size()));
    wordLine_->setFont(Language1Font(size, BoldFont()));
    wordLine_->setText(text);
    transcriptionLine_->setFont(ThirdColumnFont(size));
    if (state_.Voc->Records[word].Transcription().empty())
        transcriptionLine_->clear();
    else
        transcriptionLine_->setText(QStringLiteral("[") + TranscriptionText(word) +
                                    QStringLiteral("]"));
}

void TTraining2Form::ShowButtons() {
    const CardPhase phase = cards_.Phase();
    switch (phase) {
    case CardPhase::BeforeFirstCard:
        SetStartCaption(QStringLiteral("START"), CaptionColour::Lime);
        break;
    case CardPhase::MeaningShown:
        SetStartCaption(QStringLiteral("SHOW"), CaptionColour::Lime);
        break;
    case CardPhase::WordRevealed:
        SetStartCaption(Text("I do not know", "Я не знаю"), CaptionColour::Yellow);
        break;
    case CardPhase::Complete:
        // Complete at showing, before any card, or after the last word's card.
        SetStartCaption(cards_.CardUp() ? QStringLiteral("SHOW") : QStringLiteral("START"), kGrey);
        break;
    }
    EnableStart(phase != CardPhase::Complete);
    const bool revealed = phase == CardPhase::WordRevealed;
    iKnowButton_->setEnabled(revealed);
    iKnowButton_->SetCaptionColour(revealed ? CaptionColour::Yellow : kGrey);
}

void TTraining2Form::ClearLines() {
    questionLine_->clear();
    wordLine_->clear();
    transcriptionLine_->clear();
}

void TTraining2Form::ClearForCompletion() {
    // Stopped so a pending reveal cannot show the meaning over the completion display.
    revealTimer_->stop();
    ClearLines();
    instruction_->hide();
}

void TTraining2Form::ShowStatisticsAndChart() {
    PaintChart(cards_.Chart());
    ShowStatistics(cards_.Statistics());
}

void TTraining2Form::ApplyFontStyle(bool bold) {
    // Only the question and word lines follow the font switch; the transcription keeps its font.
    questionLine_->setFont(WithSizeOf(Language2Font(12, bold), *questionLine_));
    wordLine_->setFont(WithSizeOf(Language1Font(12, bold), *wordLine_));
}

void TTraining2Form::keyPressEvent(QKeyEvent* event) {
    // A key held down acts once: its repeats would reveal and pass cards the user never saw.
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_K || event->key() == kCyrillicEl) {
        IKnow();
        return;
    }
    ExerciseWindow::keyPressEvent(event);
}

} // namespace kelto
