/*
 * Builds and drives the installer's wizard window. The constructor builds all six pages hidden and
 * at the same size, and stores them in pages_ in SetupPage order so ShowPage can pick one by
 * index. Next and Back first ask SetupWizard for the move. They refill texts, button captions and
 * the licence box only when it reports a different page. Leaving the destination page runs the
 * install through RunInstall, and closeEvent lets SetupWizard decide whether closing is refused,
 * needs a question or goes ahead.
 */
#include "setup/SetupUnit.h"

#include "platform/core/Prompts.h"
#include "platform/core/Utf8Text.h"
#include "platform/ui/InstallerLook.h"
#include "platform/ui/Pictures.h"
#include "resources/PictureNames.h"
#include "setup/BrowseStart.h"
#include "setup/InstallEngine.h"
#include "setup/LinkLabel.h"
#include "setup/ProgressBinding.h"
#include "setup/ReplaceQuestion.h"
#include "setup/RtfReader.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace kelto {

namespace {

using InstallerLook::NewPicture;
using InstallerLook::NewText;

// Window and page-area sizes in pixels. Below the 314-pixel page area, 366 - 314 = 52 pixels are
// left for the link label and the buttons at kButtonTop (328 + 25 = 353).
constexpr int kWidth = 497;
constexpr int kHeight = 366;
constexpr int kPageHeight = 314;
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 328;
// The pages with a side band have their texts right of it.
constexpr int kSideTextLeft = 168;

// Every page covers the whole page area from the top left and starts hidden, so only ShowPage
// makes one visible.
QWidget* NewPage(QWidget* parent, const char* objectName) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(objectName));
    page->setGeometry(0, 0, kWidth, kPageHeight);
    page->hide();
    return page;
}

// The header of the licence, destination and progress pages: picture, heading, subheading and
// the line under them.
void AddHeader(QWidget* page, std::string_view picture, QLabel*& heading, const char* headingName,
               QLabel*& subheading, const char* subheadingName) {
    NewPicture(page, LoadPicture(picture), 10, 2);
    heading = NewText(page, headingName, QRect(64, 8, 420, 16), true);
    subheading = NewText(page, subheadingName, QRect(64, 24, 420, 30), false);
    InstallerLook::NewSeparator(page, 56, kWidth);
}

// Foot buttons share one top and size, so only the left edge differs. The caption given here is
// the English one shown on the language page.
QPushButton* NewFootButton(QWidget* parent, const char* objectName, const char* caption, int left) {
    QPushButton* button = InstallerLook::NewButton(
        parent, objectName, QRect(left, kButtonTop, kButtonWidth, kButtonHeight));
    button->setText(QString::fromLatin1(caption));
    return button;
}

} // namespace

