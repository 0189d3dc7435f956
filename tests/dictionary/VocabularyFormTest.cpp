/*
 * Exercises the dictionary window TVocabularyForm through the object names of its child widgets,
 * with its files in a temporary program folder. Every outside effect is scripted or recorded:
 * ScriptedPrompts supplies file choices and answers and keeps each message asked, and
 * ScriptedModalRunner acts inside modal dialogs. RecordingSpeaker keeps what would be spoken, and
 * the main window, pop-up and dictionary button are plain widgets and recording callbacks. The
 * fixture sets state, dialogs and surroundings before any test shows the form, because the first
 * showing loads the dictionary named by the settings. Later tests wire a real TMainForm in to
 * check how closing, saving and its buttons work with the dictionary.
 */
#include "dictionary/VocabularyUnit.h"

#include "dictionary/AddTextUnit.h"
#include "dictionary/HookLibrary.h"
#include "dictionary/NewVocUnit.h"
#include "dictionary/VocabularyEditorLink.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/ScriptedModalRunner.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "speech/WordSpeaker.h"
#include "state/TrainerState.h"
#include "tests/dictionary/EntryBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/TemporaryFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace kelto {
namespace {

// Meanings as the dictionary file holds them, in cp1251: яблоко, применять, банан, вишня.
constexpr std::string_view kApple = "\xFF\xE1\xEB\xEE\xEA\xEE";
constexpr std::string_view kApply = "\xEF\xF0\xE8\xEC\xE5\xED\xFF\xF2\xFC";
constexpr std::string_view kBanana = "\xE1\xE0\xED\xE0\xED";
constexpr std::string_view kCherry = "\xE2\xE8\xF8\xED\xFF";

class VocabularyFormTest : public testing::Test {
protected:
    VocabularyFormTest() {
        std::filesystem::create_directory(folder.File("Data"));
        // Written before the form is shown, since showing reads it. The records are already in
        // entry order, giving the rows apple 0, apply 1, banana 2 and cherry 3.
        folder.Write("Data/User.voc", kUserDictionary);
        state.ProgramFolder = folder.Path();
        state.Charset2 = 204;
        // The first showing turns this "0" into the relative path Data/User.voc, as the first test
        // checks.
        state.Settings.SetLine(SettingsLine::DictionaryFile, "0");
        // Mode "1" starts with the main window box ticked; "0" unticks it and leaves the main
        // window hidden.
        state.Settings.SetLine(SettingsLine::DictionaryMode, "1");
        // A voice of "0" keeps the read button enabled; the read test switches to " " to disable
        // it.
        state.Settings.SetLine(SettingsLine::Voice, "0");
        state.Speaker = &speaker;
        // The dialogs are handed to the form so that runner.Ran can be compared with their
        // addresses.
        form.SetDialogs(newDictionary, addText);
        // The callbacks record each state given to the dictionary button and count how often the
        // icon is shown.
        form.SetSurroundings({&mainWindow, &popUp,
                              [this](bool enabled) { dictionaryButton.push_back(enabled); },
                              [this] { ++iconShown; }});
    }

