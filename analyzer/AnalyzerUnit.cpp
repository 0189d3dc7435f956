/*
 * Builds and runs the analyzer window, a painted dialog where a text file is loaded and counted
 * into a word list. The list can then be sorted or ranked, filtered, cut, translated, added to the
 * open word list and saved. Each button runs a member action that edits list_ or filter_ and then
 * refills the matching QListWidget. The buttons' enabled state walks the user through loading,
 * creating and editing in that order. The filter is loaded at construction and saved in done, and
 * an open dictionary window is shown beside this one and closed with it.
 */
#include "analyzer/AnalyzerUnit.h"

#include "analyzer/TextAnalysis.h"
#include "dictionary/VocabularyUnit.h"
#include "editor/WordListTextFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Prompts.h"
#include "platform/core/Utf8Text.h"
#include "platform/ui/ActionGuard.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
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
#include "state/TrainerState.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <filesystem>

namespace kelto {

namespace {

// Joined directly onto state.ProgramFolder, hence the leading slash.
constexpr const char* kFilterFileName = "/Wordlistmsk.msk";
// Longer texts take long enough to count that the user is warned first.
constexpr std::size_t kLongText = 60000;
// Placed between an entry and its count in the list; ranked lists use this wider gap, and filtered
// lists use the narrower one below.
constexpr const char* kRankedSeparator = "     > ";
constexpr const char* kFilteredSeparator = "   > ";

constexpr int kPanelLeft = ThemeLayout::AnalyzerPanel.left;
constexpr int kPanelTop = ThemeLayout::AnalyzerPanel.top;
// The 60 pixels above the lists hold three rows: the counters at +4, the captions at +24, and the
// hints at +42, which end at +58.
constexpr int kListTop = kPanelTop + 60;
constexpr int kListHeight = 166;
constexpr int kWordListLeft = kPanelLeft + 6;
constexpr int kWordListWidth = 270;
// The 24-pixel gap between the two lists holds the ">>" label built in BuildLists.
constexpr int kFilterLeft = kWordListLeft + kWordListWidth + 24;
// The filter list fills the rest of the panel less a 6-pixel margin: 6 + 270 + 24 = 300 pixels are
// taken before it, so its width is the panel width less 306.
constexpr int kFilterWidth = ThemeLayout::AnalyzerPanel.width - (kFilterLeft - kPanelLeft) - 6;
constexpr int kBottomRow = kListTop + kListHeight + 6;
constexpr int kColumnLeft = ThemeLayout::AnalyzerColumn.left + 5;
constexpr int kColumnTop = ThemeLayout::AnalyzerColumn.top + 5;
// Menu buttons are 26 pixels apart. Rows 0 to 6 hold the actions, row 7 the font switch, row 8 the
// progress bar and row 9 the back button.
constexpr int kButtonStep = 26;

const QString kListStyle = QStringLiteral(
    "QListWidget, QPlainTextEdit { background: rgb(242, 247, 250); color: rgb(16, 32, 64); "
    "border: 1px solid rgb(120, 165, 190); border-radius: 6px; padding: 2px; outline: none; }"
    "QListWidget::item { padding: 0 4px; }"
    "QListWidget::item:selected { background: rgb(26, 74, 106); color: white; }");
const QString kCheckStyle = QStringLiteral("QCheckBox { color: rgb(0, 0, 128); font-weight: bold; }"
                                           "QCheckBox:disabled { color: rgb(110, 120, 150); }");

// A disabled button always shows a black caption, whatever colour is asked for.
void Enable(ImageButton* button, bool enabled, const QColor& colour = CaptionColour::Lime) {
    button->setEnabled(enabled);
    button->SetCaptionColour(enabled ? colour : CaptionColour::Black);
}

// The small buttons of the sort group and the font switch are silver while they work.
void EnableStrip(ImageButton* button, bool enabled) {
    Enable(button, enabled, CaptionColour::Silver);
}

QLabel* NewPanelLabel(QWidget* parent, const char* objectName, const QRect& geometry,
                      const QColor& colour = CaptionColour::Navy) {
    QLabel* label = NewLabel(parent, objectName, PixelFont(parent->font(), 11, true), colour);
    label->setGeometry(geometry);
    return label;
}

// The character set of the font state: 1 language 1, 2 language 2.
int ListCharset(const TrainerState& state, int fontState) {
    return fontState == 1 ? state.Charset1 : state.Charset2;
}

} // namespace

// After the widgets are built, only Load and Back are usable; Create waits for a loaded text, and
// the list buttons, the filter button and the mode box wait for a created list.
TAnalyzerForm::TAnalyzerForm(TrainerState& state, Prompts& prompts, QWidget* parent)
    : PaintedWindow(QSize(650, 326), StandardOutline(), LoadPicture(PictureName::AnalyzerWindow),
                    parent),
      state_(state), prompts_(prompts), filterPath_(state.ProgramFolder + kFilterFileName),
      filter_(AnalyzerFilter::Load(filterPath_)), separator_(kRankedSeparator) {
    setWindowTitle(QStringLiteral("Kelto"));
    setFocusPolicy(Qt::StrongFocus);
    title_ = NewLabel(this, "title", PixelFont(font(), 15, true), CaptionColour::White);
    title_->setGeometry(18, 7, 570, 20);
    title_->setText(QStringLiteral("Kelto - Text Analyzer"));
    AddDragHandle(title_);
    BuildCounters();
    BuildLists();
    BuildButtons();
    FillFilterList();
    ShowEntryCount();
    symbolsCount_->setText(QStringLiteral("0"));
    tokensCount_->setText(QStringLiteral("0"));
    Enable(create_, false);
    EnableWordListButtons(false);
    Enable(applyFilter_, false);
    mode_->setEnabled(false);
}

// The pointer may stay null; DictionaryOpen checks it before any use.
void TAnalyzerForm::SetDictionary(TVocabularyForm* dictionary) {
    dictionary_ = dictionary;
}

void TAnalyzerForm::BuildCounters() {
    const int top = kPanelTop + 4;
    words_ = AddCheck("wordsCheck", QRect(kPanelLeft + 6, top, 76, 18), true);
    phrases_ = AddCheck("phrasesCheck", QRect(kPanelLeft + 84, top, 86, 18), false);
    symbolsCaption_ = NewPanelLabel(this, "symbolsCaption", QRect(kPanelLeft + 236, top, 76, 18));
    // Each count sits left of its caption and is right-aligned, so the number reads straight into
    // the word after it.
    symbolsCount_ = NewPanelLabel(this, "symbolsCount", QRect(kPanelLeft + 174, top, 60, 18));
    tokensCaption_ = NewPanelLabel(this, "tokensCaption", QRect(kPanelLeft + 400, top, 96, 18));
    tokensCount_ = NewPanelLabel(this, "tokensCount", QRect(kPanelLeft + 338, top, 60, 18));
    for (QLabel* count : {symbolsCount_, tokensCount_})
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const int captions = top + 20;
    wordListCaption_ =
        NewPanelLabel(this, "wordListCaption", QRect(kWordListLeft, captions, 120, 18));
    wordListCount_ =
        NewPanelLabel(this, "wordListCount", QRect(kWordListLeft + 150, captions, 60, 18));
    wordListCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wordListUnit_ =
        NewPanelLabel(this, "wordListUnit", QRect(kWordListLeft + 214, captions, 56, 18));
    // The filter's half is narrower: its caption and count take a smaller letter.
    filterCaption_ = NewPanelLabel(this, "filterCaption", QRect(kFilterLeft, captions, 132, 18));
    filterCount_ = NewPanelLabel(this, "filterCount", QRect(kFilterLeft + 132, captions, 24, 18));
    filterCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    filterUnit_ = NewPanelLabel(this, "filterUnit", QRect(kFilterLeft + 160, captions, 48, 18));
    for (QLabel* label : {filterCaption_, filterCount_, filterUnit_})
        label->setFont(PixelFont(font(), 10, true));

    const int hints = captions + 18;
    wordListHint_ =
        NewPanelLabel(this, "wordListHint", QRect(kWordListLeft, hints, kWordListWidth, 16),
                      CaptionColour::DarkGrey);
    filterHint_ = NewPanelLabel(this, "filterHint", QRect(kFilterLeft, hints, kFilterWidth, 16),
                                CaptionColour::DarkGrey);
    filterHint_->setText(QStringLiteral("Double-click the word to delete it "));
    for (QLabel* hint : {wordListHint_, filterHint_})
        hint->setFont(PixelFont(font(), 10, false));
}

void TAnalyzerForm::BuildLists() {
    const auto newList = [this](const char* objectName, int left, int width) {
        auto* list = new QListWidget(this);
        list->setObjectName(QString::fromUtf8(objectName));
        list->setGeometry(left, kListTop, width, kListHeight);
        list->setStyleSheet(kListStyle);
        return list;
    };
    wordList_ = newList("wordList", kWordListLeft, kWordListWidth);
    filterList_ = newList("filterList", kFilterLeft, kFilterWidth);
    // A single click fills the Index field, and a double click adds to the filter or deletes,
    // depending on the mode box.
    connect(wordList_, &QListWidget::itemClicked, this, &TAnalyzerForm::ClickWordLine);
    connect(wordList_, &QListWidget::itemDoubleClicked, this, &TAnalyzerForm::DoubleClickWordLine);
    connect(filterList_, &QListWidget::itemDoubleClicked, this,
            &TAnalyzerForm::DoubleClickFilterLine);
    QLabel* between = NewPanelLabel(this, "between",
                                    QRect(kWordListLeft + kWordListWidth, kListTop + 70, 24, 18));
    between->setAlignment(Qt::AlignCenter);
    between->setText(QStringLiteral(">>"));

    // The text box covers both lists and the gap between them; it is shown only while a loaded
    // text is on view and is hidden when an analysis starts or the window is shown again.
    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName(QStringLiteral("textBox"));
    textBox_->setGeometry(kWordListLeft, kListTop, kFilterLeft + kFilterWidth - kWordListLeft,
                          kListHeight);
    textBox_->setReadOnly(true);
    textBox_->setStyleSheet(kListStyle);
    textBox_->hide();

    sortCaption_ = NewPanelLabel(this, "sortCaption", QRect(kWordListLeft, kBottomRow, 130, 16));
    QLabel* indexCaption =
        NewPanelLabel(this, "indexCaption", QRect(kWordListLeft + 140, kBottomRow, 50, 16));
    indexCaption->setText(QStringLiteral("Index"));
    index_ = new QLineEdit(this);
    index_->setObjectName(QStringLiteral("indexField"));
    index_->setGeometry(kWordListLeft + 140, kBottomRow + 20, 56, 20);
    index_->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; color: rgb(16, 32, 64); border: 1px solid "
                       "rgb(120, 165, 190); border-radius: 3px; padding: 0 3px; }"));
    // Ticked means a double click adds the word to the filter; unticked means it deletes the entry
    // from the list.
    mode_ = AddCheck("modeCheck", QRect(kFilterLeft, kBottomRow + 20, 110, 20), true);
    mode_->setText(QStringLiteral("Add/Delete"));
    connect(mode_, &QCheckBox::toggled, this, &TAnalyzerForm::ShowModeHint);
}

