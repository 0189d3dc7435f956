/*
 * Drives the setup window TSetupForm through its pages as a real Qt widget tree, over an
 * InstallEngine reading an installer folder written into a temporary folder. The fixture writes a
 * script, two language files and a licence, and builds the window lazily on the first Form() call,
 * so a test can change those files first. Engine and window share one RecordedSystem and one
 * ScriptedPrompts, which record program starts, opened sites, restarts and every question asked.
 * Widgets are found by object name, and tests check captions, visible pages, layout and the files
 * a run leaves behind.
 */
#include "setup/SetupUnit.h"

#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/InstallerLook.h"
#include "setup/InstallEngine.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// A language file whose text n reads prefix + n, with the texts that carry "%s" or "\n" as the
// wizard's checks need them; text 2 may be given.
std::string LanguageFile(const std::string& prefix, const std::string& text2 = {}) {
    std::string file = "[language]\r\n";
    // Keys 1 to 35 cover every text the tests read, up to the restart question, 35.
    for (int key = 1; key <= 35; ++key) {
        // An empty text2 keeps the pattern, so LanguageFile("E") gives "E2" as text 2.
        std::string text = key == 2 && !text2.empty() ? text2 : prefix + std::to_string(key);
        // These texts take the application name through %s: text 4 becomes "E4 %s", and the
        // welcome heading shows "E4 Kelto 8".
        if (key == 4 || key == 13 || key == 26)
            text += " %s";
        // The escaped \n is written as a backslash and an n; the question recorded later holds two
        // line breaks in its place.
        if (key == 29 || key == 35)
            text += " %s?\\nSure";
        file += std::to_string(key) + "=" + text + "\r\n";
    }
    return file;
}

// Russian texts made on Windows: cp1251 bytes. Text 2 reads "Далее >".
std::string RussianLanguageFile() {
    return LanguageFile("R", "\xC4\xE0\xEB\xE5\xE5 >");
}

// %TEMP%, %INSTALLER% and %LANG% are filled by the engine, so with English the default folder is
// Temp() + "Kelto_English". execount=1 with [exe1] makes a run start the tool once, and reboot
// decides whether closing after the run asks about a restart.
std::string Script(bool reboot) {
    return "[setup13]\r\n"
           "windowname=Kelto Setup\r\n"
           "appname=Kelto 8\r\n"
           "text=Kelto on the web\r\n"
           "site=https://example.org/kelto\r\n"
           "dest=%TEMP%Kelto_%LANG%\r\n"
           "src=%INSTALLER%src\r\n"
           "uninstaller=1\r\n"
           "execount=1\r\n"
           "reboot=" +
           std::string(reboot ? "1" : "0") +
           "\r\n"
           "[exe1]\r\n"
           "file=%INSTALLER%tool\r\n";
}

// The licence box must show this RTF as the plain text "Licence\nUse it well.", without the font
// table.
constexpr std::string_view kLicence =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Licence\\b0\\par Use it well.\\par}";

// Records what the window asks of the system: started programs, opened sites, restarts.
struct RecordedSystem {
    // When set, Start throws, so a test can end a run with an exception.
    bool startFails = false;
    std::vector<std::string> started;
    std::vector<std::string> opened;
    int restarts = 0;

    SystemServices Services() {
        SystemServices services;
        services.Start = [this](const std::vector<std::string>& words, const std::string&, bool) {
            if (startFails)
                throw std::runtime_error("cannot start");
            // Only the first word, the program path, is kept; an empty word list records an empty
            // string.
            started.push_back(words.empty() ? std::string() : words.front());
            return true;
        };
        services.Open = [this](const std::string& target) {
            opened.push_back(target);
            return true;
        };
        services.Restart = [this] { ++restarts; };
        // No program is ever found.
        services.FindProgram = [](const std::string&) { return std::string(); };
        return services;
    }
};