    // Throws with the name instead of dereferencing null, so a renamed widget fails the test with
    // a readable reason.
    template <typename Widget> Widget& Find(const char* name) const {
        auto* widget = form.findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    QString Label() const { return Find<QLabel>("nameLabel").text(); }
    QListWidget& Entries() const { return Find<QListWidget>("entryList"); }
    QLineEdit& Search() const { return Find<QLineEdit>("searchField"); }
    QString Meaning() const { return Find<QPlainTextEdit>("meaningBox").toPlainText(); }
    QCheckBox& Check(const char* name) const { return Find<QCheckBox>(name); }
    ImageButton& Button(const char* name) const { return Find<ImageButton>(name); }

    // ImageButton clicks are delivered to its hitArea child as a press followed by a release.
    static void Click(ImageButton& button) {
        auto* area = button.findChild<HitArea*>(u"hitArea"_qs);
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }
    void Click(const char* name) const { Click(Button(name)); }
    static void Press(QDialog& dialog, const char* name) {
        dialog.findChild<QPushButton*>(QString::fromUtf8(name))->click();
    }
    // The dictionary works with a real main window, as in the program.
    void BesideMainWindow(TMainForm& main, TrainerWindows windows) {
        // Registers the form with the real main window and routes the dictionary button state to
        // that window's SetDictionaryButton; the icon callback is left empty.
        windows.Dictionary = &form;
        main.SetWindows(windows);
        form.SetSurroundings(
            {&main,
             &popUp,
             [&main](bool enabled) { main.SetDictionaryButton(enabled, CaptionTone::Silver); },
             {}});
    }
    // Sets the clipboard and title the hook library would set, then runs a single tick by hand, so
    // capture is tested without an X server or the timer.
    void Capture(const QString& title, const QString& clipboard) {
        QGuiApplication::clipboard()->setText(clipboard);
        form.setWindowTitle(title);
        form.CaptureTick();
    }

    static inline const std::string kUserDictionary =
        EntryBytes("apple", "'xpl", kApple) + EntryBytes("apply", "q'plai", kApply) +
        EntryBytes("banana", "bq'nA:nq", kBanana) + EntryBytes("cherry", "'Ceri", kCherry);

    TemporaryFolder folder;
    FixedClock clock{45000.5};
    ScriptedPrompts prompts;
    TrainerState state{clock, prompts};
    RecordingSpeaker speaker;
    ScriptedModalRunner runner;
    // An empty candidate list never loads, so these forms start with the capture boxes disabled.
    const HookLibrary hooks{QStringList{}};
    TVocabularyForm form{state, prompts, runner, hooks};
    // The dialogs belong to the dictionary, as in the program.
    TNewVocForm newDictionary{&form};
    TAddVocForm addText{&form};
    QWidget mainWindow;
    QWidget editor;
    QWidget popUp;
    // Each value passed to the dictionary button callback, in order.
    std::vector<bool> dictionaryButton;
    int iconShown = 0;
};

TEST_F(VocabularyFormTest, FirstShowingLoadsTheDictionaryAndSelectsTheFirstEntry) {
    form.show();
    EXPECT_EQ(form.windowTitle(), u"KeltoVocabularyForm"_qs);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.DictionaryOpen());
    EXPECT_EQ(Label(), u"User - 4 wd."_qs);
    ASSERT_EQ(Entries().count(), 4);
    EXPECT_EQ(Entries().item(3)->text(), u"cherry"_qs);
    EXPECT_EQ(Entries().currentRow(), 0);
    // The cp1251 meaning appears in the box as Unicode text.
    EXPECT_EQ(Meaning(), u"яблоко"_qs);
    EXPECT_EQ(Find<QLineEdit>("transcriptionField").text(), u"'xpl"_qs);
    // The "0" of the settings line is replaced by the relative path of the file opened.
    EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryFile), "Data/User.voc");
    EXPECT_TRUE(Check("mainWindowCheck").isChecked());
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(VocabularyFormTest, SearchFieldSelectsTheEntryAsTheUserTypes) {
    form.show();
    const struct {
        const char* typed;
        int selected;
        QString meaning;
    } cases[] = {{"banana", 2, u"банан"_qs},
                 {"cherry", 3, u"вишня"_qs},
                 // Between two words the search stays on the smaller one, except between the
                 // first two; beyond the last word it lands on the last but one.
                 {"ban", 1, u"применять"_qs},
                 {"apples", 1, u"применять"_qs},
                 {"zebra", 2, u"банан"_qs}};
    // Each case types key by key into a cleared field. Against the four keys, "ban" passes apple
    // and apply, lands on banana, is not exact and steps back to apply, row 1. "apples" passes
    // only apple, so no step back is taken and row 1 stays. "zebra" passes all four, is held at
    // row 3 and steps back to row 2.
    for (const auto& c : cases) {
        Search().clear();
        QTest::keyClicks(&Search(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Entries().currentRow(), c.selected) << c.typed;
        EXPECT_EQ(Meaning(), c.meaning) << c.typed;
    }
}

TEST_F(VocabularyFormTest, AddAndDeleteKeepTheListAndTheCountLabel) {
    form.show();
    Search().setText(u"date"_qs);
    Find<QLineEdit>("transcriptionField").setText(u"deit"_qs);
    Find<QPlainTextEdit>("meaningBox").setPlainText(u"финик"_qs);
    // The new word comes from the search field and the other fields from their boxes.
    Click("addButton");
    EXPECT_EQ(Label(), u"User - 5 wd."_qs);
    ASSERT_EQ(Entries().count(), 5);
    EXPECT_EQ(Entries().item(4)->text(), u"date"_qs);
    // The meaning typed in Unicode is stored in the file's single-byte code page.
    EXPECT_EQ(form.Store().Entry(4).EntryMeaning(), "\xF4\xE8\xED\xE8\xEA");

    Entries().setCurrentRow(4);
    Click("deleteButton");
    // After a delete the label reads "words", where loading and adding give "wd.".
    EXPECT_EQ(Label(), u"User - 4 words"_qs);
    EXPECT_EQ(Entries().count(), 4);
    // Deleting the last row selects the row before it and empties the search field.
    EXPECT_EQ(Entries().currentRow(), 3);
    EXPECT_EQ(Meaning(), u"вишня"_qs);
    EXPECT_TRUE(Search().text().isEmpty());

    Search().clear();
    Click("addButton");
    // With the field cleared first, the add button changes nothing.
    EXPECT_EQ(Entries().count(), 4) << "an empty search field adds nothing";
}

TEST_F(VocabularyFormTest, TextImportWithTheBoxClearedMakesADictionaryNamedAfterTheText) {
    // A cp1251 text with CRLF line ends and one word=meaning pair per line.
    folder.Write("Tale.txt", "cat=\xEA\xEE\xF8\xEA\xE0\r\ndog=\xF1\xEE\xE1\xE0\xEA\xE0\r\n");
    form.show();
    prompts.Files.push_back(folder.File("Tale.txt"));
    // Inside the add-text dialog, unticking the add box switches to making a new dictionary, which
    // its caption then announces, and OK confirms.
    runner.User = [](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(u"addCheck"_qs)->setChecked(false);
        EXPECT_EQ(dialog.findChild<QCheckBox*>(u"addCheck"_qs)->text(),
                  u"A new vocabulary will be created"_qs);
        Press(dialog, "okButton");
    };
    Click("openButton");
    // Only the add-text dialog went through the runner; the text file came from prompts.Files.
    EXPECT_EQ(runner.Ran, (std::vector<QDialog*>{&addText}));
    EXPECT_EQ(Label(), u"Tale - 2 wd."_qs);
    EXPECT_EQ(Entries().item(0)->text(), u"cat"_qs);
    EXPECT_EQ(Meaning(), u"кошка"_qs);
    // The new dictionary takes the text file's base name and goes into Data.
    EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryFile), "Data/Tale.voc");
    EXPECT_FALSE(Find<QProgressBar>("importProgress").isVisible());
    EXPECT_TRUE(Find<QLabel>("nameLabel").isVisible());

    Click("closeDictionaryButton");
    // Closing writes the new file with empty transcriptions and leaves User.voc byte for byte as
    // it was.
    EXPECT_EQ(folder.Read("Data/Tale.voc"), EntryBytes("cat", "", "\xEA\xEE\xF8\xEA\xE0") +
                                                EntryBytes("dog", "", "\xF1\xEE\xE1\xE0\xEA\xE0"));
    EXPECT_EQ(folder.Read("Data/User.voc"), kUserDictionary);
}

