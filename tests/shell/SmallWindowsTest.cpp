// Mouse events go through the window, as the window system delivers them, so that Qt's own
// routing (the mouse staying with the pressed widget) is part of the test.
#define QTEST_QPA_MOUSE_HANDLING

#include "shell/AboutUnit.h"
#include "shell/HelpUnit.h"
#include "shell/IconUnit.h"
#include "shell/MsgUnit.h"
#include "shell/PopUpUnit.h"
#include "state/TrainerState.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/HitArea.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

namespace kelto {
namespace {

// A press and release through the window system, at the middle of the widget.
void PressAndRelease(QWidget* widget) {
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

void ShowAndWait(QWidget& window) {
    window.show();
    // Waiting for exposure ensures that the window system has mapped the window before mouse
    // events are sent through it. A failed ASSERT returns from this helper only.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void ShowAgain(QWidget& window) {
    // Hiding first makes the next show a new showing, so windows that read the state on show do so
    // again.
    window.hide();
    ShowAndWait(window);
}

QPoint ScreenCentre(const QWidget& window) {
    // The centre of the whole screen's geometry, not of its available area.
    return window.screen()->geometry().center();
}

// The settings and the rest of what every window reads.
class TrainerStateFixture : public testing::Test {
protected:
    FixedClock clock{45000.0};
    ScriptedPrompts prompts;
    TrainerState state{clock, prompts};
};

class IconWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Only four targets get a counting callback. restored maps a target code to how many times
        // it ran, so a test can check both which target was restored and that it ran once.
        for (int target : {RestoreTargetCode::MainWindow, RestoreTargetCode::WordListEditor,
                           RestoreTargetCode::MultipleChoice, RestoreTargetCode::WordBox})
            icon.SetRestoreAction(target, [this, target] { ++restored[target]; });
    }

    QWidget* RestoreButton() const {
        return icon.findChild<HitArea*>(QStringLiteral("restoreButton"));
    }
    QWidget* UpperPicture() const {
        return icon.findChild<QLabel*>(QStringLiteral("upperPicture"));
    }

    TIconForm icon;
    std::map<int, int> restored;
};

TEST_F(IconWindowTest, OutlineCutsTheFourCornerPixelsOnly) {
    const struct {
        QPoint point;
        bool inside;
    } cases[] = {
        {{0, 0}, false},   {{123, 0}, false}, {{0, 23}, false}, {{123, 23}, false}, {{1, 0}, false},
        {{0, 1}, false},   {{2, 0}, true},    {{121, 0}, true}, {{0, 2}, true},     {{0, 21}, true},
        {{123, 12}, true}, {{62, 23}, true},  {{62, 12}, true},
    };
    const QRegion mask = icon.mask();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << ", " << c.point.y());
        EXPECT_EQ(mask.contains(c.point), c.inside);
    }
    EXPECT_EQ(icon.size(), QSize(124, 24));
}

TEST_F(IconWindowTest, StandsAtTheTopRightCornerOfTheScreen) {
    const QRect screen = icon.screen()->geometry();
    // Before showing, x is the screen's left plus its width minus 125. After showing, the right
    // edge is screen.right() - 1. For a 1920-wide screen at 0, x = 1795 and topRight().x() = 1795
    // + 123 = 1918 = 1919 - 1.
    EXPECT_EQ(icon.pos(), QPoint(screen.left() + screen.width() - 125, screen.top()));
    ShowAndWait(icon);
    EXPECT_EQ(icon.geometry().topRight(), QPoint(screen.right() - 1, screen.top()));
}

TEST_F(IconWindowTest, RestoreButtonShowsItsPressAndBringsBackTheTargetOnRelease) {
    for (int target : {RestoreTargetCode::MainWindow, RestoreTargetCode::WordListEditor,
                       RestoreTargetCode::WordBox}) {
        SCOPED_TRACE(target);
        restored.clear();
        icon.RestoreTarget = target;
        ShowAndWait(icon);

        // The press alone hides the upper picture to show the button down, leaves the window open
        // and restores nothing yet.
        QTest::mousePress(RestoreButton(), Qt::LeftButton);
        EXPECT_TRUE(UpperPicture()->isHidden());
        EXPECT_TRUE(icon.isVisible());
        EXPECT_TRUE(restored.empty());

        // The release shows the upper picture again, accepts and hides the window, and runs the
        // target's action once.
        QTest::mouseRelease(RestoreButton(), Qt::LeftButton);
        EXPECT_FALSE(UpperPicture()->isHidden());
        EXPECT_FALSE(icon.isVisible());
        EXPECT_EQ(icon.result(), QDialog::Accepted);
        EXPECT_EQ(restored, (std::map<int, int>{{target, 1}}));
    }
}

