/*
 * Runs the word-list editor: three fields, the list of the exercise's records, a column of image
 * buttons and a phonetic keyboard. Typed text is converted from the fields' charsets to list text,
 * cleaned, stored in state_.Voc, and the list is refilled and reselected. A DictionaryLink, which
 * may be null, gets the search text and new entries, and is shown, hidden and closed with the
 * editor. A timer steps ListReading to fill the fields and speak, and import and export run a
 * TWordListForm modally. The WordsAdded callback refreshes the list after an import.
 */
#include "editor/GlossaryUnit.h"

#include "editor/DictionaryLink.h"
#include "editor/EditedWord.h"
#include "editor/EditorButtons.h"
#include "editor/ListSelection.h"
#include "editor/PhoneticKeyboard.h"
#include "editor/TypedLengthValidator.h"
#include "editor/WordListUnit.h"
#include "platform/core/CodePages.h"
#include "platform/ui/ActionGuard.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/InterfaceText.h"
#include "platform/ui/ListText.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TitleButtons.h"
#include "platform/ui/WindowOutline.h"
#include "platform/ui/WindowParts.h"
#include "platform/ui/WindowPlacement.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"
#include "speech/WordSpeaker.h"
#include "state/TrainerState.h"
#include "store/TextLine.h"
#include "store/Trim.h"

#include <QCheckBox>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace kelto {

namespace {

// The user types at most this many characters into each field, below the 128 a record keeps; a
// longer text read from the list is shown and stored whole.
constexpr int kFieldLength = 126;
// Keyboard layouts cannot be switched per window here, so the automatic switch stays off even
// for lists whose languages have layouts.
constexpr bool kLayoutsSwitchable = false;

constexpr QColor kGroupCaption{150, 196, 218};
constexpr QColor kDisabledKeyCaption{84, 118, 138};

// The three field rows sit at tops 46, 68 and 90.
constexpr int kFieldTop = 46;
constexpr int kFieldStep = 22;
// This is below the third row, which ends at 90 + 20 = 110.
constexpr int kListTop = 120;
constexpr int kButtonLeft = ThemeLayout::EditorButtonColumn.left + 5;

constexpr ButtonLook kKeyLook{
    PictureName::PhoneticKey, PictureName::PhoneticKeyPressed,
    QSize(ThemeLayout::PhoneticKeyWidth, ThemeLayout::PhoneticKeyHeight),
    QSize(ThemeLayout::PhoneticKeyWidth - 2, ThemeLayout::PhoneticKeyHeight - 2)};
constexpr ButtonLook kWideKeyLook{
    PictureName::WideKey, PictureName::WideKeyPressed,
    QSize(ThemeLayout::WideKeyWidth, ThemeLayout::PhoneticKeyHeight),
    QSize(ThemeLayout::WideKeyWidth - 4, ThemeLayout::PhoneticKeyHeight - 2)};
// Keys are laid out with a 2-pixel gap, and rows are 1 pixel apart.
constexpr int kKeyStep = ThemeLayout::PhoneticKeyWidth + 2;
constexpr int kKeyRowStep = ThemeLayout::PhoneticKeyHeight + 1;

// Pixel size, not point size, so the text fits the fixed field heights whatever the screen's
// resolution.
QFont NamedFont(const std::string& family, int pixelSize) {
    QFont font(QString::fromStdString(family));
    font.setPixelSize(pixelSize);
    return font;
}

// Each pair of rows of the keyboard is one row of keys, in capitals and small letters; the pairs
// are set off to the right as on a typewriter.
int RowIndent(int row) {
    // Integer division pairs the rows: rows 1 and 2 get an indent of 0, rows 3 and 4 get 9, and
    // rows 5 and 6 get 18.
    return ((row - 1) / 2) * 9;
}

} // namespace

// The word-list text window is created with this window as its Qt parent, which deletes it. The
// reading timer is parented the same way.
TGlossaryForm::TGlossaryForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
                             QWidget* parent)
    : PaintedWindow(QSize(650, 326), StandardOutline(), LoadPicture(PictureName::EditorWindow),
                    parent),
      state_(state), prompts_(prompts), wordListText_(*new TWordListForm(state, prompts, this)),
      modalRunner_(modalRunner), readingTimer_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Kelto"));
    BuildFields();
    BuildButtons();
    BuildPhoneticKeyboard();

    readingTimer_->setObjectName(QStringLiteral("readingTimer"));
    // Each reading step goes through RunGuardedAction, as the user's actions do.
    connect(readingTimer_, &QTimer::timeout, this,
            [this] { RunGuardedAction([this] { ReadNextWord(); }); });

    // After an import adds words, the list and the fields are refreshed from the word list.
    wordListText_.WordsAdded = [this] { ShowImportedWords(); };
}