TSetupForm::TSetupForm(InstallEngine& engine, SystemServices services, Prompts& prompts,
                       QWidget* parent)
    : QWidget(parent), engine_(engine), services_(std::move(services)), prompts_(prompts),
      languages_(engine.Languages()) {
    // A script without a window name (or no script) leaves the program's own name, not a window
    // the desktop calls unnamed.
    setWindowTitle(engine_.WindowName().empty() ? QStringLiteral("Setup")
                                                : InstallerLook::FileText(engine_.WindowName()));
    InstallerLook::SetUpWindow(*this, QSize(kWidth, kHeight), QPoint(301, 234));

    // The side picture lies beside the installer; without it the band stays empty.
    const QImage sideBand(
        QFile::decodeName(QByteArray::fromStdString(engine_.InstallerFolder() + "setup.bmp")));

    // The language page shows before any language is chosen, so its texts are fixed English. The
    // other pages' labels stay empty until their Fill methods run.
    QWidget* language = NewPage(this, "languagePage");
    NewPicture(language, sideBand, 0, 0);
    NewPicture(language, LoadPicture(PictureName::SetupLanguageHeader), 175, 2);
    NewText(language, "languageHeading", QRect(224, 8, 265, 40), true)
        ->setText(QStringLiteral("Please select a Language"));
    languageList_ = new QListWidget(language);
    languageList_->setObjectName(QStringLiteral("languageList"));
    languageList_->setGeometry(184, 64, 249, 217);
    // The names are file names, which a distribution made on Windows spells in cp1251.
    for (const std::string& name : languages_)
        languageList_->addItem(InstallerLook::FileText(name));
    NewText(language, "languageHint", QRect(184, 288, 249, 16), false)
        ->setText(QStringLiteral("Click Next to continue."));

    QWidget* welcome = NewPage(this, "welcomePage");
    NewPicture(welcome, sideBand, 0, 0);
    NewPicture(welcome, LoadPicture(PictureName::SetupWelcomeHeader), 175, 2);
    welcomeHeading_ = NewText(welcome, "welcomeHeading", QRect(224, 8, 265, 48), true);
    welcomeTexts_[0] = NewText(welcome, "welcomeText1", QRect(kSideTextLeft, 64, 313, 40), false);
    welcomeTexts_[1] = NewText(welcome, "welcomeText2", QRect(kSideTextLeft, 104, 313, 72), false);
    welcomeTexts_[2] = NewText(welcome, "welcomeText3", QRect(kSideTextLeft, 176, 313, 130), false);

    QWidget* licence = NewPage(this, "licencePage");
    AddHeader(licence, PictureName::SetupLicenceHeader, licenceHeading_, "licenceHeading",
              licenceSubheading_, "licenceSubheading");
    licenceText_ = NewText(licence, "licenceText", QRect(32, 64, 445, 34), false);

    QWidget* destination = NewPage(this, "destinationPage");
    AddHeader(destination, PictureName::SetupDestinationHeader, destinationHeading_,
              "destinationHeading", destinationSubheading_, "destinationSubheading");
    destinationText_ = NewText(destination, "destinationText", QRect(32, 72, 445, 38), false);
    destinationGroup_ = new QGroupBox(destination);
    destinationGroup_->setObjectName(QStringLiteral("destinationGroup"));
    destinationGroup_->setGeometry(32, 112, 393, 65);
    folderBox_ = new QLineEdit(destinationGroup_);
    folderBox_->setObjectName(QStringLiteral("folderBox"));
    folderBox_->setGeometry(16, 24, 273, 20);
    browseButton_ = InstallerLook::NewButton(destinationGroup_, "browseButton",
                                             QRect(304, 21, kButtonWidth, kButtonHeight));
    connect(browseButton_, &QPushButton::clicked, this, &TSetupForm::Browse);

    QWidget* progress = NewPage(this, "progressPage");
    AddHeader(progress, PictureName::SetupProgressHeader, progressHeading_, "progressHeading",
              progressSubheading_, "progressSubheading");
    statusLine_ = NewText(progress, "statusLine", QRect(24, 112, 449, 15), false);
    statusLine_->setWordWrap(false);
    progressBar_ = new QProgressBar(progress);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setGeometry(24, 128, 417, 17);
    progressBar_->setTextVisible(false);
    progressBar_->setValue(0);

    QWidget* finish = NewPage(this, "finishPage");
    NewPicture(finish, sideBand, 0, 0);
    NewPicture(finish, LoadPicture(PictureName::SetupFinishHeader), 175, 2);
    finishHeading_ = NewText(finish, "finishHeading", QRect(224, 8, 265, 40), true);
    finishTexts_[0] = NewText(finish, "finishText1", QRect(176, 56, 305, 184), false);
    finishTexts_[1] = NewText(finish, "finishText2", QRect(176, 248, 305, 60), false);

    // This order must match the SetupPage values, because ShowPage and CreateLicenceBox index
    // pages_ by casting a SetupPage.
    pages_ = {language, welcome, licence, destination, progress, finish};

    linkLabel_ = new LinkLabel(this, [this] {
        // A script without a site has a link label that leads nowhere.
        if (!engine_.Site().empty())
            services_.Open(engine_.Site());
    });
    linkLabel_->setObjectName(QStringLiteral("linkLabel"));
    linkLabel_->setText(InstallerLook::FileText(engine_.LinkText()));
    linkLabel_->move(3, 317);
    linkLabel_->adjustSize();

    backButton_ = NewFootButton(this, "backButton", "< Back", 224);
    nextButton_ = NewFootButton(this, "nextButton", "Next >", 312);
    cancelButton_ = NewFootButton(this, "cancelButton", "Cancel", 416);
    // The language page comes first and has nowhere to go back to. Next enables Back after a
    // language is confirmed, and Back disables it again on returning there.
    backButton_->setEnabled(false);
    connect(backButton_, &QPushButton::clicked, this, &TSetupForm::Back);
    connect(nextButton_, &QPushButton::clicked, this, &TSetupForm::Next);
    // Cancel only asks the window to close; closeEvent decides whether it actually does.
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);

    ShowPage(SetupPage::Language);
}

void TSetupForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    InstallerLook::Paint(painter, kWidth, kPageHeight);
}

// Text and Formatted both convert the engine's byte string with FileText; they differ only in
// which engine lookup they call.
QString TSetupForm::Text(int key) const {
    return InstallerLook::FileText(engine_.Text(key));
}

QString TSetupForm::Formatted(int key) const {
    return InstallerLook::FileText(engine_.Formatted(key));
}

// Shows exactly the page whose index equals the SetupPage value and hides every other one, so
// repeating a call with the same page changes nothing.
void TSetupForm::ShowPage(SetupPage page) {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(i == static_cast<std::size_t>(page));
}