QCheckBox* TAnalyzerForm::AddCheck(const char* objectName, const QRect& geometry, bool ticked) {
    auto* check = new QCheckBox(this);
    check->setObjectName(QString::fromUtf8(objectName));
    check->setGeometry(geometry);
    check->setFont(PixelFont(font(), 11, true));
    check->setStyleSheet(kCheckStyle);
    check->setChecked(ticked);
    check->setFocusPolicy(Qt::NoFocus);
    return check;
}

// The action is a member pointer, so one helper serves every menu button; row sets the height,
// e.g. row 6 lies 156 pixels below kColumnTop. Clicks run through RunGuarded with the window's
// prompts.
ImageButton* TAnalyzerForm::AddMenuButton(const char* objectName, int row, const char* hint,
                                          void (TAnalyzerForm::*action)()) {
    auto* button = new ImageButton(MenuButtonLook, this);
    button->setObjectName(QString::fromUtf8(objectName));
    button->move(kColumnLeft, kColumnTop + row * kButtonStep);
    button->SetCaptionFont(PixelFont(font(), 10, true));
    if (hint != nullptr)
        button->SetHint(QString::fromUtf8(hint));
    connect(button, &ImageButton::Clicked, this,
            [this, action] { RunGuarded(prompts_, [this, action] { (this->*action)(); }); });
    return button;
}

