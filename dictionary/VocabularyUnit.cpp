/*
 * The dictionary window: a painted, always-on-top form that shows one dictionary's entries and
 * lets the user open, create, import into, add to and delete from it. It can also take words
 * picked in another program through a hook library. The entries live in store_. Each action
 * changes the store first, then rebuilds the widgets from it with FillList, ShowName, EmptyFields
 * and SelectEntry. Settings lines, fonts, charsets and the speaker come from the shared
 * TrainerState, and neighbouring windows are reached only through the surroundings callbacks. The
 * dictionary is loaded on the first show, and button, check and timer actions go through
 * RunGuardedAction.
 */
#include "dictionary/VocabularyUnit.h"

#include "dictionary/AddTextUnit.h"
#include "dictionary/CaptureTitles.h"
#include "dictionary/CapturedText.h"
#include "dictionary/DictionaryMessages.h"
#include "dictionary/HookLibrary.h"
#include "dictionary/NewVocUnit.h"
#include "platform/core/BesidePlacement.h"
#include "platform/core/CodePages.h"
#include "platform/ui/ActionGuard.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/ListText.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WindowParts.h"
#include "platform/ui/WindowPlacement.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"
#include "speech/WordSpeaker.h"
#include "state/TrainerState.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

namespace kelto {

namespace {

// Period of both timers in milliseconds: the delay before the main-window setting is applied after
// a show, and the clipboard poll while capture is on.
constexpr int kTimerInterval = 500;
// Strip buttons stand in one row from x 14, each 51 pixels right of the last: index 4 lands at 14
// + 4 * 51 = 218.
constexpr int kStripTop = 31;
constexpr int kStripLeft = 14;
constexpr int kStripStep = 51;
constexpr int kFieldLeft = 16;
constexpr int kFieldWidth = 245;
constexpr int kTextPixelSize = 13;

// Gives the family a fixed 13-pixel size, so entry text keeps one size whatever family the
// settings name.
QFont NamedFont(const std::string& family) {
    QFont font(QString::fromStdString(family));
    font.setPixelSize(kTextPixelSize);
    return font;
}

} // namespace

// Both timers are made here but started later: startUpTimer_ on each show, captureTimer_ while
// capture is ticked.
TVocabularyForm::TVocabularyForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
                                 const HookLibrary& hooks, QWidget* parent)
    : PaintedWindow(QSize(ThemeLayout::VocabularyWindowWidth, ThemeLayout::VocabularyWindowHeight),
                    Outline(), LoadPicture(PictureName::VocabularyWindow), parent),
      state_(state), prompts_(prompts), modalRunner_(modalRunner), hooks_(hooks),
      store_(prompts, state.InterfaceLanguage) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The title matters beyond display: CaptureTick compares it with kCaptureTitle and sets it
    // back to this one.
    setWindowTitle(QString::fromUtf8(kDictionaryWindowTitle));
    BuildWidgets();

    startUpTimer_ = new QTimer(this);
    // Single shot, so the main-window setting is applied once, half a second after each show.
    startUpTimer_->setSingleShot(true);
    startUpTimer_->setInterval(kTimerInterval);
    connect(startUpTimer_, &QTimer::timeout, this,
            [this] { RunGuardedAction([this] { ApplyMainWindowSetting(); }); });
    captureTimer_ = new QTimer(this);
    captureTimer_->setInterval(kTimerInterval);
    connect(captureTimer_, &QTimer::timeout, this,
            [this] { RunGuardedAction([this] { CaptureTick(); }); });
}

QPolygon TVocabularyForm::Outline() {
    QPolygon outline;
    for (const ThemeLayout::Point& point : ThemeLayout::VocabularyOutline)
        outline << QPoint(point.x, point.y);
    return outline;
}

void TVocabularyForm::SetSurroundings(const VocabularySurroundings& surroundings) {
    surroundings_ = surroundings;
}

// The dialogs are kept as plain pointers and not owned here. The new-dictionary dialog gets a
// check that refuses a typed name and tells the user why.
void TVocabularyForm::SetDialogs(TNewVocForm& newDictionary, TAddVocForm& addText) {
    newDictionary_ = &newDictionary;
    addText_ = &addText;
    newDictionary_->NameAccepted = [this](const std::string& name) {
        return NewDictionaryNameAccepted(name, NameSource::Typed);
    };
}

