/*
 * Implements the letter-cube exercise window: box_ holds the round's state, and the window shows
 * it and passes input on. Clicks in the upper row, which shows the letter pool, and typed letters
 * go to box_, and each BoxComposition it returns decides whether the window shows "OK!", raises
 * the mark, chart and words-done count, speaks the word and shows the completion. Clicks in the
 * lower row and Backspace take letters back. PrepareShow resets captions and rows before each
 * showing, Next fetches the next word, and every change to box_ is followed by ShowRows so both
 * rows match the pool and the composed text.
 */
#include "exercises/BoxUnit.h"

#include "exercises/LetterRow.h"
#include "exercises/LetterRowView.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/ListText.h"
#include "platform/ui/WindowParts.h"
#include "resources/ThemeLayout.h"
#include "state/TrainerState.h"

#include <QKeyEvent>
#include <QLabel>

namespace kelto {

namespace {

constexpr QColor kOkGreen{0, 128, 0};
constexpr QColor kGroupCaption{150, 196, 218};
constexpr int kTextSize = 12;

// The box window uses its own background and panel, with no statistics and a single completion
// line.
ExerciseLook BoxLook() {
    ExerciseLook look;
    look.Background = PictureName::BoxWindow;
    look.Panel = ThemeLayout::BoxPanel;
    look.Statistics = false;
    look.SecondCompletionLine = false;
    return look;
}

} // namespace

TBoxForm::TBoxForm(TrainerState& state, Prompts& prompts, Random& random, QWidget* parent)
    : ExerciseWindow(state, prompts, parent, BoxLook()), box_(*state.Voc, random) {
    const QRect band = ToRect(ThemeLayout::BoxCubeBand);
    const int rowLeft = band.left() + (band.width() - kLetterRowWidth) / 2;
    upperRow_ = new LetterRowView(this);
    upperRow_->setObjectName(QStringLiteral("upperRow"));
    upperRow_->move(rowLeft, band.top() + 6);
    lowerRow_ = new LetterRowView(this);
    lowerRow_->setObjectName(QStringLiteral("lowerRow"));
    lowerRow_->move(rowLeft, band.top() + 40);
    // An upper-row click may finish the word, so its composition is shown; a lower-row click
    // returns none, so only the rows are redrawn.
    connect(upperRow_, &LetterRowView::Pressed, this, [this](int x) {
        const BoxComposition composition = box_.ClickUpper(x);
        ShowRows();
        ShowComposition(composition);
    });
    connect(lowerRow_, &LetterRowView::Pressed, this, [this](int x) {
        box_.ClickLower(x);
        ShowRows();
    });

    const QRect panel = ToRect(ThemeLayout::BoxPanel);
    const int left = panel.left() + 10;
    const int width = panel.width() - 20;
    // The question, the instruction and the hint button with its line stack downward in the panel,
    // 10 pixels in from each side.
    questionLine_ = NewLabel(this, "questionLine", font(), CaptionColour::Navy);
    questionLine_->setGeometry(left, panel.top() + 6, width, 24);
    instruction_ =
        NewLabel(this, "instruction", PixelFont(font(), 11, false), CaptionColour::DarkGrey);
    instruction_->setGeometry(left, panel.top() + 32, width, 15);
    hintButton_ = new ImageButton(MenuButtonLook, this);
    hintButton_->setObjectName(QStringLiteral("hintButton"));
    hintButton_->move(left, panel.top() + 54);
    hintButton_->SetCaptionFont(PixelFont(font(), 11, true));
    connect(hintButton_, &ImageButton::Clicked, this, &TBoxForm::Hint);
    hintLine_ = NewLabel(this, "hintLine", font(), CaptionColour::Navy);
    // The hint line starts 10 pixels to the right of the hint button's picture and fills the rest
    // of the width.
    hintLine_->setGeometry(left + MenuButtonLook.picture.width() + 10, panel.top() + 54,
                           width - MenuButtonLook.picture.width() - 10, 23);

    // Below the completion line and above the status line.
    const QFont groupFont = PixelFont(font(), 11, true);
    // The progress group starts 126 pixels below the panel's top, each row 16 pixels below the one
    // above, with the values 116 pixels in.
    const int progressTop = panel.top() + 126;
    progressCaption_ = NewLabel(this, "progressCaption", groupFont, kGroupCaption);
    progressCaption_->setGeometry(left, progressTop, 120, 15);
    wordsTotalCaption_ = NewLabel(this, "wordsTotalCaption", groupFont, kGroupCaption);
    wordsTotalCaption_->setGeometry(left + 12, progressTop + 16, 100, 15);
    wordsTotal_ = NewLabel(this, "wordsTotal", groupFont, CaptionColour::Navy);
    wordsTotal_->setGeometry(left + 116, progressTop + 16, 60, 15);
    wordsDoneCaption_ = NewLabel(this, "wordsDoneCaption", groupFont, kGroupCaption);
    wordsDoneCaption_->setGeometry(left + 12, progressTop + 32, 100, 15);
    wordsDone_ = NewLabel(this, "wordsDone", groupFont, CaptionColour::Navy);
    wordsDone_->setGeometry(left + 116, progressTop + 32, 60, 15);
}

// Captions are set on every showing, in English or Russian as Text chooses. The chart is cleared
// first and painted only when box_ has words; a list that is already complete shows its completion
// at once.
void TBoxForm::PrepareShow() {
    progressCaption_->setText(Text("Progress", "Прогресс"));
    wordsTotalCaption_->setText(Text("words total", "всего слов"));
    wordsDoneCaption_->setText(Text("words done", "выполнено"));
    hintButton_->SetCaption(Text("hint", "подсказка"));
    instruction_->setText(Text("Compose a word/phrase using this set of letters",
                               "Составьте слово из набора букв-кубиков"));
    instruction_->hide();
    questionLine_->clear();
    hintLine_->clear();
    hintLine_->setFont(Language1Font(kTextSize, false));
    // The letter case comes from language 1's charset and is set before box_.Show.
    box_.SetLetterCase(ListLetterCase(state_.Charset1));
    box_.Show();
    ShowOrder(box_.Order());
    EnableStart(true);
    hintButton_->show();
    upperRow_->show();
    lowerRow_->show();
    ShowRows();
    wordsTotal_->setText(QString::number(box_.BoxCount()));
    PaintChart({});
    if (box_.BoxCount() > 0)
        PaintChart(box_.Chart());
    ShowWordsDone();
    if (box_.Complete())
        ShowCompletion();
}

// Clears the marks, status and hint before asking for a word. When NextBoxWord finds none, the
// question line keeps its old text and the rows are not redrawn.
void TBoxForm::Next() {
    HideMarks();
    SetStartCaption(true);
    // The status line waits, empty, for the "OK!" of a composed word.
    SetStatus(QString(), kOkGreen);
    instruction_->setVisible(box_.InstructionWanted());
    hintLine_->clear();
    if (!box_.NextBoxWord())
        return;
    // The question shows the word's meaning, in language 2's font as set by ApplyFontStyle; the
    // cubes use language 1.
    questionLine_->setText(MeaningText(box_.CurrentWord()));
    ShowRows();
}

// Both rows are rebuilt together from box_, so each change to the pool or the composed text must
// be followed by this call.
void TBoxForm::ShowRows() {
    const QFont cubeFont = Language1Font(kCubeFontSize, false);
    upperRow_->SetLetters(Language1Text(box_.LetterPool()), cubeFont);
    lowerRow_->SetLetters(Language1Text(box_.ComposedText()), cubeFont);
}

// A partial composition shows nothing. A composed word shows "OK!"; only one that raised its level
// also shows the mark, the new chart and count, and completion hides the mark again. Speech
// follows the autosound setting in either case.
void TBoxForm::ShowComposition(const BoxComposition& composition) {
    if (!composition.Composed)
        return;
    instruction_->hide();
    SetStatus(QStringLiteral("OK!"), kOkGreen);
    if (composition.LevelRaised) {
        ShowMark(true);
        PaintChart(box_.Chart());
        ShowWordsDone();
        if (box_.Complete()) {
            ShowCompletion();
            HideMarks();
        }
    }
    if (Autosound())
        SpeakText(box_.SpokenWord());
}

void TBoxForm::ShowWordsDone() {
    wordsDone_->setText(QString::number(box_.WordsDone()));
}

void TBoxForm::Hint() {
    // box_ records the hint first; the line then shows the target text in language 1's charset.
    box_.Hint();
    hintLine_->setText(Language1Text(box_.TargetText()));
}

void TBoxForm::ClearForCompletion() {
    questionLine_->clear();
    hintLine_->clear();
    instruction_->hide();
    // The completion stands where the rows and the hint were; they take no more clicks.
    upperRow_->hide();
    lowerRow_->hide();
    hintButton_->hide();
}

void TBoxForm::ApplyFontStyle(bool bold) {
    questionLine_->setFont(Language2Font(kTextSize, bold));
}

// Once the list is complete, every key goes to the base window. Otherwise Backspace takes back the
// last letter, and a key that maps to one list byte is typed into box_; any other key goes to the
// base window.
void TBoxForm::keyPressEvent(QKeyEvent* event) {
    if (box_.Complete()) {
        ExerciseWindow::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        box_.TakeBackLast();
        ShowRows();
        return;
    }
    const std::optional<char> letter = ListLetter(event->text());
    // Space moves a blank cube of a phrase; without one it presses START/NEXT.
    const bool blankWithoutCube = letter == ' ' && box_.LetterPool().find(' ') == std::string::npos;
    if (!letter || blankWithoutCube) {
        ExerciseWindow::keyPressEvent(event);
        return;
    }
    const BoxComposition composition = box_.TypeLetter(*letter);
    ShowRows();
    ShowComposition(composition);
}

// Turns one printable character into language 1's single byte; longer input and non-printable
// characters give nothing. A "?" that was not typed marks a character the charset cannot store, so
// only a typed "?" counts as a letter.
std::optional<char> TBoxForm::ListLetter(const QString& typed) const {
    if (typed.size() != 1 || !typed[0].isPrint())
        return std::nullopt;
    const std::string bytes = QStringToListText(typed, state_.Charset1);
    if (bytes.size() != 1 || (bytes == "?" && typed != QStringLiteral("?")))
        return std::nullopt;
    return bytes[0];
}

QString TBoxForm::Language1Text(const std::string& bytes) const {
    return ListTextToQString(bytes, state_.Charset1);
}

} // namespace kelto