ImageButton* TAnalyzerForm::AddStripButton(const char* objectName, QPoint at,
                                           void (TAnalyzerForm::*action)()) {
    auto* button = new ImageButton(StripButtonLook, this);
    button->setObjectName(QString::fromUtf8(objectName));
    button->move(at);
    button->SetCaptionFont(PixelFont(font(), 9, false));
    connect(button, &ImageButton::Clicked, this,
            [this, action] { RunGuarded(prompts_, [this, action] { (this->*action)(); }); });
    return button;
}

void TAnalyzerForm::BuildButtons() {
    load_ =
        AddMenuButton("loadButton", 0, "Load any text file up to 60 KB", &TAnalyzerForm::LoadText);
    create_ = AddMenuButton("createButton", 1, "Create new list", &TAnalyzerForm::CreateWordList);
    applyFilter_ =
        AddMenuButton("filterButton", 2, "Subtract mask list", &TAnalyzerForm::ApplyFilter);
    cut_ =
        AddMenuButton("cutButton", 3, "Delete all items after Index", &TAnalyzerForm::CutWordList);
    translate_ = AddMenuButton("translateButton", 4, "Translate list using active vocabulary",
                               &TAnalyzerForm::Translate);
    add_ = AddMenuButton("addButton", 5, "Add list to active word list",
                         &TAnalyzerForm::AddToExercise);
    save_ = AddMenuButton("saveButton", 6, "Save list as a text", &TAnalyzerForm::SaveWordList);
    // Row 9 leaves rows 7 and 8 free for the font switch and the progress bar.
    back_ = AddMenuButton("backButton", 9, nullptr, &TAnalyzerForm::BackToMain);
    // The longest caption, in a lighter letter so that it fits the button.
    back_->SetCaptionFont(PixelFont(font(), 9, false));

    sort_ = AddStripButton("sortButton", QPoint(kWordListLeft, kBottomRow + 20),
                           &TAnalyzerForm::SortAlphabetically);
    rank_ = AddStripButton("rankButton", QPoint(kWordListLeft + 48, kBottomRow + 20),
                           &TAnalyzerForm::Rank);
    font_ = AddStripButton("fontButton", QPoint(kColumnLeft, kColumnTop + 7 * kButtonStep + 4),
                           &TAnalyzerForm::ToggleFont);
    font_->SetHint(QStringLiteral("Поменять шрифт"));
    EnableStrip(font_, true);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progressBar"));
    progress_->setGeometry(kColumnLeft, kColumnTop + 8 * kButtonStep + 6, 101, 12);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);

    Enable(load_, true);
    Enable(back_, true);
    // Close asks the whole program to exit, while Minimise only hides this window to the icon
    // window.
    const TitleButtons title = AddTitleButtons(*this);
    connect(title.Close, &ImageButton::Clicked, this, &TAnalyzerForm::CloseProgram);
    connect(title.Minimise, &ImageButton::Clicked, this, &TAnalyzerForm::Minimise);
}