TEST_F(VocabularyFormTest, TextImportThatIsCancelledOrCannotBeReadChangesNothing) {
    form.show();
    prompts.Files.push_back(folder.File("Tale.txt"));
    // Cancelling the add-text dialog keeps the active dictionary.
    runner.User = [](QDialog& dialog) { Press(dialog, "cancelButton"); };
    Click("openButton");
    EXPECT_EQ(Label(), u"User - 4 wd."_qs);

    // The text is missing: the active dictionary keeps its name and file.
    prompts.Files.push_back(folder.File("Tale.txt"));
    // This time OK is pressed, but Tale.txt was never written.
    runner.User = [](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(u"addCheck"_qs)->setChecked(false);
        Press(dialog, "okButton");
    };
    Click("openButton");
    EXPECT_EQ(Label(), u"User - 4 wd."_qs);
    EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryFile), "Data/User.voc");
    EXPECT_EQ(Entries().count(), 4);
}

TEST_F(VocabularyFormTest, OpenLoadsAnotherDictionaryAndIgnoresUpperCaseExtensions) {
    folder.Write("Data/Small.voc", EntryBytes("kiwi", "", "\xEA\xE8\xE2\xE8"));
    folder.Write("Data/Other.VOC", EntryBytes("kiwi", "", "\xEA\xE8\xE2\xE8"));
    form.show();
    prompts.Files.push_back(folder.File("Data/Other.VOC"));
    Click("openButton");
    // A .VOC extension in capitals is not opened, so the label stays on User.
    EXPECT_EQ(Label(), u"User - 4 wd."_qs);
    // A relative path opens as well.
    prompts.Files.push_back("Data/Small.voc");
    Click("openButton");
    EXPECT_EQ(Label(), u"Small - 1 wd."_qs);
    EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryFile), "Data/Small.voc");
    EXPECT_EQ(Meaning(), u"киви"_qs);
}