// A null link is allowed. Every use goes through DictionaryOpen() or a null check.
void TGlossaryForm::SetDictionary(DictionaryLink* dictionary) {
    dictionary_ = dictionary;
}

void TGlossaryForm::BuildFields() {
    const QFont base = font();
    title_ = NewLabel(this, "title", PixelFont(base, 15, true), CaptionColour::White);
    title_->setGeometry(18, 7, 420, 20);
    AddDragHandle(title_);

    const QRect panel = ToRect(ThemeLayout::EditorFieldsPanel);
    const QFont labelFont = PixelFont(base, 12, true);
    const QString fieldStyle = QStringLiteral(
        "QLineEdit { background: white; color: rgb(16, 32, 64); border: 1px solid rgb(120, 165, "
        "190); border-radius: 3px; padding: 0 3px; }"
        "QLineEdit:focus { border-color: rgb(26, 74, 106); }"
        "QLineEdit:disabled { background: rgb(228, 236, 241); color: rgb(90, 110, 125); }");
    const auto addRow = [&](int index, const char* labelName, const char* fieldName, QLabel*& label,
                            QLineEdit*& field) {
        // Rows are 22 pixels apart, so index 2 gives 46 + 44 = 90.
        const int top = kFieldTop + index * kFieldStep;
        label = NewLabel(this, labelName, labelFont, CaptionColour::Navy);
        label->setGeometry(panel.left() + 8, top, 62, 20);
        field = new QLineEdit(this);
        field->setObjectName(QString::fromUtf8(fieldName));
        field->setGeometry(panel.left() + 72, top, 318, 20);
        field->setValidator(new TypedLengthValidator(*field, kFieldLength));
        field->setStyleSheet(fieldStyle);
        // The filter makes focus and clicks set the current field, which the phonetic keys write
        // to.
        field->installEventFilter(this);
    };
    addRow(0, "wordLabel", "wordField", wordLabel_, wordField_);
    addRow(1, "thirdColumnLabel", "thirdColumnField", thirdColumnLabel_, thirdColumnField_);
    addRow(2, "meaningLabel", "meaningField", meaningLabel_, meaningField_);
    // textEdited fires only for the user's own edits, not for setText. Loading a record into the
    // field therefore does not start a search.
    connect(wordField_, &QLineEdit::textEdited, this,
            [this] { RunGuardedAction([this] { FindWordPosition(); }); });
    // Enter moves from the word to the third column, then to the meaning, and Enter there stores
    // the record.
    connect(wordField_, &QLineEdit::returnPressed, this, &TGlossaryForm::EnterInWord);
    connect(thirdColumnField_, &QLineEdit::returnPressed, this, &TGlossaryForm::EnterInThirdColumn);
    connect(meaningField_, &QLineEdit::returnPressed, this,
            [this] { RunGuardedAction([this] { EnterInMeaning(); }); });

    const QString checkStyle =
        QStringLiteral("QCheckBox { color: rgb(0, 0, 128); font-weight: bold; }"
                       "QCheckBox:disabled { color: rgb(120, 140, 160); }");
    automaticDictionary_ = new QCheckBox(this);
    automaticDictionary_->setObjectName(QStringLiteral("automaticDictionary"));
    automaticDictionary_->setGeometry(panel.left() + 400, kFieldTop - 2, 96, 36);
    automaticDictionary_->setFont(PixelFont(base, 11, true));
    automaticDictionary_->setStyleSheet(checkStyle);
    automaticDictionary_->setToolTip(QStringLiteral("Automatically add words to vocabulary"));

    // The keyboard sign stands for a caption, which the box has none of.
    automaticKeyboard_ = new QCheckBox(QStringLiteral("\u2328"), this);
    automaticKeyboard_->setObjectName(QStringLiteral("automaticKeyboard"));
    automaticKeyboard_->setGeometry(panel.left() + 400, kFieldTop + 2 * kFieldStep, 44, 20);
    automaticKeyboard_->setFont(PixelFont(base, 14, false));
    automaticKeyboard_->setStyleSheet(checkStyle);
    automaticKeyboard_->setToolTip(QStringLiteral("Automatically switch keyboard"));

    keyboardLanguage_ =
        NewLabel(this, "keyboardLanguage", PixelFont(base, 12, true), CaptionColour::Navy);
    keyboardLanguage_->setGeometry(panel.left() + 446, kFieldTop + 2 * kFieldStep, 46, 20);
    // The label is shown only by SwitchKeyboard, and only while automatic switching is ticked.
    keyboardLanguage_->hide();

    wordList_ = new QListWidget(this);
    wordList_->setObjectName(QStringLiteral("wordList"));
    // The height is set again on every showing, depending on whether the keyboard is visible.
    wordList_->setGeometry(panel.left(), kListTop, panel.width(), kShortListHeight);
    wordList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wordList_->setStyleSheet(QStringLiteral(
        "QListWidget { background: rgb(242, 247, 250); color: rgb(16, 32, 64); border: 1px "
        "solid rgb(120, 165, 190); border-radius: 6px; padding: 2px; outline: none; }"
        "QListWidget::item { padding: 0 4px; }"
        "QListWidget::item:selected { background: rgb(26, 74, 106); color: white; }"));
    connect(wordList_, &QListWidget::itemClicked, this, &TGlossaryForm::ClickListItem);
    // Arrow keys move the current row without a click, so they load records too. Row -1 comes from
    // clearing and is ignored. RefillList and SelectWord block these signals, so selections made
    // by the code never reach ClickListItem.
    connect(wordList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ClickListItem();
    });
}

