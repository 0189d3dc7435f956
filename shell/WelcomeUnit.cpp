/*
 * Builds and runs the first-run welcome dialog: a header picture, a language choice that shows the
 * matching readme, four install boxes, a name field and START. Start checks and stores the name
 * and language, shows the ready message when something is to be installed, installs through
 * WelcomeSetup, registers the chosen fonts for this run, shows the done message and accepts.
 * Messages go through the TMsgForm given by SetMessageWindow, run modally by modalRunner_.
 */
#include "shell/WelcomeUnit.h"

#include "platform/core/Prompts.h"
#include "platform/ui/ListText.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictures.h"
#include "resources/PictureNames.h"
#include "shell/CentreOnScreen.h"
#include "shell/MsgUnit.h"
#include "shell/ProgramFonts.h"
#include "shell/WelcomeSetup.h"
#include "state/TrainerState.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>

namespace kelto {

namespace {

// The settings hold the name in the program's own code page.
constexpr int kSettingsCharset = 1;
// The family name Start gives to both list columns when the Cyrillic font is ticked.
constexpr const char* kCyrillicFontFamily = "Kelto Basic Cr";

QString LocalPath(const std::string& path) {
    // decodeName uses the local file-name encoding, so non-ASCII folder names survive the
    // conversion.
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string FolderOf(QStandardPaths::StandardLocation location) {
    // An empty result for the menu or desktop folder makes Install skip that folder.
    return QFile::encodeName(QStandardPaths::writableLocation(location)).toStdString();
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QCheckBox* AddBox(const char* caption, const char* objectName, bool ticked, int top,
                  QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setChecked(ticked);
    // The boxes sit at fixed places in the 582 by 368 window; the constructor spaces them 22
    // pixels apart, from 170 to 236.
    box->setGeometry(14, top, 200, 20);
    return box;
}

} // namespace

TWelcomeForm::TWelcomeForm(TrainerState& state, Prompts& prompts, ModalRunner& modalRunner,
                           QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts), modalRunner_(modalRunner),
      header_(LoadPicture(PictureName::WelcomeHeader)), languages_(new QComboBox(this)),
      readme_(new QTextBrowser(this)),
      phoneticFont_(AddBox("Install Font Ridedivi ZI", "phoneticFontBox", true, 170, this)),
      cyrillicFont_(AddBox("Install Cyrillic Font", "cyrillicFontBox", false, 192, this)),
      startMenu_(AddBox("Add to Start Menu", "startMenuBox", true, 214, this)),
      desktop_(AddBox("Create Shotcut", "desktopBox", true, 236, this)),
      name_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral(" Welcome to Kelto"));
    setFixedSize(582, 368);
    // The language list and the readme are placed relative to the header picture's height.
    const int top = header_.height();

    auto* languageLabel = new QLabel(QStringLiteral("Your language"), this);
    languageLabel->setGeometry(14, top + 14, 200, 18);
    languages_->setObjectName(QStringLiteral("languageList"));
    languages_->addItems({QStringLiteral("English"), QStringLiteral("Russian")});
    languages_->setGeometry(14, top + 34, 150, 24);
    // activated fires only on a user's choice, not when the index is changed in code.
    connect(languages_, &QComboBox::activated, this, &TWelcomeForm::ChooseLanguage);

    readme_->setObjectName(QStringLiteral("readme"));
    readme_->setOpenExternalLinks(true);
    // The readme fills the right part, from x 236 to 12 pixels short of the edge (334 wide), and
    // from 10 below the header to 12 above the bottom.
    readme_->setGeometry(236, top + 10, width() - 236 - 12, height() - top - 22);

    auto* nameLabel = new QLabel(QStringLiteral("Please enter your name here"), this);
    nameLabel->setGeometry(14, 262, 210, 18);
    name_->setObjectName(QStringLiteral("nameBox"));
    name_->setGeometry(14, 282, 210, 24);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);

    auto* start = new QPushButton(QStringLiteral("START"), this);
    start->setObjectName(QStringLiteral("startButton"));
    start->setFont(bold);
    start->setGeometry(14, 322, 100, 30);
    connect(start, &QPushButton::clicked, this, &TWelcomeForm::Start);
}

void TWelcomeForm::SetMessageWindow(TMsgForm* message) {
    message_ = message;
}

