// Mouse events go through the window system, so that Qt's own routing (entering a button, moves
// over the background reaching the window) is part of the test.
#define QTEST_QPA_MOUSE_HANDLING

#include "shell/MainUnit.h"

#include "editor/NewGlosUnit.h"
#include "exercises/ColorUnit.h"
#include "exercises/ScreenUnit.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/QtPrompts.h"
#include "platform/ui/ScriptedModalRunner.h"
#include "shell/HelpUnit.h"
#include "shell/IconUnit.h"
#include "state/TrainerState.h"
#include "tests/store/RecordBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

namespace kelto {
namespace {

// The test clock and every word's dates share this one moment, so anything the trainer derives
// from dates sees the same values on every run.
constexpr double kNow = 45000.25;

// Builds a word record with an empty transcription and the meaning "m", every date set to kNow and
// every level slot set to level; with the default 0, no slot counts as learnt.
RecordBytes Word(std::string_view word, std::uint16_t level = 0) {
    RecordBytes record = WordRecord(word, "", "m");
    record.AllDates(kNow).AllLevels(level);
    return record;
}

// Builds a whole Vocab.ini: Settings::kLineCount lines, each ended by CRLF, taking the default for
// each line except line (given text) and, optionally, line2 (given text2). With line2 left at -1
// no index matches it, so only one line differs; if line equals line2, text wins because line is
// tested first.
std::string SettingsWith(int line, const std::string& text, int line2 = -1,
                         const std::string& text2 = "") {
    std::string bytes;
    for (int i = 0; i < Settings::kLineCount; ++i) {
        const std::string value = i == line    ? text
                                  : i == line2 ? text2
                                               : std::string(Settings::kDefaults[std::size_t(i)]);
        bytes += value + "\r\n";
    }
    return bytes;
}

class MainWindowTest : public ::testing::Test {
protected:
    // Lays out the Data folder before any window exists. Vocab.lst names three lists out of
    // alphabetical order. The list window is expected to show them sorted (Animals first, Verbs
    // third). Animals holds two words at level 0, Learnt one word and Verbs only a header.
    MainWindowTest() {
        std::filesystem::create_directory(folder.File("Data"));
        folder.Write("Data/Vocab.lst", "Verbs\r\nAnimals\r\nLearnt\r\n");
        folder.Write("Data/Animals.gls",
                     Join({TranscriptionHeader("En", "Ru"), Word("cat"), Word("dog")}));
        // Learnt in both multiple-choice directions only.
        RecordBytes owl = Word("owl");
        // Level slots 0 and 1 become 3 and 4 while the other slots stay 0. The exercise tests
        // treat 3 in a slot as learnt, so Learnt is finished for multiple choice only.
        owl.Word16(kLevelAt[0], 3).Word16(kLevelAt[1], 4);
        folder.Write("Data/Learnt.gls", Join({TranscriptionHeader("En", "Ru"), owl}));
        folder.Write("Data/Verbs.gls", Join({TranscriptionHeader("En", "Ru")}));
    }

    // Builds the main form from the shared state, prompts and modal runner, then gives it the
    // secondary windows in the order TrainerWindows takes them: new list, fonts, help, about,
    // icon. The window is not shown here, so startup prompts can be checked without one. Passing
    // false makes the form act as on a screen not at 96 dpi.
    void Start(bool standardDpi = true) {
        form = std::make_unique<TMainForm>(state, prompts, runner, folder.Path(), standardDpi);
        icon = std::make_unique<TIconForm>();
        help = std::make_unique<THelpForm>(state);
        about = std::make_unique<QDialog>();
        fonts = std::make_unique<QDialog>();
        newList = std::make_unique<TNewGlosForm>(state, prompts);
        form->SetWindows({newList.get(), fonts.get(), help.get(), about.get(), icon.get()});
    }
    // The exposure wait is needed because mouse events go through the window system, and they
    // reach the widgets only once the window is really on screen.
    void StartAndShow() {
        Start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The pointer comes onto the window, as the window system reports before any move.
        HoverBackground();
    }

