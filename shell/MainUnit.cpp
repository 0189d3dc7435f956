/*
 * The main window of the trainer. BuildWidgets makes the title, the catalogue list, the
 * description panel and two rows of menu buttons, and wires every button's hover to Highlight and
 * its click to Act. Act runs each action inside RunGuarded with the prompts, sends list actions to
 * ListActions and opens the other windows from windows_. ListActions calls back through the
 * ListActionsView methods at the end of the file. menu_ holds each button's enabled state and
 * colour, and ApplyMenuState copies it onto the buttons after every change. showEvent places and
 * prepares the window, and closeEvent writes the settings and refuses to close while a list or
 * dictionary change is unsaved.
 */
#include "shell/MainUnit.h"

#include "exercises/ScreenUnit.h"

#include "dictionary/VocabularyUnit.h"
#include "platform/ui/ActionGuard.h"
#include "platform/ui/ButtonLook.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TitleButtons.h"
#include "platform/ui/WindowOutline.h"
#include "platform/ui/WindowParts.h"
#include "platform/ui/WindowPlacement.h"
#include "resources/PictureNames.h"
#include "resources/ThemeLayout.h"
#include "shell/Descriptions.h"
#include "shell/IconUnit.h"
#include "shell/InstalledFonts.h"
#include "shell/InterfaceLanguage.h"
#include "shell/ProgramFonts.h"
#include "shell/RestoreActions.h"
#include "shell/WelcomeSetup.h"
#include "state/TrainerState.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace kelto {

namespace {

// Letter sizes in pixels; long texts get smaller ones down to the smallest.
constexpr int kTitlePixelSize = 15;
constexpr int kSmallestTitlePixelSize = 11;
constexpr int kListTitlePixelSize = 13;
constexpr int kDescriptionPixelSize = 11;
constexpr int kSmallestTextPixelSize = 9;

// Title label geometry in window pixels; the fitting below shrinks the title's letters against
// this width.
constexpr int kTitleLeft = 18;
constexpr int kTitleWidth = 186;
constexpr int kLanguageLabelLeft = 567;

// The largest letters, from the given size down to the smallest, that fit every text into the
// width.
QFont FittingFont(const QFont& font, int smallestPixelSize, const QStringList& texts, int width) {
    // Works on a copy, so the font passed in stays unchanged for the next caller.
    QFont fitted = font;
    const auto tooWide = [&] {
        const QFontMetrics metrics(fitted);
        return std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
            return metrics.horizontalAdvance(text) > width;
        });
    };
    // Shrinks one pixel at a time and stops at smallestPixelSize even if a text is still too wide,
    // so the result never goes below it. Example: a title 200 px wide at 15 px against a width of
    // 186 drops to 14 px, then further until it fits or reaches 11 px. With no texts, or none too
    // wide, the font comes back as given.
    while (fitted.pixelSize() > smallestPixelSize && tooWide())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

// Shows a text in a label in the font given; a text still too wide is cut short with "…" and
// shown whole as the tooltip.
void ShowInLabel(QLabel& label, const QString& text, const QFont& font) {
    // Elides against the label's current width, so the label's geometry has to be set before any
    // text is shown in it.
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, label.width());
    label.setFont(font);
    label.setText(shown);
    // An empty tooltip when nothing was cut clears the tooltip of a longer text shown before.
    label.setToolTip(shown == text ? QString() : text);
}

// A text in a label of fixed width: too wide a text gets smaller letters, down to the smallest
// size given, before it is cut short.
void SetFittedText(QLabel& label, const QString& text, const QFont& font, int smallestPixelSize) {
    // Fits a single text, so the letter size depends only on this text and the label's width.
    ShowInLabel(label, text, FittingFont(font, smallestPixelSize, {text}, label.width()));
}

} // namespace