// Picks the English or the Russian text by the state's interface language.
QString TAnalyzerForm::Text(const char* english, const char* russian) const {
    return InterfaceText(state_.InterfaceLanguage, english, russian);
}

// Called on each show, so a change of interface language made elsewhere appears the next time the
// window opens.
void TAnalyzerForm::SetCaptions() {
    load_->SetCaption(Text("Load Text", "Загрузить текст"));
    create_->SetCaption(Text("Create Word List", "Создать словарь"));
    applyFilter_->SetCaption(Text("Apply Filter", "Отфильтровать"));
    cut_->SetCaption(Text("Cut Word List", "Сократить список"));
    translate_->SetCaption(Text("Translate", "Перевести"));
    add_->SetCaption(Text("Add to Exercise", "Добавить в упр."));
    save_->SetCaption(Text("Save Word List", "Сохранить список"));
    back_->SetCaption(Text("Back to Main Window", "В главное окно"));
    sort_->SetCaption(QStringLiteral("A -> Z"));
    rank_->SetCaption(Text("Rank", "Рейтинг"));
    font_->SetCaption(QStringLiteral("Font"));
    symbolsCaption_->setText(Text("symbols", "символов"));
    tokensCaption_->setText(Text("words total", "слов всего"));
    sortCaption_->setText(Text("Sort word list", "Сортировать список"));
    wordListCaption_->setText(Text("Word list", "Список слов"));
    filterCaption_->setText(Text("Filter (words to delete)", "Фильтр"));
    words_->setText(Text("words", "слова"));
    phrases_->setText(Text("phrases", "фразы"));
    wordListUnit_->setText(QStringLiteral("words"));
    filterUnit_->setText(QStringLiteral("words"));
}