// True only for Accepted. Any other verdict shows a message and returns false: typed names get the
// dialog wording, names from a text file get the import wording, which quotes the name.
bool TVocabularyForm::NewDictionaryNameAccepted(const std::string& name, NameSource source) {
    const NewDictionaryNameVerdict verdict = CheckNewDictionaryName(name, state_.ProgramFolder);
    if (verdict == NewDictionaryNameVerdict::Accepted)
        return true;
    prompts_.Information(source == NameSource::Typed
                             ? NewDictionaryNameMessage(verdict, state_.InterfaceLanguage)
                             : TextDictionaryNameMessage(verdict, name, state_.InterfaceLanguage));
    return false;
}

void TVocabularyForm::BuildWidgets() {
    const QFont base = font();
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("nameLabel"));
    name_->setGeometry(16, 6, 200, 18);
    name_->setFont(PixelFont(base, 12, true));
    name_->setStyleSheet(QStringLiteral("color: white;"));
    AddDragHandle(name_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("importProgress"));
    // The progress bar takes the name label's exact place, and ImportText swaps one for the other.
    progress_->setGeometry(name_->geometry());
    progress_->setTextVisible(false);
    progress_->hide();

    const QFont markFont = PixelFont(base, 12, true);
    // Caption-bar buttons share the font, colour and y of 5; only x, caption and hint differ.
    const auto addMark = [&](const ButtonLook& look, int left, const char* objectName,
                             const char* caption, const char* hint) {
        auto* button = new ImageButton(look, this);
        button->setObjectName(QString::fromUtf8(objectName));
        button->move(left, 5);
        button->SetCaption(QString::fromUtf8(caption));
        button->SetCaptionFont(markFont);
        button->SetCaptionColour(CaptionColour::White);
        button->SetHint(QString::fromUtf8(hint));
        return button;
    };
    minimise_ = addMark(MinimiseButtonLook, 224, "minimiseButton", "_", "Minimize");
    closePicture_ = addMark(CloseButtonLook, 247, "closeButton", "x", "Close Kelto");
    connect(minimise_, &ImageButton::Clicked, this,
            [this] { RunGuardedAction([this] { Minimise(); }); });
    connect(closePicture_, &ImageButton::Clicked, this,
            [this] { RunGuardedAction([this] { ClosePicture(); }); });

    ImageButton* open = AddStripButton(0, "openButton", "open", "Open/Import Dictionary");
    ImageButton* create = AddStripButton(1, "newButton", "new", "Create New Dictionary");
    add_ = AddStripButton(2, "addButton", "add", "Add Record");
    ImageButton* remove = AddStripButton(3, "deleteButton", "delete", "Delete Record");
    read_ = AddStripButton(4, "readButton", "read", "Read Selected Word");
    connect(open, &ImageButton::Clicked, this, [this] { RunGuardedAction([this] { Open(); }); });
    connect(create, &ImageButton::Clicked, this, [this] { RunGuardedAction([this] { New(); }); });
    connect(add_, &ImageButton::Clicked, this, [this] { RunGuardedAction([this] { Add(); }); });
    connect(remove, &ImageButton::Clicked, this,
            [this] { RunGuardedAction([this] { Delete(); }); });
    connect(read_, &ImageButton::Clicked, this, [this] { RunGuardedAction([this] { Read(); }); });

    const QRect panel = ToRect(ThemeLayout::VocabularyPanel);
    meaning_ = new QPlainTextEdit(this);
    meaning_->setObjectName(QStringLiteral("meaningBox"));
    meaning_->setGeometry(kFieldLeft, panel.top() + 6, kFieldWidth, 44);
    transcription_ = new QLineEdit(this);
    transcription_->setObjectName(QStringLiteral("transcriptionField"));
    transcription_->setGeometry(kFieldLeft, panel.top() + 54, kFieldWidth, 20);
    entries_ = new QListWidget(this);
    entries_->setObjectName(QStringLiteral("entryList"));
    entries_->setGeometry(kFieldLeft, panel.top() + 78, kFieldWidth, 112);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("searchField"));
    search_->setGeometry(kFieldLeft, panel.top() + 194, kFieldWidth, 22);
    // A row change by the user shows that entry. SelectEntry blocks this signal and calls
    // ShowEntry itself.
    connect(entries_, &QListWidget::currentRowChanged, this, &TVocabularyForm::ShowEntry);
    // Every edit of the search text runs a search at once.
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { RunGuardedAction([this, text] { Search(text); }); });

    const QRect row = ToRect(ThemeLayout::VocabularyCheckRow);
    capture_ =
        AddCheck(row.left() + 4, 58, "captureCheck", "capt.", "Capture Words from Microsoft Word");
    sound_ = AddCheck(row.left() + 64, 60, "soundCheck", "sound", "Auto Sound");
    onTop_ = AddCheck(row.left() + 126, 66, "onTopCheck", "on top", "");
    mainWindow_ = AddCheck(row.right() - 24, 20, "mainWindowCheck", "", "Show/Hide Main Window");
    // Sound and on-top follow capture: CaptureChanged enables them only while capture is ticked.
    sound_->setEnabled(false);
    onTop_->setEnabled(false);
    // Without the hook library nothing reports picked words.
    capture_->setEnabled(hooks_.IsLoaded());
    // Ticked before its toggled signal is connected, so this does not run MainWindowCheckChanged;
    // ApplyMainWindowSetting may untick it later.
    mainWindow_->setChecked(true);
    connect(capture_, &QCheckBox::toggled, this,
            [this](bool ticked) { RunGuardedAction([this, ticked] { CaptureChanged(ticked); }); });
    connect(onTop_, &QCheckBox::toggled, this, &TVocabularyForm::OnTopChanged);
    connect(mainWindow_, &QCheckBox::toggled, this, [this](bool ticked) {
        RunGuardedAction([this, ticked] { MainWindowCheckChanged(ticked); });
    });

    closeDictionary_ = new ImageButton(MenuButtonLook, this);
    closeDictionary_->setObjectName(QStringLiteral("closeDictionaryButton"));
    // Centred across the window: half the leftover width on each side.
    closeDictionary_->move((width() - MenuButtonLook.picture.width()) / 2, 300);
    closeDictionary_->SetCaption(QStringLiteral("close"));
    closeDictionary_->SetCaptionFont(PixelFont(base, 12, true));
    closeDictionary_->SetCaptionColour(CaptionColour::Aqua);
    closeDictionary_->SetHint(QStringLiteral("Close Dictionary"));
    connect(closeDictionary_, &ImageButton::Clicked, this,
            [this] { RunGuardedAction([this] { CloseDictionary(); }); });
}