void TSetupForm::FillWelcomePage() {
    welcomeHeading_->setText(Formatted(4));
    welcomeTexts_[0]->setText(Formatted(5));
    welcomeTexts_[1]->setText(Text(6));
    welcomeTexts_[2]->setText(Text(7));
}

void TSetupForm::FillLicencePage() {
    licenceHeading_->setText(Text(8));
    licenceSubheading_->setText(Text(9));
    licenceText_->setText(Formatted(10));
}

void TSetupForm::FillDestinationPage() {
    destinationHeading_->setText(Text(12));
    destinationSubheading_->setText(Formatted(13));
    destinationText_->setText(Text(14));
    destinationGroup_->setTitle(Text(15));
    browseButton_->setText(Text(16));
}

void TSetupForm::FillProgressPage() {
    progressHeading_->setText(Text(18));
    progressSubheading_->setText(Text(19));
}

void TSetupForm::FillFinishPage() {
    finishHeading_->setText(Text(25));
    finishTexts_[0]->setText(Formatted(26));
    finishTexts_[1]->setText(Text(27));
}

// The box is made anew each time the licence page shows, so the text always starts at its top.
void TSetupForm::CreateLicenceBox() {
    // Deleting first keeps at most one box, even when this runs twice without DestroyLicenceBox in
    // between.
    DestroyLicenceBox();
    QWidget* page = pages_[static_cast<std::size_t>(SetupPage::Licence)];
    licenceBox_ = new QTextEdit(page);
    licenceBox_->setObjectName(QStringLiteral("licenceBox"));
    licenceBox_->setReadOnly(true);
    licenceBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    licenceBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    licenceBox_->setLineWrapMode(QTextEdit::WidgetWidth);
    constexpr int kTop = 100;
    constexpr int kLeft = 32;
    constexpr int kMargin = 20;
    // With these numbers the box is 497 - 20 - 32 = 445 wide and 314 - 20 - 100 = 194 high. It
    // shares its left edge and width with licenceText above it, which ends at 64 + 34 = 98.
    licenceBox_->setGeometry(kLeft, kTop, kWidth - kMargin - kLeft, kPageHeight - kMargin - kTop);
    // RtfToHtml returns UTF-8, which fromStdString reads as UTF-8.
    licenceBox_->setHtml(QString::fromStdString(RtfToHtml(engine_.LicenceText())));
    // Both callers show the licence page before creating the box. A child added to a widget that
    // is already visible stays hidden until it is shown itself.
    licenceBox_->show();
}

// Deleting a null pointer has no effect, so leaving a page that has no box needs no check.
void TSetupForm::DestroyLicenceBox() {
    delete licenceBox_;
    licenceBox_ = nullptr;
}

// SetupWizard moves first; an unchanged page means there is nothing to do. The switch is on the
// page being left, and each case prepares the page being entered.
void TSetupForm::Next() {
    const SetupPage from = wizard_.Page();
    const SetupPage to = wizard_.Next();
    if (to == from)
        return;
    switch (from) {
    case SetupPage::Language: {
        // LanguageToConfirm turns the list row into an optional index into languages_. When it
        // gives none, the engine is given an empty name.
        const auto chosen =
            SetupWizard::LanguageToConfirm(languageList_->currentRow(), languages_.size());
        engine_.ConfirmLanguage(chosen ? languages_[*chosen] : std::string());
        // From here on the button captions come from the confirmed language, replacing the English
        // ones set in the constructor.
        backButton_->setText(Text(1));
        nextButton_->setText(Text(2));
        cancelButton_->setText(Text(3));
        FillWelcomePage();
        backButton_->setEnabled(true);
        ShowPage(SetupPage::Welcome);
        break;
    }
    case SetupPage::Welcome:
        FillLicencePage();
        // The licence page uses its own Next caption. The destination page restores Text(2), and
        // Back to the welcome page does the same.
        nextButton_->setText(Text(11));
        ShowPage(SetupPage::Licence);
        // The box is created after ShowPage, so it is made on a page that is already visible.
        CreateLicenceBox();
        break;
    case SetupPage::Licence:
        // The licence box exists only while the licence page shows.
        DestroyLicenceBox();
        FillDestinationPage();
        nextButton_->setText(Text(2));
        // The box is refilled from the engine every time the page is entered from the licence
        // page, replacing whatever it held before.
        folderBox_->setText(QFile::decodeName(QByteArray::fromStdString(engine_.DestFolder())));
        ShowPage(SetupPage::Destination);
        break;
    case SetupPage::Destination:
        // SetupWizard has already moved on. RunInstall puts it back with StayOnDestination
        // whenever the install does not go ahead.
        RunInstall();
        break;
    default:
        break;
    }
}

