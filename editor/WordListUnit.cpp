/*
 * Implements the word-list dialog. lines_ holds the single-byte lines; the list widget shows them
 * converted with the character set of the chosen language's font, so each change to lines_ is
 * followed by a redraw through AddLine or ShowLines. Every showing resets the font to language 1,
 * disables Add and sets the first button's caption from TextMode. In export mode that button saves
 * lines_ to a text file. In import mode it loads a file into lines_ and enables Add, which passes
 * the lines to AddTextLines and then calls WordsAdded.
 */
#include "editor/WordListUnit.h"

#include "editor/WordListImport.h"
#include "editor/WordListTextFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Prompts.h"
#include "platform/ui/ListText.h"
#include "state/SettingsFontName.h"
#include "state/TrainerState.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>


namespace kelto {

namespace {

constexpr const char* kSaveHint = "Save word list as a text";
// Lines of another language's letters are read more easily somewhat larger than the buttons.
constexpr int kLinePointSize = 11;

// With autoDefault off, a button does not become the default when it takes focus, so Enter does
// not press it.
QPushButton* NewButton(QWidget& parent, const char* objectName, const char* text,
                       const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(text), &parent);
    button->setObjectName(QString::fromUtf8(objectName));
    if (hint != nullptr)
        button->setToolTip(QString::fromUtf8(hint));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TWordListForm::TWordListForm(TrainerState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts) {
    lineList_ = new QListWidget(this);
    lineList_->setObjectName(QStringLiteral("lineList"));
    // Uniform item sizes spare the list from measuring every line.
    lineList_->setUniformItemSizes(true);
    lineList_->setSpacing(1);

    saveOrLoadButton_ = NewButton(*this, "saveOrLoadButton", "Save as Text", kSaveHint);
    addButton_ = NewButton(*this, "addButton", "Add to Word List", kSaveHint);
    fontButton_ = NewButton(*this, "fontButton", "Change font", "Change font");
    closeButton_ = NewButton(*this, "closeButton", "Close", nullptr);
    // Both texts of the first button must fit, since it changes with the mode.
    saveOrLoadButton_->setMinimumWidth(saveOrLoadButton_->sizeHint().width());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveOrLoadButton_);
    buttons->addWidget(addButton_);
    buttons->addWidget(fontButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lineList_, 1);
    layout->addLayout(buttons);

    resize(640, 420);

    connect(saveOrLoadButton_, &QPushButton::clicked, this, [this] { SaveOrLoad(); });
    connect(addButton_, &QPushButton::clicked, this, [this] { AddToWordList(); });
    connect(fontButton_, &QPushButton::clicked, this, [this] { ChangeFont(); });
    // Close rejects the dialog, so a modal run ends with the rejected result.
    connect(closeButton_, &QPushButton::clicked, this, [this] { reject(); });
}

void TWordListForm::ClearLines() {
    lines_.clear();
    lineList_->clear();
}

// Converts with the current ShownCharset, so the new row matches the rows already shown.
void TWordListForm::AddLine(const std::string& line) {
    lines_.push_back(line);
    lineList_->addItem(ListTextToQString(line, ShownCharset()));
}

// Runs on every showing: the title follows the open list's name, and Add stays disabled until a
// text is loaded during this showing, even though lines_ keeps its contents.
void TWordListForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setWindowTitle(QStringLiteral(" Kelto - Word List - ") +
                   QString::fromStdString(state_.Voc->Name));
    addButton_->setEnabled(false);
    fontState_ = FontState::Language1;
    ApplyFontState();
    saveOrLoadButton_->setText(TextMode == Mode::Import ? QStringLiteral("Load Text")
                                                        : QStringLiteral("Save as Text"));
    CentreOnDesktop();
    lineList_->setFocus();
}

// Centres the frame, not only the client area, in the available area of the dialog's screen;
// without a screen the dialog does not move.
void TWordListForm::CentreOnDesktop() {
    if (const QScreen* desktop = screen()) {
        const QRect area = desktop->availableGeometry();
        const QRect frame = frameGeometry();
        move(area.x() + (area.width() - frame.width()) / 2,
             area.y() + (area.height() - frame.height()) / 2);
    }
}

// Picks the chosen language's font and keeps the dialog's own family when SettingsFontName gives
// an empty name. The lines are redrawn because the shown charset changes together with the font.
void TWordListForm::ApplyFontState() {
    const std::string& fontName = fontState_ == FontState::Language1 ? state_.Font1 : state_.Font2;
    QFont listFont = font();
    listFont.setPointSize(kLinePointSize);
    const std::string family = SettingsFontName(fontName, state_.DefaultFontName);
    if (!family.empty())
        listFont.setFamily(QString::fromStdString(family));
    lineList_->setFont(listFont);
    ShowLines();
}

int TWordListForm::ShownCharset() const {
    return fontState_ == FontState::Language1 ? state_.Charset1 : state_.Charset2;
}

// Rebuilds every row from lines_, so after ChangeFont the same bytes are read in the other
// language's charset.
void TWordListForm::ShowLines() {
    lineList_->clear();
    for (const std::string& line : lines_)
        lineList_->addItem(ListTextToQString(line, ShownCharset()));
}

void TWordListForm::SaveOrLoad() {
    if (TextMode == Mode::Import)
        LoadText();
    else
        SaveAsText();
}

// A cancelled dialog or a declined replacement gives no path, and then nothing is written.
void TWordListForm::SaveAsText() {
    const std::optional<std::string> path = ChooseTextFileToSave(prompts_, "Save As");
    if (!path)
        return;
    // An exported text is a secondary file: a failed write is not reported.
    SaveWordListText(*path, lines_);
}

void TWordListForm::LoadText() {
    // The lines go before the dialog opens, so nothing is left to add if it is cancelled.
    ClearLines();
    // Add stays disabled until new lines are loaded, so it cannot add the previous file's lines.
    addButton_->setEnabled(false);
    const std::optional<std::string> chosen =
        prompts_.OpenFile({"Open", kWordListTextFilter, "", ""});
    if (!chosen)
        return;
    // A file that cannot be read leaves the list empty, without a message.
    const ListTextCodePages codePages{CodePageForCharset(state_.Charset1),
                                      CodePageForCharset(state_.Charset2),
                                      state_.ThirdColumnFont == kPhoneticFontName};
    // The third column is read as transcriptions only when its font is the phonetic font. A failed
    // read leaves lines_ empty, so Add stays disabled.
    LoadWordListText(*chosen, codePages, lines_);
    ShowLines();
    addButton_->setEnabled(!lines_.empty());
}

// The counts AddTextLines returns are dropped; the beep is the only sign that the adding took
// place. The lines stay, so a second press adds them again and replaces the equal words.
void TWordListForm::AddToWordList() {
    AddTextLines(*state_.Voc, lines_);
    if (WordsAdded)
        WordsAdded();
    prompts_.Beep();
}

// Switches between the two languages and redraws the lines in the other one's font and charset.
void TWordListForm::ChangeFont() {
    fontState_ = fontState_ == FontState::Language1 ? FontState::Language2 : FontState::Language1;
    ApplyFontState();
}

} // namespace kelto