TMainForm::TMainForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
                     const std::string& programFolder, bool standardDpi, QWidget* parent)
    : PaintedWindow(QSize(650, 326), StandardOutline(), LoadPicture(PictureName::Window), parent),
      state_(state), prompts_(prompts), modalRunner_(modalRunner),
      listActions_(state, prompts, *this), closeTimer_(new QTimer(this)) {
    // showEvent checks this flag, so it has to be stored before the first showing.
    state_.StandardDpi = standardDpi;
    closeTimer_->setObjectName(QStringLiteral("closeTimer"));
    // A one-shot, one-second timer that closes the window; WelcomeFirstStart starts it.
    closeTimer_->setSingleShot(true);
    closeTimer_->setInterval(1000);
    connect(closeTimer_, &QTimer::timeout, this, &QWidget::close);
    setWindowTitle(QStringLiteral("Kelto"));
    setMouseTracking(true);
    // The widgets have to exist before the description, the catalogue and the menu state below are
    // put into them.
    BuildWidgets();
    ShowDescription(DescriptionCode::None);
    startUp_.Create(state_, programFolder, prompts_);
    // The catalogue list is filled from state_ only after Create has run with the program folder.
    ShowCatalogue(state_.Catalogue.Names());
    // Pushes menu_'s initial state onto the buttons that BuildWidgets has just made.
    ApplyMenuState();
}

