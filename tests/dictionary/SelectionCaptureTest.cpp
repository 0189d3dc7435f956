/*
 * Drives the hook library directly against a bare QWidget carrying the dictionary title, with no
 * dictionary form behind it. Each test sets or removes the hook and selects text in another
 * process. It then checks whether the dictionary-titled window was retitled to the capture title
 * and whether the selection was copied to the clipboard. SetUp seeds the clipboard with "before",
 * so an untouched clipboard can be told apart. TearDown removes the hook twice, so no test leaves
 * it set.
 */
#include "dictionary/CaptureTitles.h"
#include "dictionary/HookLibrary.h"
#include "tests/support/OtherProgramSelection.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

// These tests need a real X server: they select text from another process with xclip and let the
// hook library see the primary selection change. CTest runs them on a virtual screen.
namespace kelto {
namespace {

// The titles come from CaptureTitles.h, the same names the library looks for and sets.
const QString kDictionaryTitle = QString::fromLatin1(kDictionaryWindowTitle);
const QString kCapture = QString::fromLatin1(kCaptureTitle);

class SelectionCapture : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != u"xcb")
            GTEST_SKIP() << "needs an X server (run through tests/support/virtual-screen.sh)";
        ASSERT_TRUE(hook_.IsLoaded());
        // A known clipboard value, so "left alone" can be checked by comparing with "before".
        clipboard_->setText(QStringLiteral("before"), QClipboard::Clipboard);
        dictionary_.setWindowTitle(kDictionaryTitle);
        dictionary_.show();
    }
    void TearDown() override {
        hook_.RemoveHook();
        // A spare removal is expected to do nothing, which the set-again test also relies on.
        hook_.RemoveHook();
    }

    // Selects the text in another program and waits until this application has seen the change.
    void SelectElsewhere(const QString& text) {
        // The spy exists before the selection is made, so an early change is not missed. Waiting
        // on the text as well as the signal rules out an older selection.
        QSignalSpy changes(clipboard_, &QClipboard::selectionChanged);
        SelectInAnotherProgram(text);
        ASSERT_TRUE(WaitUntil(
            [&] { return !changes.isEmpty() && clipboard_->text(QClipboard::Selection) == text; }));
    }

    QString Clipboard() const { return clipboard_->text(QClipboard::Clipboard); }

    HookLibrary hook_{{QString::fromUtf8(KELTO_HOOK_LIBRARY_FILE)}};
    QClipboard* clipboard_ = QGuiApplication::clipboard();
    QWidget dictionary_;
};

TEST_F(SelectionCapture, AWordSelectedInAnotherProgramIsCaptured) {
    hook_.SetHook();
    SelectElsewhere(QStringLiteral("Hello, world"));
    // The retitling happens outside this call, so it is polled. The clipboard is read only once
    // the capture title shows.
    EXPECT_TRUE(WaitUntil([&] { return dictionary_.windowTitle() == kCapture; }));
    EXPECT_EQ(Clipboard(), u"Hello, world");
}

TEST_F(SelectionCapture, ALaterWordReplacesOneNotYetTaken) {
    hook_.SetHook();
    SelectElsewhere(QStringLiteral("first"));
    SelectElsewhere(QStringLiteral("second"));
    // Nothing takes the first word, so the title stays on the capture title and the second
    // selection overwrites the clipboard.
    EXPECT_EQ(dictionary_.windowTitle(), kCapture);
    EXPECT_EQ(Clipboard(), u"second");
}

TEST_F(SelectionCapture, OnlyTheDictionaryWindowIsRetitled) {
    QWidget other;
    // A second window of this application under another title, which must keep it.
    other.setWindowTitle(QStringLiteral("Kelto"));
    other.show();
    hook_.SetHook();
    SelectElsewhere(QStringLiteral("word"));
    EXPECT_EQ(dictionary_.windowTitle(), kCapture);
    EXPECT_EQ(other.windowTitle(), u"Kelto");
}

TEST_F(SelectionCapture, WithoutTheDictionaryWindowTheClipboardIsLeftAlone) {
    // No window carries the dictionary title now, so the hook has no window to retitle and copies
    // nothing.
    dictionary_.setWindowTitle(QStringLiteral("Kelto"));
    hook_.SetHook();
    SelectElsewhere(QStringLiteral("word"));
    EXPECT_EQ(dictionary_.windowTitle(), u"Kelto");
    EXPECT_EQ(Clipboard(), u"before");
}

TEST_F(SelectionCapture, TextSelectedInTheTrainerItselfIsIgnored) {
    hook_.SetHook();
    QSignalSpy changes(clipboard_, &QClipboard::selectionChanged);
    // The selection is owned by this application, so only the change signal is awaited and nothing
    // may follow from it.
    clipboard_->setText(QStringLiteral("typed here"), QClipboard::Selection);
    ASSERT_TRUE(WaitUntil([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(dictionary_.windowTitle(), kDictionaryTitle);
    EXPECT_EQ(Clipboard(), u"before");
}

TEST_F(SelectionCapture, NothingIsCapturedOnceTheHookIsRemoved) {
    // Setting the hook twice must not leave a second watcher behind that removing misses.
    hook_.SetHook();
    // One removal must undo both sets.
    hook_.SetHook();
    hook_.RemoveHook();
    SelectElsewhere(QStringLiteral("word"));
    EXPECT_EQ(dictionary_.windowTitle(), kDictionaryTitle);
    EXPECT_EQ(Clipboard(), u"before");
}

TEST_F(SelectionCapture, TheHookCanBeSetAgainAfterRemoving) {
    hook_.SetHook();
    hook_.RemoveHook();
    // Two removals in a row, then a fresh set, must still capture.
    hook_.RemoveHook();
    hook_.SetHook();
    SelectElsewhere(QStringLiteral("again"));
    EXPECT_EQ(dictionary_.windowTitle(), kCapture);
    EXPECT_EQ(Clipboard(), u"again");
}

} // namespace
} // namespace kelto