void TAnalyzerForm::ShowModeHint() {
    wordListHint_->setText(mode_->isChecked()
                               ? QStringLiteral("Double-click the word to add it to the Filter")
                               : QStringLiteral("Double-click the word to delete it"));
}

// List bytes are turned into text with the character set of the current font state, so switching
// fonts also changes how the same bytes read.
QString TAnalyzerForm::Shown(const std::string& bytes) const {
    return ListTextToQString(bytes, ListCharset(state_, fontState_));
}

QString TAnalyzerForm::ShownEntry(const std::string& entry) const {
    // A translation joins the word and its meaning, which the dictionary holds in language 2.
    const std::size_t equals = entry.find(" = ");
    if (!list_.Translated() || equals == std::string::npos)
        return Shown(entry);
    // Example: "cat = x" splits at position 3; "cat" is shown in the current character set, and
    // the "x" after the three-character " = " is shown in Charset2.
    return Shown(entry.substr(0, equals)) + QStringLiteral(" = ") +
           ListTextToQString(entry.substr(equals + 3), state_.Charset2);
}

// All three views are refilled, not just given the new font, because the character set used to
// turn bytes into text follows the font state; the filter keeps its selected row.
void TAnalyzerForm::ApplyFonts() {
    QFont font(QString::fromStdString(fontState_ == 1 ? state_.Font1 : state_.Font2));
    font.setPixelSize(13);
    for (QWidget* widget : {static_cast<QWidget*>(wordList_), static_cast<QWidget*>(filterList_),
                            static_cast<QWidget*>(textBox_)})
        widget->setFont(font);
    textBox_->setPlainText(Shown(displayText_));
    FillWordList();
    FillFilterList(filterList_->currentRow());
}

bool TAnalyzerForm::DictionaryOpen() const {
    return dictionary_ != nullptr && dictionary_->DictionaryOpen();
}

// The dictionary's closing controls were turned off in showEvent, so they are turned back on
// before it is closed.
void TAnalyzerForm::CloseDictionary() {
    if (!DictionaryOpen())
        return;
    dictionary_->EnableClosingControls(true);
    dictionary_->close();
}

void TAnalyzerForm::FillWordList() {
    // Signals are blocked so that clearing and refilling fire no item handlers.
    const QSignalBlocker blocker(wordList_);
    wordList_->clear();
    const std::vector<AnalyzerEntry>& entries = list_.Entries();
    std::vector<QListWidgetItem*> items;
    items.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QString line = ShownEntry(entries[i].Text);
        // A count is shown only before translation; afterwards each line reads "word = meaning".
        if (!list_.Translated())
            line += QString::fromLatin1(separator_) + QString::number(entries[i].Count);
        auto* item = new QListWidgetItem(line);
        // Each item keeps its index in list_, so a double click finds the right entry even after
        // alphabetical sorting has moved the rows.
        item->setData(Qt::UserRole, static_cast<qulonglong>(i));
        items.push_back(item);
    }
    if (sorted_)
        std::stable_sort(items.begin(), items.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
            return a->text().compare(b->text(), Qt::CaseInsensitive) < 0;
        });
    for (QListWidgetItem* item : items)
        wordList_->addItem(item);
}