void TMainForm::BuildWidgets() {
    const QFont base = font();

    title_ = NewLabel(this, "title", PixelFont(base, kTitlePixelSize, true), CaptionColour::White);
    title_->setGeometry(kTitleLeft, 7, kTitleWidth, 20);
    AddDragHandle(title_);
    // Shown only after setGeometry, because the fitting measures the label's width.
    ShowTitleText(QStringLiteral("Kelto"));

    // The list title sits 10 px inside the catalogue panel and 6 px below its top. The list starts
    // 28 px down, leaving room for that title.
    const QRect catalogue = ToRect(ThemeLayout::CataloguePanel);
    listTitle_ = NewLabel(this, "listTitle", PixelFont(base, kListTitlePixelSize, true),
                          CaptionColour::Navy);
    listTitle_->setGeometry(catalogue.left() + 10, catalogue.top() + 6, catalogue.width() - 20, 18);
    ShowListTitle("Select Word List");

    catalogueList_ = new QListWidget(this);
    catalogueList_->setObjectName(QStringLiteral("catalogueList"));
    catalogueList_->setGeometry(catalogue.left() + 6, catalogue.top() + 28, catalogue.width() - 12,
                                catalogue.height() - 34);
    catalogueList_->setFont(PixelFont(base, 13, false));
    catalogueList_->setFrameShape(QFrame::NoFrame);
    catalogueList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    catalogueList_->setTextElideMode(Qt::ElideRight);
    catalogueList_->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; color: rgb(16, 32, 64); outline: none; }"
        "QListWidget::item { padding: 1px 4px; }"
        "QListWidget::item:selected { background: rgb(26, 74, 106); color: white; }"
        "QListWidget::item:hover:!selected { background: rgba(26, 74, 106, 40); }"));
    // A double-click opens the list through the same guarded action as the open button.
    connect(catalogueList_, &QListWidget::itemDoubleClicked, this,
            [this] { RunGuardedAction([this] { listActions_.Open(); }); });

    const QRect panel = ToRect(ThemeLayout::DescriptionPanel);
    descriptionHeading_ =
        NewLabel(this, "descriptionHeading", PixelFont(base, 12, true), CaptionColour::Navy);
    descriptionHeading_->setGeometry(panel.left() + 8, panel.top() + 5, panel.width() - 16, 18);
    // The description lines are 19 px apart and start 24 px below the panel top, under the
    // heading. They are named descriptionLine1 to descriptionLine3.
    for (std::size_t i = 0; i < descriptionLines_.size(); ++i) {
        const std::string name = "descriptionLine" + std::to_string(i + 1);
        descriptionLines_[i] =
            NewLabel(this, name.c_str(), PixelFont(base, kDescriptionPixelSize, false),
                     CaptionColour::DarkGrey);
        descriptionLines_[i]->setGeometry(panel.left() + 8, panel.top() + 24 + 19 * int(i),
                                          panel.width() - 16, 17);
    }

    interfaceLanguage_ =
        NewLabel(this, "interfaceLanguage", PixelFont(base, 13, true), CaptionColour::Aqua);
    interfaceLanguage_->setGeometry(kLanguageLabelLeft, ThemeLayout::TitleButtonTop, 24, 19);
    interfaceLanguage_->setAlignment(Qt::AlignCenter);
    interfaceLanguage_->setToolTip(QStringLiteral("Interface Language"));
    interfaceLanguage_->setCursor(Qt::PointingHandCursor);
    // Clicks on this label go to eventFilter, which toggles the interface language.
    interfaceLanguage_->installEventFilter(this);

    const TitleButtons title = AddTitleButtons(*this);
    closeButton_ = title.Close;
    connect(closeButton_, &ImageButton::Hovered, this,
            [this] { ShowDescription(DescriptionCode::Exit); });
    // The close picture and the Exit button take the same path: Act(Exit) calls close(), which
    // runs closeEvent.
    connect(closeButton_, &ImageButton::Clicked, this, [this] { Act(MenuButton::Exit); });

    connect(title.Minimise, &ImageButton::Clicked, this,
            [this] { RunGuardedAction([this] { Minimise(); }); });

    struct Entry {
        MenuButton button;
        const char* caption;
        const char* objectName;
    };
    // Each entry's MenuButton value is its slot in buttons_. The loop after the two tables uses
    // every slot below kMenuButtonCount, so each MenuButton has to appear in one of the two
    // tables.
    static constexpr Entry kColumn[] = {
        {MenuButton::WordList, "WORD LIST", "wordListButton"},
        {MenuButton::WordShow, "WORD SHOW", "wordShowButton"},
        {MenuButton::Training1, "TRAINING 1", "training1Button"},
        {MenuButton::Training2, "TRAINING 2", "training2Button"},
        {MenuButton::WordBox, "WORD BOX", "wordBoxButton"},
        {MenuButton::Spelling, "SPELLING", "spellingButton"},
        {MenuButton::Analyzer, "ANALYZER", "analyzerButton"},
        {MenuButton::DataBase, "DATA BASE", "dataBaseButton"},
        {MenuButton::Dictionary, "DICTIONARY", "dictionaryButton"},
        {MenuButton::Exit, "Exit", "exitButton"},
    };
    static constexpr Entry kStrip[] = {
        {MenuButton::Open, "open", "openButton"},    {MenuButton::New, "new", "newButton"},
        {MenuButton::Save, "save", "saveButton"},    {MenuButton::Delete, "delete", "deleteButton"},
        {MenuButton::Voice, "voice", "voiceButton"}, {MenuButton::Fonts, "fonts", "fontsButton"},
        {MenuButton::Help, "help", "helpButton"},    {MenuButton::About, "about", "aboutButton"},
    };
    const QFont columnFont = PixelFont(base, 11, true);
    // Column buttons are stacked MenuButtonStep apart, starting at MenuButtonTop.
    int top = ThemeLayout::MenuButtonTop;
    for (const Entry& entry : kColumn) {
        ImageButton* button = new ImageButton(MenuButtonLook, this);
        button->move(ThemeLayout::MenuButtonLeft, top);
        button->SetCaptionFont(columnFont);
        buttons_[static_cast<std::size_t>(entry.button)] = button;
        button->setObjectName(QString::fromUtf8(entry.objectName));
        button->SetCaption(QString::fromUtf8(entry.caption));
        top += ThemeLayout::MenuButtonStep;
    }
    const QFont stripFont = PixelFont(base, 10, true);
    // Strip buttons run left to right, StripButtonStep apart, on one row.
    int left = ThemeLayout::StripButtonLeft;
    for (const Entry& entry : kStrip) {
        ImageButton* button = new ImageButton(StripButtonLook, this);
        button->move(left, ThemeLayout::StripButtonTop);
        button->SetCaptionFont(stripFont);
        buttons_[static_cast<std::size_t>(entry.button)] = button;
        button->setObjectName(QString::fromUtf8(entry.objectName));
        button->SetCaption(QString::fromUtf8(entry.caption));
        left += ThemeLayout::StripButtonStep;
    }
    // Every button's hover highlights it and describes it, and its click runs Act with its own
    // MenuButton captured by value.
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const auto button = static_cast<MenuButton>(i);
        connect(buttons_[static_cast<std::size_t>(i)], &ImageButton::Hovered, this,
                [this, button] { Highlight(button); });
        connect(buttons_[static_cast<std::size_t>(i)], &ImageButton::Clicked, this,
                [this, button] { Act(button); });
    }
}