// Every button stands in the same column at kButtonLeft, and only its top differs.
ImageButton* TGlossaryForm::AddButton(const char* objectName, int top, const char* hint) {
    auto* button = new ImageButton(MenuButtonLook, this);
    button->setObjectName(QString::fromUtf8(objectName));
    button->move(kButtonLeft, top);
    button->SetCaptionFont(PixelFont(font(), 11, true));
    button->SetHint(QString::fromUtf8(hint));
    return button;
}

void TGlossaryForm::BuildButtons() {
    // Every button's action is passed as a member pointer and runs through RunGuardedAction.
    const auto onClick = [this](ImageButton* button, void (TGlossaryForm::*action)()) {
        connect(button, &ImageButton::Clicked, this,
                [this, action] { RunGuardedAction([this, action] { (this->*action)(); }); });
    };
    // Buttons are 26 pixels apart. The group labels and the gap before "delete" take the extra
    // space.
    const int column = ThemeLayout::EditorButtonColumn.top;
    insertButton_ = AddButton("insertButton", column + 5, "Add Record to the Exercise");
    onClick(insertButton_, &TGlossaryForm::EnterInMeaning);
    addButton_ = AddButton("addButton", column + 31, "Add Record to the Dictionary");
    onClick(addButton_, &TGlossaryForm::AddToDictionary);

    const QFont groupFont = PixelFont(font(), 10, true);
    readGroup_ = NewLabel(this, "readGroup", groupFont, kGroupCaption);
    readGroup_->setGeometry(kButtonLeft, column + 57, 101, 14);
    readGroup_->setAlignment(Qt::AlignCenter);
    wordButton_ = AddButton("wordButton", column + 72, "Read Selected Word");
    onClick(wordButton_, &TGlossaryForm::ReadSelectedWord);
    listButton_ = AddButton("listButton", column + 98, "Read Word List");
    onClick(listButton_, &TGlossaryForm::ToggleReading);

    exerciseGroup_ = NewLabel(this, "exerciseGroup", groupFont, kGroupCaption);
    exerciseGroup_->setGeometry(kButtonLeft, column + 124, 101, 14);
    exerciseGroup_->setAlignment(Qt::AlignCenter);
    importButton_ = AddButton("importButton", column + 139, "Import From the Text File");
    onClick(importButton_, &TGlossaryForm::Import);
    exportButton_ = AddButton("exportButton", column + 165, "Export to the Text File");
    onClick(exportButton_, &TGlossaryForm::Export);

    deleteButton_ = AddButton("deleteButton", column + 196, "Delete Record");
    onClick(deleteButton_, &TGlossaryForm::DeleteSelected);
    mainButton_ = AddButton("mainButton", column + 222, "Back to Main Window");
    onClick(mainButton_, &TGlossaryForm::BackToMain);

    recordCount_ = NewLabel(this, "recordCount", PixelFont(font(), 11, true), CaptionColour::White);
    recordCount_->setGeometry(kButtonLeft, column + 250, 101, 16);
    recordCount_->setAlignment(Qt::AlignCenter);

    // Close ends the program, and minimise hands over to the icon window.
    const TitleButtons title = AddTitleButtons(*this);
    onClick(title.Close, &TGlossaryForm::CloseProgram);
    onClick(title.Minimise, &TGlossaryForm::Minimise);
}