TEST_F(VocabularyFormTest, NewDictionaryKeepsOrEmptiesTheEntries) {
    const struct {
        bool keep;
        QString label;
        QString first;
    } cases[] = {{true, u"Words - 4 wd."_qs, u"apple"_qs}, {false, u"Empty - 1 wd."_qs, u"a"_qs}};
    // The one form is shown, used and closed in each case, and the close leaves the new file on
    // disk.
    for (const auto& c : cases) {
        form.show();
        const QString name = c.keep ? u"Words"_qs : u"Empty"_qs;
        runner.User = [&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(u"nameField"_qs)->setText(name);
            dialog.findChild<QCheckBox*>(u"addCheck"_qs)->setChecked(c.keep);
            Press(dialog, "createButton");
        };
        Click("newButton");
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(Entries().item(0)->text(), c.first);
        EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryFile),
                  "Data/" + name.toStdString() + ".voc");
        form.close();
        EXPECT_TRUE(std::filesystem::exists(folder.File("Data/" + name.toStdString() + ".voc")));
    }
    // A dictionary made empty still holds one record, the word "a", and its label counts 1.
    EXPECT_EQ(folder.Read("Data/Empty.voc"), EntryBytes("a", "", "first letter of alphabet"));

    // Without a name nothing changes.
    runner.User = [](QDialog& dialog) { Press(dialog, "createButton"); };
    Click("newButton");
    EXPECT_EQ(Label(), u"Empty - 1 wd."_qs);
}

TEST_F(VocabularyFormTest, NewDictionaryRefusesNamesOfFilesThatExistAndNamesThatAreNoFileNames) {
    const std::string medical =
        EntryBytes("aorta", "", "a") + EntryBytes("bone", "", "b") + EntryBytes("cell", "", "c");
    folder.Write("Data/Medical.voc", medical);
    // Interface language 1 gives the Russian refusal expected below.
    state.InterfaceLanguage = 1;
    form.show();
    std::vector<bool> openAfterRefusal;
    runner.User = [&](QDialog& dialog) {
        // Three refused names in one dialog: an existing file, the active dictionary and a name
        // with a slash. Each refusal leaves the dialog open for another try.
        for (const QString& name : {u"Medical"_qs, u"User"_qs, u"a/b"_qs}) {
            dialog.findChild<QLineEdit*>(u"nameField"_qs)->setText(name);
            dialog.findChild<QCheckBox*>(u"addCheck"_qs)->setChecked(false);
            Press(dialog, "createButton");
            openAfterRefusal.push_back(dialog.isVisible());
        }
        Press(dialog, "cancelButton");
    };
    Click("newButton");
    EXPECT_EQ(openAfterRefusal, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(prompts.Asked.size(), 3u);
    EXPECT_EQ(prompts.Asked[0], "information: Словарь с таким названием уже существует. "
                                "Пожалуйста, выберите другое название.");
    EXPECT_EQ(prompts.Asked[1], prompts.Asked[0]);
    // The slash case gets a message of its own.
    EXPECT_NE(prompts.Asked[2], prompts.Asked[0]);
    EXPECT_EQ(Label(), u"User - 4 wd."_qs);
    EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryFile), "Data/User.voc");

    form.close();
    EXPECT_EQ(folder.Read("Data/Medical.voc"), medical);
    EXPECT_EQ(folder.Read("Data/User.voc"), kUserDictionary);
}

TEST_F(VocabularyFormTest, TextImportIntoANewDictionaryRefusesTheNameOfAnExistingDictionary) {
    folder.Write("User.txt", "cat=\xEA\xEE\xF8\xEA\xE0\r\n");
    form.show();
    prompts.Files.push_back(folder.File("User.txt"));
    bool openAfterRefusal = false;
    // OK on a new dictionary named after User.txt is refused with the dialog still open, and
    // cancel then leaves it.
    runner.User = [&](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(u"addCheck"_qs)->setChecked(false);
        Press(dialog, "okButton");
        openAfterRefusal = dialog.isVisible();
        Press(dialog, "cancelButton");
    };
    Click("openButton");
    EXPECT_TRUE(openAfterRefusal);
    // The file choice is recorded first as "open file: ", followed by the English refusal.
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"open file: ",
                                        "information: A dictionary named \"User\" already "
                                        "exists. Add the text to the active dictionary, or give "
                                        "the text file another name."}));
    EXPECT_EQ(Label(), u"User - 4 wd."_qs);

    form.close();
    EXPECT_EQ(folder.Read("Data/User.voc"), kUserDictionary);
}