void TWelcomeForm::showEvent(QShowEvent* event) {
    // The readme is loaded on each showing, for the language chosen at that moment.
    CentreOnScreen(*this);
    ShowReadme(languages_->currentIndex());
    QDialog::showEvent(event);
}

void TWelcomeForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, header_);
}

void TWelcomeForm::ChooseLanguage(int language) {
    // The choice goes into the settings as soon as it is made, not only at START.
    state_.Settings.SetLine(SettingsLine::InterfaceLanguage, language == 1 ? "1" : "0");
    ShowReadme(language);
}

void TWelcomeForm::ShowReadme(int language) {
    const std::string name = WelcomeSetup::ReadmeName(language);
    const QString page = LocalPath(state_.ProgramFolder + "/" + name);
    QFile file(page);
    // The file is opened only to check that it can be read; the browser loads the page itself.
    if (!file.open(QIODevice::ReadOnly)) {
        prompts_.Information("Cannot open file " + name);
        return;
    }
    // The same page again is read afresh: it may have been changed meanwhile.
    if (readme_->source() == QUrl::fromLocalFile(page))
        readme_->reload();
    else
        readme_->setSource(QUrl::fromLocalFile(page));
}

void TWelcomeForm::ShowMessage(const std::vector<std::string>& lines) {
    // Without a message window, messages are skipped and the installation goes on.
    if (message_ == nullptr)
        return;
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    message_->SetLines(texts);
    modalRunner_.Run(*message_);
}

void TWelcomeForm::Start() {
    Settings& settings = state_.Settings;
    // The name is converted to the settings' code page before the check, so the check sees the
    // bytes that are stored.
    const std::string name = QStringToListText(name_->text(), kSettingsCharset);
    if (WelcomeSetup::NameMissing(name)) {
        prompts_.Information("You have not entered your name!");
        return;
    }
    settings.SetLine(SettingsLine::UserName, name);
    // Any index other than 1, including -1 for no selection, means English.
    const int language = languages_->currentIndex() == 1 ? 1 : 0;
    settings.SetLine(SettingsLine::InterfaceLanguage, language == 1 ? "1" : "0");

    const WelcomeChoices choices{.PhoneticFont = phoneticFont_->isChecked(),
                                 .CyrillicFont = cyrillicFont_->isChecked(),
                                 .StartMenu = startMenu_->isChecked(),
                                 .DesktopShortcut = desktop_->isChecked()};
    // The ready message waits for OK before anything is installed; with only the Cyrillic font
    // ticked it is not shown.
    if (WelcomeSetup::AsksBeforeInstalling(choices))
        ShowMessage(WelcomeSetup::ReadyLines(language));

    const WelcomeFolders folders{.Fonts = FolderOf(QStandardPaths::GenericDataLocation) + "/fonts",
                                 .Programs = FolderOf(QStandardPaths::ApplicationsLocation),
                                 .Desktop = FolderOf(QStandardPaths::DesktopLocation)};
    // icon keeps the bytes alive while Install reads them through the string_view.
    const QByteArray icon = PngBytes(LoadPicture(PictureName::ProgramIcon));
    WelcomeSetup::Install(
        state_.ProgramFolder, choices, folders,
        std::string_view(icon.constData(), static_cast<std::size_t>(icon.size())));
    // The fonts now in the user's font folder serve this run too; one that is not there leaves
    // its texts in another font.
    const auto addFont = [&](bool ticked, const char* fileName) {
        if (ticked)
            QFontDatabase::addApplicationFont(LocalPath(folders.Fonts + "/" + fileName));
    };
    addFont(choices.PhoneticFont, kPhoneticFontFile);
    addFont(choices.CyrillicFont, kCyrillicFontFile);
    // Both list columns switch to the Cyrillic family for this run.
    if (choices.CyrillicFont) {
        state_.Font1 = kCyrillicFontFamily;
        state_.Font2 = kCyrillicFontFamily;
    }

    ShowMessage(WelcomeSetup::DoneLines(language));
    // The chosen language served the readme and these messages; the trainer starts in English.
    settings.SetLine(SettingsLine::InterfaceLanguage, "0");
    // accept comes only after the done message, which runs modally, has been closed.
    accept();
}

} // namespace kelto