    // EXPECT_NE records a failure but lets the test continue, so a misspelt name still hands
    // nullptr to the caller.
    ImageButton* Button(const char* name) const {
        auto* button = form->findChild<ImageButton*>(QString::fromUtf8(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    // Clicks and hovers are sent to this child named "hitArea", not to the ImageButton itself; the
    // tests treat it as the part of the button that feels the pointer.
    static HitArea* HitAreaOf(ImageButton* button) {
        return button->findChild<HitArea*>(QStringLiteral("hitArea"));
    }
    // Press and release go to the hit area's centre, which is QTest's default position when none
    // is given.
    void Click(const char* name) const {
        HitArea* area = HitAreaOf(Button(name));
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }
    void Hover(const char* name) const { QTest::mouseMove(HitAreaOf(Button(name))); }
    // (300, 150) must stay clear of every button: the description tests rely on a move there
    // reaching the bare background and emptying the panel.
    void HoverBackground() const { QTest::mouseMove(form.get(), QPoint(300, 150)); }
    // A caption's colour is the WindowText colour in the palette of the button's "caption" label,
    // which is what CaptionColour values are compared with.
    QColor CaptionOf(const char* name) const {
        return Button(name)
            ->findChild<QLabel*>(QStringLiteral("caption"))
            ->palette()
            .color(QPalette::WindowText);
    }
    QString Text(const char* name) const {
        return form->findChild<QLabel*>(QString::fromUtf8(name))->text();
    }
    QListWidget* Catalogue() const {
        return form->findChild<QListWidget*>(QStringLiteral("catalogueList"));
    }
    // Makes the item current first, then double-clicks its centre on the viewport, the widget of
    // an item view that receives mouse events. ASSERT_EQ here ends only this helper, not the
    // calling test.
    void OpenByDoubleClick(const QString& name) const {
        const QList<QListWidgetItem*> found = Catalogue()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        Catalogue()->setCurrentItem(found[0]);
        const QRect item = Catalogue()->visualItemRect(found[0]);
        QTest::mouseDClick(Catalogue()->viewport(), Qt::LeftButton, {}, item.center());
    }
    // Splits Vocab.ini at each CRLF. For a file of 30 lines that each end in CRLF, start lands
    // exactly on the size after the last pair, so 30 entries come back and none is empty.
    std::vector<std::string> SettingsFileLines() const {
        std::vector<std::string> lines;
        const std::string bytes = folder.Read("Data/Vocab.ini");
        for (std::size_t start = 0; start < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", start);
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // Members are built in declaration order: clock and prompts exist before state is built from
    // them. The windows, held last, are destroyed first, before the state, prompts and runner they
    // were given.
    TemporaryFolder folder;
    FixedClock clock{kNow};
    ScriptedPrompts prompts;
    ScriptedModalRunner runner;
    TrainerState state{clock, prompts};
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TIconForm> icon;
    std::unique_ptr<THelpForm> help;
    std::unique_ptr<QDialog> about;
    std::unique_ptr<QDialog> fonts;
    std::unique_ptr<TNewGlosForm> newList;
};

TEST_F(MainWindowTest, StartsWithTheCatalogueAndOnlyTheButtonsThatNeedNoList) {
    StartAndShow();
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_EQ(Text("title"), QStringLiteral("Kelto"));
    EXPECT_EQ(Text("listTitle"), QStringLiteral("Select Word List"));
    EXPECT_EQ(Text("interfaceLanguage"), QStringLiteral("En"));
    EXPECT_EQ(Text("descriptionHeading"), QString());
    ASSERT_EQ(Catalogue()->count(), 3);
    EXPECT_EQ(Catalogue()->item(0)->text(), QStringLiteral("Animals"));
    EXPECT_EQ(Catalogue()->item(2)->text(), QStringLiteral("Verbs"));
    // No Vocab.ini was written, so this position comes from the default settings.
    EXPECT_EQ(form->pos(), QPoint(32, 55));

    struct Case {
        const char* button;
        bool enabled;
        QColor caption;
    };
    // Disabled buttons show Black captions. Enabled ones show Lime, White or Silver depending on
    // the button.
    const Case cases[] = {
        {"wordListButton", false, CaptionColour::Black},
        {"training1Button", false, CaptionColour::Black},
        {"analyzerButton", false, CaptionColour::Black},
        {"dataBaseButton", true, CaptionColour::Lime},
        {"dictionaryButton", true, CaptionColour::Lime},
        {"exitButton", true, CaptionColour::White},
        {"openButton", true, CaptionColour::Silver},
        {"aboutButton", true, CaptionColour::Silver},
        {"saveButton", false, CaptionColour::Black},
        {"deleteButton", false, CaptionColour::Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(Button(c.button)->isEnabled(), c.enabled);
        EXPECT_EQ(CaptionOf(c.button), c.caption);
    }
    EXPECT_EQ(HitAreaOf(Button("closeButton"))->toolTip(), QStringLiteral("Close Kelto"));
    EXPECT_EQ(HitAreaOf(Button("minimiseButton"))->toolTip(), QStringLiteral("Minimize"));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("interfaceLanguage"))->toolTip(),
              QStringLiteral("Interface Language"));
}

// A left of 800 with a top of -5 yields (10, 10): both coordinates are replaced, not only the
// negative one.
TEST_F(MainWindowTest, APositionOffTheScreenStartsAtTen) {
    folder.Write("Data/Vocab.ini",
                 SettingsWith(SettingsLine::Left, "800", SettingsLine::Top, "-5"));
    StartAndShow();
    EXPECT_EQ(form->pos(), QPoint(10, 10));
}

TEST_F(MainWindowTest, AMissingCatalogueIsReportedAndLeavesTheListEmpty) {
    std::filesystem::remove(folder.File("Data/Vocab.lst"));
    // Start alone is enough: the missing catalogue is reported while the form is being built,
    // before it is shown.
    Start();
    EXPECT_EQ(prompts.Asked, (std::vector<std::string>{"information: Cannot open file Vocab.lst"}));
    EXPECT_EQ(Catalogue()->count(), 0);
}

TEST_F(MainWindowTest, ADoubleClickOpensAListAndItsExercises) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    // The title label and the window title both become "Kelto - " followed by the open list's
    // name.
    EXPECT_EQ(Text("title"), QStringLiteral("Kelto - Animals"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelto - Animals"));
    EXPECT_EQ(Text("listTitle"), QStringLiteral("Animals"));
    EXPECT_TRUE(Button("training1Button")->isEnabled());
    EXPECT_EQ(CaptionOf("training1Button"), CaptionColour::Lime);
    EXPECT_EQ(CaptionOf("saveButton"), CaptionColour::Silver);

    // All learnt in both multiple-choice directions: that exercise alone cannot be started.
    OpenByDoubleClick(QStringLiteral("Learnt"));
    EXPECT_FALSE(Button("training1Button")->isEnabled());
    EXPECT_EQ(CaptionOf("training1Button"), CaptionColour::Black);
    EXPECT_TRUE(Button("training2Button")->isEnabled());
    EXPECT_TRUE(Button("spellingButton")->isEnabled());

    // No words: only the list tools.
    OpenByDoubleClick(QStringLiteral("Verbs"));
    EXPECT_TRUE(Button("wordListButton")->isEnabled());
    EXPECT_TRUE(Button("analyzerButton")->isEnabled());
    EXPECT_FALSE(Button("wordShowButton")->isEnabled());
    EXPECT_FALSE(Button("training2Button")->isEnabled());
}

TEST_F(MainWindowTest, TheDescriptionFollowsThePointer) {
    StartAndShow();
    Hover("dataBaseButton");
    EXPECT_EQ(Text("descriptionHeading"), QStringLiteral("KELTO DATA BASE"));
    EXPECT_EQ(Text("descriptionLine1"), QStringLiteral("Enter On-line Kelto Database and"));
    EXPECT_EQ(Text("descriptionLine3"), QString());
    EXPECT_EQ(CaptionOf("dataBaseButton"), CaptionColour::Yellow);

    // Over the background the panel empties; back on the same button it stays empty.
    HoverBackground();
    EXPECT_EQ(Text("descriptionHeading"), QString());
    Hover("dataBaseButton");
    EXPECT_EQ(Text("descriptionHeading"), QString());

    Hover("helpButton");
    EXPECT_EQ(Text("descriptionHeading"), QStringLiteral("Help"));
    EXPECT_EQ(CaptionOf("helpButton"), CaptionColour::Yellow);
    EXPECT_EQ(CaptionOf("dataBaseButton"), CaptionColour::Lime);

    Hover("closeButton");
    EXPECT_EQ(Text("descriptionHeading"), QStringLiteral("EXIT"));

    // A disabled button does not react.
    Hover("wordListButton");
    EXPECT_EQ(Text("descriptionHeading"), QStringLiteral("EXIT"));
    EXPECT_EQ(CaptionOf("wordListButton"), CaptionColour::Black);
}

TEST_F(MainWindowTest, TheLanguageLabelSwitchesDescriptionsAndQuestions) {
    StartAndShow();
    // A click on the label toggles the InterfaceLanguage settings line between "0" and "1", and
    // the label shows En or Ru.
    QTest::mouseClick(form->findChild<QLabel*>(QStringLiteral("interfaceLanguage")),
                      Qt::LeftButton);
    EXPECT_EQ(Text("interfaceLanguage"), QStringLiteral("Ru"));
    EXPECT_EQ(state.Settings.Line(SettingsLine::InterfaceLanguage), "1");
    Hover("openButton");
    EXPECT_EQ(Text("descriptionHeading"), QStringLiteral("Активизировать упражнение"));
    EXPECT_EQ(Text("descriptionLine2"), QStringLiteral("выделено в списке"));

    // Changing a word and then opening another list makes the form ask about saving the first one,
    // and it asks in the language chosen at that moment.
    OpenByDoubleClick(QStringLiteral("Animals"));
    std::string word = "ant", transcription, meaning;
    state.Voc->AddWord(word, transcription, meaning);
    OpenByDoubleClick(QStringLiteral("Verbs"));
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"question: Вы хотите сохранить изменения в \"Animals\"?"}));

    QTest::mouseClick(form->findChild<QLabel*>(QStringLiteral("interfaceLanguage")),
                      Qt::LeftButton);
    EXPECT_EQ(Text("interfaceLanguage"), QStringLiteral("En"));
    EXPECT_EQ(state.Settings.Line(SettingsLine::InterfaceLanguage), "0");
}

// The texts of the Yes and No buttons of a question that the program's own prompts ask.
QStringList QuestionButtonTexts() {
    QStringList texts;
    // The queued call can run only once Question's message box is spinning its own event loop, so
    // it finds the box as the active modal widget. It reads both button texts, then clicks No so
    // that Question returns.
    QMetaObject::invokeMethod(
        qApp,
        [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            texts << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
            box->button(QMessageBox::No)->click();
        },
        Qt::QueuedConnection);
    // The question's wording does not matter; only Qt's own button texts are compared.
    QtPrompts().Question("Do you want to save chages in Food?");
    return texts;
}

TEST_F(MainWindowTest, QtsOwnButtonsSpeakTheInterfaceLanguage) {
    // Qt's standard texts carry an ampersand before the mnemonic letter, so the expected strings
    // include it.
    const QStringList english = {u"&Yes"_qs, u"&No"_qs};
    const QStringList russian = {u"&Да"_qs, u"&Нет"_qs};
    folder.Write("Data/Vocab.ini", SettingsWith(SettingsLine::InterfaceLanguage, "1"));
    StartAndShow();
    // Vocab.ini was written with InterfaceLanguage "1", so Qt's buttons are already Russian at
    // startup, before any click.
    EXPECT_EQ(QuestionButtonTexts(), russian);
    const auto clickLanguageLabel = [this] {
        QTest::mouseClick(form->findChild<QLabel*>(QStringLiteral("interfaceLanguage")),
                          Qt::LeftButton);
    };
    clickLanguageLabel();
    EXPECT_EQ(QuestionButtonTexts(), english);
    clickLanguageLabel();
    EXPECT_EQ(QuestionButtonTexts(), russian);
    // Qt's texts are the trainer's while it runs.
    form.reset();
    EXPECT_EQ(QuestionButtonTexts(), english);
}

TEST_F(MainWindowTest, NewRunsTheDialogAndCreatesTheList) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));

