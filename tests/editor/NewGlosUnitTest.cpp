/*
 * Checks a dialog that creates a word list or adds back a list file missing from the catalogue.
 * The fixture builds a temporary program folder holding an empty catalogue, Data/Vocab.lst, plus a
 * TrainerState on a fixed clock with scripted prompts, and the form under test. Each test finds
 * child widgets by object name and drives them with typing, clicks and keys. It then checks what
 * the form wrote into the shared state, which messages went through the prompts, and that list
 * files on disk kept their bytes. Several tests reuse one form across a case table, hiding and
 * showing it between cases, so they depend on the form resetting itself each time it is shown.
 */
#include "editor/NewGlosUnit.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "state/TrainerState.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

// Fixed current time in the day units of DateTimeToDays. The fixture clock returns it, and the
// pick test expects reset levels dated exactly to it.
const double kNow = DateTimeToDays(2024, 3, 14, 10, 30);

// Language settings for a list written by WriteList. The cases pair hasComment 1 with a comment
// language and 0 with an empty one.
struct WordListFixture {
    std::string language1;
    std::string language2;
    std::string commentLanguage;
    std::uint16_t hasComment;
};

class NewGlosFormTest : public testing::Test {
protected:
    // Before each test this creates Data and an empty catalogue, so the form finds a readable
    // catalogue that lists nothing. It points both the state and its Voc at the temporary folder.
    // The default font name is what the confirm test expects when the comment font setting is
    // "DefFont".
    NewGlosFormTest() {
        std::filesystem::create_directory(folder.File("Data"));
        folder.Write("Data/Vocab.lst", "");
        state.ProgramFolder = folder.Path();
        state.Voc->ProgramFolder = folder.Path();
        state.DefaultFontName = "Title Sans";
    }