TEST_F(VocabularyFormTest, AUtf8TextIsImportedInTheCodePagesOfTheLanguages) {
    // The same pair written in UTF-8 instead of cp1251.
    folder.Write("Tale.txt", "cat=кошка\r\n");
    form.show();
    prompts.Files.push_back(folder.File("Tale.txt"));
    runner.User = [](QDialog& dialog) { Press(dialog, "okButton"); };
    Click("openButton");
    Search().setText(u"cat"_qs);
    EXPECT_EQ(Meaning(), u"кошка"_qs);
    // The stored meaning is the same bytes the cp1251 text of the import test holds.
    EXPECT_EQ(form.Store().LookupMeaning("cat"), "\xEA\xEE\xF8\xEA\xE0");
}

TEST_F(VocabularyFormTest, AProgramFolderMovedElsewhereUsesItsOwnDictionary) {
    const struct {
        const char* what;
        std::string line;
        std::vector<std::string> asked;
    } cases[] = {
        {"relative", "Data/User.voc", {}},
        {"full path of the old place",
         "/nowhere/kelto/Data/User.voc",
         {"information: The dictionary \"/nowhere/kelto/Data/User.voc\" cannot be found. Kelto "
          "uses the dictionary of its own folder, Data/User.voc."}},
    };
    // Each case builds a fresh form on the shared state, and only a settings line naming a file
    // that cannot be found is reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.Asked.clear();
        state.Settings.SetLine(SettingsLine::DictionaryFile, c.line);
        TVocabularyForm moved(state, prompts, runner, hooks);
        moved.show();
        EXPECT_EQ(prompts.Asked, c.asked);
        // Either way the form ends on Data/User.voc of the current folder, and the settings line
        // is rewritten as a relative path.
        EXPECT_EQ(moved.Store().DictionaryPath, folder.File("Data/User.voc"));
        EXPECT_EQ(moved.Store().EntryCount(), 4);
        EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryFile), "Data/User.voc");
        moved.close();
    }
    // Falling back must not create the folder of the old path.
    EXPECT_FALSE(std::filesystem::exists("/nowhere/kelto"));
}

TEST_F(VocabularyFormTest, EveryAddToAFullDictionarySaysSoAndReplacementsStillGoIn) {
    std::string full;
    // MaxEntries records named from w100000 upward; with equal digit counts they sort as their
    // numbers, so w100007 is row 7.
    for (int i = 0; i < DictionaryStore::MaxEntries; ++i)
        full += EntryBytes(NumberedWord(100000 + i), "", "m");
    folder.Write("Data/User.voc", full);
    state.InterfaceLanguage = 1;
    VocabularyEditorLink link(form, editor);
    form.show();
    Search().setText(u"date"_qs);
    Click("addButton");
    // The button's add and the editor link's add are both refused, each with the same message.
    link.AddEntry("kiwi", "", "\xEA\xE8\xE2\xE8");
    const std::string full_ru = "information: Словарь заполнен: новое слово добавить нельзя. "
                                "Удалите ненужные записи, чтобы освободить место.";
    EXPECT_EQ(prompts.Asked, (std::vector<std::string>{full_ru, full_ru}));
    EXPECT_EQ(form.Store().EntryCount(), DictionaryStore::MaxEntries);

    // Differing only in case, W100007 counts as the same entry as w100007. It replaces row 7 with
    // the new spelling and asks nothing.
    link.AddEntry("W100007", "", "\xEA\xE8\xE2\xE8");
    EXPECT_EQ(prompts.Asked.size(), 2u);
    EXPECT_EQ(Entries().item(7)->text(), u"W100007"_qs);
    EXPECT_EQ(Meaning(), u"киви"_qs);
}

TEST_F(VocabularyFormTest, CaptureTickTakesTheClipboardOnlyUnderTheCaptureTitle) {
    form.show();
    const struct {
        QString title;
        QString clipboard;
        QString search;
        QString titleAfter;
    } cases[] = {
        {u"CAPTURE"_qs, u"Hello, world! (test)"_qs, u"Hello  world"_qs, u"KeltoVocabularyForm"_qs},
        {u"CAPTURE"_qs, u"don't"_qs, u"don t"_qs, u"KeltoVocabularyForm"_qs},
        {u"CAPTURE"_qs, u"b"_qs, u""_qs, u"KeltoVocabularyForm"_qs},
        {u"Capture"_qs, u"cherry"_qs, u"before"_qs, u"Capture"_qs},
    };
    // The text after "(" is dropped, punctuation becomes spaces and the ends are trimmed, so
    // "Hello, world! (test)" gives "Hello  world" with two spaces. A one-letter text leaves the
    // field empty. Only the exact title CAPTURE causes a take, after which the title returns to
    // the dictionary's own.
    for (const auto& c : cases) {
        Search().setText(u"before"_qs);
        Capture(c.title, c.clipboard);
        EXPECT_EQ(Search().text(), c.search) << c.clipboard.toStdString();
        EXPECT_EQ(form.windowTitle(), c.titleAfter);
    }
    // The sound and on-top boxes are unticked here, so nothing is spoken or popped up.
    EXPECT_TRUE(speaker.Spoken.empty());
    EXPECT_FALSE(popUp.isVisible());
}

