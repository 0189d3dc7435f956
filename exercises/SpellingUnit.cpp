/*
 * Builds and drives the spelling window on top of ExerciseWindow. It lays out the hint and
 * spell-check switches, the question, answer and transcription lines and the input box, passes
 * user actions to a Spelling object and redraws from that object's state. Every change of the
 * box's text goes through CheckInput to Spelling::Check, whose verdict picks the status, the input
 * colour, the beep and the credit mark. Return or Enter in the box moves on to the next word.
 */
#include "exercises/SpellingUnit.h"

#include "platform/core/Prompts.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ListText.h"
#include "platform/ui/WindowParts.h"
#include "resources/ThemeLayout.h"
#include "state/TrainerState.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kelto {

namespace {

constexpr QColor kOkGreen{0, 128, 0};
constexpr QColor kHintGrey{128, 128, 128};
// The answer may be as long as a word of the list.
constexpr int kInputLength = 128;
// The spell-check switch explains itself longer than the usual hint stays up.
constexpr int kSpellCheckHintMilliseconds = 6000;

// A switch of this window: red when on, white when off, its marker beside it when on.
void ShowSwitch(QLabel& caption, QLabel& marker, bool on) {
    QPalette palette = caption.palette();
    palette.setColor(QPalette::WindowText, on ? CaptionColour::Red : CaptionColour::White);
    caption.setPalette(palette);
    // The marker sits 14 pixels left of its caption, so the 12-pixel arrow ends 2 pixels before
    // the caption.
    marker.move(caption.x() - 14, caption.y());
    marker.setVisible(on);
}

} // namespace

TSpellingForm::TSpellingForm(TrainerState& state, Prompts& prompts, Random& random, QWidget* parent)
    : ExerciseWindow(state, prompts, parent), spelling_(*state.Voc, random) {
    const QFont switchFont = PixelFont(font(), 11, true);
    // Each marker is a red arrow label that stays hidden until its switch is on.
    const auto marker = [&](const char* name) {
        QLabel* label = NewLabel(this, name, switchFont, CaptionColour::Red);
        label->setText(QStringLiteral("\u25B6"));
        label->resize(12, 15);
        label->hide();
        return label;
    };
    hintSwitch_ = NewSwitchCaption(this, "hintSwitch", switchFont, QRect(36, 46, 160, 15),
                                   [this] { ToggleHint(); });
    hintSwitch_->setToolTip(QStringLiteral("Using Hint does not icrease your score. "));
    hintMarker_ = marker("hintMarker");
    spellCheckSwitch_ = NewSwitchCaption(this, "spellCheckSwitch", switchFont,
                                         QRect(36, 62, 160, 15), [this] { ToggleSpellCheck(); });
    spellCheckSwitch_->setToolTip(
        QStringLiteral(" Using Spell check does not increase your score. "));
    spellCheckSwitch_->setToolTipDuration(kSpellCheckHintMilliseconds);
    spellCheckMarker_ = marker("spellCheckMarker");

    // The lines and the box sit inside the theme's exercise panel with a margin of 10 pixels on
    // each side.
    const QRect panel = ToRect(ThemeLayout::ExercisePanel);
    const int left = panel.left() + 10;
    const int width = panel.width() - 20;
    questionLine_ = NewLabel(this, "questionLine", font(), CaptionColour::Navy);
    questionLine_->setGeometry(left, panel.top() + 6, width, 26);
    answerLine_ = NewLabel(this, "answerLine", font(), kHintGrey);
    answerLine_->setGeometry(left, panel.top() + 36, width, 26);
    transcriptionLine_ = NewLabel(this, "transcriptionLine", font(), kHintGrey);
    transcriptionLine_->setGeometry(left, panel.top() + 62, width, 24);
    // Below the completion lines, which stand over the cleared question when the list is done.
    instruction_ =
        NewLabel(this, "instruction", PixelFont(font(), 11, false), CaptionColour::DarkGrey);
    instruction_->setGeometry(left, panel.top() + 164, width, 15);
    inputBox_ = new QLineEdit(this);
    inputBox_->setObjectName(QStringLiteral("inputBox"));
    inputBox_->setGeometry(left, panel.top() + 181, width - 50, 26);
    inputBox_->setMaxLength(kInputLength);
    // The filter catches Return and Enter in the box before the line edit handles them; see
    // eventFilter.
    inputBox_->installEventFilter(this);
    SetInputColour(CaptionColour::Navy);
    // Every edit, typed or pasted, is checked at once; ClearLines blocks this signal when it
    // empties the box.
    connect(inputBox_, &QLineEdit::textChanged, this, [this] { CheckInput(); });
}

void TSpellingForm::PrepareShow() {
    hintSwitch_->setText(Text("Get a Hint", "Подсказка"));
    spellCheckSwitch_->setText(Text("Spell Check", "Проверка"));
    instruction_->setText(Text("Type the word/phrase here", "Напечатайте слово/фразу в этом окне"));
    instruction_->hide();
    ShowOrder(spelling_.Order());
    // Set before any check, from the character set of language 1, which is the language of the
    // typed word.
    spelling_.SetLetterCase(ListLetterCase(state_.Charset1));
    spelling_.Show();
    ShowSwitches();
    ClearLines();
    // The box stays disabled until START brings up the first word.
    inputBox_->setEnabled(false);
    EnableStart(true);
    ApplyFontStyle(BoldFont());
    if (spelling_.Statistics().Complete)
        SetStatus(QString(), CaptionColour::Navy);
    PaintChart({});
    ShowStatisticsAndChart();
}