class SetupUnitTest : public testing::Test {
protected:
    // Every test starts from an installer that asks for no restart.
    void SetUp() override { WriteInstaller(false); }

    // Called again by the restart test to rewrite the script with reboot on; existing files are
    // overwritten.
    void WriteInstaller(bool reboot) {
        fs::create_directories(Installer());
        fs::create_directories(folder.File("tmp"));
        Write("setup.ini", Script(reboot));
        Write("English.lng", LanguageFile("E"));
        Write("Russian.lng", RussianLanguageFile());
        Write("setup.rtf", kLicence);
        fs::create_directories(Installer() + "src/Data");
        Write("src/Kelto8", "program");
        Write("src/Data/Vocab.ini", "settings");
    }

    std::string Installer() const { return folder.File("installer") + "/"; }
    void Write(const std::string& name, std::string_view bytes) const {
        // Binary mode writes CRLF and the non-ASCII bytes exactly as given.
        std::ofstream(Installer() + name, std::ios::binary) << bytes;
    }
    std::string Temp() const { return folder.File("tmp") + "/"; }

    TSetupForm& Form() {
        // form.reset() makes the next call build a new window, and the engine is rebuilt with it.
        if (!form) {
            const std::string home = folder.File("home");
            const std::string temp = folder.File("tmp");
            // Only HOME and TMPDIR are answered, so %TEMP% resolves inside the tmp folder and
            // every other variable is unset.
            const UserFolders folders = UserFolders::From([home, temp](std::string_view name) {
                if (name == "HOME")
                    return std::optional<std::string>(home);
                if (name == "TMPDIR")
                    return std::optional<std::string>(temp);
                return std::optional<std::string>();
            });
            // form is declared after engine, so it is destroyed first.
            engine = std::make_unique<InstallEngine>(Installer(), system.Services(), folders);
            form = std::make_unique<TSetupForm>(*engine, system.Services(), prompts);
            // The window must be shown, because Shows() tests isVisible on pages.
            form->show();
        }
        return *form;
    }

