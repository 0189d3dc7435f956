/*
 * Tests the uninstall window TUninstallForm over an UninstallEngine, with ScriptedPrompts
 * recording the messages it asks to show. Form builds the engine and the window lazily, once per
 * test, so a test can change the log or pass failing services before the first lookup. Find and
 * LabelText look widgets up by object name. The tests check the texts and layout taken from the
 * log, that Cancel changes nothing, and that Remove deletes files, folders and the registry value
 * before showing the closing text. They also check the window without a log and after an error.
 */
#include "uninstall/UninstallUnit.h"

#include "common/FileRegistry.h"
#include "common/UserFolders.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/InstallerLook.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"
#include "uninstall/UninstallEngine.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// An installation in a temporary home: two files and a folder, a registry value, and the log
// that lists them, with texts made on Windows (cp1251) for the foot label.
class UninstallUnitTest : public testing::Test {
protected:
    UninstallUnitTest()
        : home(folder.File("home")), dest(folder.File("dest")),
          folders(UserFolders::From([this](std::string_view name) {
              return name == "HOME" ? std::optional<std::string>(home) : std::nullopt;
          })) {
        fs::create_directories(dest + "/Data");
        Write(dest + "/Kelto8", "program");
        Write(dest + "/Data/Vocab.ini", "settings");
        Write(dest + "/Uninstall", "uninstaller");
        FileRegistry(folders.Registry)
            .WriteString("HKEY_CURRENT_USER", "Software\\Kelto", "Path", dest);
        // The log uses CRLF line ends, which the engine has to accept just as it accepts LF.
        Write(dest + "/uninstall.ini",
              "[files]\r\n1=" + dest + "/Kelto8\r\n2=" + dest +
                  "/Data/Vocab.ini\r\ncount=2\r\n"
                  "[folders]\r\n1=" +
                  dest +
                  "/Data\r\ncount=1\r\n"
                  "[oth]\r\ncount=0\r\n"
                  "[uninstall13]\r\nregcount=1\r\n"
                  "text=\xC4\xE5\xE8\xED\xF1\xF2\xE0\xEB\xEB\xFF\xF2\xEE\xF0\r\n"
                  "1=Cancel\r\n2=Uninstall\r\n3=Remove %s from this computer\r\n"
                  "4=Everything of %s goes.\r\n5=Remove\r\n6=%s is removed.\r\n"
                  "appname=Kelto 8\r\n"
                  "[reg1]\r\nroot=HKEY_CURRENT_USER\r\nkey=Software\\Kelto\r\nvalue=Path\r\n"
                  "[lnk]\r\ncount=0\r\n");
    }