void TAnalyzerForm::FillFilterList(int selected) {
    const QSignalBlocker blocker(filterList_);
    filterList_->clear();
    for (const std::string& word : filter_.Words())
        filterList_->addItem(Shown(word));
    // The selection is restored only when the row still exists, for example after the last word
    // has been removed.
    if (selected >= 0 && selected < filterList_->count())
        filterList_->setCurrentRow(selected);
    filterCount_->setText(QString::number(filter_.Words().size()));
}

void TAnalyzerForm::ShowEntryCount() {
    wordListCount_->setText(QString::number(list_.Entries().size()));
}

void TAnalyzerForm::EnableWordListButtons(bool enabled) {
    EnableStrip(sort_, enabled);
    EnableStrip(rank_, enabled);
    Enable(translate_, enabled);
    Enable(cut_, enabled);
    Enable(add_, enabled);
    Enable(save_, enabled);
}

void TAnalyzerForm::ShowProgress(int percent) {
    // Values outside 0 to 100 are clamped.
    progress_->setValue(std::clamp(percent, 0, 100));
    // The analysis runs on the window thread: the bar moves only if it is painted meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAnalyzerForm::LoadText() {
    const std::optional<std::string> chosen =
        prompts_.OpenFile({"Load Text", kWordListTextFilter, "", ""});
    if (!chosen)
        return;
    std::string bytes;
    if (!ReadWholeFile(*chosen, bytes)) {
        prompts_.Information(
            Text("The file could not be read: ", "Не удалось прочитать файл: ").toStdString() +
            *chosen);
        return;
    }
    textBox_->show();
    textBox_->clear();
    // The bytes are read in the code page of language 1's character set. The prepared text gives
    // one form for display and one for analysis, and the symbol count is the analysis form's
    // length.
    PreparedText prepared = PrepareText(TextInCodePage(bytes, CodePageForCharset(state_.Charset1)));
    displayText_ = std::move(prepared.Display);
    analysisText_ = std::move(prepared.Analysis);
    title_->setText(QStringLiteral("Kelto - Analyzer - ") +
                    QString::fromStdString(std::filesystem::absolute(*chosen).string()));
    symbolsCount_->setText(QString::number(analysisText_.size()));
    textBox_->setPlainText(Shown(displayText_));

    // A new text empties the list and returns it to ranked order, so a list from an earlier text
    // is never edited against the new one.
    list_.Set({});
    sorted_ = false;
    separator_ = kRankedSeparator;
    FillWordList();
    index_->clear();
    tokensCount_->setText(QStringLiteral("0"));
    ShowEntryCount();
    ShowModeHint();

    // The new text has no list yet to filter.
    EnableWordListButtons(false);
    Enable(applyFilter_, false);
    mode_->setEnabled(false);
    Enable(create_, true);
}

void TAnalyzerForm::CreateWordList() {
    // With neither box ticked there is nothing to count, and the click does nothing.
    if (!words_->isChecked() && !phrases_->isChecked())
        return;
    if (analysisText_.size() > kLongText)
        prompts_.Information("The process may take some time, please wait...");
    textBox_->hide();
    Enable(create_, false);
    list_.Set({});
    FillWordList();

    const AnalysisResult result =
        AnalyzeText(analysisText_, {words_->isChecked(), phrases_->isChecked()},
                    [this](int percent) { ShowProgress(percent); });
    progress_->setValue(0);
    // The analysis text is cleared, and Create stays disabled, so a text is counted once per load.
    analysisText_.clear();
    list_.Set(result.Entries);
    sorted_ = false;
    separator_ = kRankedSeparator;

    // Filtering is offered only when the filter holds words.
    Enable(applyFilter_, !filter_.Words().empty());
    tokensCount_->setText(QString::number(result.TokenCount));
    ShowEntryCount();
    FillWordList();
    const bool any = !list_.Entries().empty();
    EnableWordListButtons(any);
    mode_->setEnabled(any);
    // A fresh list is already in rank order, so Rank starts disabled while Sort is enabled.
    EnableStrip(rank_, false);
    Enable(translate_, any && DictionaryOpen());
}