ImageButton* TVocabularyForm::AddStripButton(int index, const char* objectName, const char* caption,
                                             const char* hint) {
    auto* button = new ImageButton(StripButtonLook, this);
    button->setObjectName(QString::fromUtf8(objectName));
    button->move(kStripLeft + index * kStripStep, kStripTop);
    button->SetCaption(QString::fromUtf8(caption));
    button->SetCaptionFont(PixelFont(font(), 10, true));
    button->SetCaptionColour(CaptionColour::Silver);
    button->SetHint(QString::fromUtf8(hint));
    return button;
}

QCheckBox* TVocabularyForm::AddCheck(int left, int width, const char* objectName,
                                     const char* caption, const char* hint) {
    const QRect row = ToRect(ThemeLayout::VocabularyCheckRow);
    auto* check = new QCheckBox(QString::fromUtf8(caption), this);
    check->setObjectName(QString::fromUtf8(objectName));
    check->setGeometry(left, row.top() + 1, width, row.height() - 2);
    check->setFont(PixelFont(font(), 11, true));
    check->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"
                                        "QCheckBox:disabled { color: rgb(120, 140, 160); }"));
    // An empty hint leaves no tool tip; the on-top check passes one.
    if (*hint != '\0')
        check->setToolTip(QString::fromUtf8(hint));
    return check;
}

void TVocabularyForm::RunGuardedAction(const std::function<void()>& action) {
    RunGuarded(prompts_, action);
}

// True when the dictionary was saved or the user agrees to go on without it; false keeps the
// current session.
bool TVocabularyForm::SavedOrGivenUp() {
    return store_.SaveDictionary() ||
           prompts_.Question(EndWithoutDictionaryQuestion(state_.InterfaceLanguage));
}