TEST_F(IconWindowTest, ASecondMouseButtonReleasedLaterDoesNotRestoreAgain) {
    icon.RestoreTarget = RestoreTargetCode::MultipleChoice;
    ShowAndWait(icon);
    QTest::mousePress(RestoreButton(), Qt::LeftButton);
    // The right button goes down while the left is held. The left release restores and closes, and
    // the later right release must not run the action a second time.
    QTest::mousePress(RestoreButton(), Qt::RightButton);
    QTest::mouseRelease(RestoreButton(), Qt::LeftButton);
    QTest::mouseRelease(RestoreButton(), Qt::RightButton);
    EXPECT_EQ(restored, (std::map<int, int>{{RestoreTargetCode::MultipleChoice, 1}}));
}

TEST_F(IconWindowTest, PressingThePicturesOutsideTheButtonKeepsTheWindow) {
    ShowAndWait(icon);
    // These points are on the pictures but outside the restore button, so presses there neither
    // restore anything nor show the pressed picture.
    for (const QPoint point : {QPoint(10, 12), QPoint(60, 20), QPoint(120, 12)}) {
        QTest::mousePress(&icon, Qt::LeftButton, {}, point);
        QTest::mouseRelease(&icon, Qt::LeftButton, {}, point);
    }
    EXPECT_TRUE(icon.isVisible());
    EXPECT_FALSE(UpperPicture()->isHidden());
    EXPECT_TRUE(restored.empty());
}

TEST_F(IconWindowTest, ClosingItAnyOtherWayStillBringsBackTheTarget) {
    icon.RestoreTarget = RestoreTargetCode::WordListEditor;
    ShowAndWait(icon);
    // close() without the button still runs the target's action, once.
    icon.close();
    EXPECT_EQ(restored, (std::map<int, int>{{RestoreTargetCode::WordListEditor, 1}}));
}

