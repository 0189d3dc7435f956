/*
 * Drives the welcome dialog TWelcomeForm, and the first start of TMainForm, through their widgets.
 * Scripted prompts and a scripted modal runner take the place of real dialogs. HOME points into a
 * temporary folder for each test, so what START installs lands there, and it is restored
 * afterwards. The runner answers the message window TMsgForm with OK and records its text, and it
 * hands any other modal window to WelcomeUser. The tests check settings lines, installed files,
 * recorded prompts and the messages shown.
 */
#include "shell/WelcomeUnit.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/core/TextLines.h"
#include "platform/ui/ScriptedModalRunner.h"
#include "shell/MainUnit.h"
#include "shell/MsgUnit.h"
#include "state/TrainerState.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// A program folder laid out for its first start, and a home of the test's own, so that what
// START installs lands in a temporary folder.
class WelcomeWindowTest : public testing::Test {
protected:
    // HOME is saved in the initializer, before qputenv changes it, so that the destructor can
    // restore it.
    WelcomeWindowTest() : savedHome_(qgetenv("HOME")) {
        for (const char* sub : {"program/Data", "program/Help", "home"})
            fs::create_directories(folder.File(sub));
        folder.Write("program/Readme_en.htm", "<p>Hello</p>");
        folder.Write("program/Readme_ru.htm", "<p>Privet</p>");
        folder.Write("program/Help/Divuza__.ttf", "phonetic font");
        folder.Write("program/Help/Keltbc__.ttf", "cyrillic font");
        folder.Write("program/Data/Vocab.lst", "");
        folder.Write("program/Data/FirstStart", "");
        // HOME is redirected before any window exists, so the install folders derived from it lie
        // inside the temporary folder.
        qputenv("HOME", QByteArray::fromStdString(folder.File("home")));
        // Whatever the messages say, the user presses OK; what they said is kept.
        runner.User = [this](QDialog& window) {
            if (&window == message.get()) {
                Messages.push_back(message->findChild<QLabel*>(QStringLiteral("lines"))->text());
                window.accept();
            } else if (WelcomeUser) {
                WelcomeUser();
            }
        };
    }
    ~WelcomeWindowTest() override { qputenv("HOME", savedHome_); }

    void Create() {
        // The message window belongs to the welcome window it shows for.
        message.release();
        state.ProgramFolder = folder.File("program");
        welcome = std::make_unique<TWelcomeForm>(state, prompts, runner);
        message = std::make_unique<TMsgForm>(welcome.get());
        welcome->SetMessageWindow(message.get());
    }
    template <typename Widget> Widget* Find(const char* name) const {
        // A missing widget is reported with its name, but null is still returned.
        auto* widget = welcome->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void ChooseLanguage(int index) const {
        auto* list = Find<QComboBox>("languageList");
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so the
        // test emits it itself.
        emit list->activated(index);
    }
    void Tick(const char* box, bool ticked) const { Find<QCheckBox>(box)->setChecked(ticked); }
    void TypeName(const QString& name) const { Find<QLineEdit>("nameBox")->setText(name); }
    void PressStart() const { Find<QPushButton>("startButton")->click(); }
    // Reads a settings line from the state in memory, not from the file.
    std::string Line(int number) const { return state.Settings.Line(number); }

    TemporaryFolder folder;
    FixedClock clock{45000};
    ScriptedPrompts prompts;
    ScriptedModalRunner runner;
    TrainerState state{clock, prompts};
    std::unique_ptr<TWelcomeForm> welcome;
    std::unique_ptr<TMsgForm> message;
    std::vector<QString> Messages;
    std::function<void()> WelcomeUser;

private:
    QByteArray savedHome_;
};

const QString kReadyEnglish = QStringLiteral(
    "\nYou are now ready to initialize Kelto.\n\nPress OK button and wait a moment.");
const QString kDoneEnglish = QStringLiteral(
    "Kelto is successfully installed on your system !\n\nThe program will be closed now to "
    "save settings.\nYou can start Kelto any time.\n\nThanks for using this software !");

TEST_F(WelcomeWindowTest, StartsInEnglishWithTheBoxesAsTheInstallationSuggests) {
    Create();
    welcome->show();
    // The leading blank is part of the expected title.
    EXPECT_EQ(welcome->windowTitle(), QStringLiteral(" Welcome to Kelto"));
    EXPECT_EQ(welcome->size(), QSize(582, 368));
    EXPECT_EQ(Find<QComboBox>("languageList")->currentText(), QStringLiteral("English"));
    EXPECT_TRUE(Find<QCheckBox>("phoneticFontBox")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("cyrillicFontBox")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("startMenuBox")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("desktopBox")->isChecked());
    EXPECT_TRUE(Find<QTextBrowser>("readme")->toPlainText().contains(QStringLiteral("Hello")));
    // Nothing is reported when both readme files exist.
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(WelcomeWindowTest, AMissingReadmeIsToldAndTheWindowStaysUsable) {
    fs::remove(folder.File("program/Readme_en.htm"));
    fs::remove(folder.File("program/Readme_ru.htm"));
    Create();
    welcome->show();
    ChooseLanguage(1);
    // One report for each missing readme: the English one when the window opens, the Russian one
    // after switching.
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"information: Cannot open file Readme_en.htm",
                                        "information: Cannot open file Readme_ru.htm"}));
    TypeName(QStringLiteral("Ann"));
    PressStart();
    // Missing readmes do not stop START from accepting the dialog.
    EXPECT_EQ(welcome->result(), QDialog::Accepted);
}