void TVocabularyForm::EndSession() {
    // The save result is not checked here, and closeEvent saves again on close().
    store_.SaveDictionary();
    dictionaryOpen_ = false;
    state_.Settings.SetLine(SettingsLine::DictionaryMode, "1");
    close();
}

void TVocabularyForm::ShowBeside(const QWidget& neighbour) {
    // The place and the sizes the program gave the windows: while a window is being mapped its
    // frame is not known yet (Qt reports a frame of 1 x 1), and these windows have no frame.
    const QRect beside(neighbour.pos(), neighbour.size());
    const QScreen* screen = neighbour.screen();
    // With no screen, the neighbour's own rectangle is used as the available area.
    const QRect area = screen != nullptr ? screen->availableGeometry() : beside;
    const ScreenPoint place =
        PlaceBeside({beside.x(), beside.y(), beside.width(), beside.height()}, width(), height(),
                    {area.x(), area.y(), area.width(), area.height()});
    move(place.left, place.top);
    show();
}

void TVocabularyForm::EnableClosingControls(bool enabled) {
    // A disabled button gets a black caption, and an enabled one its usual colour, so callers pass
    // only the flag.
    const auto apply = [enabled](ImageButton* button, const QColor& colour) {
        button->setEnabled(enabled);
        button->SetCaptionColour(enabled ? colour : CaptionColour::Black);
    };
    apply(minimise_, CaptionColour::White);
    apply(closePicture_, CaptionColour::White);
    apply(closeDictionary_, CaptionColour::Aqua);
    apply(add_, CaptionColour::Silver);
    mainWindow_->setEnabled(enabled);
}

void TVocabularyForm::AddEntry(const std::string& word, const std::string& transcription,
                               const std::string& meaning) {
    // The store returns the new entry's index, or nothing when it adds none. Only then is the list
    // rebuilt and that entry selected.
    if (const std::optional<int> index = store_.AddEntry(word, transcription, meaning)) {
        FillList();
        ShowName(CountWord::Short);
        SelectEntry(*index);
    }
}

void TVocabularyForm::SetSearchText(const std::string& word) {
    // setText fires textChanged, so the search runs at once.
    search_->setText(ListTextToQString(word, state_.Charset1));
}

// Runs from the start-up timer. A mode line other than "0" keeps the main window. Otherwise it is
// hidden, and unticking the connected check also runs MainWindowCheckChanged(false), which writes
// "0" and saves the settings.
void TVocabularyForm::ApplyMainWindowSetting() {
    if (MainWindowStaysVisible(state_.Settings.Line(SettingsLine::DictionaryMode))) {
        mainWindow_->setChecked(true);
        return;
    }
    if (surroundings_.MainWindow)
        surroundings_.MainWindow->hide();
    mainWindow_->setChecked(false);
}

void TVocabularyForm::CaptureTick() {
    // Polled every half second while capture is on. A title equal to kCaptureTitle marks a
    // captured word; any other title means there is nothing to do.
    if (windowTitle() != QString::fromUtf8(kCaptureTitle))
        return;
    // Setting the title back first means each capture is handled once.
    setWindowTitle(QString::fromUtf8(kDictionaryWindowTitle));
    // Cleared first so that a captured text equal to the current one still changes the field and
    // runs a search.
    search_->clear();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString captured = clipboard ? clipboard->text() : QString();
    // The clipboard text goes through CapturedSearchText before it becomes the search text.
    search_->setText(QString::fromStdU16String(CapturedSearchText(captured.toStdU16String())));
    if (onTop_->isChecked() && surroundings_.PopUp)
        surroundings_.PopUp->show();
    if (sound_->isChecked() && state_.Speaker)
        state_.Speaker->VoiceCapturedText(QStringToListText(search_->text(), state_.Charset1));
}