void TMainForm::SetWindows(const TrainerWindows& windows) {
    // Keeps a copy of the pointers. The icon window's restore action for the main window is to
    // show it again.
    windows_ = windows;
    if (windows_.Icon)
        windows_.Icon->SetRestoreAction(RestoreTargetCode::MainWindow, [this] { show(); });
}

void TMainForm::UpdateMenuState(bool listOpen) {
    // The menu is recomputed from the open list's progress before the buttons are updated.
    menu_.UpdateMenuState(listOpen, ListProgress::Of(*state_.Voc));
    ApplyMenuState();
}

void TMainForm::OpenList() {
    listActions_.OpenList();
}

void TMainForm::ShowDescription(int code) {
    const Description& description = DescriptionOf(code, state_.InterfaceLanguage);
    descriptionHeading_->setText(QString::fromUtf8(description.Heading));
    QStringList lines;
    for (const std::string_view line : description.Lines)
        lines.append(QString::fromUtf8(line));
    // The lines of one description read as one text: they share one letter size.
    const QFont linesFont =
        FittingFont(PixelFont(font(), kDescriptionPixelSize, false), kSmallestTextPixelSize, lines,
                    descriptionLines_[0]->width());
    for (std::size_t i = 0; i < descriptionLines_.size(); ++i)
        ShowInLabel(*descriptionLines_[i], lines[qsizetype(i)], linesFont);
}

void TMainForm::SetDictionaryButton(bool enabled, CaptionTone tone) {
    menu_.SetDictionaryButton(enabled, tone);
    ApplyMenuState();
}

void TMainForm::LaunchModal(QDialog& window, MenuButton button) {
    // The position is stored before hiding, while the window is still on screen.
    RememberPosition();
    // Cleared before the run, so a request left from an earlier window cannot end the program now.
    state_.ExitRequested = 0;
    if (windows_.Dictionary && windows_.Dictionary->DictionaryOpen())
        windows_.Dictionary->close();
    hide();
    modalRunner_.Run(window);
    // After the word-list editor, the menu goes through the no-list state and then the open-list
    // state.
    if (button == MenuButton::WordList) {
        UpdateMenuState(false);
        UpdateMenuState(true);
    }
    // When the window asked for the end, close() runs closeEvent with all its questions. Otherwise
    // the main window comes back only if it is still hidden.
    if (state_.ExitRequested == 1)
        close();
    else if (isHidden())
        show();
}

void TMainForm::LaunchExercise(QDialog* window, MenuButton button) {
    // A missing exercise window opens nothing.
    if (!window)
        return;
    LaunchModal(*window, button);
    // After return, the menu is recomputed for the list as it now stands. This is skipped when the
    // program is ending.
    if (state_.ExitRequested != 1)
        UpdateMenuState(state_.ListOpen);
}

bool TMainForm::ScreenHasStandardDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the answer is false, and showEvent will then refuse to work.
    return screen != nullptr && screen->logicalDotsPerInchX() == 96;
}