TEST_F(VocabularyFormTest, CapturedWordSelectsItsEntrySpeaksAndShowsThePopUp) {
    form.show();
    // setChecked ticks these boxes even though they are disabled without the hook library.
    Check("soundCheck").setChecked(true);
    Check("onTopCheck").setChecked(true);
    popUp.hide();
    Capture(u"CAPTURE"_qs, u"Banana (fruit)"_qs);
    // The field keeps the capital while banana is still selected at row 2.
    EXPECT_EQ(Search().text(), u"Banana"_qs);
    EXPECT_EQ(Entries().currentRow(), 2);
    EXPECT_TRUE(popUp.isVisible());
    EXPECT_EQ(speaker.Spoken, std::vector<std::string>{"captured Banana"});
}

TEST_F(VocabularyFormTest, CaptureNeedsTheHookLibrary) {
    form.show();
    // With no library loaded, capture and its two companion boxes start disabled.
    EXPECT_FALSE(Check("captureCheck").isEnabled());
    EXPECT_FALSE(Check("soundCheck").isEnabled());
    EXPECT_FALSE(Check("onTopCheck").isEnabled());

    const HookLibrary loaded{QStringList{QStringLiteral(KELTO_HOOK_LIBRARY_FILE)}};
    ASSERT_TRUE(loaded.IsLoaded());
    // A second form on the built library: the capture box is enabled, ticking it turns capture on
    // and enables the sound box, and unticking disables the on-top box again.
    TVocabularyForm capturing(state, prompts, runner, loaded);
    auto& capture = *capturing.findChild<QCheckBox*>(u"captureCheck"_qs);
    ASSERT_TRUE(capture.isEnabled());
    capture.setChecked(true);
    EXPECT_TRUE(capturing.CaptureOn());
    EXPECT_TRUE(capturing.findChild<QCheckBox*>(u"soundCheck"_qs)->isEnabled());
    capture.setChecked(false);
    EXPECT_FALSE(capturing.CaptureOn());
    EXPECT_FALSE(capturing.findChild<QCheckBox*>(u"onTopCheck"_qs)->isEnabled());
}

TEST_F(VocabularyFormTest, ReadSpeaksTheSelectedWordAndNeedsAVoice) {
    form.show();
    Entries().setCurrentRow(3);
    Click("readButton");
    EXPECT_EQ(speaker.Spoken, std::vector<std::string>{"dictionary cherry"});

    form.hide();
    // The voice setting is read on showing, hence the hide, change and show.
    state.Settings.SetLine(SettingsLine::Voice, " ");
    form.show();
    EXPECT_FALSE(Button("readButton").isEnabled());
}

TEST_F(VocabularyFormTest, MainWindowBoxShowsOrHidesTheMainWindowAndWritesTheSettings) {
    form.show();
    mainWindow.show();
    // Unticking hides the main window and writes mode "0" both to the state and to the settings
    // file on disk.
    Check("mainWindowCheck").setChecked(false);
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(state.Settings.Line(SettingsLine::DictionaryMode), "0");
    Settings written;
    ASSERT_TRUE(written.LoadFromFile(Settings::FilePath(folder.Path())));
    EXPECT_EQ(written.Line(SettingsLine::DictionaryMode), "0");

    Check("mainWindowCheck").setChecked(true);
    EXPECT_TRUE(mainWindow.isVisible());
    // Ticking again reports the dictionary button as disabled, exactly once.
    EXPECT_EQ(dictionaryButton, std::vector<bool>{false});
    ASSERT_TRUE(written.LoadFromFile(Settings::FilePath(folder.Path())));
    EXPECT_EQ(written.Line(SettingsLine::DictionaryMode), "1");

    // At start-up "0" leaves the dictionary alone on the screen.
    state.Settings.SetLine(SettingsLine::DictionaryMode, "0");
    form.ApplyMainWindowSetting();
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_FALSE(Check("mainWindowCheck").isChecked());
}