void TSpellingForm::Next() {
    SetStartCaption(true);
    // The box is enabled before ShowQuestion, because a disabled widget cannot take the focus
    // ShowQuestion gives it.
    inputBox_->setEnabled(true);
    instruction_->show();
    spelling_.Start();
    ShowQuestion();
}

void TSpellingForm::NextWord() {
    // The return value is not needed: ShowQuestion reads QuestionUp and leaves the lines clear
    // when every word is learnt.
    spelling_.NextSpellingWord();
    ShowQuestion();
}

void TSpellingForm::ShowQuestion() {
    HideMarks();
    SetStatus(QString(), CaptionColour::Navy);
    ClearLines();
    // When no question came up, the lines stay empty and the box gets no focus.
    if (!spelling_.QuestionUp())
        return;
    // Fonts are set again for each word, because their sizes depend on the new meaning's and
    // word's lengths.
    ApplyFontStyle(BoldFont());
    questionLine_->setText(MeaningText(spelling_.CurrentWord()));
    ShowAnswer();
    inputBox_->setFocus();
}

void TSpellingForm::ShowAnswer() {
    const std::uint16_t word = spelling_.CurrentWord();
    const AnswerLine answer = spelling_.Answer();
    // Hidden shows nothing. Hint shows the word in grey and Answered shows it in green, each with
    // the transcription in brackets when there is one.
    if (answer == AnswerLine::Hidden || !spelling_.QuestionUp()) {
        answerLine_->clear();
        transcriptionLine_->clear();
        return;
    }
    QPalette palette = answerLine_->palette();
    palette.setColor(QPalette::WindowText, answer == AnswerLine::Answered ? kOkGreen : kHintGrey);
    answerLine_->setPalette(palette);
    answerLine_->setText(WordText(word));
    if (spelling_.Transcription().empty())
        transcriptionLine_->clear();
    else
        transcriptionLine_->setText(QStringLiteral("[") + TranscriptionText(word) +
                                    QStringLiteral("]"));
}

void TSpellingForm::CheckInput() {
    // The box's text is converted into language 1's character set so it can be compared with the
    // word's stored text.
    const SpellingVerdict verdict =
        spelling_.Check(QStringToListText(inputBox_->text(), state_.Charset1));
    switch (verdict.Check) {
    case SpellingCheck::Matched:
        ShowAnswer();
        SetStatus(QStringLiteral("OK!"), kOkGreen);
        // The mark and the statistics change only when this match raised the level; a repeated
        // match just shows OK! again.
        if (verdict.LevelRaised) {
            ShowMark(true);
            ShowStatisticsAndChart();
        }
        if (Autosound())
            Speak(spelling_.CurrentWord());
        break;
    case SpellingCheck::Misspelt:
        // Each further change beeps again while the beginning stays wrong, since every change is
        // checked anew.
        prompts_.Beep();
        SetInputColour(CaptionColour::Red);
        break;
    case SpellingCheck::OnTrack:
        SetInputColour(CaptionColour::Navy);
        break;
    // Nothing also covers a text longer than the word under spell check, which keeps its last
    // colour.
    case SpellingCheck::Nothing:
        break;
    }
}

void TSpellingForm::ToggleHint() {
    spelling_.ToggleHint();
    ShowSwitches();
    // The answer line is redrawn because the hint shows or hides it at once.
    ShowAnswer();
}

void TSpellingForm::ToggleSpellCheck() {
    spelling_.ToggleSpellCheck();
    ShowSwitches();
}

void TSpellingForm::ShowSwitches() {
    ShowSwitch(*hintSwitch_, *hintMarker_, spelling_.HintMode());
    ShowSwitch(*spellCheckSwitch_, *spellCheckMarker_, spelling_.SpellCheckMode());
}

void TSpellingForm::ClearLines() {
    questionLine_->clear();
    answerLine_->clear();
    transcriptionLine_->clear();
    QPalette palette = answerLine_->palette();
    palette.setColor(QPalette::WindowText, kHintGrey);
    answerLine_->setPalette(palette);
    {
        // An emptied box is no answer; it needs no check.
        const QSignalBlocker quiet(inputBox_);
        inputBox_->clear();
    }
    SetInputColour(CaptionColour::Navy);
}

void TSpellingForm::SetInputColour(const QColor& colour) {
    QPalette palette = inputBox_->palette();
    palette.setColor(QPalette::Text, colour);
    inputBox_->setPalette(palette);
}

void TSpellingForm::ShowStatisticsAndChart() {
    PaintChart(spelling_.Chart());
    ShowStatistics(spelling_.Statistics());
}

void TSpellingForm::ClearForCompletion() {
    ClearLines();
    inputBox_->setEnabled(false);
}

std::uint16_t TSpellingForm::SpokenWord() const {
    // Returns 0 when no question is up.
    return spelling_.QuestionUp() ? spelling_.CurrentWord() : 0;
}

void TSpellingForm::ChooseOrder(OrderMode mode) {
    spelling_.ChooseOrder(mode);
}

void TSpellingForm::ApplyFontStyle(bool bold) {
    // The question is sized by its meaning, the answer's lines and the box by the word.
    const int answerSize = spelling_.AnswerFontSize();
    questionLine_->setFont(Language2Font(spelling_.QuestionFontSize(), bold));
    // The answer line is never bold, while the question line and the box follow the chosen style.
    answerLine_->setFont(Language1Font(answerSize, false));
    transcriptionLine_->setFont(ThirdColumnFont(answerSize));
    inputBox_->setFont(Language1Font(answerSize, bold));
}

bool TSpellingForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inputBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return or Enter moves on whether or not the word was answered, and the key is
            // consumed so the line edit never sees it.
            NextWord();
            return true;
        }
    }
    return ExerciseWindow::eventFilter(watched, event);
}

} // namespace kelto