void TGlossaryForm::BuildPhoneticKeyboard() {
    auto* groove = new QLabel(this);
    groove->setPixmap(QPixmap::fromImage(LoadPicture(PictureName::EditorKeyboard)));
    // The keys are children of this picture label, so hiding it in showEvent hides the whole
    // keyboard.
    phoneticKeyboard_ = groove;
    phoneticKeyboard_->setObjectName(QStringLiteral("phoneticKeyboard"));
    phoneticKeyboard_->setGeometry(ToRect(ThemeLayout::EditorKeyboard));

    const QFont symbolFont = NamedFont(std::string(kPhoneticFontName), 12);
    const QFont wideFont = PixelFont(font(), 10, true);
    int row = 0;
    int left = 0;
    // When a key starts a new row, left restarts at 6 plus the row's indent. Row 3 starts at 6 + 9
    // = 15, and its top is 2 + 2 × kKeyRowStep.
    for (const PhoneticKey& key : PhoneticKeyboard) {
        if (key.row != row) {
            row = key.row;
            left = 6 + RowIndent(row);
        }
        const bool wide = key.kind != PhoneticKey::Kind::Character;
        auto* button = new ImageButton(wide ? kWideKeyLook : kKeyLook, phoneticKeyboard_);
        button->move(left, 2 + (row - 1) * kKeyRowStep);
        // Wide keys (space, backspace) advance by their own width plus the 2-pixel gap.
        left += wide ? ThemeLayout::WideKeyWidth + 2 : kKeyStep;
        const QString caption = QString::fromStdString(key.Caption());
        button->setObjectName(key.kind == PhoneticKey::Kind::Space ? QStringLiteral("spaceKey")
                              : key.kind == PhoneticKey::Kind::Backspace
                                  ? QStringLiteral("backspaceKey")
                                  : u"key"_qs + caption);
        button->SetCaption(caption);
        button->SetCaptionFont(wide ? wideFont : symbolFont);
        const bool disabled = key.state == PhoneticKey::State::Disabled;
        button->SetCaptionColour(disabled ? kDisabledKeyCaption : CaptionColour::White);
        button->setEnabled(!disabled);
        connect(button, &ImageButton::Clicked, this, [this, &key] {
            std::string text = ThirdColumnText();
            // The key acts on the third column's current text, and currentField_ tells
            // PressPhoneticKey where the caret is. The field changes only when the call returns
            // true.
            if (PressPhoneticKey(key, currentField_, text)) {
                // As an edit of the user's, so that the field's limit on typing holds for keys.
                thirdColumnField_->selectAll();
                thirdColumnField_->insert(ListTextToQString(text, ThirdColumnCharset()));
            }
        });
    }
}

// Reading stops first, so the timer cannot fill the fields of a closed window. The dictionary then
// closes with the editor and gets its buttons back.
void TGlossaryForm::done(int result) {
    if (reading_.Reading())
        StopReading();
    if (DictionaryOpen())
        dictionary_->CloseWithEditor();
    PaintedWindow::done(result);
}