void TSetupForm::RunInstall() {
    // Encoded with the local file-name encoding, the reverse of the decodeName used to fill the
    // box.
    const std::string destination = QFile::encodeName(folderBox_->text()).toStdString();
    // A folder the run cannot fill (empty, relative or the root) keeps the user on the page to
    // correct it, instead of a finish page that tells of an installation that never happened.
    const std::optional<std::string> usable = InstallEngine::UsableDestination(destination);
    if (!usable) {
        wizard_.StayOnDestination();
        prompts_.Beep();
        folderBox_->setFocus();
        return;
    }
    // Installing again over an earlier installation would replace its files, the user's word
    // lists and dictionary among them: only when the user says so.
    const std::vector<std::string> inTheWay = engine_.FilesInTheWay(destination);
    // The question is asked only when files are in the way; an empty list goes straight to the
    // run.
    if (!inTheWay.empty() &&
        !prompts_.Question(ReplaceQuestion(engine_.LanguageName(), *usable, inTheWay))) {
        wizard_.StayOnDestination();
        folderBox_->setFocus();
        return;
    }
    FillProgressPage();
    // No button can be pressed while Install runs; the catch block below enables all three again
    // on failure.
    cancelButton_->setEnabled(false);
    backButton_->setEnabled(false);
    nextButton_->setEnabled(false);
    ShowPage(SetupPage::Progress);
    // The binding lives only for the run and reports through the progress bar and the status line.
    ProgressBinding progress(*progressBar_, statusLine_);
    try {
        engine_.Install(destination, progress);
    } catch (...) {
        // An error the run did not expect ends the run, not the wizard: the program's error
        // guard tells it, and the user is back on the destination page with the buttons working,
        // instead of in a window that refuses to close.
        wizard_.StayOnDestination();
        cancelButton_->setEnabled(true);
        backButton_->setEnabled(true);
        nextButton_->setEnabled(true);
        ShowPage(SetupPage::Destination);
        throw;
    }
    // On success only Cancel is enabled again, with a new caption from the language. Back and Next
    // stay disabled on the finish page.
    FillFinishPage();
    cancelButton_->setText(Text(28));
    wizard_.RunFinished();
    cancelButton_->setEnabled(true);
    ShowPage(SetupPage::Finish);
}

// Mirrors Next: the switch is on the page being left and undoes what Next did on entering it.
void TSetupForm::Back() {
    const SetupPage from = wizard_.Page();
    const SetupPage to = wizard_.Back();
    if (to == from)
        return;
    switch (from) {
    case SetupPage::Welcome:
        // Going back to the language page gives up the confirmed language, so the next Next
        // confirms one again.
        engine_.ReleaseLanguage();
        ShowPage(SetupPage::Language);
        backButton_->setEnabled(false);
        break;
    case SetupPage::Licence:
        nextButton_->setText(Text(2));
        DestroyLicenceBox();
        ShowPage(SetupPage::Welcome);
        break;
    case SetupPage::Destination:
        // Restores the licence page's own Next caption, as Next set it.
        nextButton_->setText(Text(11));
        ShowPage(SetupPage::Licence);
        CreateLicenceBox();
        break;
    default:
        break;
    }
}

// The chooser starts from a folder derived from the box text. A cancelled choice returns no value
// and leaves the box unchanged.
void TSetupForm::Browse() {
    const std::optional<std::string> folder = prompts_.ChooseFolder(
        Text(17).toStdString(),
        BrowseStartFolder(QFile::encodeName(folderBox_->text()).toStdString()));
    if (!folder)
        return;
    // The default destination name is appended before macros are expanded. A chosen folder F and
    // default name N become the expansion of F/N.
    folderBox_->setText(QFile::decodeName(QByteArray::fromStdString(
        engine_.ExpandMacros(*folder + "/" + engine_.DefaultDestName()))));
}

void TSetupForm::closeEvent(QCloseEvent* event) {
    // SetupWizard picks the case from the current page and the engine's reboot flag. Every case
    // that does not ignore the event ends in accept.
    switch (wizard_.CloseRequest(engine_.Reboot())) {
    case SetupWizard::Closing::Refuse:
        event->ignore();
        return;
    case SetupWizard::Closing::AskToCancel:
        // Declining the cancel question keeps the window open. Agreeing gives up the language
        // before the window closes.
        if (!prompts_.Question(TextAsUtf8(engine_.Multiline(29)))) {
            event->ignore();
            return;
        }
        engine_.ReleaseLanguage();
        break;
    case SetupWizard::Closing::AskToRestart: {
        // The language is given up whether or not the user agrees, and the restart is requested
        // only after that.
        const bool restart = prompts_.Question(TextAsUtf8(engine_.Multiline(35)));
        engine_.ReleaseLanguage();
        if (restart)
            engine_.RestartWindows();
        break;
    }
    case SetupWizard::Closing::Close:
        break;
    }
    event->accept();
}

} // namespace kelto