    template <typename Widget> Widget* Find(const char* name) {
        // Searches the whole window by object name and yields null when nothing matches;
        // LicenceBox tests use this to check where the box exists.
        return Form().findChild<Widget*>(QString::fromLatin1(name));
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    QString Caption(const char* name) { return Button(name)->text(); }
    QString LabelText(const char* name) { return Find<QLabel>(name)->text(); }
    bool Shows(const char* page) { return Find<QWidget>(page)->isVisible(); }
    QTextEdit* LicenceBox() { return Find<QTextEdit>("licenceBox"); }

    void Next() { Button("nextButton")->click(); }
    void Back() { Button("backButton")->click(); }
    void Choose(const char* language) {
        QListWidget* list = Find<QListWidget>("languageList");
        // Takes the first exact match, so the language must be in the list.
        list->setCurrentItem(list->findItems(QString::fromLatin1(language), Qt::MatchExactly)[0]);
    }
    // From the language page to the destination page.
    void ToDestination(const char* language) {
        Choose(language);
        // The three clicks pass the language, welcome and licence pages.
        Next();
        Next();
        Next();
    }

    TemporaryFolder folder;
    RecordedSystem system;
    ScriptedPrompts prompts;
    std::unique_ptr<InstallEngine> engine;
    std::unique_ptr<TSetupForm> form;
};

// Before any language is chosen, the captions are built-in English texts and the pixel layout is
// fixed.
TEST_F(SetupUnitTest, TheLanguagePageShowsTheLanguagesAndEnglishCaptions) {
    TSetupForm& form = Form();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kelto Setup"));
    EXPECT_EQ(form.size(), QSize(497, 366));
    EXPECT_TRUE(Shows("languagePage"));
    EXPECT_FALSE(Shows("welcomePage"));
    EXPECT_EQ(LabelText("languageHeading"), QStringLiteral("Please select a Language"));
    EXPECT_EQ(LabelText("languageHint"), QStringLiteral("Click Next to continue."));
    QListWidget* list = Find<QListWidget>("languageList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("English"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Russian"));
    EXPECT_EQ(list->geometry(), QRect(184, 64, 249, 217));
    EXPECT_EQ(Caption("backButton"), QStringLiteral("< Back"));
    EXPECT_EQ(Caption("nextButton"), QStringLiteral("Next >"));
    EXPECT_EQ(Caption("cancelButton"), QStringLiteral("Cancel"));
    EXPECT_FALSE(Button("backButton")->isEnabled());
    EXPECT_EQ(LabelText("linkLabel"), QStringLiteral("Kelto on the web"));
    for (const char* name : {"backButton", "nextButton", "cancelButton"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Button(name)->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(Button(name)->size(), QSize(73, 25));
        EXPECT_EQ(Button(name)->y(), 328);
    }
    EXPECT_EQ(Button("backButton")->x(), 224);
    EXPECT_EQ(Button("nextButton")->x(), 312);
    EXPECT_EQ(Button("cancelButton")->x(), 416);
}

TEST_F(SetupUnitTest, ALanguageFileNamedOnWindowsIsListedAndChosenByItsName) {
    // "Русский.lng" in cp1251.
    Write("\xD0\xF3\xF1\xF1\xEA\xE8\xE9.lng", LanguageFile("C"));
    Form();
    QListWidget* list = Find<QListWidget>("languageList");
    // The added file is listed third, after English and Russian, and confirming row 2 loads its
    // texts.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Русский"));
    list->setCurrentRow(2);
    Next();
    EXPECT_EQ(Caption("nextButton"), QStringLiteral("C2"));
}

// With no script and no language files, the title falls back to Setup and the texts are empty, but
// Next still reaches the welcome page.
TEST_F(SetupUnitTest, WithoutAScriptTheWizardShowsEmptyTextsUnderTheProgramsName) {
    fs::remove(Installer() + "setup.ini");
    fs::remove(Installer() + "English.lng");
    fs::remove(Installer() + "Russian.lng");
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(Find<QListWidget>("languageList")->count(), 0);
    EXPECT_EQ(LabelText("linkLabel"), QString());
    Next();
    EXPECT_TRUE(Shows("welcomePage"));
    EXPECT_EQ(Caption("nextButton"), QString());
    // The question's text is the language file's, here none.
    EXPECT_FALSE(Form().close());
    // The close is refused, and the question was asked with empty text.
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{"question: "});
}

// Button captions come from texts 1 to 3 and welcome texts from 4 to 7, so the Russian file gives
// R1, R3 and R4 to R7.
TEST_F(SetupUnitTest, TheChosenLanguageGivesTheCaptionsAndTexts) {
    Form();
    Choose("Russian");
    Next();
    EXPECT_TRUE(Shows("welcomePage"));
    EXPECT_FALSE(Shows("languagePage"));
    EXPECT_EQ(Caption("backButton"), QStringLiteral("R1"));
    // A text made on Windows is cp1251.
    EXPECT_EQ(Caption("nextButton"), QStringLiteral("Далее >"));
    EXPECT_EQ(Caption("cancelButton"), QStringLiteral("R3"));
    EXPECT_TRUE(Button("backButton")->isEnabled());
    EXPECT_EQ(LabelText("welcomeHeading"), QStringLiteral("R4 Kelto 8"));
    EXPECT_EQ(LabelText("welcomeText1"), QStringLiteral("R5"));
    EXPECT_EQ(LabelText("welcomeText2"), QStringLiteral("R6"));
    EXPECT_EQ(LabelText("welcomeText3"), QStringLiteral("R7"));
    EXPECT_EQ(LabelText("linkLabel"), QStringLiteral("Kelto on the web"));
}