TEST_F(WelcomeWindowTest, StartWithAnEmptyNameChangesNothing) {
    Create();
    welcome->show();
    ChooseLanguage(1);
    // A copy taken so the test can show that START with an empty name changes no line.
    const Settings before = state.Settings;
    PressStart();
    EXPECT_EQ(prompts.Asked,
              std::vector<std::string>{"information: You have not entered your name!"});
    EXPECT_EQ(state.Settings.Lines(), before.Lines());
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(welcome->isVisible());
    // Nothing is installed: the font stays in Help and no Shortcuts folder appears.
    EXPECT_TRUE(fs::exists(folder.File("program/Help/Divuza__.ttf")));
    EXPECT_FALSE(fs::exists(folder.File("program/Shortcuts")));
}

TEST_F(WelcomeWindowTest, TheFirstMessageOnlyWhenSomethingIsToBeInstalledTheLastAlways) {
    const struct {
        bool phoneticFont;
        bool startMenu;
        bool desktop;
        std::vector<QString> messages;
    } cases[] = {
        {true, false, false, {kReadyEnglish, kDoneEnglish}},
        {false, true, false, {kReadyEnglish, kDoneEnglish}},
        {false, false, true, {kReadyEnglish, kDoneEnglish}},
        {false, false, false, {kDoneEnglish}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phoneticFont << c.startMenu << c.desktop);
        Messages.clear();
        // Each case makes a fresh welcome window over the same state and folder.
        Create();
        Tick("phoneticFontBox", c.phoneticFont);
        Tick("startMenuBox", c.startMenu);
        Tick("desktopBox", c.desktop);
        TypeName(QStringLiteral("Ann"));
        PressStart();
        EXPECT_EQ(Messages, c.messages);
        EXPECT_EQ(Line(SettingsLine::UserName), "Ann");
        EXPECT_EQ(welcome->result(), QDialog::Accepted);
    }
}

TEST_F(WelcomeWindowTest, RussianMessagesYetTheNextRunStartsInEnglish) {
    Create();
    welcome->show();
    ChooseLanguage(1);
    // Choosing Russian writes 1 into the interface language line at once.
    EXPECT_EQ(Line(SettingsLine::InterfaceLanguage), "1");
    EXPECT_TRUE(Find<QTextBrowser>("readme")->toPlainText().contains(QStringLiteral("Privet")));
    TypeName(QStringLiteral("Аня"));
    PressStart();
    ASSERT_EQ(Messages.size(), 2U);
    EXPECT_EQ(Messages[0], QStringLiteral("\nВы готовы к инициализации Kelto.\n\nНажмите кнопку "
                                          "\"OK\" и подождите секунду."));
    EXPECT_TRUE(Messages[1].startsWith(QStringLiteral("Kelto успешно установлена !\n")));
    // After START the line is 0 again, so the next run starts in English even though the messages
    // were Russian.
    EXPECT_EQ(Line(SettingsLine::InterfaceLanguage), "0");
    // The name is kept in the program's own code page.
    EXPECT_EQ(Line(SettingsLine::UserName), "\xC0\xED\xFF");
}