    // Cancelled: no list open.
    runner.User = [](QDialog& dialog) { dialog.reject(); };
    // The runner records each dialog it runs in Ran and calls User with it. Here User rejects the
    // new-list dialog, and the list that was open is closed anyway.
    Click("newButton");
    ASSERT_EQ(runner.Ran.size(), 1u);
    EXPECT_EQ(runner.Ran[0], newList.get());
    EXPECT_EQ(Text("title"), QStringLiteral("Kelto7"));
    EXPECT_EQ(Text("listTitle"), QString());
    EXPECT_FALSE(state.ListOpen);
    EXPECT_FALSE(Button("saveButton")->isEnabled());

    // User plays the learner inside the dialog: it types a name into nameField and presses
    // createButton.
    runner.User = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("nameField"))->setText(QStringLiteral("Birds"));
        dialog.findChild<QPushButton*>(QStringLiteral("createButton"))->click();
    };
    Click("newButton");
    EXPECT_TRUE(state.ListOpen);
    EXPECT_EQ(Text("listTitle"), QStringLiteral("Birds"));
    EXPECT_EQ(Catalogue()->currentItem()->text(), QStringLiteral("Birds"));
    EXPECT_TRUE(Button("wordListButton")->isEnabled());
    // Vocab.lst is rewritten in sorted order with Birds inserted, so the fixture's unsorted order
    // is gone.
    EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Animals\r\nBirds\r\nLearnt\r\nVerbs\r\n");
    EXPECT_TRUE(std::filesystem::exists(folder.File("Data/Birds.gls")));
}