void TVocabularyForm::showEvent(QShowEvent* event) {
    setWindowTitle(QString::fromUtf8(kDictionaryWindowTitle));
    // A voice line of a single blank means no voice is chosen, so Read is disabled and its caption
    // turns black.
    const bool voiceChosen = state_.Settings.Line(SettingsLine::Voice) != " ";
    read_->setEnabled(voiceChosen);
    read_->SetCaptionColour(voiceChosen ? CaptionColour::Silver : CaptionColour::Black);
    // loaded_ makes the dictionary load only on the first show; later shows keep the store as it
    // is.
    if (!loaded_) {
        loaded_ = true;
        RunGuardedAction([this] { LoadDictionary(); });
    }
    dictionaryOpen_ = true;
    startUpTimer_->start();
    ApplyFonts();
    // The fields are emptied and the first entry selected on every show, after the load on the
    // first one.
    EmptyFields();
    if (store_.EntryCount() > 0)
        SelectEntry(0);
    // Capture is stopped on hide and starts again when the window comes back.
    if (captureOn_)
        StartCapture();
    PaintedWindow::showEvent(event);
}

void TVocabularyForm::hideEvent(QHideEvent* event) {
    if (captureOn_)
        StopCapture();
    PaintedWindow::hideEvent(event);
}

void TVocabularyForm::closeEvent(QCloseEvent* event) {
    // Every close saves, whether it comes from EndSession, ClosePicture or elsewhere.
    store_.SaveDictionary();
    PaintedWindow::closeEvent(event);
}

void TVocabularyForm::LoadDictionary() {
    store_.ProgramFolder = state_.ProgramFolder;
    // The settings line is turned into a path before loading. RememberDictionaryPath then writes
    // back, in settings form, whatever path the store holds after the load.
    store_.DictionaryPath = DictionaryPathOfSetting(
        state_.Settings.Line(SettingsLine::DictionaryFile), state_.ProgramFolder);
    store_.LoadDictionary();
    RememberDictionaryPath();
    Refresh();
}

void TVocabularyForm::RememberDictionaryPath() {
    state_.Settings.SetLine(SettingsLine::DictionaryFile,
                            DictionarySettingOf(store_.DictionaryPath, state_.ProgramFolder));
}

void TVocabularyForm::Refresh() {
    FillList();
    ShowName(CountWord::Short);
    EmptyFields();
    if (store_.EntryCount() > 0)
        SelectEntry(0);
    search_->setFocus();
}

void TVocabularyForm::FillList() {
    QStringList words;
    words.reserve(store_.EntryCount());
    for (int i = 0; i < store_.EntryCount(); ++i)
        words.append(ListTextToQString(store_.Entry(i).EntryWord(), state_.Charset1));
    // Blocked so that clearing and refilling fire no currentRowChanged; callers select an entry
    // afterwards.
    const QSignalBlocker blocker(entries_);
    entries_->clear();
    entries_->addItems(words);
}

void TVocabularyForm::ShowName(CountWord word) {
    name_->setText(
        QString::fromStdString(NameLabelText(store_.DictionaryName, store_.EntryCount(), word)));
}

void TVocabularyForm::SelectEntry(int index) {
    {
        const QSignalBlocker blocker(entries_);
        entries_->setCurrentRow(index);
    }
    ShowEntry(index);
}

void TVocabularyForm::EmptyFields() {
    // Only the search field is blocked: clearing it must not start a search.
    const QSignalBlocker blocker(search_);
    meaning_->clear();
    transcription_->clear();
    search_->clear();
}

void TVocabularyForm::ShowEntry(int index) {
    // Rows out of range, such as -1 in an emptied list, are ignored.
    if (index < 0 || index >= store_.EntryCount())
        return;
    const DictionaryEntry& entry = store_.Entry(index);
    meaning_->setPlainText(ListTextToQString(entry.EntryMeaning(), state_.Charset2));
    transcription_->setText(ListTextToQString(entry.EntryTranscription(), state_.Charset1));
}