void TMainForm::showEvent(QShowEvent* event) {
    // A restore by the window system (from the taskbar) is no hand-over: the window stays where
    // the user left it.
    if (event->spontaneous()) {
        PaintedWindow::showEvent(event);
        return;
    }
    const Settings& settings = state_.Settings;
    // Only a showing by the program gets here: the window is placed at the Left and Top lines of
    // the settings.
    PlaceWindow(*this, settings.Line(SettingsLine::Left), settings.Line(SettingsLine::Top));
    TrainerStartUp::PrepareShow(state_, title_->font().family().toStdString());
    qtTranslation_.Follow(state_.InterfaceLanguage);
    PaintedWindow::showEvent(event);
    // On a screen without standard DPI, the user is told and the window closes once the showing
    // has finished.
    if (!state_.StandardDpi) {
        prompts_.Information("Please change the system font before start Kelto");
        // Closing from inside the showing would leave Qt half-way through it.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    // std::exchange clears firstShowing_ on the first showing, whatever follows. The first-start
    // marker is taken only when the welcome window exists, because the conditions stop at the
    // first false one.
    if (std::exchange(firstShowing_, false) && windows_.Welcome != nullptr &&
        WelcomeSetup::TakeFirstStartMarker(state_.ProgramFolder)) {
        // Run once the showing is done: a window run from inside it would find the main
        // window half shown.
        QMetaObject::invokeMethod(this, &TMainForm::WelcomeFirstStart, Qt::QueuedConnection);
    }
    interfaceLanguage_->setText(QString::fromStdString(InterfaceLanguageLabel(settings)));
    RegisterFonts();
    ForgetUnknownFonts();
    // The dictionary comes back with the main window when its mode line is "0" or when it was
    // open.
    if (windows_.Dictionary && (settings.Line(SettingsLine::DictionaryMode) == "0" ||
                                windows_.Dictionary->DictionaryOpen()))
        windows_.Dictionary->show();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The settings are written even when the list cannot be saved, and a list that cannot be
    // saved keeps the program open, so that no change is lost with it.
    RunGuardedAction([this] { startUp_.WriteSettings(state_, LeftTop(ScreenPosition())); });
    bool listKept = true;
    // Only a modified list asks. A false result from RunGuarded means the list could not be kept,
    // and the close is refused.
    if (state_.Voc->Modified) {
        listKept = RunGuarded(prompts_, [this] {
            listActions_.PutHeaderSettings();
            listActions_.AskToSaveChanges();
        });
    }
    // ignore() keeps the program running. The window is then shown again, so the list can still be
    // saved.
    if (!listKept || !DictionaryKept()) {
        event->ignore();
        ShowAfterRefusedClose();
        return;
    }
    PaintedWindow::closeEvent(event);
    emit Closed();
}

void TMainForm::ShowAfterRefusedClose() {
    // A window that took the main window's place (a modal window that asked the program to end,
    // the dictionary's close picture) is gone by now: without the main window nothing would be
    // left on screen to save the list from.
    if (isHidden())
        show();
    raise();
    activateWindow();
}

bool TMainForm::DictionaryKept() {
    // Every way the program ends comes here: the close button, Exit, the window manager's close
    // and the end of the desktop session.
    return windows_.Dictionary == nullptr || windows_.Dictionary->SavedOrGivenUp();
}

void TMainForm::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a button reach the window too; only the background empties the description.
    for (QWidget* under = childAt(event->position().toPoint()); under != nullptr;
         under = under->parentWidget()) {
        if (qobject_cast<ImageButton*>(under) != nullptr)
            return;
    }
    ShowDescription(DescriptionCode::None);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == interfaceLanguage_) {
        // The press is the label's too: reaching the window, it would start moving the window
        // and the window system would keep the release.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        // The toggle happens on release, because the press was eaten above.
        if (event->type() == QEvent::MouseButtonRelease) {
            ToggleInterfaceLanguage();
            return true;
        }
    }
    return PaintedWindow::eventFilter(watched, event);
}

void TMainForm::ApplyMenuState() {
    // Each button takes its enabled flag and caption colour from menu_, by the same index as its
    // slot in buttons_.
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const MenuButtonState& state = menu_.State(static_cast<MenuButton>(i));
        ImageButton* button = buttons_[static_cast<std::size_t>(i)];
        button->setEnabled(state.Enabled);
        button->SetCaptionColour(ToneColour(state.Tone));
    }
}

void TMainForm::Highlight(MenuButton button) {
    // When menu_ returns no code, nothing changes and the current description stays.
    if (const std::optional<int> code = menu_.Highlight(button, ListProgress::Of(*state_.Voc))) {
        ApplyMenuState();
        ShowDescription(*code);
    }
}