TEST_F(MainWindowTest, DeleteLeavesTheFile) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    const std::string animals = folder.Read("Data/Animals.gls");
    // One scripted Yes answers the delete question. The list leaves the list window and Vocab.lst,
    // but Animals.gls keeps its exact bytes.
    prompts.Answers = {true};
    Click("deleteButton");
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"question: Do you want to delete \"Animals\" ?"}));
    EXPECT_EQ(Catalogue()->count(), 2);
    EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Learnt\r\nVerbs\r\n");
    EXPECT_EQ(folder.Read("Data/Animals.gls"), animals);
    EXPECT_FALSE(Button("deleteButton")->isEnabled());
}

TEST_F(MainWindowTest, AFailingSaveIsShownAndEndsOnlyThatAction) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    std::string word = "ant", transcription, meaning;
    state.Voc->AddWord(word, transcription, meaning);
    // Removing Data after the edit makes the save fail. The failure comes as one information
    // prompt, and the list stays modified and open.
    std::filesystem::remove_all(folder.File("Data"));

    Click("saveButton");

    ASSERT_EQ(prompts.Asked.size(), 1u);
    EXPECT_TRUE(prompts.Asked[0].starts_with("information: ")) << prompts.Asked[0];
    EXPECT_TRUE(state.Voc->Modified);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(state.ListOpen);
}