TEST_F(WelcomeWindowTest, StartInstallsIntoTheTemporaryHomesFolders) {
    Create();
    Tick("cyrillicFontBox", true);
    TypeName(QStringLiteral("Ann"));
    PressStart();
    const std::string data = folder.File("home/.qttest/share");
    EXPECT_EQ(folder.Read("home/.qttest/share/fonts/Divuza__.ttf"), "phonetic font");
    EXPECT_EQ(folder.Read("home/.qttest/share/fonts/Keltbc__.ttf"), "cyrillic font");
    EXPECT_TRUE(fs::exists(folder.File("home/.qttest/share/applications/Kelto8/Kelto8.desktop")));
    EXPECT_TRUE(
        fs::exists(folder.File("home/.qttest/share/applications/Kelto8/Kelto8_Help.desktop")));
    EXPECT_FALSE(fs::exists(folder.File("program/Help/Divuza__.ttf")));
    // With the Cyrillic box ticked, both font settings name "Kelto Basic Cr".
    EXPECT_EQ(state.Font1, "Kelto Basic Cr");
    EXPECT_EQ(state.Font2, "Kelto Basic Cr");
}

// The main window with the welcome among its windows.
class FirstStartTest : public WelcomeWindowTest {
protected:
    // Builds a fresh welcome through Create, then a main window that has it as its Welcome window.
    // In these tests the welcome is run only while Data/FirstStart exists.
    void StartTrainer() {
        Create();
        form = std::make_unique<TMainForm>(state, prompts, runner, folder.File("program"), true);
        state.ProgramFolder = folder.File("program");
        TrainerWindows windows;
        windows.Welcome = welcome.get();
        form->SetWindows(windows);
        form->show();
    }
    int WelcomeRuns() const {
        // Counts how often the runner ran the current welcome window as a modal.
        return static_cast<int>(std::count(runner.Ran.begin(), runner.Ran.end(), welcome.get()));
    }
    // The settings file's lines, which the main window's closing writes.
    std::vector<std::string> SettingsFileLines() const {
        const std::vector<std::string_view> lines =
            SplitLines(folder.Read("program/Data/Vocab.ini"));
        return {lines.begin(), lines.end()};
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(FirstStartTest, TheWelcomeShowsOnceThenTheTrainerEndsAndWritesTheCyrillicFont) {
    WelcomeUser = [this] {
        Tick("cyrillicFontBox", true);
        TypeName(QStringLiteral("Ann"));
        PressStart();
    };
    StartTrainer();
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    // The main window ends on its own after the welcome; the test waits up to ten seconds for
    // Closed.
    EXPECT_TRUE(closed.wait(10000));
    EXPECT_EQ(WelcomeRuns(), 1);
    // front() is reached only when the list is not empty, because gtest evaluates the streamed
    // text only on failure.
    EXPECT_TRUE(prompts.Asked.empty()) << prompts.Asked.front();
    EXPECT_FALSE(fs::exists(folder.File("program/Data/FirstStart")));
    const std::vector<std::string> lines = SettingsFileLines();
    // More than 25 lines, so every indexed line below exists.
    ASSERT_GT(lines.size(), 25U);
    EXPECT_EQ(lines[SettingsLine::Font1], "Kelto Basic Cr");
    EXPECT_EQ(lines[SettingsLine::Font2], "Kelto Basic Cr");
    EXPECT_EQ(lines[SettingsLine::UserName], "Ann");
    EXPECT_EQ(lines[SettingsLine::InterfaceLanguage], "0");

    // The next start is an ordinary one.
    runner.Ran.clear();
    form.reset();
    StartTrainer();
    // Lets queued start-up work run before the test checks that no welcome appeared.
    QCoreApplication::processEvents();
    EXPECT_EQ(WelcomeRuns(), 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FirstStartTest, ClosingTheWelcomeWithoutStartAlsoEndsTheTrainerAndIsTheOnlyWelcome) {
    // WelcomeUser is unset, so the welcome ends without START being pressed.
    StartTrainer();
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    EXPECT_TRUE(closed.wait(10000));
    EXPECT_EQ(WelcomeRuns(), 1);
    EXPECT_TRUE(Messages.empty());
    // The marker is taken even though nothing was installed, and the font stays in Help.
    EXPECT_FALSE(fs::exists(folder.File("program/Data/FirstStart")));
    EXPECT_TRUE(fs::exists(folder.File("program/Help/Divuza__.ttf")));
}

} // namespace
} // namespace kelto