// Window-system showings return early. Only showings by the program reset the captions, the place,
// the fonts and the list.
void TGlossaryForm::showEvent(QShowEvent* event) {
    // Minimised and restored by the window system, the editor keeps its place and what the user
    // was typing.
    if (event->spontaneous()) {
        PaintedWindow::showEvent(event);
        return;
    }
    const Settings& settings = state_.Settings;
    SetCaptions();
    ApplyButtonStates();
    // The editor takes its place first: the dictionary goes beside it.
    PlaceWindow(*this, settings.Line(SettingsLine::Left), settings.Line(SettingsLine::Top));
    if (DictionaryOpen())
        dictionary_->ShowBesideEditor();

    title_->setText(QString::fromStdString("Kelto - " + state_.Voc->Name));
    // Typing in the word field does not search until the user clicks into it or finishes a record
    // with Enter.
    searchMode_ = false;

    layouts_ =
        LoadKeyboardLayouts(state_.ListLanguage1, state_.ListLanguage2, state_.ListCommentLanguage);
    // kLayoutsSwitchable is false, so switchable is always false here: the box is unticked and
    // disabled on every showing.
    const bool switchable = kLayoutsSwitchable && layouts_.automaticSwitchAllowed;
    if (!switchable)
        automaticKeyboard_->setChecked(false);
    automaticKeyboard_->setEnabled(switchable);
    keyboardLanguage_->hide();

    wordField_->setFont(NamedFont(state_.Font1, 13));
    wordList_->setFont(NamedFont(state_.Font1, 13));
    meaningField_->setFont(NamedFont(state_.Font2, 13));
    thirdColumnField_->setFont(NamedFont(state_.ThirdColumnFont, 14));
    // The third column holds a transcription only when its font is the phonetic font. Then the
    // keyboard shows and the list is short. Otherwise the tall list takes the keyboard's room.
    const bool transcription = ThirdColumnIsTranscription();
    phoneticKeyboard_->setVisible(transcription);
    wordList_->resize(wordList_->width(), transcription ? kShortListHeight : kTallListHeight);

    RefillList();
    // An empty list leaves empty fields with the caret in the word field. Otherwise the first
    // record is loaded and the list takes the focus.
    if (state_.Voc->Count == 0) {
        ClearFields();
        wordField_->setFocus();
    } else {
        SelectWord(1);
        LoadWord(1, true);
        wordList_->setFocus();
        currentField_ = EditorField::Word;
    }
    PaintedWindow::showEvent(event);
}

// Only hiding by the program saves the window's position to the settings. Minimising by the window
// system keeps the settings as they are.
void TGlossaryForm::hideEvent(QHideEvent* event) {
    if (event->spontaneous()) {
        PaintedWindow::hideEvent(event);
        return;
    }
    state_.Settings.SetWindowPosition(LeftTop(ScreenPosition()));
    PaintedWindow::hideEvent(event);
}

// The filter returns false, so the fields still handle their focus and mouse events themselves.
bool TGlossaryForm::eventFilter(QObject* watched, QEvent* event) {
    if (const std::optional<int> field = FieldOf(watched)) {
        // However a field gets the focus (a click, Tab, Enter), it becomes the current one, so
        // the phonetic keys serve the third column as soon as it has the caret. A click into
        // the word field, even one that has the focus already, searches as the user types.
        if (event->type() == QEvent::FocusIn)
            SwitchKeyboard(*field);
        if (event->type() == QEvent::MouseButtonPress) {
            if (*field == EditorField::Word)
                searchMode_ = true;
            SwitchKeyboard(*field);
        }
        return false;
    }
    return PaintedWindow::eventFilter(watched, event);
}

// Any widget other than the three fields gives nullopt, and its events go to the base class.
std::optional<int> TGlossaryForm::FieldOf(const QObject* widget) const {
    if (widget == wordField_)
        return EditorField::Word;
    if (widget == thirdColumnField_)
        return EditorField::ThirdColumn;
    if (widget == meaningField_)
        return EditorField::Meaning;
    return std::nullopt;
}

// InterfaceText picks the English or Russian caption by the interface language. The third column
// is labelled as pronunciation when the list has no comment language, and as comment otherwise.
// "main" is not translated.
void TGlossaryForm::SetCaptions() {
    const int language = state_.InterfaceLanguage;
    const auto text = [language](const char* english, const char* russian) {
        return InterfaceText(language, english, russian);
    };
    wordLabel_->setText(text("Word", "Слово"));
    thirdColumnLabel_->setText(state_.ListCommentLanguage.empty() ? text("Pronun.", "Транск.")
                                                                  : text("Comm.", "Комм."));
    meaningLabel_->setText(text("Interp.", "Перев."));
    automaticDictionary_->setText(text("Add to\nvocab.", "Добав. в\nсловарь"));
    insertButton_->SetCaption(text("insert", "вставить"));
    addButton_->SetCaption(text("add", "добавить"));
    readGroup_->setText(text("read", "читать"));
    wordButton_->SetCaption(text("word", "слово"));
    exerciseGroup_->setText(text("exercise", "упражн."));
    importButton_->SetCaption(text("import", "импорт"));
    exportButton_->SetCaption(text("export", "экспорт"));
    deleteButton_->SetCaption(text("delete", "удалить"));
    mainButton_->SetCaption(QStringLiteral("main"));
}

