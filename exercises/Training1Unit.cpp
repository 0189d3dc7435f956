/*
 * Runs the multiple-choice exercise on top of MultipleChoice, which picks the words, judges the
 * answers and keeps the statistics, while this window lays out and fills the widgets. Next asks
 * choice_ for a question and lists its choices in the other language. A click on a list line or a
 * digit key goes to Answer, which passes the zero-based line to choice_ and shows the answered
 * record's details, the verdict and the chart. SetDirection swaps the languages and resets the
 * display, then reapplies the fonts, because the question and list fonts depend on the direction.
 */
#include "exercises/Training1Unit.h"

#include "exercises/TextSize.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/WindowParts.h"
#include "resources/ThemeLayout.h"
#include "state/TrainerState.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace kelto {

namespace {

constexpr QColor kOkGreen{0, 128, 0};
constexpr QColor kGroupCaption{150, 196, 218};
// One list line; the answer list is MaxChoices such lines tall plus 6 pixels for its border.
constexpr int kLineHeight = 16;
// The question line takes the smaller font from this many characters on, the meaning in the
// detail line from kMeaningLimit.
constexpr std::size_t kQuestionLimit = 70;
constexpr std::size_t kMeaningLimit = 50;

} // namespace

TTraining1Form::TTraining1Form(TrainerState& state, Prompts& prompts, Random& random,
                               QWidget* parent)
    : ExerciseWindow(state, prompts, parent), choice_(*state.Voc, random) {
    const QFont groupFont = PixelFont(font(), 11, true);
    directionCaption_ = NewLabel(this, "directionCaption", groupFont, kGroupCaption);
    directionCaption_->setGeometry(18, 46, 70, 15);
    // The two direction switches sit 16 pixels apart, at y 46 and 62; a click on the direction
    // already chosen is ignored so the running question is not reset.
    for (int d = 0; d < 2; ++d) {
        const std::string name = "direction" + std::to_string(d);
        directions_[static_cast<std::size_t>(d)] = NewSwitchCaption(
            this, name.c_str(), groupFont, QRect(104, 46 + d * 16, 300, 15), [this, d] {
                if (d != choice_.Direction())
                    SetDirection(d);
            });
        directions_[static_cast<std::size_t>(d)]->setToolTip(QStringLiteral("Exercise direction"));
    }
    directionMarker_ = NewLabel(this, "directionMarker", groupFont, CaptionColour::Lime);
    directionMarker_->setText(QStringLiteral("\u25B6"));
    directionMarker_->resize(12, 15);

    const QRect panel = ToRect(ThemeLayout::ExercisePanel);
    const int left = panel.left() + 10;
    const int width = panel.width() - 20;
    questionLine_ = NewLabel(this, "questionLine", font(), CaptionColour::Navy);
    questionLine_->setGeometry(left, panel.top() + 6, width, 22);
    instruction_ =
        NewLabel(this, "instruction", PixelFont(font(), 11, false), CaptionColour::DarkGrey);
    instruction_->setGeometry(left, panel.top() + 28, width, 15);
    answerList_ = new QListWidget(this);
    answerList_->setObjectName(QStringLiteral("answerList"));
    answerList_->setGeometry(left, panel.top() + 46, width,
                             MultipleChoice::MaxChoices * kLineHeight + 6);
    // The list never takes the focus, so keys keep reaching the form's own keyPressEvent.
    answerList_->setFocusPolicy(Qt::NoFocus);
    answerList_->setStyleSheet(QStringLiteral(
        "QListWidget { background: white; color: rgb(16, 32, 64); border: 1px solid rgb(120, 165, "
        "190); }"));
    // The clicked row is zero-based, the same index the digit keys send.
    connect(answerList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Answer(answerList_->row(item)); });
    detailLine1_ = NewLabel(this, "detailLine1", font(), CaptionColour::Navy);
    detailLine1_->setGeometry(left, panel.top() + 168, width, 18);
    detailLine2_ = NewLabel(this, "detailLine2", font(), CaptionColour::Navy);
    detailLine2_->setGeometry(left, panel.top() + 186, width, 18);
}

void TTraining1Form::PrepareShow() {
    directionCaption_->setText(QStringLiteral("Direction"));
    const QString language1 = QString::fromStdString(state_.ListLanguage1);
    const QString language2 = QString::fromStdString(state_.ListLanguage2);
    directions_[0]->setText(language1 + QStringLiteral(" --> ") + language2);
    directions_[1]->setText(language2 + QStringLiteral(" --> ") + language1);
    instruction_->setText(Text("Choose the right meaning", "Выберите соответствующий перевод"));
    instruction_->hide();
    ShowOrder(choice_.Order());
    choice_.Show();
    // spokenWord_ starts at 0 and follows a question only once Next shows one.
    spokenWord_ = 0;
    EnableStart(state_.Voc->Count > 0);
    ClearQuestion();
    ShowDirections();
    ApplyFontStyle(BoldFont());
    PaintChart({});
    ShowStatisticsAndChart();
}

void TTraining1Form::ShowDirections() {
    for (int d = 0; d < 2; ++d) {
        QLabel& caption = *directions_[static_cast<std::size_t>(d)];
        caption.setEnabled(choice_.DirectionEnabled(d));
        ColourSwitch(caption, d == choice_.Direction());
    }
    const QLabel& chosen = *directions_[static_cast<std::size_t>(choice_.Direction())];
    // The marker stands 14 pixels left of the chosen caption: for direction 1 at (104, 62) it
    // moves to (90, 62).
    directionMarker_->move(chosen.x() - 14, chosen.y());
}