TEST_F(SetupUnitTest, NextWithNoLanguageSelectedTakesTheFirst) {
    Form();
    // Row -1 clears the selection, so Next confirms the first listed language, as
    // LanguageToConfirm gives 0 for -1.
    Find<QListWidget>("languageList")->setCurrentRow(-1);
    Next();
    EXPECT_TRUE(Shows("welcomePage"));
    EXPECT_EQ(engine->LanguageName(), "English");
    EXPECT_EQ(Caption("nextButton"), QStringLiteral("E2"));
}

TEST_F(SetupUnitTest, LabelsAreElevenPixelsHighAndHeadingsBold) {
    Form();
    // Two clicks reach the licence page, where these labels are.
    Next();
    Next();
    for (const char* name : {"licenceHeading", "licenceSubheading", "licenceText"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Find<QLabel>(name)->font().pixelSize(), InstallerLook::kFontPixels);
    }
    EXPECT_TRUE(Find<QLabel>("licenceHeading")->font().bold());
    EXPECT_FALSE(Find<QLabel>("licenceSubheading")->font().bold());
    EXPECT_EQ(Find<QLabel>("licenceHeading")->pos(), QPoint(64, 8));
    EXPECT_EQ(Find<QLabel>("licenceSubheading")->pos(), QPoint(64, 24));
    EXPECT_EQ(Find<QLabel>("licenceText")->pos(), QPoint(32, 64));
}

TEST_F(SetupUnitTest, LicenceAndDestinationPagesGoBackAndForth) {
    Form();
    Next();
    // On the welcome page there is no licence box; it exists only while the licence page shows.
    EXPECT_EQ(LicenceBox(), nullptr);
    Next();
    ASSERT_TRUE(Shows("licencePage"));
    EXPECT_EQ(LabelText("licenceHeading"), QStringLiteral("E8"));
    EXPECT_EQ(LabelText("licenceSubheading"), QStringLiteral("E9"));
    EXPECT_EQ(Caption("nextButton"), QStringLiteral("E11"));
    ASSERT_NE(LicenceBox(), nullptr);
    EXPECT_TRUE(LicenceBox()->isReadOnly());
    EXPECT_EQ(LicenceBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(LicenceBox()->geometry(), QRect(32, 100, 445, 194));
    EXPECT_EQ(LicenceBox()->toPlainText(), QStringLiteral("Licence\nUse it well."));

    // Two rounds check that returning to the licence page builds the box again with the same text,
    // and that the default folder comes back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Next();
        EXPECT_TRUE(Shows("destinationPage"));
        EXPECT_EQ(LicenceBox(), nullptr);
        EXPECT_EQ(Caption("nextButton"), QStringLiteral("E2"));
        EXPECT_EQ(LabelText("destinationSubheading"), QStringLiteral("E13 Kelto 8"));
        EXPECT_EQ(Find<QGroupBox>("destinationGroup")->title(), QStringLiteral("E15"));
        EXPECT_EQ(Caption("browseButton"), QStringLiteral("E16"));
        // The script's dest with %TEMP% and %LANG% filled in.
        EXPECT_EQ(Find<QLineEdit>("folderBox")->text().toStdString(), Temp() + "Kelto_English");

        Back();
        EXPECT_TRUE(Shows("licencePage"));
        EXPECT_EQ(Caption("nextButton"), QStringLiteral("E11"));
        ASSERT_NE(LicenceBox(), nullptr);
        EXPECT_EQ(LicenceBox()->toPlainText(), QStringLiteral("Licence\nUse it well."));
    }
    Back();
    EXPECT_TRUE(Shows("welcomePage"));
    EXPECT_EQ(LicenceBox(), nullptr);
    EXPECT_EQ(Caption("nextButton"), QStringLiteral("E2"));
    Back();
    EXPECT_TRUE(Shows("languagePage"));
    // Back is disabled only on the language page.
    EXPECT_FALSE(Button("backButton")->isEnabled());
}