void TMainForm::Act(MenuButton button) {
    // Every action runs inside RunGuarded with the prompts.
    RunGuardedAction([this, button] {
        switch (button) {
        case MenuButton::DataBase:
            ShowDataBase();
            break;
        case MenuButton::Exit:
            close();
            break;
        case MenuButton::Open:
            listActions_.Open();
            break;
        case MenuButton::New:
            listActions_.New();
            break;
        case MenuButton::Save:
            listActions_.Save();
            break;
        case MenuButton::Delete:
            listActions_.Delete();
            break;
        case MenuButton::Fonts:
            ShowFonts();
            break;
        case MenuButton::Voice:
            ShowVoice();
            break;
        case MenuButton::Help:
            ShowHelp();
            break;
        case MenuButton::About:
            if (windows_.About)
                modalRunner_.Run(*windows_.About);
            break;
        case MenuButton::WordList:
            if (windows_.WordList)
                LaunchModal(*windows_.WordList, MenuButton::WordList);
            break;
        case MenuButton::Dictionary:
            ShowDictionary();
            break;
        case MenuButton::WordShow:
            ShowWordShow();
            break;
        case MenuButton::Training1:
            LaunchExercise(windows_.Training1, MenuButton::Training1);
            break;
        case MenuButton::Training2:
            LaunchExercise(windows_.Training2, MenuButton::Training2);
            break;
        case MenuButton::Spelling:
            LaunchExercise(windows_.Spelling, MenuButton::Spelling);
            break;
        case MenuButton::WordBox:
            LaunchExercise(windows_.WordBox, MenuButton::WordBox);
            break;
        // Words the analyzer adds may give the exercises words to practise again.
        case MenuButton::Analyzer:
            LaunchExercise(windows_.Analyzer, MenuButton::Analyzer);
            break;
        }
    });
}

void TMainForm::RunGuardedAction(const std::function<void()>& action) {
    RunGuarded(prompts_, action);
}

void TMainForm::RememberPosition() {
    // Stores the window's left and top from ScreenPosition in the settings.
    state_.Settings.SetWindowPosition(LeftTop(ScreenPosition()));
}

void TMainForm::Minimise() {
    // Without an icon window, minimising does nothing.
    if (!windows_.Icon)
        return;
    RememberPosition();
    hide();
    // The DICTIONARY button is disabled while the dictionary shows beside the main window, so in
    // that case the dictionary hides with it.
    if (windows_.Dictionary && !menu_.State(MenuButton::Dictionary).Enabled)
        windows_.Dictionary->hide();
    // The icon window's restore action shows the main window again.
    windows_.Icon->RestoreTarget = RestoreTargetCode::MainWindow;
    // Runs modally: control stays here until the icon window ends.
    modalRunner_.Run(*windows_.Icon);
}

void TMainForm::ShowDictionary() {
    if (!windows_.Dictionary)
        return;
    // The button stays disabled, with black letters, while the dictionary is shown.
    SetDictionaryButton(false, CaptionTone::Black);
    windows_.Dictionary->show();
}

void TMainForm::ShowWordShow() {
    RememberPosition();
    state_.ExitRequested = 0;
    // The show takes the screen alone: the dictionary's session ends rather than waiting beside
    // it.
    EndDictionarySession();
    if (!windows_.WordShow)
        return;
    windows_.WordShow->PrepareOpening();
    LaunchModal(*windows_.WordShow, MenuButton::WordShow);
}

void TMainForm::EndDictionarySession() {
    if (!windows_.Dictionary || !windows_.Dictionary->DictionaryOpen())
        return;
    // The button is enabled again, with lime letters, once the session is over.
    SetDictionaryButton(true, CaptionTone::Lime);
    windows_.Dictionary->EndSession();
}

void TMainForm::ShowDataBase() {
    RememberPosition();
    // DataBaseMode is set to 1 before the help window is shown.
    state_.DataBaseMode = 1;
    ShowHelp();
}