    // Searches all descendants by object name and throws instead of returning null, so a renamed
    // widget fails the test with its name rather than crashing.
    template <typename Widget> Widget& Find(const char* name) {
        auto* widget = form.findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    QLineEdit& NameField() { return Find<QLineEdit>("nameField"); }
    QComboBox& Box(const char* name) { return Find<QComboBox>(name); }
    QListWidget& Available() { return Find<QListWidget>("availableList"); }
    void Press(const char* button) { Find<QPushButton>(button).click(); }

    // Row texts in display order, compared to an exact list, so order matters, and so does the
    // absence of anything else such as notes.txt.
    QStringList Offered() {
        QStringList names;
        for (int row = 0; row < Available().count(); ++row)
            names << Available().item(row)->text();
        return names;
    }
    // Requires exactly one matching row, then clicks the centre of its rectangle in the viewport.
    // The form sees a real mouse click, not just a change of current row, which the keyboard test
    // shows is not a pick.
    void ClickAvailable(const QString& name) {
        const auto items = Available().findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(Available().viewport(), Qt::LeftButton, {},
                          Available().visualItemRect(items.front()).center());
    }
    // Sets the whole text at once, with no focus or key events, so it works while the form is not
    // the active window.
    void TypeName(const char* name) { NameField().setText(QString::fromUtf8(name)); }
    // Keyboard focus reaches the widgets of the active window only.
    void ShowActive() {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Presses Tab on whichever widget has focus, at most eight times, stopping once the available
    // list has it. The assert fails if the list lies further along the tab order.
    void TabIntoAvailable() {
        for (int field = 0; field < 8 && form.focusWidget() != &Available(); ++field)
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(form.focusWidget(), &Available());
    }

    // A list file with two words whose progress is under way, written by the store.
    void WriteList(const std::string& name, const WordListFixture& list) {
        // The list is saved through its own TVoc on a clock 20 days before kNow, so a level date
        // equal to kNow after a pick must come from the form.
        FixedClock earlier(kNow - 20);
        TVoc voc(earlier, prompts);
        voc.ProgramFolder = folder.Path();
        voc.Name = name;
        voc.Language1 = list.language1;
        voc.Language2 = list.language2;
        voc.CommentLanguage = list.commentLanguage;
        voc.HasComment = list.hasComment;
        // Both words share the same transcription and meaning. Their levels {4, 3, 2, 1, 5} are
        // nonzero, so a reset to all zeros is visible.
        for (std::string word : {"Haus", "Baum"}) {
            std::string transcription = "haus";
            std::string meaning = "дом";
            const std::uint16_t slot = voc.AddWord(word, transcription, meaning);
            voc.SetLevels(slot, {4, 3, 2, 1, 5});
        }
        // The saved file is not written into the fixture's catalogue, so the tests find this list
        // among the available rows.
        voc.SaveToFile();
    }

    // Declaration order is construction order: clock, prompts and folder exist before state takes
    // references to them, and state before form.
    FixedClock clock{kNow};
    ScriptedPrompts prompts;
    TemporaryFolder folder;
    TrainerState state{clock, prompts};
    TNewGlosForm form{state, prompts};
};

TEST_F(NewGlosFormTest, OffersTheListFilesMissingFromTheCatalogueEachTimeItIsShown) {
    struct Case {
        const char* catalogue; // nullptr: no catalogue file
        QStringList offered;
        std::vector<std::string> asked;
    };
    // "A" lists A.gls, so only b is offered. "a" hides nothing, because names match with exact
    // capitals. With no catalogue, both files are offered and a single information prompt is
    // raised.
    const Case cases[] = {
        {"A\r\n", {u"b"_qs}, {}},
        // Compared with the same capitals, as the file names are.
        {"a\r\n", {u"A"_qs, u"b"_qs}, {}},
        {"A\r\nb\r\n", {}, {}},
        {nullptr, {u"A"_qs, u"b"_qs}, {"information: Cannot open file Vocab.lst"}},
    };
    folder.Write("Data/A.gls", "");
    folder.Write("Data/b.gls", "");
    folder.Write("Data/notes.txt", "");
    for (const Case& c : cases) {
        // Removing first gives the nullptr case a truly absent catalogue. Removing a file that
        // does not exist returns false rather than throwing.
        std::filesystem::remove(folder.File("Data/Vocab.lst"));
        if (c.catalogue != nullptr)
            folder.Write("Data/Vocab.lst", c.catalogue);
        // Cleared on each round so that the comparison sees only the prompts from this show.
        prompts.Asked.clear();
        form.show();
        EXPECT_EQ(Offered(), c.offered) << (c.catalogue ? c.catalogue : "no catalogue");
        EXPECT_EQ(prompts.Asked, c.asked);
        form.hide();
    }
}

// A "Transcription" third column gives an empty comment language and a fixed font, whatever the
// comment font setting says. A language code becomes the comment language, and the font comes from
// the CommentFont line, except that "DefFont" maps to state.DefaultFontName.
TEST_F(NewGlosFormTest, ConfirmingHandsNameLanguagesAndThirdColumnFontToTheMainWindow) {
    struct Case {
        const char* thirdColumn;
        const char* commentFontLine;
        std::string commentLanguage;
        std::string thirdColumnFont;
    };
    const Case cases[] = {
        {"Transcription", "Comment Serif", "", "RidediviZI"},
        {"Ru", "Comment Serif", "Ru", "Comment Serif"},
        {"Ru", "DefFont", "Ru", "Title Sans"},
    };
    for (const Case& c : cases) {
        // Reset each round so that the later check for 1 proves this confirmation set it.
        state.NewListCreated = 0;
        state.Settings.SetLine(SettingsLine::CommentFont, c.commentFontLine);
        form.show();
        TypeName("Verbs");
        // findText gives -1 for a missing code, which would clear the box. The codes test shows
        // that De and Ru are both present.
        Box("language1Box").setCurrentIndex(Box("language1Box").findText(u"De"_qs));
        Box("language2Box").setCurrentIndex(Box("language2Box").findText(u"Ru"_qs));
        Box("thirdColumnBox")
            .setCurrentIndex(Box("thirdColumnBox").findText(QString::fromUtf8(c.thirdColumn)));
        Press("createButton");

        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(state.NewListCreated, 1);
        EXPECT_EQ(state.ListName, "Verbs");
        EXPECT_EQ(state.ListLanguage1, "De");
        EXPECT_EQ(state.ListLanguage2, "Ru");
        EXPECT_EQ(state.ListCommentLanguage, c.commentLanguage) << c.thirdColumn;
        EXPECT_EQ(state.ThirdColumnFont, c.thirdColumnFont) << c.commentFontLine;
    }
    EXPECT_TRUE(prompts.Asked.empty());
}

// Each round first puts non-default values into the state, so the checks prove that every cancel
// path resets the name, languages and created flag and empties the name field.
TEST_F(NewGlosFormTest, CancellingInAnyWayLeavesNoListAndTheDefaultLanguages) {
    const std::function<void()> ways[] = {
        [this] { Press("cancelButton"); },
        [this] { form.close(); },
        [this] { QTest::keyClick(&NameField(), Qt::Key_Escape); },
    };
    for (const auto& cancel : ways) {
        state.ListName = "Old";
        state.ListLanguage1 = "De";
        state.ListLanguage2 = "Ru";
        state.NewListCreated = 1;
        form.show();
        TypeName("Verbs");
        cancel();

        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_EQ(state.NewListCreated, 0);
        EXPECT_EQ(state.ListName, "");
        EXPECT_EQ(state.ListLanguage1, "Lng1");
        EXPECT_EQ(state.ListLanguage2, "Lng2");
        EXPECT_EQ(NameField().text(), QString());
    }
}

// With nothing typed, Create raises no prompt, leaves the form open and sets no list.
TEST_F(NewGlosFormTest, AnEmptyNameDoesNothing) {
    form.show();
    Press("createButton");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(state.NewListCreated, 0);
    EXPECT_TRUE(prompts.Asked.empty());
}

// A name that matches an existing .gls file is refused whether or not the catalogue lists it, in
// the interface language's words. Names that cannot be file names get a message containing "cannot
// be". The typed text stays so it can be edited.
TEST_F(NewGlosFormTest, RefusesANameThatWouldOverwriteAListOrCannotNameAFileAndStaysOpen) {
    const std::string listedBytes = "listed list bytes";
    const std::string looseBytes = "detached list bytes";
    folder.Write("Data/Vocab.lst", "Listed\r\n");
    folder.Write("Data/Listed.gls", listedBytes);
    folder.Write("Data/Loose.gls", looseBytes);
    const std::string taken = "information: A word list with this name already exists. Please "
                              "choose another name.";
    struct Case {
        const char* name;
        // 0 selects English texts and 1 Russian, as the captions test also shows.
        int interfaceLanguage;
        std::string asked;
    };
    const Case cases[] = {
        {"Listed", 0, taken},
        // A detached list typed rather than picked still has its words in its file only.
        {"Loose", 0, taken},
        {"Loose", 1,
         "information: Упражнение с таким названием уже существует. Пожалуйста, выберите "
         "другое название."},
        {"a/b", 0, ""},
        {"..", 0, ""},
        {"   ", 0, ""},
    };
    for (const Case& c : cases) {
        state.InterfaceLanguage = c.interfaceLanguage;
        // Cleared so that an empty ListName afterwards proves the refusal set nothing.
        state.ListName.clear();
        prompts.Asked.clear();
        form.show();
        TypeName(c.name);
        Press("createButton");

        EXPECT_TRUE(form.isVisible()) << c.name;
        EXPECT_EQ(state.NewListCreated, 0) << c.name;
        EXPECT_EQ(state.ListName, "") << c.name;
        EXPECT_EQ(NameField().text(), QString::fromUtf8(c.name));
        ASSERT_EQ(prompts.Asked.size(), 1u) << c.name;
        // For invalid names only the shared phrase is checked, so the rest of the wording may name
        // the particular problem.
        if (c.asked.empty())
            EXPECT_NE(prompts.Asked.front().find("cannot be"), std::string::npos)
                << prompts.Asked.front();
        else
            EXPECT_EQ(prompts.Asked.front(), c.asked);
        form.hide();
    }
    // After all six refused attempts, both existing files still hold their original bytes.
    EXPECT_EQ(folder.Read("Data/Listed.gls"), listedBytes);
    EXPECT_EQ(folder.Read("Data/Loose.gls"), looseBytes);
}

// A click loads the file into state.Voc and fills the name and language boxes. The third box shows
// the comment language, or "Transcription" when that language is empty. Confirming resets every
// word's progress but leaves writing the file to others.
TEST_F(NewGlosFormTest, PickingAnAvailableListLoadsItAndAddsItBackWithItsProgressStartedAgain) {
    struct Case {
        WordListFixture list;
        const char* thirdColumnShown;
        std::string commentLanguage;
        std::string thirdColumnFont;
    };
    const Case cases[] = {
        {{"De", "Ru", "Ru", 1}, "Ru", "Ru", "Comment Serif"},
        // A transcription list must keep its phonetic font.
        {{"En", "Ru", "", 0}, "Transcription", "", "RidediviZI"},
    };
    state.Settings.SetLine(SettingsLine::CommentFont, "Comment Serif");
    for (const Case& c : cases) {
        // Each case rewrites "Words" with its own languages. Voc is cleared so that its name and
        // count of 2 can only come from the click.
        WriteList("Words", c.list);
        const std::string fileBefore = folder.Read("Data/Words.gls");
        state.Voc->Clear();
        form.show();
        ClickAvailable(u"Words"_qs);

        EXPECT_EQ(NameField().text(), u"Words"_qs);
        EXPECT_EQ(state.Voc->Name, "Words");
        EXPECT_EQ(state.Voc->Count, 2);
        EXPECT_EQ(Box("language1Box").currentText().toStdString(), c.list.language1);
        EXPECT_EQ(Box("language2Box").currentText().toStdString(), c.list.language2);
        EXPECT_EQ(Box("thirdColumnBox").currentText(), QString::fromUtf8(c.thirdColumnShown));

        Press("createButton");
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(state.NewListCreated, 1);
        EXPECT_EQ(state.ListName, "Words");
        EXPECT_EQ(state.ListCommentLanguage, c.commentLanguage);
        EXPECT_EQ(state.ThirdColumnFont, c.thirdColumnFont);
        // Relies on the two words written occupying slots 1 and 2. All five levels must go from
        // {4, 3, 2, 1, 5} to zeros, with the first dated kNow.
        for (std::uint16_t slot = 1; slot <= 2; ++slot) {
            EXPECT_EQ(state.Voc->GetLevels(slot), (VocLevels{0, 0, 0, 0, 0}));
            EXPECT_EQ(state.Voc->Records[slot].LevelDate(0), kNow);
        }
        // Writing the list is the main window's part.
        EXPECT_EQ(folder.Read("Data/Words.gls"), fileBefore);
    }
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(NewGlosFormTest, OnlyAClickOrEnterOnARowPicksAnAvailableList) {
    WriteList("Detached", {"De", "Ru", "", 0});
    WriteList("Other", {"En", "Ru", "Ru", 1});
    state.Voc->Clear();
    ShowActive();
    QTest::keyClicks(&NameField(), u"Verbs"_qs);

    // Keyboard focus makes a row current, and the arrows move it: neither is a choice.
    TabIntoAvailable();
    QTest::keyClick(&Available(), Qt::Key_Down);
    EXPECT_EQ(Available().currentItem()->text(), u"Other"_qs);
    EXPECT_EQ(NameField().text(), u"Verbs"_qs);
    EXPECT_EQ(state.Voc->Name, "");
    EXPECT_EQ(Box("language1Box").currentText(), u"Lng1"_qs);

    // Enter picks the current row and leaves the dialog open to look at its languages; Enter
    // again confirms it.
    QTest::keyClick(&Available(), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(NameField().text(), u"Other"_qs);
    EXPECT_EQ(state.Voc->Name, "Other");
    EXPECT_EQ(state.Voc->Count, 2);
    EXPECT_EQ(Box("language1Box").currentText(), u"En"_qs);
    // A second Return on the same list accepts the dialog with the picked name.
    QTest::keyClick(&Available(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(state.ListName, "Other");

    // Tabbing in and out on the way to "Create / Add" creates the typed list.
    state.Voc->Clear();
    state.Voc->Name.clear();
    ShowActive();
    QTest::keyClicks(&NameField(), u"Verbs"_qs);
    TabIntoAvailable();
    // Tab moves focus out of the list without picking, so Create uses the typed "Verbs" and Voc
    // stays empty.
    QTest::keyClick(&Available(), Qt::Key_Tab);
    Press("createButton");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(state.ListName, "Verbs");
    EXPECT_EQ(state.Voc->Name, "");
    EXPECT_EQ(state.Voc->Count, 0);
}

// The appended bytes make the load fail with the exact "Cannot open file  Broken" text. Create
// then refuses the name as already taken, so a list that loaded only in part cannot replace the
// file.
TEST_F(NewGlosFormTest, ADetachedListThatDidNotLoadWholeIsNotWrittenOver) {
    WriteList("Broken", {"De", "Ru", "", 0});
    const std::string damaged = folder.Read("Data/Broken.gls") + "partial record";
    folder.Write("Data/Broken.gls", damaged);
    form.show();
    ClickAvailable(u"Broken"_qs);
    Press("createButton");

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(state.NewListCreated, 0);
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"information: Cannot open file  Broken",
                                        "information: A word list with this name already exists. "
                                        "Please choose another name."}));
    EXPECT_EQ(folder.Read("Data/Broken.gls"), damaged);
}

// Russian is shown first and English second, so the second show must replace every text set by the
// first. Cancel reads the same in both, and the title never changes.
TEST_F(NewGlosFormTest, CaptionsFollowTheInterfaceLanguageEachTimeItIsShown) {
    struct Caption {
        const char* objectName;
        const char* english;
        const char* russian;
    };
    const Caption captions[] = {
        {"createGroup", "Create New Word List", "Создать новое упражнение"},
        {"availableTitle", "Available Word Lists", "Добавить упражнение из этого списка"},
        {"nameLabel", "Word List Name", "Название упражнения"},
        {"languagesLabel", "Select Languages", "Выберите языки"},
        {"language1Label", "Foreign lang.", "Изучаемый язык"},
        {"thirdColumnLabel", "Transc./Comm.", "Транскр./Коммент."},
        {"language2Label", "Native lang.", "Родной язык"},
        {"createButton", "Create / Add", "Создать / Добавить"},
        {"cancelButton", "Cancel", "Cancel"},
    };
    // Group boxes give their title and buttons their text. Anything else must be a QLabel, or Find
    // throws with the name.
    const auto textOf = [this](const char* name) {
        if (auto* group = form.findChild<QGroupBox*>(QString::fromUtf8(name)))
            return group->title();
        if (auto* button = form.findChild<QPushButton*>(QString::fromUtf8(name)))
            return button->text();
        return Find<QLabel>(name).text();
    };
    for (int language : {1, 0}) {
        state.InterfaceLanguage = language;
        form.show();
        for (const Caption& caption : captions)
            EXPECT_EQ(textOf(caption.objectName),
                      QString::fromUtf8(language == 1 ? caption.russian : caption.english))
                << caption.objectName;
        EXPECT_EQ(form.windowTitle(), u" Kelto - New Word List"_qs);
        form.hide();
    }
}

// A name typed before hiding must be gone on the next show.
TEST_F(NewGlosFormTest, ShowsCentredOnTheDesktopWithAnEmptyNameField) {
    form.show();
    TypeName("Leftover");
    form.hide();
    form.show();
    EXPECT_EQ(NameField().text(), QString());
    // Twice the distances from the desktop's edges to the dialog's middle, to stay in whole
    // pixels.
    const QRect desktop = form.screen()->availableGeometry();
    // For a desktop at x 0 and 1920 wide, a form at x 760 and 400 wide gives 1520 + 400 − 1920 =
    // 0. The tolerance of 1 allows an odd leftover pixel.
    EXPECT_LE(std::abs(2 * form.x() + form.width() - 2 * desktop.x() - desktop.width()), 1);
    EXPECT_LE(std::abs(2 * form.y() + form.height() - 2 * desktop.y() - desktop.height()), 1);
}

// Both language boxes offer the same 17 codes in this order, and the third box puts
// "Transcription" before them.
TEST_F(NewGlosFormTest, LanguageBoxesOfferTheCodesAndTakeAtMostFourTypedCharacters) {
    const QStringList codes = {u"En"_qs, u"De"_qs, u"Ru"_qs, u"Fr"_qs, u"It"_qs, u"Es"_qs,
                               u"Uk"_qs, u"Pt"_qs, u"Ba"_qs, u"Ni"_qs, u"Gr"_qs, u"Tr"_qs,
                               u"Cz"_qs, u"Ro"_qs, u"Hu"_qs, u"Da"_qs, u"Pl"_qs};
    const auto items = [](const QComboBox& box) {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    };
    form.show();
    EXPECT_EQ(Box("language1Box").currentText(), u"Lng1"_qs);
    EXPECT_EQ(Box("thirdColumnBox").currentText(), u"Transcription"_qs);
    EXPECT_EQ(Box("language2Box").currentText(), u"Lng2"_qs);
    EXPECT_EQ(items(Box("language1Box")), codes);
    EXPECT_EQ(items(Box("language2Box")), codes);
    EXPECT_EQ(items(Box("thirdColumnBox")), QStringList{u"Transcription"_qs} + codes);

    QLineEdit& language1 = *Box("language1Box").lineEdit();
    language1.clear();
    // The eight typed characters are cut to "Engl" by the four-character limit.
    QTest::keyClicks(&language1, u"Englisch"_qs);
    EXPECT_EQ(language1.text(), u"Engl"_qs);

    QComboBox& third = Box("thirdColumnBox");
    // Index 2 is De. Switching away and back to index 0 refills the line edit with
    // "Transcription".
    third.setCurrentIndex(2);
    third.setCurrentIndex(0);
    EXPECT_EQ(third.currentText(), u"Transcription"_qs);
    third.lineEdit()->end(false);
    // Backspace may shorten the text to "Transcriptio", but the typed A is not taken.
    QTest::keyClick(third.lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(third.lineEdit(), Qt::Key_A);
    EXPECT_EQ(third.currentText(), u"Transcriptio"_qs);

    NameField().clear();
    // Of 45 typed characters only 40 are kept, which is the name field's limit.
    QTest::keyClicks(&NameField(), QString(45, u'x'));
    EXPECT_EQ(NameField().text(), QString(40, u'x'));
}

} // namespace
} // namespace kelto
