/*
 * Runs the whole capture path with the built hook library. The test loads a three-word dictionary
 * into a shown TVocabularyForm and ticks its capture box. It then selects a phrase in another
 * process and polls until the search field holds the cleaned phrase. Finally it checks the
 * selected row and that the window title is back to the dictionary's own.
 */
#include "dictionary/HookLibrary.h"
#include "dictionary/VocabularyUnit.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/ScriptedModalRunner.h"
#include "state/TrainerState.h"
#include "tests/dictionary/EntryBytes.h"
#include "tests/support/OtherProgramSelection.h"
#include "tests/support/TemporaryFolder.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

// The whole capture path on a real X server: another program selects a word, the hook library
// retitles the dictionary window, and its capture timer looks the word up. CTest runs it under
// tests/support/virtual-screen.sh.
namespace kelto {
namespace {

TEST(DictionaryWindowCapture, AWordSelectedInAnotherProgramIsLookedUp) {
    // Selecting text in another program goes through the X selection, so other platforms skip the
    // test.
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X server (run through tests/support/virtual-screen.sh)";
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.File("Data"));
    // The records are written in entry order, so banana is row 1.
    folder.Write("Data/User.voc", EntryBytes("apple", "", "fruit") +
                                      EntryBytes("banana", "", "yellow fruit") +
                                      EntryBytes("cherry", "", "red fruit"));
    const FixedClock clock(45000);
    ScriptedPrompts prompts;
    TrainerState state(clock, prompts);
    state.ProgramFolder = folder.Path();
    // The form turns this "0" into Data/User.voc under the program folder when it is first shown.
    state.Settings.SetLine(SettingsLine::DictionaryFile, "0");
    ScriptedModalRunner runner;
    // Without a loaded library the capture box stays disabled, so the assertion below depends on
    // this path.
    const HookLibrary hooks({QString::fromUtf8(KELTO_HOOK_LIBRARY_FILE)});
    ASSERT_TRUE(hooks.IsLoaded());
    TVocabularyForm dictionary(state, prompts, runner, hooks);
    dictionary.show();
    auto& capture = *dictionary.findChild<QCheckBox*>(u"captureCheck"_qs);
    ASSERT_TRUE(capture.isEnabled());
    capture.setChecked(true);

    // The comma becomes a space in the search field and the capital is kept, which gives the two
    // spaces expected below.
    SelectInAnotherProgram(QStringLiteral("Banana, please"));
    auto& search = *dictionary.findChild<QLineEdit*>(u"searchField"_qs);
    EXPECT_TRUE(WaitUntil([&] { return search.text() == u"Banana  please"; }))
        << search.text().toStdString();
    // The search settles on banana even though the field holds more than the word.
    EXPECT_EQ(dictionary.findChild<QListWidget*>(u"entryList"_qs)->currentRow(), 1);
    // After taking a word the form puts its own title back, so the hook can find it for the next
    // selection.
    EXPECT_EQ(dictionary.windowTitle(), u"KeltoVocabularyForm");
    // Unticking switches capture off before the form is destroyed.
    capture.setChecked(false);
}

} // namespace
} // namespace kelto