TEST_F(MainWindowTest, MinimisingHidesTheWindowUntilTheIconWindowRestoresIt) {
    StartAndShow();
    form->move(140, 90);
    bool hiddenMeanwhile = false;
    // User runs while the icon window is modal, so it records whether the main form was hidden at
    // that moment.
    runner.User = [&](QDialog& window) {
        hiddenMeanwhile = form->isHidden();
        window.accept();
    };
    Click("minimiseButton");
    ASSERT_EQ(runner.Ran.size(), 1u);
    EXPECT_EQ(runner.Ran[0], icon.get());
    // The icon window is left knowing which window to restore. On return the position from before
    // minimising is both stored in the settings and restored.
    EXPECT_EQ(icon->RestoreTarget, 1);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(state.Settings.Line(SettingsLine::Left), "140");
    EXPECT_EQ(state.Settings.Line(SettingsLine::Top), "90");
    EXPECT_EQ(form->pos(), QPoint(140, 90));
}

TEST_F(MainWindowTest, ARestoreByTheWindowSystemKeepsTheWindowWhereTheUserLeftIt) {
    StartAndShow();
    form->move(32, 55);
    // The last hand-over (the trainer's own minimising) keeps this position in the settings.
    runner.User = [](QDialog& window) { window.accept(); };
    Click("minimiseButton");
    // Moving after the trainer's own minimise and then minimising through the window system must
    // not pull the form back to the position saved at (32, 55).
    form->move(300, 200);
    form->setWindowState(Qt::WindowMinimized);
    form->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), QPoint(300, 200));
}