    static void Write(const std::string& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Builds only on the first call; services passed to later calls are ignored.
    TUninstallForm& Form(SystemServices services = {}) {
        if (!form) {
            engine = std::make_unique<UninstallEngine>(dest + "/", dest + "/Uninstall",
                                                       std::move(services), folders);
            form = std::make_unique<TUninstallForm>(*engine, prompts);
            // Shown, so that isVisible and close act on a real visible window.
            form->show();
        }
        return *form;
    }

    // If no test called Form first, this builds the form with default services.
    template <typename Widget> Widget* Find(const char* name) {
        return Form().findChild<Widget*>(QString::fromLatin1(name));
    }
    QString LabelText(const char* name) { return Find<QLabel>(name)->text(); }
    std::string RegistryValue() const {
        return FileRegistry(folders.Registry)
            .ReadString("HKEY_CURRENT_USER", "Software\\Kelto", "Path");
    }

    // The constructor relies on this declaration order: folder first, then home and dest, then
    // folders, which reads home.
    TemporaryFolder folder;
    std::string home;
    std::string dest;
    UserFolders folders;
    ScriptedPrompts prompts;
    // engine is declared before form, so form is destroyed first while the engine it refers to
    // still exists.
    std::unique_ptr<UninstallEngine> engine;
    std::unique_ptr<TUninstallForm> form;
};

TEST_F(UninstallUnitTest, TheWindowShowsTheTextsOfTheLog) {
    TUninstallForm& form = Form();
    EXPECT_EQ(form.size(), QSize(497, 360));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Remove Kelto 8 from this computer"));
    EXPECT_EQ(LabelText("heading"), QStringLiteral("Uninstall"));
    EXPECT_EQ(LabelText("subheading"), QStringLiteral("Remove Kelto 8 from this computer"));
    EXPECT_EQ(LabelText("explanation"), QStringLiteral("Everything of Kelto 8 goes."));
    EXPECT_EQ(LabelText("footLabel"), QStringLiteral("Деинсталлятор"));
    EXPECT_EQ(Find<QPushButton>("removeButton")->text(), QStringLiteral("Remove"));
    EXPECT_EQ(Find<QPushButton>("cancelButton")->text(), QStringLiteral("Cancel"));

    struct Place {
        const char* name;
        QRect box;
    };
    const Place places[] = {
        {"heading", QRect(64, 8, 420, 16)},        {"subheading", QRect(64, 24, 300, 32)},
        {"explanation", QRect(56, 80, 400, 48)},   {"progressBar", QRect(24, 160, 457, 17)},
        {"removeButton", QRect(280, 328, 73, 25)}, {"cancelButton", QRect(408, 328, 72, 25)},
    };
    for (const Place& place : places) {
        // SCOPED_TRACE names the widget in any failure message from the loop.
        SCOPED_TRACE(place.name);
        EXPECT_EQ(Find<QWidget>(place.name)->geometry(), place.box);
    }
    EXPECT_EQ(Find<QLabel>("footLabel")->pos(), QPoint(3, 317));
    for (const char* name : {"heading", "footLabel"})
        EXPECT_TRUE(Find<QLabel>(name)->font().bold()) << name;
    for (const char* name : {"heading", "subheading", "explanation", "footLabel"})
        EXPECT_EQ(Find<QLabel>(name)->font().pixelSize(), InstallerLook::kFontPixels) << name;
    for (const char* name : {"removeButton", "cancelButton"})
        EXPECT_EQ(Find<QPushButton>(name)->cursor().shape(), Qt::PointingHandCursor) << name;
}

TEST_F(UninstallUnitTest, CancelTouchesNothing) {
    const std::string before = folder.Listing();
    // The first Find builds the form, so the listing before it is taken with nothing built.
    Find<QPushButton>("cancelButton")->click();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(prompts.Asked.empty());
    for (const char* file : {"/Kelto8", "/Data/Vocab.ini", "/Uninstall", "/uninstall.ini"})
        EXPECT_TRUE(fs::exists(dest + file)) << file;
    EXPECT_EQ(RegistryValue(), dest);
    EXPECT_EQ(folder.Listing(), before);
}

TEST_F(UninstallUnitTest, RemoveTakesEverythingAwayAndShowsTheClosingText) {
    TUninstallForm& form = Form();
    // A close request that arrives while the run lets the window repaint is refused.
    std::optional<bool> closedDuringRun;
    // Queued, so the close runs only when the event loop is pumped during the removal, not before
    // the click.
    QMetaObject::invokeMethod(
        &form, [&] { closedDuringRun = form.close(); }, Qt::QueuedConnection);
    Find<QPushButton>("removeButton")->click();
    // false means the close arrived and was refused; nullopt would mean the run never let events
    // through.
    EXPECT_EQ(closedDuringRun, false);
    EXPECT_FALSE(form.isVisible());
    // The closing text reaches the user as an information prompt, the only prompt asked.
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{"information: Kelto 8 is removed."});
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_EQ(RegistryValue(), "");
    // Both buttons stay disabled after a finished run, so nothing can be started twice.
    EXPECT_FALSE(Find<QPushButton>("removeButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cancelButton")->isEnabled());
    EXPECT_EQ(Find<QProgressBar>("progressBar")->value(), 1);
}

TEST_F(UninstallUnitTest, WithoutALogTheWindowSaysSoAndRemovesNothing) {
    fs::remove(dest + "/uninstall.ini");
    const std::string before = folder.Listing();
    // With no log, the title falls back to Uninstall instead of a log text.
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Uninstall"));
    EXPECT_TRUE(LabelText("explanation").startsWith(QStringLiteral("There is no install log")));
    EXPECT_FALSE(Find<QPushButton>("removeButton")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("cancelButton")->isEnabled());
    EXPECT_EQ(Find<QPushButton>("cancelButton")->text(), QStringLiteral("Cancel"));
    // Clicking the disabled Remove must do nothing; Cancel then closes the window.
    Find<QPushButton>("removeButton")->click();
    Find<QPushButton>("cancelButton")->click();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(fs::exists(dest + "/Uninstall"));
    EXPECT_EQ(folder.Listing(), before);
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(UninstallUnitTest, AnErrorThatEndsTheRunLeavesAWindowThatCanBeClosed) {
    // The only entry needs unregistering, which calls FindProgram; making it throw ends the run
    // with an exception that passes out through click.
    Write(dest + "/uninstall.ini", "[oth]\r\ncount=1\r\n1=" + dest + "/Kelto8\r\n1dllocx=1\r\n");
    SystemServices failing;
    failing.FindProgram = [](const std::string&) -> std::string {
        throw std::runtime_error("cannot search");
    };
    // Passing failing services works only because this is the first Form call.
    Form(failing);
    EXPECT_THROW(Find<QPushButton>("removeButton")->click(), std::runtime_error);
    // After the error, Cancel is enabled again and close is accepted, so the user can leave the
    // window.
    EXPECT_TRUE(Find<QPushButton>("cancelButton")->isEnabled());
    EXPECT_TRUE(Form().close());
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(UninstallUnitTest, AFolderHoldingTheUsersFileStaysWithTheInstallationFolder) {
    Write(dest + "/Data/Mine.gls", "the user's list");
    Form();
    Find<QPushButton>("removeButton")->click();
    // The user's file keeps Data, while the logged files, the log and the uninstaller go.
    EXPECT_TRUE(fs::exists(dest + "/Data/Mine.gls"));
    EXPECT_FALSE(fs::exists(dest + "/Data/Vocab.ini"));
    EXPECT_FALSE(fs::exists(dest + "/Kelto8"));
    EXPECT_FALSE(fs::exists(dest + "/uninstall.ini"));
    EXPECT_FALSE(fs::exists(dest + "/Uninstall"));
}

} // namespace
} // namespace kelto