TEST(MessageWindowTest, ShowsGreyCentredLinesAndReplacesThemEachTime) {
    TMsgForm message;
    const auto* lines = message.findChild<QLabel*>(QStringLiteral("lines"));
    // Lines are joined with newlines, and an empty QString gives an empty line, so {"", A, "", B}
    // becomes "\nA\n\nB". The second call replaces the text entirely.
    message.SetLines({QString(), QStringLiteral("You are now ready to initialize Kelto."),
                      QString(), QStringLiteral("Press OK button and wait a moment.")});
    EXPECT_EQ(lines->text(), QStringLiteral("\nYou are now ready to initialize Kelto.\n\n"
                                            "Press OK button and wait a moment."));
    message.SetLines({QStringLiteral("Спасибо за Ваш выбор!")});
    EXPECT_EQ(lines->text(), QStringLiteral("Спасибо за Ваш выбор!"));
    EXPECT_TRUE(lines->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(lines->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_EQ(message.size(), QSize(415, 145));
    EXPECT_EQ(message.windowTitle(), QStringLiteral("Kelto Message Dialog"));
}

TEST(MessageWindowTest, OkClosesItWithTheResultOk) {
    TMsgForm message;
    ShowAndWait(message);
    PressAndRelease(message.findChild<QPushButton*>(QStringLiteral("okButton")));
    EXPECT_FALSE(message.isVisible());
    EXPECT_EQ(message.result(), QDialog::Accepted);
}

TEST(PopUpWindowTest, EveryShowingMakesItOnePixelWideAndTwoHigh) {
    TPopUpForm popUp;
    // Whatever size it had before, each showing leaves it 1 by 2 pixels; hiding first makes each
    // pass a new showing.
    for (const QSize size : {QSize(200, 80), QSize(5, 5)}) {
        popUp.hide();
        popUp.resize(size);
        ShowAndWait(popUp);
        EXPECT_EQ(popUp.size(), QSize(1, 2));
    }
    EXPECT_TRUE(popUp.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Receives the web addresses the help window hands to the user's browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    // QDesktopServices sends https links to this object's Open slot, collecting them in Opened.
    // The destructor removes the handler so that it does not outlive the test.
    BrowserStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~BrowserStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> Opened;

public slots:
    // Must stay a slot: setUrlHandler finds it by the name "Open" through the meta-object
    // generated from the moc include at the end of the file.
    void Open(const QUrl& url) { Opened.append(url); }
};

class HelpWindowTest : public TrainerStateFixture {
protected:
    void SetUp() override {
        // Writes three pages into a Help folder: a start page with one https link and one relative
        // link, the database page, and the page the relative link names.
        std::filesystem::create_directory(folder.File("Help"));
        folder.Write("Help/index.html", "<html><body><h1>Kelto help</h1>"
                                        "<p><a href=\"https://example.org/words\">web</a></p>"
                                        "<p><a href=\"words.html\">words</a></p></body></html>");
        folder.Write("Help/database.html", "<html><body><h1>Dictionaries</h1></body></html>");
        folder.Write("Help/words.html", "<html><body><h1>Word lists</h1></body></html>");
        // SetUp runs after the fixture's members are built, so the help window already exists here
        // and must read ProgramFolder when it is shown.
        state.ProgramFolder = folder.Path();
    }

    QUrl Page(const char* name) const {
        // Builds the local-file URL that the browser's source is compared with: the folder's Help/
        // path plus the page name.
        return QUrl::fromLocalFile(QString::fromStdString(folder.File("Help/")) +
                                   QString::fromUtf8(name));
    }
    QTextBrowser* Browser() const {
        return help.findChild<QTextBrowser*>(QStringLiteral("browser"));
    }

    TemporaryFolder folder;
    THelpForm help{state};
};

TEST_F(HelpWindowTest, OpensTheDataBasePageOnceAfterItWasAskedForOtherwiseTheStartPage) {
    ShowAndWait(help);
    EXPECT_EQ(Browser()->source(), Page("index.html"));

    state.DataBaseMode = 1;
    ShowAgain(help);
    EXPECT_EQ(Browser()->source(), Page("database.html"));
    EXPECT_EQ(state.DataBaseMode, 0);

    ShowAgain(help);
    EXPECT_EQ(Browser()->source(), Page("index.html"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral(" Kelto  Help"));
}

TEST_F(HelpWindowTest, WebAddressesGoToTheUsersBrowserAndOurLinksStayInTheWindow) {
    BrowserStandIn userBrowser;
    ShowAndWait(help);
    QTextBrowser* browser = Browser();

    // Tab moves focus to the first link, the https one, and Return follows it. The link goes to
    // the handler, and the window stays on the start page.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(userBrowser.Opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/words"))});
    EXPECT_EQ(browser->source(), Page("index.html"));

    // A second Tab reaches the relative link, which opens words.html inside the window and passes
    // nothing to the handler.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(browser->source(), Page("words.html"));
    EXPECT_EQ(userBrowser.Opened.size(), 1);
}

TEST_F(HelpWindowTest, AMissingPageShowsANoteUntilThePageIsThere) {
    const struct {
        int language;
        const char* note;
    } cases[] = {{0, "The help page cannot be found"}, {1, "Страница справки не найдена"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each pass removes the start page. The note in the interface language and the missing
        // file's path must appear, and once the file is written again the next showing displays
        // it.
        std::filesystem::remove(folder.File("Help/index.html"));
        state.InterfaceLanguage = c.language;
        ShowAgain(help);
        const QString shown = Browser()->toPlainText();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.note))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(Page("index.html").toLocalFile())) << shown.toStdString();

        folder.Write("Help/index.html", "<html><body><h1>Kelto help</h1></body></html>");
        ShowAgain(help);
        EXPECT_EQ(Browser()->toPlainText(), QStringLiteral("Kelto help"));
    }
}

class AboutWindowTest : public TrainerStateFixture {
protected:
    QString ShownName() const {
        return about.findChild<QLabel*>(QStringLiteral("userName"))->text();
    }

    TAboutForm about{state};
};

TEST_F(AboutWindowTest, ShowsTheUserNameOfTheSettingsOnEveryShowing) {
    ShowAndWait(about);
    EXPECT_EQ(ShownName(), QStringLiteral("User name"));

    // The settings keep single bytes in the program's code page: "Анна Ли" in cp1251.
    state.Settings.SetLine(SettingsLine::UserName, "\xC0\xED\xED\xE0 \xCB\xE8");
    // The label still shows the old text: the name is read when the window is shown, not when the
    // settings change.
    EXPECT_EQ(ShownName(), QStringLiteral("User name"));
    ShowAgain(about);
    EXPECT_EQ(ShownName(), QStringLiteral("Анна Ли"));
}

TEST_F(AboutWindowTest, OkClosesIt) {
    ShowAndWait(about);
    auto* ok = about.findChild<QWidget*>(QStringLiteral("okButton"));
    // The OK control is a widget whose clickable part is a HitArea child, so the press is sent to
    // that child.
    PressAndRelease(ok->findChild<HitArea*>());
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_EQ(about.size(), QSize(457, 284));
    EXPECT_EQ(about.windowTitle(), QStringLiteral(" About Kelto"));
}

TEST_F(TrainerStateFixture, MessageHelpAndAboutWindowsShowCentredOnTheScreen) {
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TMsgForm>());
    windows.push_back(std::make_unique<THelpForm>(state));
    windows.push_back(std::make_unique<TAboutForm>(state));
    for (const auto& window : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        // Moved to the corner first, so a centred position after showing comes from the window's
        // own placement.
        window->move(0, 0);
        ShowAndWait(*window);
        // The offset between the frame's centre and the screen's centre may be at most 2 pixels in
        // Manhattan length.
        const QPoint offset = window->frameGeometry().center() - ScreenCentre(*window);
        EXPECT_LE(offset.manhattanLength(), 2);
    }
}

} // namespace
} // namespace kelto

#include "SmallWindowsTest.moc"