void TGlossaryForm::ApplyButtonStates() {
    const EditorSituation situation{state_.Settings.Line(SettingsLine::Voice) != " ",
                                    DictionaryOpen(), reading_.Reading()};
    const auto states = EditorButtonStates(situation);
    const std::array<ImageButton*, kEditorButtonCount> buttons = {
        insertButton_, addButton_,    wordButton_,   listButton_,
        importButton_, exportButton_, deleteButton_, mainButton_};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setEnabled(states[i].enabled);
        buttons[i]->SetCaptionColour(ToneColour(states[i].tone));
    }
    listButton_->SetCaption(reading_.Reading()
                                ? InterfaceText(state_.InterfaceLanguage, "stop", "стоп")
                                : InterfaceText(state_.InterfaceLanguage, "list", "список"));
    // Adding to the dictionary automatically can only be ticked while the dictionary is open.
    automaticDictionary_->setEnabled(DictionaryOpen());
    // While reading, only the word field stays enabled. The reading steps write all three fields.
    thirdColumnField_->setEnabled(!reading_.Reading());
    meaningField_->setEnabled(!reading_.Reading());
}

void TGlossaryForm::RunGuardedAction(const std::function<void()>& action) {
    RunGuarded(prompts_, action);
}

// The blocker keeps clearing and refilling from calling ClickListItem. Records are numbered from
// 1, so record k is row k − 1. After the refill nothing is current, and callers select a row
// again.
void TGlossaryForm::RefillList() {
    const QSignalBlocker blocker(wordList_);
    wordList_->clear();
    const TVoc& voc = *state_.Voc;
    for (std::uint16_t k = 1; k <= voc.Count; ++k)
        wordList_->addItem(ListTextToQString(voc.Records[k].Word(), state_.Charset1));
    wordList_->setCurrentRow(-1);
    ShowCount();
}

void TGlossaryForm::ShowImportedWords() {
    RefillList();
    // The import may have replaced the word in the fields: they show its new texts, so that
    // going through them with Enter does not store the old version again.
    if (const std::uint16_t imported = FindEqualWord(*state_.Voc, WordText())) {
        SelectWord(imported);
        LoadWord(imported, true);
    }
}

void TGlossaryForm::ShowCount() {
    recordCount_->setText(QString::number(state_.Voc->Count) + u" records"_qs);
}

// Numbers are 1-based: 3 selects row 2 and scrolls it to the top. A number of 0, or one beyond the
// list, clears the selection instead.
void TGlossaryForm::SelectWord(std::uint16_t number) {
    const QSignalBlocker blocker(wordList_);
    if (number == 0 || number > wordList_->count()) {
        wordList_->setCurrentRow(-1);
        wordList_->clearSelection();
        return;
    }
    wordList_->setCurrentRow(number - 1);
    wordList_->scrollToItem(wordList_->item(number - 1), QAbstractItemView::PositionAtTop);
}

// Returns 0 when there is no current row, or when the current row is not selected after
// clearSelection. Otherwise it returns the 1-based record number.
std::uint16_t TGlossaryForm::SelectedWord() const {
    const int row = wordList_->currentRow();
    if (row < 0 || wordList_->selectedItems().isEmpty())
        return 0;
    return static_cast<std::uint16_t>(row + 1);
}

// With withWord false the word field keeps what the user is typing, while the other two fields
// show the found record.
void TGlossaryForm::LoadWord(std::uint16_t number, bool withWord) {
    std::string word;
    std::string transcription;
    std::string meaning;
    double date = 0;
    state_.Voc->GetWord(number, word, transcription, meaning, date);
    if (withWord)
        wordField_->setText(ListTextToQString(word, state_.Charset1));
    thirdColumnField_->setText(ListTextToQString(transcription, ThirdColumnCharset()));
    meaningField_->setText(ListTextToQString(meaning, state_.Charset2));
}