void TAnalyzerForm::SortAlphabetically() {
    if (list_.Entries().empty())
        return;
    sorted_ = true;
    FillWordList();
    // Cutting works by rank position, so it is disabled while the list is sorted alphabetically
    // and the Index field is cleared.
    Enable(cut_, false);
    EnableStrip(sort_, false);
    EnableStrip(rank_, true);
    index_->clear();
}

void TAnalyzerForm::Rank() {
    if (list_.Entries().empty())
        return;
    sorted_ = false;
    separator_ = kRankedSeparator;
    FillWordList();
    EnableStrip(rank_, false);
    EnableStrip(sort_, true);
    Enable(cut_, true);
    index_->clear();
}

void TAnalyzerForm::ClickWordLine(QListWidgetItem* item) {
    // The Index field is filled only in rank order, where the row number is also the entry's
    // position in list_; row 0 is the first entry.
    if (!sorted_ && item != nullptr)
        index_->setText(QString::number(wordList_->row(item)));
}

void TAnalyzerForm::CutWordList() {
    // Needs at least two entries, an Index value and a selected row other than the first. The cut
    // uses the Index text, so "5" on 20 entries keeps the first five.
    if (list_.Entries().size() < 2 || index_->text().isEmpty() || wordList_->currentRow() < 1)
        return;
    list_.CutFrom(index_->text().toStdString());
    FillWordList();
    ShowEntryCount();
}

void TAnalyzerForm::DoubleClickWordLine(QListWidgetItem* item) {
    // After translation the entries carry their meanings, so double clicks are ignored.
    if (item == nullptr || list_.Entries().empty() || list_.Translated())
        return;
    const auto entry = item->data(Qt::UserRole).toULongLong();
    if (entry >= list_.Entries().size())
        return;
    const std::string word = list_.Entries()[entry].Text;
    if (mode_->isChecked()) {
        // In add mode the word goes into the filter lower-cased, and that row is selected; the
        // list itself is unchanged.
        const std::size_t position = filter_.Add(word);
        FillFilterList(static_cast<int>(position));
        Enable(applyFilter_, true);
        return;
    }
    list_.Remove(word);
    FillWordList();
    ShowEntryCount();
    // When the last entry goes, the list buttons and the filter button are turned off.
    if (list_.Entries().empty()) {
        EnableWordListButtons(false);
        Enable(applyFilter_, false);
    }
}

void TAnalyzerForm::DoubleClickFilterLine(QListWidgetItem* item) {
    if (item == nullptr)
        return;
    // Deletes the filter word on the clicked row; with the filter empty there is nothing left to
    // apply.
    filter_.RemoveAt(static_cast<std::size_t>(filterList_->row(item)));
    FillFilterList();
    if (filter_.Words().empty())
        Enable(applyFilter_, false);
}

void TAnalyzerForm::ApplyFilter() {
    if (list_.Entries().empty())
        return;
    list_.ApplyFilter(filter_);
    // A filtered list shows the narrower separator until Rank or a new load restores the ranked
    // one.
    separator_ = kFilteredSeparator;
    FillWordList();
    ShowEntryCount();
    // Sort and Rank stay as they were even when filtering empties the list.
    if (list_.Entries().empty()) {
        Enable(translate_, false);
        Enable(cut_, false);
        Enable(add_, false);
        Enable(save_, false);
    }
}