TEST_F(MainWindowTest, SmallButtonsOpenTheirWindows) {
    StartAndShow();
    form->move(100, 70);

    QPoint fontsAt;
    // Only the fonts window's position is recorded. The about window is run too, but User does
    // nothing with it.
    runner.User = [&](QDialog& window) {
        if (&window == fonts.get())
            fontsAt = window.pos();
    };
    Click("fontsButton");
    Click("aboutButton");
    EXPECT_EQ(runner.Ran, (std::vector<QDialog*>{fonts.get(), about.get()}));
    // The main window is at (100, 70) and the fonts window opens at (120, 130), an offset of (20,
    // 60).
    EXPECT_EQ(fontsAt, QPoint(120, 130));

    // DATA BASE and HELP show the help window without the modal runner: it just becomes visible.
    // The main window's position is written to the settings as it opens.
    Click("dataBaseButton");
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(state.Settings.Line(SettingsLine::Left), "100");
    EXPECT_EQ(state.Settings.Line(SettingsLine::Top), "70");
    help->hide();
    Click("helpButton");
    EXPECT_TRUE(help->isVisible());
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsAndAsksAboutTheList) {
    // KeptNumber is given text that is not a number, to check what closing writes back in its
    // place.
    folder.Write("Data/Vocab.ini", SettingsWith(SettingsLine::KeptNumber, "abc"));
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    std::string word = "ant", transcription, meaning;
    state.Voc->AddWord(word, transcription, meaning);
    form->move(200, 150);
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    prompts.Answers = {true};

    // EXIT goes through the close steps. The scripted Yes saves the modified list, then Closed is
    // emitted once and the form hides.
    Click("exitButton");

    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"question: Do you want to save chages in \"Animals\"?"}));
    EXPECT_FALSE(state.Voc->Modified);
    const std::vector<std::string> lines = SettingsFileLines();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[8], "200");
    EXPECT_EQ(lines[9], "150");
    EXPECT_EQ(lines[19], "180");
}

TEST_F(MainWindowTest, AListThatCannotBeSavedOnClosingKeepsTheProgramOpen) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    std::string word = "ant", transcription, meaning;
    state.Voc->AddWord(word, transcription, meaning);
    std::filesystem::remove_all(folder.File("Data"));
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    prompts.Answers = {true};

    // Closing through close() runs the same steps as EXIT. With Data gone, nothing can be saved
    // and the close is refused, so Closed never fires.
    form->close();

    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(state.Voc->Modified);
    // The settings' failure and the list's are both told.
    EXPECT_EQ(prompts.Asked.size(), 3u);
}