void TGlossaryForm::ClearFields() {
    wordField_->clear();
    thirdColumnField_->clear();
    meaningField_->clear();
}

std::string TGlossaryForm::WordText() const {
    return QStringToListText(wordField_->text(), state_.Charset1);
}

// The third column has its own charset, separate from those of language 1 and 2.
std::string TGlossaryForm::ThirdColumnText() const {
    return QStringToListText(thirdColumnField_->text(), ThirdColumnCharset());
}

std::string TGlossaryForm::MeaningText() const {
    return QStringToListText(meaningField_->text(), state_.Charset2);
}

bool TGlossaryForm::ThirdColumnIsTranscription() const {
    return state_.ThirdColumnFont == kPhoneticFontName;
}

// A missing link counts as a closed dictionary.
bool TGlossaryForm::DictionaryOpen() const {
    return dictionary_ != nullptr && dictionary_->DictionaryOpen();
}

// currentField_ is set even when automatic switching is off, because the phonetic keys depend on
// it. Only the language label depends on the box.
void TGlossaryForm::SwitchKeyboard(int field) {
    currentField_ = field;
    if (!automaticKeyboard_->isChecked()) {
        keyboardLanguage_->hide();
        return;
    }
    // The layout itself stays the user's: it cannot be switched per window here.
    const std::string& language = field == EditorField::ThirdColumn ? state_.ListCommentLanguage
                                  : field == EditorField::Word      ? state_.ListLanguage1
                                                                    : state_.ListLanguage2;
    keyboardLanguage_->setText(QString::fromStdString(language));
    keyboardLanguage_->show();
}

void TGlossaryForm::EnterInWord() {
    SwitchKeyboard(EditorField::ThirdColumn);
    thirdColumnField_->setFocus();
}

void TGlossaryForm::EnterInThirdColumn() {
    SwitchKeyboard(EditorField::Meaning);
    meaningField_->setFocus();
}

// Used both by Enter in the meaning field and by the "insert" button. After storing, the caret
// returns to the word field in search mode, ready for the next record.
void TGlossaryForm::EnterInMeaning() {
    StoreEditedWord();
    SwitchKeyboard(EditorField::Word);
    searchMode_ = true;
    wordField_->setFocus();
}

// A word that is empty after cleaning, such as "   ", stores nothing.
void TGlossaryForm::StoreEditedWord() {
    EditedWord edited = CleanEditedWord(WordText(), ThirdColumnText(), MeaningText());
    if (edited.word.empty())
        return;
    const std::uint16_t index =
        state_.Voc->AddWord(edited.word, edited.transcription, edited.meaning);
    // The dictionary gets the same cleaned texts. The third column goes with them only when it is
    // a transcription, so comments never reach the dictionary.
    if (automaticDictionary_->isChecked() && DictionaryOpen())
        dictionary_->AddEntry(edited.word,
                              ThirdColumnIsTranscription() ? edited.transcription : std::string(),
                              edited.meaning);
    RefillList();
    // AddWord returns TVoc::ListFull when nothing could be added, and the selection is then
    // cleared.
    SelectWord(index == TVoc::ListFull ? 0 : index);
}

// The dictionary is given the trimmed text even when the word list has no matching position. A
// position of 0 leaves the list's selection unchanged.
void TGlossaryForm::FindWordPosition() {
    if (!searchMode_)
        return;
    const std::string typed(Trimmed(WordText()));
    if (DictionaryOpen())
        dictionary_->SetSearchText(typed);
    const std::uint16_t position = kelto::FindWordPosition(*state_.Voc, typed);
    if (position == 0)
        return;
    SelectWord(position);
    LoadWord(position, false);
}

// Picking a record ends search mode, so editing its word does not make the selection jump.
void TGlossaryForm::ClickListItem() {
    if (const std::uint16_t selected = SelectedWord())
        LoadWord(selected, true);
    searchMode_ = false;
}