TEST_F(VocabularyFormTest, ClosingMinimisingAndTheClosePicture) {
    form.show();
    mainWindow.hide();
    Search().setText(u"fig"_qs);
    Click("addButton");
    // Close dictionary hides and closes the form, shows the hidden main window, re-enables its
    // dictionary button and saves the added word.
    Click("closeDictionaryButton");
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.DictionaryOpen());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(dictionaryButton, std::vector<bool>{true});
    // Each record on disk is 203 bytes, so five records mean fig was saved.
    EXPECT_EQ(folder.Read("Data/User.voc").size(), 5u * 203u) << "closing saves";

    form.show();
    mainWindow.move(30, 60);
    // Minimise hides both windows, shows the icon once and stores the main window's left edge, 30,
    // in the settings.
    Click("minimiseButton");
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(iconShown, 1);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Left), "30");

    form.show();
    mainWindow.show();
    // The close picture closes the dictionary and takes the main window off the screen too.
    Click("closeButton");
    EXPECT_FALSE(form.DictionaryOpen());
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(VocabularyFormTest, EditorLinkAddsSearchesAndTakesAwayTheClosingControls) {
    VocabularyEditorLink link(form, editor);
    editor.setGeometry(40, 50, 300, 200);
    form.show();
    link.ShowBesideEditor();
    // The editor spans x 40 to 340, so the form's left edge is 40 + 300 = 340, level with the
    // editor's top at 50.
    EXPECT_EQ(form.pos(), QPoint(340, 50)) << "right of the editor";
    for (const char* name : {"minimiseButton", "closeButton", "closeDictionaryButton", "addButton"})
        EXPECT_FALSE(Button(name).isEnabled()) << name;
    EXPECT_FALSE(Check("mainWindowCheck").isEnabled());
    EXPECT_TRUE(Button("openButton").isEnabled());

    link.AddEntry("kiwi", "", "\xEA\xE8\xE2\xE8");
    EXPECT_EQ(Label(), u"User - 5 wd."_qs);
    EXPECT_EQ(Meaning(), u"киви"_qs);
    link.SetSearchText("cherry");
    EXPECT_EQ(Entries().currentRow(), 3);

    // Closing with the editor hides the form, gives back its controls and saves, while the
    // dictionary stays marked open for when the main window returns.
    link.CloseWithEditor();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(link.DictionaryOpen()) << "the dictionary comes back with the main window";
    for (const char* name : {"minimiseButton", "closeButton", "closeDictionaryButton", "addButton"})
        EXPECT_TRUE(Button(name).isEnabled()) << name;
    EXPECT_TRUE(Check("mainWindowCheck").isEnabled());
    EXPECT_EQ(folder.Read("Data/User.voc").size(), 5u * 203u);
}

TEST_F(VocabularyFormTest,
       AClosePictureWhoseCloseIsRefusedLeavesTheMainWindowAndDictionaryOnScreen) {
    TMainForm main(state, prompts, runner, folder.Path(), true);
    BesideMainWindow(main, {});
    // A changed list whose file the user made read-only: the close is refused to keep it.
    folder.Write("Data/Animals.gls", "");
    // Read-only for the owner, so the modified list cannot be written and the program's close is
    // refused.
    std::filesystem::permissions(folder.File("Data/Animals.gls"),
                                 std::filesystem::perms::owner_read);
    state.Voc->Name = "Animals";
    state.Voc->Modified = true;
    auto& dictionary = *main.findChild<ImageButton*>(u"dictionaryButton"_qs);

    // The dictionary beside the main window: both stay, the dictionary still open.
    main.show();
    Click(dictionary);
    // Each close gets one scripted answer, true.
    prompts.Answers = {true};
    Click("closeButton");
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(form.isVisible());
    // While the dictionary is open beside the main window, the dictionary button stays disabled.
    EXPECT_FALSE(dictionary.isEnabled());

    // The dictionary working alone, the main window hidden: the main window comes back, and
    // the dictionary with it.
    state.Settings.SetLine(SettingsLine::DictionaryMode, "0");
    // In mode "0" with the main window hidden, the refused close brings both windows back and the
    // list stays modified.
    main.hide();
    prompts.Answers = {true};
    Click("closeButton");
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(state.Voc->Modified);
}