// Changing the direction drops the running question, the marks, the completion display and the
// status, so the user has to press START again.
void TTraining1Form::SetDirection(int direction) {
    HideMarks();
    choice_.SetDirection(direction);
    ShowDirections();
    EnableStart(state_.Voc->Count > 0);
    SetStatus(QStringLiteral("Click START button"), CaptionColour::Navy);
    HideCompletion();
    ClearQuestion();
    PaintChart({});
    ShowStatisticsAndChart();
    SetStartCaption(false);
    // Question and list change language with the direction, so their fonts are set again.
    ApplyFontStyle(BoldFont());
}

void TTraining1Form::ChooseOrder(OrderMode mode) {
    choice_.ChooseOrder(mode);
}

void TTraining1Form::Next() {
    HideMarks();
    // Read before SetStartCaption(true) below, so it reflects the caption as it was before this
    // question.
    instruction_->setVisible(StartReadsStart());
    SetStartCaption(true);
    SetStatus(QString(), CaptionColour::Navy);
    ClearQuestion();
    // When choice_ has no question to give, the form stays cleared.
    if (!choice_.Next())
        return;
    const int direction = choice_.Direction();
    // In direction 0 the question is a word and the lines are meanings; in direction 1 it is the
    // other way round.
    for (const std::uint16_t word : choice_.Choices())
        answerList_->addItem(direction == 0 ? MeaningText(word) : WordText(word));
    const std::uint16_t word = choice_.CurrentWord();
    const QString question = direction == 0 ? WordText(word) : MeaningText(word);
    QFont questionFont = questionLine_->font();
    // A question of 70 or more characters gets size 8, a shorter one size 10.
    questionFont.setPointSize(static_cast<int>(
        ChoiceFontSize(static_cast<std::size_t>(question.size()), kQuestionLimit)));
    questionLine_->setFont(questionFont);
    questionLine_->setText(question);
    spokenWord_ = word;
    // No line starts selected, and the focus goes back to the form so the digit keys answer.
    answerList_->setCurrentRow(-1);
    answerList_->clearSelection();
    setFocus();
}

void TTraining1Form::Answer(int line) {
    HideMarks();
    instruction_->hide();
    const ChoiceAnswer answer = choice_.Answer(line);
    // A line choice_ ignores only clears the marks and the instruction.
    if (answer.Verdict == AnswerVerdict::Ignored)
        return;
    const std::uint16_t word = answer.Word;
    const int direction = choice_.Direction();
    // The detail lines show the answered line's record in the language the list did not show: in
    // direction 0 the word with its transcription in brackets, or a single blank when it has none.
    if (direction == 0) {
        const QString text = WordText(word);
        const int size = ChoiceFontSize(static_cast<std::size_t>(text.size()), kQuestionLimit);
        const std::string_view transcription = state_.Voc->Records[word].Transcription();
        detailLine1_->setFont(Language1Font(size, false));
        detailLine1_->setText(text);
        detailLine2_->setFont(ThirdColumnFont(size));
        detailLine2_->setText(transcription.empty()
                                  ? QStringLiteral(" ")
                                  : QStringLiteral("[") + TranscriptionText(word) +
                                        QStringLiteral("]"));
    } else {
        const QString text = MeaningText(word);
        // Meanings shrink sooner: a 55-character meaning gets size 8 here, though as a question it
        // would get 10.
        detailLine1_->setFont(Language2Font(
            ChoiceFontSize(static_cast<std::size_t>(text.size()), kMeaningLimit), false));
        detailLine1_->setText(text);
        detailLine2_->clear();
    }
    if (answer.Verdict == AnswerVerdict::Right) {
        SetStatus(QStringLiteral("OK!"), kOkGreen);
        // The right mark appears only when the answer raised the word's level.
        if (answer.LevelRaised)
            ShowMark(true);
    } else {
        SetStatus(QStringLiteral("Try again"), CaptionColour::Red);
        ShowMark(false);
    }
    // From now on Say reads the answered line's record rather than the question's.
    spokenWord_ = word;
    ShowStatisticsAndChart();
    if (Autosound())
        Speak(word);
}

void TTraining1Form::ShowStatisticsAndChart() {
    PaintChart(choice_.Chart());
    ShowStatistics(choice_.Statistics());
}

void TTraining1Form::ClearQuestion() {
    questionLine_->clear();
    detailLine1_->clear();
    detailLine2_->clear();
    answerList_->clear();
}

void TTraining1Form::ClearForCompletion() {
    ClearQuestion();
}

void TTraining1Form::ApplyFontStyle(bool bold) {
    // The word's language goes to the question in direction 0 and to the list in direction 1.
    const bool wordShown = choice_.Direction() == 0;
    const QFont questionSize = questionLine_->font();
    QFont question = wordShown ? Language1Font(10, bold) : Language2Font(10, bold);
    // A size Next set for the question's length is kept; pointSize is -1 for a font given in
    // pixels, and then size 10 stays.
    if (questionSize.pointSize() > 0)
        question.setPointSize(questionSize.pointSize());
    questionLine_->setFont(question);
    answerList_->setFont(wordShown ? Language2Font(10, bold) : Language1Font(10, bold));
}

void TTraining1Form::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_7) {
        Answer(key - Qt::Key_1);
        return;
    }
    ExerciseWindow::keyPressEvent(event);
}

} // namespace kelto