TEST_F(MainWindowTest, AModalWindowsExitThatCannotSaveTheListBringsTheMainWindowBack) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    // A plain QDialog is enough here: only the runner's User callback acts while it is "running".
    QDialog exercise;
    runner.User = [&](QDialog&) {
        std::string word = "ant", transcription, meaning;
        state.Voc->AddWord(word, transcription, meaning);
        std::filesystem::remove_all(folder.File("Data"));
        // The request is made inside the modal window. It is acted on when LaunchModal returns,
        // and the failed save keeps the main window shown.
        state.ExitRequested = 1;
    };
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    prompts.Answers = {true};

    form->LaunchModal(exercise, MenuButton::Training1);

    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(state.Voc->Modified);
}

TEST_F(MainWindowTest, AScreenNotAt96DpiEndsTheProgram) {
    // With false the form behaves as on a screen not at 96 dpi. After the information prompt it
    // closes itself without further input, hence the wait for Closed.
    Start(false);
    QSignalSpy closed(form.get(), &TMainForm::Closed);
    form->show();
    EXPECT_TRUE(closed.wait(2000));
    EXPECT_EQ(prompts.Asked, (std::vector<std::string>{
                                 "information: Please change the system font before start Kelto"}));
    // The settings file is still written in full, 30 lines, even though the program ends at once.
    EXPECT_EQ(SettingsFileLines().size(), 30u);
}

TEST_F(MainWindowTest, AModalWindowTakesThePlaceOfTheMainWindow) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Verbs"));
    QDialog editor;
    QSignalSpy closed(form.get(), &TMainForm::Closed);

    // The stand-in editor adds a word: WORD LIST brings the exercises in when it returns.
    bool hiddenMeanwhile = false;
    runner.User = [&](QDialog&) {
        hiddenMeanwhile = form->isHidden();
        std::string word = "go", transcription, meaning;
        state.Voc->AddWord(word, transcription, meaning);
    };
    form->LaunchModal(editor, MenuButton::WordList);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Button("training1Button")->isEnabled());
    EXPECT_EQ(closed.count(), 0);

    // A window that asks the program to end ends it when it returns, after the close steps.
    prompts.Answers = {false};
    runner.User = [&](QDialog&) { state.ExitRequested = 1; };
    form->LaunchModal(editor, MenuButton::Training1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"question: Do you want to save chages in \"Verbs\"?"}));
    EXPECT_EQ(SettingsFileLines().size(), 30u);
}

TEST_F(MainWindowTest,
       EachExerciseRunsInThePlaceOfTheMainWindowAndIsDisabledOnceItsWordsAreLearnt) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    QDialog multipleChoice, flashCards, spelling, wordBox;
    // Windows after the first five follow TrainerWindows' order. Those three slots are left null,
    // and the four exercise windows come next.
    form->SetWindows({newList.get(), fonts.get(), help.get(), about.get(), icon.get(), nullptr,
                      nullptr, nullptr, &multipleChoice, &flashCards, &spelling, &wordBox});
    struct Case {
        const char* button;
        QDialog* window;
        // The level slots the exercise raises.
        std::vector<int> levelSlots;
    };
    const Case cases[] = {{"training1Button", &multipleChoice, {0, 1}},
                          {"training2Button", &flashCards, {2}},
                          {"spellingButton", &spelling, {3}},
                          {"wordBoxButton", &wordBox, {4}}};
    for (const Case& exercise : cases) {
        SCOPED_TRACE(exercise.button);
        ASSERT_TRUE(Button(exercise.button)->isEnabled());
        bool hiddenMeanwhile = false;
        // The learner practises until every word of the exercise is learnt.
        runner.User = [&](QDialog&) {
            hiddenMeanwhile = form->isHidden();
            // Words are numbered from 1 to Count inclusive. Setting each listed slot to 3 marks
            // the word learnt for that exercise only.
            for (std::uint16_t word = 1; word <= state.Voc->Count; ++word) {
                VocLevels levels = state.Voc->GetLevels(word);
                for (const int slot : exercise.levelSlots)
                    levels[static_cast<std::size_t>(slot)] = 3;
                state.Voc->SetLevels(word, levels);
            }
        };
        // Ran is cleared for each case so that it holds exactly the one window this button opened.
        runner.Ran.clear();

        Click(exercise.button);

        EXPECT_EQ(runner.Ran, std::vector<QDialog*>{exercise.window});
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_TRUE(form->isVisible());
        // Disabled as soon as the main window is back, before the pointer moves over the menu.
        EXPECT_FALSE(Button(exercise.button)->isEnabled());
    }
    // Word show does not depend on these level slots, so it stays enabled after every exercise is
    // finished.
    EXPECT_TRUE(Button("wordShowButton")->isEnabled());
}