TEST_F(SetupUnitTest, AnotherLanguageReplacesTheTextsAndForgetsAnEditedFolder) {
    Form();
    ToDestination("English");
    Find<QLineEdit>("folderBox")->setText(QStringLiteral("/somewhere/else"));
    // Three Back clicks return to the language page, where another language is chosen.
    Back();
    Back();
    Back();
    ASSERT_TRUE(Shows("languagePage"));
    ToDestination("Russian");
    // The new language rebuilds the default folder and drops the typed one.
    EXPECT_EQ(Find<QLineEdit>("folderBox")->text().toStdString(), Temp() + "Kelto_Russian");
    EXPECT_EQ(LabelText("destinationHeading"), QStringLiteral("R12"));
    EXPECT_EQ(Caption("cancelButton"), QStringLiteral("R3"));
}

TEST_F(SetupUnitTest, BrowseGivesTheChosenFolderWithTheDefaultName) {
    Form();
    ToDestination("English");
    QLineEdit* box = Find<QLineEdit>("folderBox");
    // Each Browse takes the next scripted answer; nullopt acts as a cancelled dialog and leaves
    // the box as it was.
    prompts.Folders = {"/media/disk", "/", std::nullopt};
    Button("browseButton")->click();
    EXPECT_EQ(box->text(), QStringLiteral("/media/disk/Kelto_English"));
    Button("browseButton")->click();
    // The default name is added to the chosen folder, and the root gives "/Kelto_English" with a
    // single slash.
    EXPECT_EQ(box->text(), QStringLiteral("/Kelto_English"));
    Button("browseButton")->click();
    EXPECT_EQ(box->text(), QStringLiteral("/Kelto_English"));
    // The dialog was titled with text 17 on all three clicks.
    EXPECT_EQ(prompts.Asked, std::vector<std::string>(3, "folder: E17"));
}

TEST_F(SetupUnitTest, ClosingBeforeTheRunAsksAndNoKeepsThePage) {
    const char* pages[] = {"welcomePage", "licencePage", "destinationPage"};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(pages[page]);
        form.reset();
        prompts.Asked.clear();
        Form();
        // page + 1 clicks: one reaches welcome, two licence, three destination.
        for (int step = 0; step <= page; ++step)
            Next();
        // Answering no refuses the close and keeps the page.
        prompts.Answers = {false};
        EXPECT_FALSE(Form().close());
        EXPECT_TRUE(Shows(pages[page]));
        // Text 29 with the application name, its escape turned into two line breaks.
        EXPECT_EQ(prompts.Asked, std::vector<std::string>{"question: E29 Kelto 8?\n\nSure"});
        // With yes queued, Cancel closes the window.
        prompts.Answers = {true};
        EXPECT_TRUE(Button("cancelButton")->isEnabled());
        Button("cancelButton")->click();
        EXPECT_FALSE(Form().isVisible());
    }
    // Cancelling before the run started no program.
    EXPECT_TRUE(system.started.empty());
}