void TAnalyzerForm::Translate() {
    if (list_.Entries().empty() || !DictionaryOpen())
        return;
    // Translated entries become "word = meaning", which no longer match filter words, so filtering
    // and the mode box are turned off.
    Enable(applyFilter_, false);
    mode_->setEnabled(false);
    const DictionaryStore& store = dictionary_->Store();
    const std::size_t translated =
        list_.Translate([&store](std::string_view word) { return store.LookupMeaning(word); });
    FillWordList();
    // The hint reports how many entries found a meaning in the dictionary's store.
    wordListHint_->setText(QString::number(translated) + QStringLiteral(" words were translated"));
}

void TAnalyzerForm::AddToExercise() {
    if (list_.Entries().empty())
        return;
    // When the list has too little room, nothing is added and Add stays available; after a success
    // Add is disabled so that the same list is not added twice.
    if (list_.AddTo(*state_.Voc) == AnalyzerList::AddOutcome::TooMany) {
        prompts_.Information("Too many words in the list.");
        return;
    }
    Enable(add_, false);
    prompts_.Beep();
}

void TAnalyzerForm::SaveWordList() {
    const std::optional<std::string> path = ChooseTextFileToSave(prompts_, "Save Word List");
    if (!path)
        return;
    try {
        // Only FileError is caught here and reported; a failed save leaves the list as it was.
        WriteFileAtomically(*path, list_.SaveText());
    } catch (const FileError& error) {
        prompts_.Information(
            Text("The word list was not saved. ", "Список слов не сохранён. ").toStdString() +
            error.what());
    }
}

void TAnalyzerForm::ToggleFont() {
    // Switches between font state 1 and font state 2, that is, between language 1 and language 2.
    fontState_ = fontState_ == 1 ? 2 : 1;
    ApplyFonts();
}

void TAnalyzerForm::SaveFilter() {
    try {
        filter_.Save(filterPath_);
    } catch (const FileError& error) {
        prompts_.Information(
            Text("The filter was not saved. ", "Фильтр не сохранён. ").toStdString() +
            error.what());
    }
}

// Back, Escape and Close all end here, so the filter is saved and the dictionary closed on every
// way out.
void TAnalyzerForm::done(int result) {
    SaveFilter();
    CloseDictionary();
    PaintedWindow::done(result);
}

void TAnalyzerForm::showEvent(QShowEvent* event) {
    // Minimised and restored by the window system, the analyzer stays as the user left it.
    if (event->spontaneous()) {
        PaintedWindow::showEvent(event);
        return;
    }
    const Settings& settings = state_.Settings;
    PlaceWindow(*this, settings.Line(SettingsLine::Left), settings.Line(SettingsLine::Top));
    textBox_->hide();
    Enable(translate_, false);
    // Each opening starts in font state 1, language 1.
    fontState_ = 1;
    ApplyFonts();
    SetCaptions();
    ShowModeHint();
    if (DictionaryOpen()) {
        dictionary_->ShowBeside(*this);
        dictionary_->EnableClosingControls(false);
    }
    PaintedWindow::showEvent(event);
    activateWindow();
    wordList_->setFocus();
}

void TAnalyzerForm::hideEvent(QHideEvent* event) {
    // Only a hide the program itself starts records the position, so minimising does not move the
    // saved place.
    if (!event->spontaneous())
        state_.Settings.SetWindowPosition(LeftTop(ScreenPosition()));
    PaintedWindow::hideEvent(event);
}

void TAnalyzerForm::keyPressEvent(QKeyEvent* event) {
    // Escape acts as the back button.
    if (event->key() == Qt::Key_Escape) {
        BackToMain();
        return;
    }
    PaintedWindow::keyPressEvent(event);
}

void TAnalyzerForm::BackToMain() {
    done(Accepted);
}

void TAnalyzerForm::CloseProgram() {
    // The exit request is left in the shared state before the dialog is rejected.
    state_.ExitRequested = 1;
    done(Rejected);
}

void TAnalyzerForm::Minimise() {
    // Without an icon window, minimising does nothing.
    if (!ShowIconWindow)
        return;
    CloseDictionary();
    MinimiseToIconWindow();
}

} // namespace kelto