void TVocabularyForm::Search(const QString& text) {
    const std::optional<int> found = store_.FindEntry(QStringToListText(text, state_.Charset1));
    // A text that matches nothing leaves the selection and the fields as they were.
    if (!found)
        return;
    SelectEntry(*found);
    // The list is scrolled so that ListTopForFound's entry is the top line; item() gives null for
    // a missing row, which skips the scroll.
    if (QListWidgetItem* top = entries_->item(ListTopForFound(*found)))
        entries_->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void TVocabularyForm::ApplyFonts() {
    meaning_->setFont(NamedFont(state_.Font2));
    entries_->setFont(NamedFont(state_.Font1));
    search_->setFont(NamedFont(state_.Font1));
    // The transcription always uses the phonetic font, whatever the settings say.
    transcription_->setFont(NamedFont(std::string(kPhoneticFontName)));
}

void TVocabularyForm::Open() {
    // Changes that cannot be saved stay in the window rather than be dropped for another file.
    if (!store_.SaveDictionary())
        return;
    const std::optional<std::string> path = prompts_.OpenFile(
        {"", "Vocabulary files (*.voc)|*.VOC|Text files (*.txd)|*.TXD|Text files (*.txt)|*.TXT",
         state_.ProgramFolder + "/Data", ""});
    if (!path)
        return;
    switch (KindOfOpenedFile(*path)) {
    case OpenedFileKind::Dictionary:
        // The setting is written before LoadDictionary, which reads it back to find the file.
        state_.Settings.SetLine(SettingsLine::DictionaryFile,
                                DictionarySettingOf(*path, state_.ProgramFolder));
        LoadDictionary();
        break;
    case OpenedFileKind::Text:
        ImportText(*path);
        break;
    case OpenedFileKind::Other:
        break;
    }
}

// Runs the add-text dialog, then imports either into the active dictionary or into a new one named
// after the text file.
void TVocabularyForm::ImportText(const std::string& path) {
    if (!addText_)
        return;
    const std::string newName = DictionaryNameOf(DictionaryPathForText(state_.ProgramFolder, path));
    // The check captures newName by reference and is removed right after the modal run, while
    // newName still exists.
    addText_->NewDictionaryAccepted = [this, &newName] {
        return NewDictionaryNameAccepted(newName, NameSource::TextFile);
    };
    modalRunner_.Run(*addText_);
    addText_->NewDictionaryAccepted = nullptr;
    if (addText_->ImportCancelled)
        return;
    // A dialog that does not add to the active dictionary makes the import replace it.
    const bool replace = !addText_->AddsToActive();
    name_->hide();
    progress_->show();
    // The name comes back however the import ends.
    struct NameShownAgain {
        QLabel* name;
        QProgressBar* progress;
        ~NameShownAgain() {
            progress->hide();
            name->show();
        }
    } nameShownAgain{name_, progress_};
    // Code pages follow the charsets used for words (Charset1) and for meanings (Charset2).
    const ImportCodePages codePages{CodePageForCharset(state_.Charset1),
                                    CodePageForCharset(state_.Charset2)};
    store_.ImportDictionaryText(path, replace, codePages,
                                [this](std::size_t done, std::size_t total) {
                                    progress_->setRange(0, static_cast<int>(total));
                                    progress_->setValue(static_cast<int>(done));
                                    // repaint draws the bar at once, without waiting for the event
                                    // loop.
                                    progress_->repaint();
                                });
    // Only a text that was read makes the new dictionary, so that a failed import leaves the
    // active dictionary under its own name.
    if (replace) {
        store_.DictionaryPath = DictionaryPathForText(state_.ProgramFolder, path);
        store_.DictionaryName = DictionaryNameOf(store_.DictionaryPath);
        RememberDictionaryPath();
    }
    Refresh();
}

void TVocabularyForm::New() {
    if (!newDictionary_)
        return;
    // Reset before the dialog so that an earlier confirmation cannot carry over. The current
    // dictionary is saved first; if that fails, nothing changes.
    newDictionary_->NewDictionaryConfirmed = false;
    modalRunner_.Run(*newDictionary_);
    if (!newDictionary_->NewDictionaryConfirmed || !store_.SaveDictionary())
        return;
    // Marked modified so that the next save counts the dictionary, now under its new path, as
    // changed even if it keeps its entries.
    store_.MarkModified();
    const std::string name = newDictionary_->Name();
    store_.DictionaryName = name;
    store_.DictionaryPath = DictionaryPathNamed(state_.ProgramFolder, name);
    RememberDictionaryPath();
    // A fresh dictionary is seeded with one entry, so its list does not start empty.
    if (!newDictionary_->KeepsEntries()) {
        store_.Clear();
        store_.ImportEntry("a", "", "first letter of alphabet");
        FillList();
        EmptyFields();
        SelectEntry(0);
    }
    ShowName(CountWord::Short);
    search_->setFocus();
}

void TVocabularyForm::Add() {
    // The search field holds the word being added; a blank one adds nothing.
    const QString word = search_->text().trimmed();
    if (word.isEmpty())
        return;
    AddEntry(QStringToListText(word, state_.Charset1),
             QStringToListText(transcription_->text(), state_.Charset1),
             QStringToListText(meaning_->toPlainText(), state_.Charset2));
}

void TVocabularyForm::Delete() {
    // currentRow is -1 with nothing selected, and the store's DeleteEntry decides whether anything
    // is removed.
    const int deleted = entries_->currentRow();
    if (!store_.DeleteEntry(deleted))
        return;
    FillList();
    EmptyFields();
    if (const std::optional<int> next = SelectionAfterDelete(deleted, store_.EntryCount()))
        SelectEntry(*next);
    // After a delete the label says " words" instead of " wd.".
    ShowName(CountWord::Long);
    search_->setFocus();
}

void TVocabularyForm::Read() {
    const int selected = entries_->currentRow();
    // Nothing is spoken without a valid selection or a speaker.
    if (selected < 0 || selected >= store_.EntryCount() || !state_.Speaker)
        return;
    state_.Speaker->VoiceDictionaryWord(std::string(store_.Entry(selected).EntryWord()));
}

void TVocabularyForm::CloseDictionary() {
    // Hands control back to the main window: its dictionary button is enabled and the window shown
    // before the session ends.
    if (surroundings_.SetDictionaryButtonEnabled)
        surroundings_.SetDictionaryButtonEnabled(true);
    if (surroundings_.MainWindow)
        surroundings_.MainWindow->show();
    EndSession();
}

void TVocabularyForm::Minimise() {
    if (surroundings_.MainWindow) {
        // The main window's position goes into the Left and Top settings lines before it hides.
        const WindowPositionTexts position = PositionTextsOf(*surroundings_.MainWindow);
        state_.Settings.SetLine(SettingsLine::Left, position.left);
        state_.Settings.SetLine(SettingsLine::Top, position.top);
        surroundings_.MainWindow->hide();
    }
    hide();
    if (surroundings_.ShowIconWindow)
        surroundings_.ShowIconWindow();
}

void TVocabularyForm::ClosePicture() {
    dictionaryOpen_ = false;
    close();
    // The user kept the program open for changes that could not be saved: they stay in sight.
    if (surroundings_.MainWindow && !surroundings_.MainWindow->close())
        show();
}

void TVocabularyForm::MainWindowCheckChanged(bool ticked) {
    // The tick is stored as the dictionary-mode line, "1" or "0", and the settings file is written
    // at once. Ticking also disables the main window's dictionary button.
    state_.Settings.SetLine(SettingsLine::DictionaryMode, ticked ? "1" : "0");
    if (ticked) {
        if (surroundings_.SetDictionaryButtonEnabled)
            surroundings_.SetDictionaryButtonEnabled(false);
        if (surroundings_.MainWindow)
            surroundings_.MainWindow->show();
    } else if (surroundings_.MainWindow) {
        surroundings_.MainWindow->hide();
    }
    SaveSettings();
}

void TVocabularyForm::CaptureChanged(bool ticked) {
    sound_->setEnabled(ticked);
    onTop_->setEnabled(ticked);
    // captureOn_ lets showEvent and hideEvent restart or stop capture to match the tick.
    captureOn_ = ticked;
    if (ticked)
        StartCapture();
    else
        StopCapture();
}

void TVocabularyForm::OnTopChanged(bool ticked) {
    if (surroundings_.PopUp)
        surroundings_.PopUp->setVisible(ticked);
}

void TVocabularyForm::StartCapture() {
    // The hook and the poll timer go together, and StopCapture undoes both.
    hooks_.SetHook();
    captureTimer_->start();
}

void TVocabularyForm::StopCapture() {
    hooks_.RemoveHook();
    captureTimer_->stop();
}

void TVocabularyForm::SaveSettings() {
    state_.Settings.SaveToFile(Settings::FilePath(state_.ProgramFolder));
}

} // namespace kelto