TEST_F(SetupUnitTest, ClosingOnTheLanguagePageAsksNothing) {
    // On the language page the window closes without asking anything.
    EXPECT_TRUE(Form().close());
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(SetupUnitTest, TheRunMovesTheProgramAndShowsTheFinishPage) {
    Form();
    ToDestination("English");
    // Next on the destination page runs the whole install within the click, so on return the
    // finish page already shows.
    Next();
    EXPECT_TRUE(Shows("finishPage"));
    EXPECT_FALSE(Shows("progressPage"));
    EXPECT_TRUE(engine->Finished());
    const std::string dest = Temp() + "Kelto_English";
    EXPECT_TRUE(fs::exists(dest + "/Kelto8"));
    EXPECT_TRUE(fs::exists(dest + "/Data/Vocab.ini"));
    // uninstaller=1 in the script makes the run write uninstall.ini into the destination.
    EXPECT_TRUE(fs::exists(dest + "/uninstall.ini"));
    // execount=1 starts the tool once, by its full path in the installer folder.
    EXPECT_EQ(system.started, std::vector<std::string>{Installer() + "tool"});
    // The progress page keeps its heading, text 18, and its last status line, text 23.
    EXPECT_EQ(LabelText("progressHeading"), QStringLiteral("E18"));
    EXPECT_EQ(LabelText("statusLine"), QStringLiteral("E23"));
    EXPECT_EQ(LabelText("finishHeading"), QStringLiteral("E25"));
    EXPECT_EQ(LabelText("finishText1"), QStringLiteral("E26 Kelto 8"));
    EXPECT_EQ(LabelText("finishText2"), QStringLiteral("E27"));
    // On the finish page Cancel reads text 28, and it is the only enabled button.
    EXPECT_EQ(Caption("cancelButton"), QStringLiteral("E28"));
    EXPECT_TRUE(Button("cancelButton")->isEnabled());
    EXPECT_FALSE(Button("backButton")->isEnabled());
    EXPECT_FALSE(Button("nextButton")->isEnabled());
}

TEST_F(SetupUnitTest, AFolderTheRunCannotFillKeepsTheDestinationPage) {
    Form();
    ToDestination("English");
    // An empty, a relative and the root folder are each refused with a beep, and Next stays
    // enabled for another try.
    for (const char* text : {"", "relative/folder", "/"}) {
        SCOPED_TRACE(text);
        prompts.Asked.clear();
        Find<QLineEdit>("folderBox")->setText(QString::fromLatin1(text));
        Next();
        EXPECT_TRUE(Shows("destinationPage"));
        EXPECT_EQ(prompts.Asked, std::vector<std::string>{"beep"});
        EXPECT_TRUE(Button("nextButton")->isEnabled());
    }
    EXPECT_TRUE(system.started.empty());
    // The source file is still there, so nothing was moved.
    EXPECT_TRUE(fs::exists(Installer() + "src/Kelto8"));
    Back();
    EXPECT_TRUE(Shows("licencePage"));
}

TEST_F(SetupUnitTest, FilesOfAnEarlierInstallationAreReplacedOnlyWhenTheUserSaysSo) {
    const std::string dest = Temp() + "Kelto_English";
    fs::create_directories(dest + "/Data");
    std::ofstream(dest + "/Data/Vocab.ini") << "the user's settings";
    Form();
    ToDestination("English");
    // The exact question names the count of clashing files and lists each one.
    const std::string question =
        "question: The folder " + dest +
        " already holds files that the installation would replace (1):\n\n" + dest +
        "/Data/Vocab.ini\n\nYour word lists and dictionary may be among them. Replace them?";

    // No keeps the destination page and the user's file, and copies nothing at all, not even files
    // that do not clash.
    prompts.Answers = {false};
    Next();
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{question});
    EXPECT_TRUE(Shows("destinationPage"));
    EXPECT_TRUE(Button("nextButton")->isEnabled());
    EXPECT_EQ(folder.Read("tmp/Kelto_English/Data/Vocab.ini"), "the user's settings");
    EXPECT_FALSE(fs::exists(dest + "/Kelto8"));
    EXPECT_TRUE(fs::exists(Installer() + "src/Kelto8"));

    // Yes runs the install, and the old file gets the installer's content.
    prompts.Answers = {true};
    Next();
    EXPECT_TRUE(Shows("finishPage"));
    EXPECT_EQ(folder.Read("tmp/Kelto_English/Data/Vocab.ini"), "settings");
}

TEST_F(SetupUnitTest, AClosingRequestDuringTheRunIsRefused) {
    TSetupForm& form = Form();
    ToDestination("English");
    // The request arrives while the run lets the window repaint.
    std::optional<bool> closedDuringRun;
    // Queued, so the close runs only when the event loop is processed while the run repaints the
    // window, not now.
    QMetaObject::invokeMethod(
        &form, [&] { closedDuringRun = form.close(); }, Qt::QueuedConnection);
    Next();
    // The close was refused without asking.
    EXPECT_EQ(closedDuringRun, false);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(Shows("finishPage"));
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_TRUE(fs::exists(Temp() + "Kelto_English/uninstall.ini"));
}