TEST_F(MainWindowTest, TheAnalyzerRunsInThePlaceOfTheMainWindowAndItsWordsReopenTheExercises) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    QDialog multipleChoice, analyzer;
    // The first five windows are set in order; the exercise and analyzer windows are then set by
    // field name.
    TrainerWindows windows{newList.get(), fonts.get(), help.get(), about.get(), icon.get()};
    windows.Training1 = &multipleChoice;
    windows.Analyzer = &analyzer;
    form->SetWindows(windows);
    // Every word learnt in multiple choice: the exercise has nothing to ask.
    for (std::uint16_t word = 1; word <= state.Voc->Count; ++word)
        state.Voc->SetLevels(word, VocLevels{3, 3, 0, 0, 0});
    form->UpdateMenuState(true);
    ASSERT_FALSE(Button("training1Button")->isEnabled());

    bool hiddenMeanwhile = false;
    // The new word starts at level 0, so when the analyzer returns multiple choice has something
    // to ask again and its button is enabled.
    runner.User = [&](QDialog&) {
        hiddenMeanwhile = form->isHidden();
        std::string word = "zebra";
        std::string transcription;
        std::string meaning = "zebra";
        state.Voc->AddWord(word, transcription, meaning);
    };
    runner.Ran.clear();
    Click("analyzerButton");

    EXPECT_EQ(runner.Ran, std::vector<QDialog*>{&analyzer});
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Button("training1Button")->isEnabled());
}

TEST_F(MainWindowTest, WordShowRunsInThePlaceOfTheMainWindowStoppedOnTheStrip) {
    StartAndShow();
    OpenByDoubleClick(QStringLiteral("Animals"));
    FixedRandom random;
    // The show window runs from a fixed random source. The colour panel is built over it, and the
    // test expects the panel visible while the show runs.
    TScreenForm show(state, random);
    TColorForm panel(state, prompts, show);
    form->SetWindows({newList.get(), fonts.get(), help.get(), about.get(), icon.get(), nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &show});
    // These controls belong to the panel, not to the show window, and are looked up once for both
    // runs.
    auto* fullScreen = panel.findChild<QCheckBox*>(QStringLiteral("fullScreen"));
    auto* start = panel.findChild<ImageButton*>(QStringLiteral("startButton"));
    // Two runs: the first leaves the show started and full screen checked, and the second checks
    // that it opens again stopped, 610 by 55, with START on the button and full screen unchecked.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        bool hiddenMeanwhile = false;
        runner.User = [&](QDialog& window) {
            hiddenMeanwhile = form->isHidden();
            EXPECT_TRUE(panel.isVisible());
            EXPECT_FALSE(fullScreen->isChecked());
            EXPECT_EQ(window.size(), QSize(610, 55));
            EXPECT_EQ(start->findChild<QLabel*>(QStringLiteral("caption"))->text(),
                      QStringLiteral("START"));
            // Left running in full screen: the next opening starts afresh.
            fullScreen->setChecked(true);
            // StartStop starts the show, so the state left behind is a running show, which the
            // next opening must undo.
            show.StartStop();
        };
        runner.Ran.clear();

        Click("wordShowButton");

        EXPECT_EQ(runner.Ran, std::vector<QDialog*>{&show});
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_TRUE(form->isVisible());
    }
}

} // namespace
} // namespace kelto