void TMainForm::ShowHelp() {
    if (!windows_.Help)
        return;
    // Every showing chooses the page, so a help window that is open already is shown afresh.
    windows_.Help->hide();
    windows_.Help->show();
    windows_.Help->raise();
}

QPoint TMainForm::OnScreenPosition() const {
    // Qt's own record of the place can be stale under a window manager; the window system's is
    // not.
    return ScreenPosition().value_or(pos());
}

void TMainForm::ShowFonts() {
    if (!windows_.Fonts)
        return;
    // The fonts window opens 20 px right of and 60 px below the main window's top left.
    windows_.Fonts->move(OnScreenPosition() + QPoint(20, 60));
    modalRunner_.Run(*windows_.Fonts);
}

void TMainForm::ShowVoice() {
    if (!windows_.Voice)
        return;
    // Over the middle of the main window.
    windows_.Voice->move(OnScreenPosition() + rect().center() - windows_.Voice->rect().center());
    modalRunner_.Run(*windows_.Voice);
}

void TMainForm::ToggleInterfaceLanguage() {
    // The label shows the text returned for the new interface language. Qt's texts then follow
    // that language.
    interfaceLanguage_->setText(QString::fromStdString(kelto::ToggleInterfaceLanguage(state_)));
    qtTranslation_.Follow(state_.InterfaceLanguage);
}

void TMainForm::RegisterFonts() {
    // Fonts are looked for in the user's data folder under "fonts" and in the program folder.
    const std::string userFontFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
        "/fonts";
    for (const std::string& file : ProgramFontFiles(userFontFolder, state_.ProgramFolder)) {
        // A file that failed to be added is not recorded, so it is tried again at the next
        // showing.
        if (registeredFonts_.count(file) > 0)
            continue;
        // A font that cannot be added leaves its texts in another font; nothing to tell.
        if (QFontDatabase::addApplicationFont(QFile::decodeName(QByteArray::fromStdString(file))) >=
            0)
            registeredFonts_.insert(file);
    }
}

void TMainForm::WelcomeFirstStart() {
    // Runs modally. The timer then closes the window a second later, and closeEvent writes the
    // settings.
    modalRunner_.Run(*windows_.Welcome);
    closeTimer_->start();
}

void TMainForm::ForgetUnknownFonts() {
    TrainerStartUp::ForgetUnknownFonts(state_, InstalledFontFamilies());
}

void TMainForm::ShowTitleText(const QString& text) {
    // The window title keeps the whole text; only the label is fitted.
    setWindowTitle(text);
    SetFittedText(*title_, text, PixelFont(font(), kTitlePixelSize, true), kSmallestTitlePixelSize);
}

void TMainForm::ShowTitle(const std::string& title) {
    ShowTitleText(QString::fromStdString(title));
}

void TMainForm::ShowListTitle(const std::string& text) {
    // The list title may shrink from 13 px down to 9 px before it is cut short.
    SetFittedText(*listTitle_, QString::fromStdString(text),
                  PixelFont(font(), kListTitlePixelSize, true), kSmallestTextPixelSize);
}

void TMainForm::ShowCatalogue(const std::vector<std::string>& names) {
    catalogueList_->clear();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), catalogueList_);
        // A long name is cut short in the list.
        item->setToolTip(item->text());
    }
    // No current row, so nothing is selected after a refill, as ListActionsView asks.
    catalogueList_->setCurrentRow(-1);
}

std::optional<std::size_t> TMainForm::SelectedEntry() const {
    const int row = catalogueList_->currentRow();
    // A current row without a selected item counts as no selection.
    if (row < 0 || catalogueList_->selectedItems().isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void TMainForm::SelectEntry(std::size_t index) {
    // The index is cast to int for Qt; an index past the end gives no current row.
    catalogueList_->setCurrentRow(static_cast<int>(index));
}

void TMainForm::RunNewListDialog() {
    // A missing new-list window runs nothing, and no list is created.
    if (windows_.NewList)
        modalRunner_.Run(*windows_.NewList);
}

} // namespace kelto