void TGlossaryForm::DeleteSelected() {
    TVoc& voc = *state_.Voc;
    // With no records there is nothing to delete, and only the list widget is cleared.
    if (voc.Count == 0) {
        wordList_->clear();
        return;
    }
    const std::uint16_t index = SelectedWord();
    voc.DeleteWord(index);
    RefillList();
    if (voc.Count == 0) {
        ClearFields();
        return;
    }
    // SelectionAfterDelete picks the record to show in place of the deleted one, within the new
    // count.
    const std::uint16_t selected = SelectionAfterDelete(index, voc.Count);
    SelectWord(selected);
    LoadWord(selected, true);
    SwitchKeyboard(EditorField::ThirdColumn);
    currentField_ = EditorField::Word;
}

// Unlike storing into the list, only trimming is applied here: blank runs stay, and a comment
// column is sent as an empty transcription.
void TGlossaryForm::AddToDictionary() {
    if (!DictionaryOpen())
        return;
    const std::string word(Trimmed(WordText()));
    const std::string transcription =
        ThirdColumnIsTranscription() ? std::string(Trimmed(ThirdColumnText())) : std::string();
    const std::string meaning(Trimmed(MeaningText()));
    dictionary_->AddEntry(word, transcription, meaning);
}

// Speaks the word field's text, not the list's selection. An empty field or a missing speaker does
// nothing.
void TGlossaryForm::ReadSelectedWord() {
    const std::string word = WordText();
    if (!word.empty() && state_.Speaker != nullptr)
        state_.Speaker->Voice(word);
}

void TGlossaryForm::ToggleReading() {
    if (reading_.Reading())
        StopReading();
    else
        StartReading();
}

// Reading starts at the selected record, which is 0 when none is selected. Refreshing the button
// states turns "list" into "stop".
void TGlossaryForm::StartReading() {
    reading_.Start(SelectedWord());
    readingTimer_->start(ListReading::kFirstInterval);
    ApplyButtonStates();
}

void TGlossaryForm::StopReading() {
    reading_.Stop();
    readingTimer_->stop();
    ApplyButtonStates();
}

// A step that yields nothing leaves the fields and the interval unchanged. Otherwise each step
// sets its own interval before the next one.
void TGlossaryForm::ReadNextWord() {
    const std::optional<ReadingStep> step =
        reading_.Tick(*state_.Voc, state_.Settings.Line(SettingsLine::Voice));
    if (!step)
        return;
    readingTimer_->setInterval(step->nextInterval);
    // setText does not emit textEdited, so filling the word field does not search.
    wordField_->setText(ListTextToQString(step->word, state_.Charset1));
    thirdColumnField_->setText(ListTextToQString(step->transcription, ThirdColumnCharset()));
    meaningField_->setText(ListTextToQString(step->meaning, state_.Charset2));
    SelectWord(step->position);
    if (step->speak && state_.Speaker != nullptr)
        state_.Speaker->Voice(step->word);
}

// Every record becomes one text line in list order, and the text window shows them modally.
void TGlossaryForm::Export() {
    const TVoc& voc = *state_.Voc;
    wordListText_.ClearLines();
    wordListText_.TextMode = TWordListForm::Mode::Export;
    for (std::uint16_t k = 1; k <= voc.Count; ++k) {
        const TVocRecord& record = voc.Records[k];
        wordListText_.AddLine(
            FormatTextLine(record.Word(), record.Transcription(), record.Meaning()));
    }
    modalRunner_.Run(wordListText_);
}

// The window starts empty. Words it adds come back through WordsAdded.
void TGlossaryForm::Import() {
    wordListText_.ClearLines();
    wordListText_.TextMode = TWordListForm::Mode::Import;
    modalRunner_.Run(wordListText_);
}

// done stops reading and closes the dictionary before the window ends.
void TGlossaryForm::BackToMain() {
    done(Accepted);
}

// ExitRequested is set before done, and Rejected is returned. The dictionary saves its changes
// whenever a link exists, open or not.
void TGlossaryForm::CloseProgram() {
    state_.ExitRequested = 1;
    if (dictionary_ != nullptr)
        dictionary_->SaveIfModified();
    done(Rejected);
}

// Without a ShowIconWindow callback the button does nothing. Otherwise the dictionary hides first,
// then the editor minimises to the icon window.
void TGlossaryForm::Minimise() {
    if (!ShowIconWindow)
        return;
    if (DictionaryOpen())
        dictionary_->HideWithEditor();
    MinimiseToIconWindow();
}

} // namespace kelto