TEST_F(SetupUnitTest, AnErrorThatEndsTheRunLeavesAWizardThatCanBeClosed) {
    system.startFails = true;
    Form();
    ToDestination("English");
    // The exception from Start leaves the click; the window is back on the destination page with
    // every button enabled.
    EXPECT_THROW(Next(), std::runtime_error);
    EXPECT_TRUE(Shows("destinationPage"));
    for (const char* name : {"backButton", "nextButton", "cancelButton"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    prompts.Answers = {true};
    // With yes queued, the close succeeds.
    EXPECT_TRUE(Form().close());
}

TEST_F(SetupUnitTest, ClosingAfterTheRunOffersTheRestartOnlyWhenTheScriptAsks) {
    struct Case {
        bool reboot;
        std::deque<bool> answers;
        std::vector<std::string> asked;
        int restarts;
    };
    const std::string question = "question: E35 Kelto 8?\n\nSure";
    // Without reboot nothing is asked. With reboot, the restart question, text 35, is asked, and
    // only yes restarts.
    const Case cases[] = {
        {false, {}, {}, 0},
        {true, {false}, {question}, 0},
        {true, {true}, {question}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reboot);
        form.reset();
        // Rewrites setup.ini with this case's reboot flag before a new window reads it.
        WriteInstaller(c.reboot);
        prompts.Asked.clear();
        system.restarts = 0;
        Form();
        ToDestination("English");
        Next();
        ASSERT_TRUE(Shows("finishPage"));
        prompts.Answers = c.answers;
        Button("cancelButton")->click();
        EXPECT_FALSE(Form().isVisible());
        EXPECT_EQ(prompts.Asked, c.asked);
        EXPECT_EQ(system.restarts, c.restarts);
        // Deletes the installed files so the next round does not meet the replace question.
        fs::remove_all(Temp() + "Kelto_English");
    }
}

TEST_F(SetupUnitTest, TheLinkChangesColourUnderTheMouseAndOpensTheSite) {
    Form();
    QLabel* link = Find<QLabel>("linkLabel");
    EXPECT_EQ(link->pos(), QPoint(3, 317));
    EXPECT_TRUE(link->font().bold());
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // Enter makes the link red and underlined. Leave sets a different blue from the first one and
    // removes the underline, while bold stays.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(link->font().underline());
    EXPECT_TRUE(link->font().bold());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(45, 103, 255));
    EXPECT_FALSE(link->font().underline());

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(system.opened, std::vector<std::string>{"https://example.org/kelto"});
}

TEST_F(SetupUnitTest, ALinkWithoutASiteOpensNothing) {
    std::string script = Script(false);
    // 30 is the length of the whole site line, which becomes an empty site entry.
    script.replace(script.find("site=https://example.org/kelto"), 30, "site=");
    Write("setup.ini", script);
    // Find builds the window here, after the rewrite, so the window reads the empty site.
    QTest::mouseClick(Find<QLabel>("linkLabel"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(system.opened.empty());
}

TEST_F(SetupUnitTest, TheSideBandShowsTheInstallersPicture) {
    // KELTO_SETUP_BITMAP is a macro giving the path of the picture to copy.
    fs::copy_file(KELTO_SETUP_BITMAP, Installer() + "setup.bmp");
    Form();
    for (const char* page : {"languagePage", "welcomePage", "finishPage"}) {
        SCOPED_TRACE(page);
        bool found = false;
        // Passes when some label at the page's top left shows a 164 by 314 picture.
        for (const QLabel* label : Find<QWidget>(page)->findChildren<QLabel*>())
            if (label->pos() == QPoint(0, 0) && label->pixmap().size() == QSize(164, 314))
                found = true;
        EXPECT_TRUE(found);
    }
}

} // namespace
} // namespace kelto