TEST_F(VocabularyFormTest, DictionaryButtonOfTheMainWindowOpensTheDictionaryBesideIt) {
    TMainForm main(state, prompts, runner, folder.Path(), true);
    TIconForm icon;
    TrainerWindows windows;
    windows.Icon = &icon;
    BesideMainWindow(main, windows);
    main.show();
    auto& dictionary = *main.findChild<ImageButton*>(u"dictionaryButton"_qs);
    // The dictionary button opens the form and stays disabled until the form is closed.
    Click(dictionary);
    EXPECT_FALSE(dictionary.isEnabled());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.DictionaryOpen());

    Click("closeDictionaryButton");
    EXPECT_TRUE(dictionary.isEnabled());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(main.isVisible());

    // With settings line 1 "0" the main window's showing brings the dictionary along.
    main.hide();
    // In mode "0", showing the main window shows the dictionary too.
    state.Settings.SetLine(SettingsLine::DictionaryMode, "0");
    main.show();
    EXPECT_TRUE(form.isVisible());

    // A window that takes the main window's place closes the dictionary, which saves it.
    form.AddEntry("fig", "", "\xE8\xED\xE6\xE8\xF0");
    // The main window's showing brings it back afterwards.
    QDialog exercise;
    bool shownDuringExercise = true;
    // Records whether the form was on screen while the exercise dialog ran.
    runner.User = [&](QDialog&) { shownDuringExercise = form.isVisible(); };
    // A modal exercise closes the dictionary, which saves fig, and shows it again afterwards.
    main.LaunchModal(exercise, MenuButton::Training1);
    EXPECT_EQ(runner.Ran, std::vector<QDialog*>{&exercise});
    EXPECT_FALSE(shownDuringExercise);
    EXPECT_EQ(folder.Read("Data/User.voc").size(), 5u * 203u);
    EXPECT_TRUE(form.isVisible());

    // Exit saves a changed dictionary before the program ends.
    form.AddEntry("kiwi", "", "\xEA\xE8\xE2\xE8");
    // Exit writes the sixth record, kiwi, before the program ends.
    Click(*main.findChild<ImageButton*>(u"exitButton"_qs));
    EXPECT_EQ(folder.Read("Data/User.voc").size(), 6u * 203u);
}

TEST_F(VocabularyFormTest, TheMainWindowClosedAnyWaySavesTheDictionaryOrSaysWhyNot) {
    TMainForm main(state, prompts, runner, folder.Path(), true);
    TrainerWindows windows;
    windows.Dictionary = &form;
    main.SetWindows(windows);
    main.show();
    form.show();
    prompts.Asked.clear();

    // The window manager's close, as Alt+F4 or the end of the session.
    form.AddEntry("fig", "", "\xE8\xED\xE6\xE8\xF0");
    // A plain close of the main window saves the added word and asks nothing.
    EXPECT_TRUE(main.close());
    EXPECT_EQ(folder.Read("Data/User.voc").size(), 5u * 203u);
    EXPECT_TRUE(prompts.Asked.empty()) << testing::PrintToString(prompts.Asked);

    // A save that fails is shown; the user keeps the program open or ends it without the changes.
    main.show();
    form.AddEntry("kiwi", "", "\xEA\xE8\xE2\xE8");
    // The dictionary's folder is gone, as a removed USB stick.
    form.Store().DictionaryPath = folder.File("Stick/Words.voc");
    // For each answer the user first sees that the save failed and is then asked the question, and
    // the answer decides whether close succeeds. Either way the dictionary stays modified and the
    // old file keeps five records.
    for (const bool endWithoutChanges : {false, true}) {
        SCOPED_TRACE(endWithoutChanges);
        prompts.Asked.clear();
        prompts.Answers.push_back(endWithoutChanges);
        EXPECT_EQ(main.close(), endWithoutChanges);
        ASSERT_EQ(prompts.Asked.size(), 2u) << testing::PrintToString(prompts.Asked);
        EXPECT_TRUE(prompts.Asked[0].starts_with("information: The dictionary could not be saved"))
            << prompts.Asked[0];
        EXPECT_EQ(prompts.Asked[1],
                  "question: Close Kelto without saving the changes of the dictionary?");
        EXPECT_TRUE(form.Store().DictModified());
    }
    EXPECT_EQ(folder.Read("Data/User.voc").size(), 5u * 203u);

    // The dictionary's close picture ends the program too, the main window hidden beside it;
    // kept open, the dictionary stays on the screen.
    main.show();
    main.hide();
    // With no callbacks and the main window hidden, the close picture asks the same question and,
    // answered false, keeps the form shown.
    form.SetSurroundings({&main, &popUp, {}, {}});
    form.show();
    prompts.Answers.push_back(false);
    Click("closeButton");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompts.Asked.back(),
              "question: Close Kelto without saving the changes of the dictionary?");
}

} // namespace
} // namespace kelto
