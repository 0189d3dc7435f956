/*
 * Drives the word list editor window through real Qt mouse, key and timer events and checks what
 * it shows, stores, reads aloud and hands to other windows. The fixture builds a temporary program
 * folder holding the list Fruit with three records. It fills the trainer state with a fixed clock,
 * scripted prompts, a scripted modal runner and a recording speaker, and finds widgets by object
 * name. Tests change state or rewrite the list first, then call Show, which loads the list before
 * showing the editor. GlossaryDictionaryTest adds a dictionary that logs each request as a string.
 * The last tests wire in the icon window, a real modal loop and the main window.
 */
#include "editor/GlossaryUnit.h"

#include "editor/DictionaryLink.h"
#include "editor/WordListUnit.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/QtModalRunner.h"
#include "platform/ui/ScriptedModalRunner.h"
#include "shell/IconUnit.h"
#include "shell/MainUnit.h"
#include "shell/RestoreActions.h"
#include "speech/WordSpeaker.h"
#include "state/TrainerState.h"
#include "tests/store/RecordBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/TemporaryFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelto {
namespace {

// The clock and every record's dates use this value, so stored dates match what the state reads as
// now.
constexpr double kNow = 45000.25;

// Meanings as a list file holds them, in cp1251: яблоко, банан, вишня, доска, кошка.
constexpr std::string_view kApple = "\xFF\xE1\xEB\xEE\xEA\xEE";
constexpr std::string_view kBanana = "\xE1\xE0\xED\xE0\xED";
constexpr std::string_view kCherry = "\xE2\xE8\xF8\xED\xFF";
constexpr std::string_view kBoard = "\xE4\xEE\xF1\xEA\xE0";
constexpr std::string_view kCat = "\xEA\xEE\xF8\xEA\xE0";

// Sets every date to kNow and every level to the given one. apple is written with level 4, so the
// replace test can see its progress reset to zeros.
RecordBytes Word(std::string_view word, std::string_view transcription, std::string_view meaning,
                 std::uint16_t level = 0) {
    RecordBytes record = WordRecord(word, transcription, meaning);
    record.AllDates(kNow).AllLevels(level);
    return record;
}

class GlossaryFormTest : public testing::Test {
protected:
    // Everything a test needs before Show is set up here; tests only change fields of state or
    // rewrite the list afterwards.
    GlossaryFormTest() {
        std::filesystem::create_directory(folder.File("Data"));
        folder.Write("Data/Vocab.lst", "Fruit\r\n");
        WriteList({Word("apple", "'xpl", kApple, 4), Word("banana", "bq'nA:nq", kBanana),
                   Word("cherry", "'Ceri", kCherry)});
        // Both the state and state.Voc get the folder, because OpenList loads the list through
        // state.Voc.
        state.ProgramFolder = folder.Path();
        state.Voc->ProgramFolder = folder.Path();
        state.ListName = "Fruit";
        state.ListOpen = true;
        state.ListLanguage1 = "En";
        state.ListLanguage2 = "Ru";
        // The phonetic font gives the transcription layout: a Pronun. label, the phonetic keyboard
        // and the short list. The Russian test's comment font gives the other layout.
        state.ThirdColumnFont = std::string(kPhoneticFontName);
        state.Charset2 = 204;
        // "0" leaves the word and list reading buttons enabled. The Russian test sets a blank
        // instead, which disables them.
        state.Settings.SetLine(SettingsLine::Voice, "0");
        // Show places the editor at these settings, (40, 50), as the first test checks.
        state.Settings.SetLine(SettingsLine::Left, "40");
        state.Settings.SetLine(SettingsLine::Top, "50");
        state.Speaker = &speaker;
    }

    // The list Fruit with a transcription header, its words given as records.
    void WriteList(std::initializer_list<RecordBytes> words) {
        // The header comes first, then each record's bytes. The file is overwritten, so a test
        // must call this before Show loads the list.
        std::string bytes = TranscriptionHeader("En", "Ru").Bytes();
        for (const RecordBytes& word : words)
            bytes += word.Bytes();
        folder.Write("Data/Fruit.gls", bytes);
    }
    // Loads without showing; tests that start the editor through a runner call only this.
    void OpenList() {
        state.Voc->Name = "Fruit";
        state.Voc->LoadFromFile();
    }
    // Loading first means the editor fills its list and fields from the loaded words when shown.
    void Show() {
        OpenList();
        editor.show();
    }

    // Throws with the widget's name instead of returning null, so a renamed widget fails the test
    // with a readable message.
    template <typename Widget> Widget& Find(const QString& name) const {
        auto* widget = editor.findChild<Widget*>(name);
        if (widget == nullptr)
            throw std::runtime_error("no widget " + name.toStdString());
        return *widget;
    }
    QLineEdit& Field(const char* name) const { return Find<QLineEdit>(QString::fromUtf8(name)); }
    QListWidget& List() const { return Find<QListWidget>(u"wordList"_qs); }
    QString Text(const char* name) const { return Find<QLabel>(QString::fromUtf8(name)).text(); }
    ImageButton& Button(const QString& name) const { return Find<ImageButton>(name); }

    // The press and release go to the button's child HitArea named "hitArea", not to the
    // ImageButton itself.
    static void Click(ImageButton& button) {
        auto* area = button.findChild<HitArea*>(u"hitArea"_qs);
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }
    void Click(const char* button) const { Click(Button(QString::fromUtf8(button))); }
    void PressKey(const QString& key) const { Click(Button(key)); }
    static QString Caption(ImageButton& button) {
        return button.findChild<QLabel*>(u"caption"_qs)->text();
    }
    static QColor CaptionColourOf(ImageButton& button) {
        return button.findChild<QLabel*>(u"caption"_qs)->palette().color(QPalette::WindowText);
    }
    // Clicks into a field and types the text in place of what it holds.
    void Type(const char* field, const QString& text) const {
        // Ctrl+A then Backspace empty the field through key events, so the field's edit handlers
        // run as they would for a user.
        QLineEdit& edit = Field(field);
        QTest::mouseClick(&edit, Qt::LeftButton);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        // One key event per character, Cyrillic ones included.
        for (const QChar character : text) {
            // Key_unknown with the character as text lets any character, Cyrillic included, reach
            // the field without a key code.
            QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    void Enter(const char* field) const { QTest::keyClick(&Field(field), Qt::Key_Return); }
    // QTimer takes an event carrying its own id as a timeout, so one reading step runs at once
    // without waiting for the interval.
    void Tick() const {
        QTimer& timer = Find<QTimer>(u"readingTimer"_qs);
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(&timer, &tick);
    }
    // Records are numbered from 1 to Count, so index 0 is never read.
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (std::uint16_t k = 1; k <= state.Voc->Count; ++k)
            words.emplace_back(state.Voc->Records[k].Word());
        return words;
    }
    QStringList ListItems() const {
        QStringList items;
        for (int row = 0; row < List().count(); ++row)
            items << List().item(row)->text();
        return items;
    }
    // The selected word and the three fields.
    struct Shown {
        int row;
        QString word;
        QString thirdColumn;
        QString meaning;
        friend bool operator==(const Shown&, const Shown&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
            return out << s.row << " [" << s.word.toStdString() << "|"
                       << s.thirdColumn.toStdString() << "|" << s.meaning.toStdString() << "]";
        }
    };
    Shown ShownNow() const {
        // With nothing selected the row is -1, even if the list still has a current row.
        const int row = List().selectedItems().isEmpty() ? -1 : List().currentRow();
        return {row, Field("wordField").text(), Field("thirdColumnField").text(),
                Field("meaningField").text()};
    }

    // The members are built in the order declared. folder, clock, prompts, runner and speaker must
    // come before state and editor, which take them by reference.
    TemporaryFolder folder;
    FixedClock clock{kNow};
    ScriptedPrompts prompts;
    ScriptedModalRunner runner;
    RecordingSpeaker speaker;
    TrainerState state{clock, prompts};
    TGlossaryForm editor{state, prompts, runner};
    // Taken after editor is built; it is the text window that export and import run modally.
    TWordListForm& wordListText = editor.WordListText();
};

TEST_F(GlossaryFormTest, ShowsTheListWithItsFirstWordCaptionsAndPlace) {
    Show();
    EXPECT_EQ(Text("title"), u"Kelto - Fruit"_qs);
    EXPECT_EQ(ListItems(), (QStringList{u"apple"_qs, u"banana"_qs, u"cherry"_qs}));
    EXPECT_EQ(Text("recordCount"), u"3 records"_qs);
    EXPECT_EQ(ShownNow(), (Shown{0, u"apple"_qs, u"'xpl"_qs, u"яблоко"_qs}));
    EXPECT_EQ(editor.pos(), QPoint(40, 50));
    EXPECT_EQ(Text("thirdColumnLabel"), u"Pronun."_qs);
    EXPECT_EQ(Field("thirdColumnField").font().family(), u"RidediviZI"_qs);
    EXPECT_TRUE(Find<QWidget>(u"phoneticKeyboard"_qs).isVisibleTo(&editor));
    // The phonetic keyboard takes room, so the list is short here and tall in the comment layout.
    EXPECT_EQ(List().height(), TGlossaryForm::kShortListHeight);

    struct Case {
        const char* button;
        QString caption;
        bool enabled;
        QColor colour;
    };
    // No dictionary is set in this fixture, so add is disabled and black. With an open dictionary
    // it turns yellow and enabled.
    const Case cases[] = {
        {"insertButton", u"insert"_qs, true, CaptionColour::Lime},
        {"addButton", u"add"_qs, false, CaptionColour::Black},
        {"wordButton", u"word"_qs, true, CaptionColour::Lime},
        {"listButton", u"list"_qs, true, CaptionColour::Lime},
        {"importButton", u"import"_qs, true, CaptionColour::Lime},
        {"exportButton", u"export"_qs, true, CaptionColour::Lime},
        {"deleteButton", u"delete"_qs, true, QColor(255, 0, 0)},
        {"mainButton", u"main"_qs, true, CaptionColour::White},
    };
    for (const Case& c : cases) {
        ImageButton& button = Button(QString::fromUtf8(c.button));
        EXPECT_EQ(Caption(button), c.caption) << c.button;
        EXPECT_EQ(button.isEnabled(), c.enabled) << c.button;
        EXPECT_EQ(CaptionColourOf(button), c.colour) << c.button;
    }
    // This box also waits for an open dictionary.
    EXPECT_FALSE(Find<QCheckBox>(u"automaticDictionary"_qs).isEnabled());
    EXPECT_EQ(Button(u"deleteButton"_qs).findChild<HitArea*>()->toolTip(), u"Delete Record"_qs);
}

TEST_F(GlossaryFormTest, RussianCaptionsAndACommentListWithoutTheKeyboard) {
    state.InterfaceLanguage = 1;
    state.ListCommentLanguage = "De";
    state.ThirdColumnFont = "Comment Serif";
    // A blank voice setting disables word and list reading, as the loop below checks.
    state.Settings.SetLine(SettingsLine::Voice, " ");
    Show();
    EXPECT_EQ(Text("wordLabel"), u"Слово"_qs);
    EXPECT_EQ(Text("thirdColumnLabel"), u"Комм."_qs);
    EXPECT_EQ(Text("meaningLabel"), u"Перев."_qs);
    EXPECT_EQ(Find<QCheckBox>(u"automaticDictionary"_qs).text(), u"Добав. в\nсловарь"_qs);
    EXPECT_EQ(Caption(Button(u"listButton"_qs)), u"список"_qs);
    EXPECT_EQ(Caption(Button(u"mainButton"_qs)), u"main"_qs);
    EXPECT_FALSE(Find<QWidget>(u"phoneticKeyboard"_qs).isVisibleTo(&editor));
    EXPECT_EQ(List().height(), TGlossaryForm::kTallListHeight);
    // No voice chosen: nothing to read with.
    for (const char* name : {"wordButton", "listButton"}) {
        EXPECT_FALSE(Button(QString::fromUtf8(name)).isEnabled()) << name;
        EXPECT_EQ(CaptionColourOf(Button(QString::fromUtf8(name))), CaptionColour::Black) << name;
    }
}

TEST_F(GlossaryFormTest, SearchAsYouTypeSelectsAWordAndShowsItsOtherFields) {
    Show();
    struct Case {
        QString typed;
        Shown shown;
    };
    // A prefix finds its first match, and case is ignored ("BANANA"). A text past every word
    // selects the last row, and an empty field selects row 0. The word field keeps what was typed
    // while the other two show the found record.
    const Case cases[] = {
        {u"b"_qs, {1, u"b"_qs, u"bq'nA:nq"_qs, u"банан"_qs}},
        {u"zzz"_qs, {2, u"zzz"_qs, u"'Ceri"_qs, u"вишня"_qs}},
        {QString(), {0, QString(), u"'xpl"_qs, u"яблоко"_qs}},
        {u"BANANA"_qs, {1, u"BANANA"_qs, u"bq'nA:nq"_qs, u"банан"_qs}},
    };
    for (const Case& c : cases) {
        Type("wordField", c.typed);
        EXPECT_EQ(ShownNow(), c.shown) << "typed " << c.typed.toStdString();
    }
    // Clicking a word ends the search: typing no longer moves the selection.
    QListWidgetItem* cherry = List().item(2);
    // Clicking a row ends search-as-you-type, so the later key leaves row 2 selected.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                      List().visualItemRect(cherry).center());
    EXPECT_EQ(ShownNow(), (Shown{2, u"cherry"_qs, u"'Ceri"_qs, u"вишня"_qs}));
    QTest::keyClicks(&Field("wordField"), u"x"_qs);
    EXPECT_EQ(ShownNow().row, 2);
}

TEST_F(GlossaryFormTest, StoringCleansTheTextsAndReplacesAWordEqualButForCase) {
    Show();
    // Word and meaning are trimmed and their inner runs of blanks shrink to one. The transcription
    // is only trimmed, so its three inner blanks stay.
    Type("wordField", u"  red    currant "_qs);
    Enter("wordField");
    Type("thirdColumnField", u" red   'kVrqnt "_qs);
    Enter("thirdColumnField");
    Type("meaningField", u"красная    смородина"_qs);
    Enter("meaningField");
    // The new word joins in sorted order, after cherry, as record 4.
    EXPECT_EQ(Words(), (std::vector<std::string>{"apple", "banana", "cherry", "red currant"}));
    EXPECT_EQ(state.Voc->Records[4].Transcription(), "red   'kVrqnt");
    EXPECT_EQ(state.Voc->Records[4].Meaning(), "\xEA\xF0\xE0\xF1\xED\xE0\xFF \xF1\xEC\xEE\xF0\xEE"
                                               "\xE4\xE8\xED\xE0");
    // The list row counts from 0 and the record from 1, so record 4 is row 3.
    EXPECT_EQ(ShownNow().row, 3);
    EXPECT_EQ(Text("recordCount"), u"4 records"_qs);
    EXPECT_TRUE(state.Voc->Modified);

    // apple had progress; the new spelling replaces it and starts again.
    Type("wordField", u"APPLE"_qs);
    // APPLE equals apple except for case, so it replaces record 1 in place, and the levels of 4
    // become zeros.
    Type("thirdColumnField", u"'xpl"_qs);
    Type("meaningField", u"яблоня"_qs);
    Click("insertButton");
    EXPECT_EQ(Words(), (std::vector<std::string>{"APPLE", "banana", "cherry", "red currant"}));
    EXPECT_EQ(state.Voc->GetLevels(1), (VocLevels{0, 0, 0, 0, 0}));
    EXPECT_EQ(ShownNow().row, 0);
    EXPECT_EQ(ListItems().front(), u"APPLE"_qs);

    // An empty word stores nothing.
    Type("wordField", u"   "_qs);
    // The word field holds only blanks, which trim to nothing, so Enter stores no record.
    Type("meaningField", u"ничего"_qs);
    Enter("meaningField");
    EXPECT_EQ(state.Voc->Count, 4);
}

TEST_F(GlossaryFormTest, TextsOfAFullRecordStayWholeWhileTypingStopsAt126Characters) {
    // 128 is past the typing limit of 126, yet the loaded fields show all 128 characters.
    const std::string word(128, 'a');
    const std::string meaning(128, 'm');
    WriteList({Word(word, "x", meaning), Word("apple", "'xpl", kApple)});
    Show();
    ASSERT_EQ(Field("wordField").text().size(), 128);
    ASSERT_EQ(Field("meaningField").text().size(), 128);

    // Only the transcription changes: the word is found again and the meaning kept whole.
    Type("thirdColumnField", u"y"_qs);
    // Enter in the third column and then in the meaning stores the record. The word is found
    // again, so the count stays 2 and the 128-character meaning is kept whole.
    Enter("thirdColumnField");
    Enter("meaningField");
    EXPECT_EQ(state.Voc->Count, 2);
    EXPECT_EQ(Words(), (std::vector<std::string>{word, "apple"}));
    EXPECT_EQ(state.Voc->Records[1].Meaning(), meaning);
    EXPECT_EQ(state.Voc->Records[1].Transcription(), "y");

    // Nothing can be typed into a longer text, which can still be shortened.
    QLineEdit& edit = Field("wordField");
    // The cursor goes to the end first. The field already holds at least 126 characters, so the
    // key "b" is refused but Backspace still works.
    edit.setFocus();
    edit.end(false);
    QTest::keyClicks(&edit, u"b"_qs);
    EXPECT_EQ(edit.text().size(), 128);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text().size(), 127);
    // 130 typed characters stop at 126.
    Type("meaningField", QString(130, u'n'));
    EXPECT_EQ(Field("meaningField").text(), QString(126, u'n'));

    // The phonetic keys type as the keyboard does.
    QTest::mouseClick(&Field("thirdColumnField"), Qt::LeftButton);
    // From 125 characters the first key press reaches 126 and the second is refused, just as with
    // the keyboard.
    Field("thirdColumnField").setText(QString(125, u'e'));
    PressKey(u"keyq"_qs);
    PressKey(u"keyq"_qs);
    EXPECT_EQ(Field("thirdColumnField").text(), QString(125, u'e') + u"q"_qs);
    PressKey(u"backspaceKey"_qs);
    EXPECT_EQ(Field("thirdColumnField").text(), QString(125, u'e'));
}

TEST_F(GlossaryFormTest, DeletingSelectsTheWordBeforeOrTheNewFirstAndEmptiesTheFieldsAtTheEnd) {
    Show();
    // apple is row 0, so the selection falls to the new first word, banana.
    Click("deleteButton");
    EXPECT_EQ(Words(), (std::vector<std::string>{"banana", "cherry"}));
    EXPECT_EQ(ShownNow(), (Shown{0, u"banana"_qs, u"bq'nA:nq"_qs, u"банан"_qs}));
    EXPECT_EQ(Text("recordCount"), u"2 records"_qs);

    // cherry is the last row, so deleting it selects the word before, banana at row 0.
    List().setCurrentRow(1);
    Click("deleteButton");
    EXPECT_EQ(ShownNow(), (Shown{0, u"banana"_qs, u"bq'nA:nq"_qs, u"банан"_qs}));

    Click("deleteButton");
    EXPECT_EQ(state.Voc->Count, 0);
    EXPECT_EQ(ShownNow(), (Shown{-1, QString(), QString(), QString()}));
    EXPECT_EQ(List().count(), 0);
    EXPECT_EQ(Text("recordCount"), u"0 records"_qs);

    // Deleting from an empty list leaves the count at 0.
    Click("deleteButton");
    EXPECT_EQ(state.Voc->Count, 0);
}

TEST_F(GlossaryFormTest, ReadingTheListSpeaksWordAfterWordWithLongerPausesForLongerWords) {
    WriteList({Word("blackboard", "'blxkbO:d", kBoard), Word("cat", "kxt", kCat)});
    Show();
    Click("listButton");
    QTimer& timer = Find<QTimer>(u"readingTimer"_qs);
    EXPECT_TRUE(timer.isActive());
    // Reading starts after one second and switches the other editing controls off while it runs.
    EXPECT_EQ(timer.interval(), 1000);
    ImageButton& list = Button(u"listButton"_qs);
    EXPECT_EQ(Caption(list), u"stop"_qs);
    EXPECT_EQ(CaptionColourOf(list), CaptionColour::Yellow);
    for (const char* name : {"importButton", "insertButton", "wordButton", "deleteButton"})
        EXPECT_FALSE(Button(QString::fromUtf8(name)).isEnabled()) << name;
    EXPECT_FALSE(Field("meaningField").isEnabled());

    Tick();
    // The two values fit 1600 ms plus 100 ms per letter of the word just read: blackboard has 10
    // letters and gives 2600, cat has 3 and gives 1900.
    EXPECT_EQ(timer.interval(), 2600);
    Tick();
    EXPECT_EQ(timer.interval(), 1900);
    EXPECT_EQ(ShownNow(), (Shown{1, u"cat"_qs, u"kxt"_qs, u"кошка"_qs}));
    // After the last word reading wraps round to the first one, blackboard.
    Tick();
    EXPECT_EQ(speaker.Spoken, (std::vector<std::string>{"blackboard", "cat", "blackboard"}));

    // A second click stops the timer and brings back the caption, colour and enabled controls.
    Click("listButton");
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(Caption(list), u"list"_qs);
    EXPECT_EQ(CaptionColourOf(list), CaptionColour::Lime);
    EXPECT_TRUE(Button(u"importButton"_qs).isEnabled());
    EXPECT_TRUE(Field("meaningField").isEnabled());

    // "word" reads the word field.
    Type("wordField", u"cat"_qs);
    Click("wordButton");
    EXPECT_EQ(speaker.Spoken.back(), "cat");
}

TEST_F(GlossaryFormTest, PhoneticKeysTypeOnlyIntoTheThirdColumn) {
    Show();
    QTest::mouseClick(&Field("thirdColumnField"), Qt::LeftButton);
    Field("thirdColumnField").clear();
    // keyK leaves no letter, and Backspace removes the q, so only "kxt " remains.
    for (const QString& key : {u"keyk"_qs, u"keyx"_qs, u"keyK"_qs, u"keyt"_qs, u"spaceKey"_qs,
                               u"keyq"_qs, u"backspaceKey"_qs})
        PressKey(key);
    EXPECT_EQ(Field("thirdColumnField").text(), u"kxt "_qs);
    EXPECT_FALSE(Button(u"keyY"_qs).isEnabled());

    // While the word or meaning field is the current one, every phonetic key, Backspace included,
    // leaves the third column alone.
    for (const char* field : {"wordField", "meaningField"}) {
        QTest::mouseClick(&Field(field), Qt::LeftButton);
        for (const QString& key : {u"keyx"_qs, u"spaceKey"_qs, u"backspaceKey"_qs})
            PressKey(key);
        EXPECT_EQ(Field("thirdColumnField").text(), u"kxt "_qs) << field;
    }
}

TEST_F(GlossaryFormTest, AFieldReachedByTheKeyboardIsTheCurrentOneForThePhoneticKeys) {
    Show();
    // Keyboard focus only moves in an active window, so the test waits for it before pressing Tab.
    QApplication::setActiveWindow(&editor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    Field("wordField").setFocus();
    QTest::keyClick(&Field("wordField"), Qt::Key_Tab);
    ASSERT_TRUE(Field("thirdColumnField").hasFocus());
    PressKey(u"keyk"_qs);
    EXPECT_EQ(Field("thirdColumnField").text(), u"'xplk"_qs);

    // Back to the word field by Shift+Tab: the keys rest again.
    QTest::keyClick(&Field("thirdColumnField"), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(Field("wordField").hasFocus());
    PressKey(u"keyx"_qs);
    EXPECT_EQ(Field("thirdColumnField").text(), u"'xplk"_qs);
}

TEST_F(GlossaryFormTest, WordsTypedInARowWithEnterReplaceTheTextsOfTheFields) {
    Show();
    QApplication::setActiveWindow(&editor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    Type("wordField", u"bird"_qs);
    // Each text is typed without clearing the field. Each Enter moves focus to the next field,
    // back to the word after the meaning, and the last two words must come out whole, so typing
    // replaces what the fields held. The empty first entry only presses Enter after "bird".
    for (const auto& [field, text] : {std::pair{"wordField", u""_qs},
                                      {"thirdColumnField", u"bE:d"_qs},
                                      {"meaningField", u"ptica"_qs},
                                      {"wordField", u"date"_qs},
                                      {"thirdColumnField", u"deIt"_qs},
                                      {"meaningField", u"data"_qs}}) {
        // An empty text means only Enter is pressed, without checking focus.
        if (!text.isEmpty()) {
            ASSERT_TRUE(Field(field).hasFocus()) << field;
            QTest::keyClicks(&Field(field), text);
        }
        Enter(field);
    }
    EXPECT_EQ(Words(), (std::vector<std::string>{"apple", "banana", "bird", "cherry", "date"}));
    EXPECT_EQ(state.Voc->Records[3].Transcription(), "bE:d");
    EXPECT_EQ(state.Voc->Records[3].Meaning(), "ptica");
    EXPECT_EQ(state.Voc->Records[5].Transcription(), "deIt");
    EXPECT_EQ(state.Voc->Records[5].Meaning(), "data");
}

TEST_F(GlossaryFormTest, ALanguageWithoutKeyboardLayoutLeavesTheKeyboardBoxClearedAndDisabled) {
    // A language with no keyboard layout leaves the box cleared and disabled and hides the
    // language label.
    state.ListLanguage1 = "Lng1";
    Show();
    const QCheckBox& box = Find<QCheckBox>(u"automaticKeyboard"_qs);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(Find<QLabel>(u"keyboardLanguage"_qs).isVisibleTo(&editor));
}

TEST_F(GlossaryFormTest, ExportHandsTheTextLinesToTheTextWindowAndImportRefreshesTheList) {
    WriteList({Word("apple", "'xpl", kApple), Word("solo", "", "")});
    Show();
    QStringList shownLines;
    // The scripted runner calls this while the text window would run modally, so the lines are
    // read at that moment.
    runner.User = [&](QDialog& window) {
        EXPECT_EQ(&window, &wordListText);
        const auto* lines = window.findChild<QListWidget*>(u"lineList"_qs);
        for (int row = 0; row < lines->count(); ++row)
            shownLines << lines->item(row)->text();
    };
    Click("exportButton");
    EXPECT_EQ(wordListText.TextMode, TWordListForm::Mode::Export);
    // Each line is word, the transcription in brackets, then "  =  " and the meaning. Empty parts
    // still keep the brackets and separator.
    EXPECT_EQ(shownLines, (QStringList{u"apple ['xpl]  =  яблоко"_qs, u"solo []  =  "_qs}));

    shownLines.clear();
    runner.User = [&](QDialog&) {
        std::string word = "zebra";
        std::string transcription;
        std::string meaning;
        state.Voc->AddWord(word, transcription, meaning);
        // The import stub must call WordsAdded itself; the editor's list and count only refresh
        // after it.
        wordListText.WordsAdded();
    };
    Click("importButton");
    EXPECT_EQ(wordListText.TextMode, TWordListForm::Mode::Import);
    EXPECT_EQ(ListItems(), (QStringList{u"apple"_qs, u"solo"_qs, u"zebra"_qs}));
    EXPECT_EQ(Text("recordCount"), u"3 records"_qs);
}

TEST_F(GlossaryFormTest, AnImportThatReplacesTheWordInTheFieldsShowsItsNewTexts) {
    Show();
    ASSERT_EQ(ShownNow(), (Shown{0, u"apple"_qs, u"'xpl"_qs, u"яблоко"_qs}));
    // "Apple" differs only in case, so it replaces apple. aardvark sorts before it and pushes it
    // to row 1.
    runner.User = [&](QDialog&) {
        std::string word = "Apple";
        std::string transcription = "'Apl";
        std::string meaning = "\xFF\xE1\xEB\xEE\xEA\xE8"; // яблоки
        state.Voc->AddWord(word, transcription, meaning);
        word = "aardvark";
        transcription.clear();
        meaning.clear();
        state.Voc->AddWord(word, transcription, meaning);
        wordListText.WordsAdded();
    };
    Click("importButton");
    // The fields follow the replaced word to its new row and show its imported texts.
    EXPECT_EQ(ShownNow(), (Shown{1, u"Apple"_qs, u"'Apl"_qs, u"яблоки"_qs}));

    // Enter through the fields stores the imported texts, not the old ones.
    Enter("wordField");
    Enter("thirdColumnField");
    Enter("meaningField");
    EXPECT_EQ(state.Voc->Records[2].Transcription(), "'Apl");

    // Fields holding a word the list does not have keep what the user typed.
    Type("wordField", u"kiwi"_qs);
    // kiwi is not in the list, so the import leaves the typed word as it is.
    Click("importButton");
    EXPECT_EQ(Field("wordField").text(), u"kiwi"_qs);
}

TEST_F(GlossaryFormTest, MainGoesBackAndCloseAsksTheProgramToEndBothKeepingThePosition) {
    OpenList();
    struct Case {
        const char* button;
        int result;
        int exitRequested;
    };
    const Case cases[] = {
        {"mainButton", QDialog::Accepted, 0},
        {"closeButton", QDialog::Rejected, 1},
    };
    for (const Case& c : cases) {
        // Reset before each case so the close case's request cannot carry into the next one.
        state.ExitRequested = 0;
        runner.User = [&](QDialog&) {
            editor.move(120, 130);
            Click(c.button);
        };
        // runner.Run calls User, which moves the editor and clicks. main gives Accepted and close
        // gives Rejected. Both hide the editor and store the moved position in Left and Top.
        EXPECT_EQ(runner.Run(editor), c.result) << c.button;
        EXPECT_EQ(state.ExitRequested, c.exitRequested) << c.button;
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(state.Settings.Line(SettingsLine::Left), "120");
        EXPECT_EQ(state.Settings.Line(SettingsLine::Top), "130");
    }
}

// The dictionary as the editor sees it: it records what the editor asks of it.
class RecordingDictionary final : public DictionaryLink {
public:
    // Picks what DictionaryOpen answers; tests set it before Show.
    bool Open = true;
    // Requests in order, each a short string; add and search calls include their texts.
    std::vector<std::string> Calls;
    // Runs when the editor puts the dictionary beside itself.
    std::function<void()> OnShowBeside;

    bool DictionaryOpen() const override { return Open; }
    void ShowBesideEditor() override {
        Calls.push_back("show beside");
        if (OnShowBeside)
            OnShowBeside();
    }
    void HideWithEditor() override { Calls.push_back("hide"); }
    void CloseWithEditor() override { Calls.push_back("close"); }
    void SaveIfModified() override { Calls.push_back("save"); }
    void AddEntry(const std::string& word, const std::string& transcription,
                  const std::string& meaning) override {
        Calls.push_back("add " + word + "|" + transcription + "|" + meaning);
    }
    void SetSearchText(const std::string& word) override { Calls.push_back("search " + word); }

    std::vector<std::string> CallsStartingWith(const std::string& start) const {
        std::vector<std::string> found;
        for (const std::string& call : Calls) {
            // rfind from position 0 matches only at the start, so this keeps the calls beginning
            // with start.
            if (call.rfind(start, 0) == 0)
                found.push_back(call);
        }
        return found;
    }
};

// инжир in cp1251, as the list and the dictionary hold it.
constexpr std::string_view kFig = "\xE8\xED\xE6\xE8\xF0";

class GlossaryDictionaryTest : public GlossaryFormTest {
protected:
    // Set in the constructor, before any Show, so every test's editor already sees the dictionary.
    GlossaryDictionaryTest() { editor.SetDictionary(&dictionary); }

    // Must run before Show, since the layout follows these values when the editor is shown.
    void UseCommentList() {
        state.ListCommentLanguage = "De";
        state.ThirdColumnFont = "Comment Serif";
    }
    // The three fields typed with blanks around each text.
    void TypeFig() const {
        Type("wordField", u" fig "_qs);
        Type("thirdColumnField", u" fIg "_qs);
        Type("meaningField", u" инжир "_qs);
    }
    QCheckBox& AutomaticAdd() const { return Find<QCheckBox>(u"automaticDictionary"_qs); }

    RecordingDictionary dictionary;
};

TEST_F(GlossaryDictionaryTest, ShowingPutsAnOpenDictionaryBesideThePlacedEditorWithItsControls) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "dictionary open" : "dictionary closed");
        dictionary.Open = open;
        dictionary.Calls.clear();
        QPoint editorPlace;
        // Records where the editor stands when it asks for the dictionary beside it, so the test
        // can prove that placing happens first.
        dictionary.OnShowBeside = [&] { editorPlace = editor.pos(); };
        Show();
        EXPECT_EQ(dictionary.Calls,
                  open ? std::vector<std::string>{"show beside"} : std::vector<std::string>{});
        if (open) {
            EXPECT_EQ(editorPlace, QPoint(40, 50))
                << "the dictionary goes beside the placed editor";
        }
        ImageButton& add = Button(u"addButton"_qs);
        EXPECT_EQ(add.isEnabled(), open);
        EXPECT_EQ(CaptionColourOf(add), open ? CaptionColour::Yellow : CaptionColour::Black);
        EXPECT_EQ(AutomaticAdd().isEnabled(), open);
        editor.hide();
    }
}

TEST_F(GlossaryDictionaryTest, StoringAddsToTheDictionaryOnlyWithTheBoxTicked) {
    struct Case {
        const char* what;
        bool commentList;
        bool ticked;
        std::vector<std::string> added;
    };
    // Fig sorts after cherry and is stored as record 4 in every case. Only the box decides whether
    // the dictionary also gets it, with an empty transcription for a comment list.
    const Case cases[] = {
        {"transcription list", false, true, {"add fig|fIg|" + std::string(kFig)}},
        // A comment is no transcription: the dictionary gets none.
        {"comment list", true, true, {"add fig||" + std::string(kFig)}},
        {"box cleared", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.commentList)
            UseCommentList();
        Show();
        AutomaticAdd().setChecked(c.ticked);
        dictionary.Calls.clear();
        TypeFig();
        Enter("meaningField");
        EXPECT_EQ(dictionary.CallsStartingWith("add "), c.added);
        EXPECT_EQ(state.Voc->Records[4].Word(), "fig") << "the list stores the word anyway";
        editor.hide();
    }
}

TEST_F(GlossaryDictionaryTest, AddPutsTheTrimmedFieldsIntoTheDictionary) {
    for (const bool commentList : {false, true}) {
        SCOPED_TRACE(commentList ? "comment list" : "transcription list");
        if (commentList)
            UseCommentList();
        Show();
        dictionary.Calls.clear();
        TypeFig();
        Click("addButton");
        // Add sends the trimmed fields to the dictionary and leaves the list at its three words.
        const std::string transcription = commentList ? "" : "fIg";
        EXPECT_EQ(dictionary.CallsStartingWith("add "),
                  std::vector<std::string>{"add fig|" + transcription + "|" + std::string(kFig)});
        EXPECT_EQ(state.Voc->Count, 3) << "the list is left as it was";
        editor.hide();
    }
}

TEST_F(GlossaryDictionaryTest, TheDictionarySearchFollowsTheWordFieldWhileItSearches) {
    Show();
    dictionary.Calls.clear();
    // Emptying the field sends "search " with nothing after it. The trailing blank is trimmed, so
    // "ch " repeats "search ch" and gives four calls in all.
    Type("wordField", u"ch "_qs);
    EXPECT_EQ(dictionary.Calls,
              (std::vector<std::string>{"search ", "search c", "search ch", "search ch"}));

    // A word clicked in the list ends the search: the dictionary is left alone too.
    QListWidgetItem* banana = List().item(1);
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                      List().visualItemRect(banana).center());
    dictionary.Calls.clear();
    QTest::keyClicks(&Field("wordField"), u"x"_qs);
    EXPECT_TRUE(dictionary.Calls.empty());
}

TEST_F(GlossaryDictionaryTest, TheDictionaryHidesAndClosesWithTheEditor) {
    editor.ShowIconWindow = [&] {
        dictionary.Calls.push_back("icon window");
        editor.show();
    };
    Show();
    dictionary.Calls.clear();
    Click("minimiseButton");
    // Minimising hides the dictionary, shows the icon window, and puts the dictionary beside the
    // editor again once it is shown.
    EXPECT_EQ(dictionary.Calls, (std::vector<std::string>{"hide", "icon window", "show beside"}));

    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"mainButton", {"close"}},
        // The program ends after the close picture: the dictionary's changes are saved first.
        {"closeButton", {"save", "close"}},
    };
    for (const Case& c : cases) {
        runner.User = [&](QDialog&) {
            dictionary.Calls.clear();
            Click(c.button);
        };
        // main closes the dictionary. close saves its changes first, then closes it.
        runner.Run(editor);
        EXPECT_EQ(dictionary.Calls, c.calls) << c.button;
    }
}

// The program's wiring of the icon window for the editor.
void UseIconWindow(TGlossaryForm& editor, TIconForm& icon, ModalRunner& runner) {
    // The target is set before the icon window runs, so its restore button knows to show the
    // editor again.
    editor.ShowIconWindow = [&icon, &runner] {
        icon.RestoreTarget = RestoreTargetCode::WordListEditor;
        runner.Run(icon);
    };
    // Restoring only shows the editor, without moving it, so its place is kept.
    icon.SetRestoreAction(RestoreTargetCode::WordListEditor, [&editor] { editor.show(); });
}

void PressRestore(TIconForm& icon) {
    auto* restore = icon.findChild<HitArea*>(u"restoreButton"_qs);
    QTest::mousePress(restore, Qt::LeftButton);
    QTest::mouseRelease(restore, Qt::LeftButton);
}

TEST_F(GlossaryFormTest, MinimisingShowsTheIconWindowWhichBringsTheEditorBack) {
    TIconForm icon;
    UseIconWindow(editor, icon, runner);
    Show();
    editor.move(70, 80);
    bool hiddenMeanwhile = false;
    // Runs while the icon window is modal: the editor must already be hidden, and the restore
    // press ends that run.
    runner.User = [&](QDialog& window) {
        EXPECT_EQ(&window, &icon);
        hiddenMeanwhile = editor.isHidden();
        PressRestore(icon);
    };
    Click("minimiseButton");
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_EQ(icon.RestoreTarget, RestoreTargetCode::WordListEditor);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.pos(), QPoint(70, 80));
}

TEST_F(GlossaryFormTest, ARestoreByTheWindowSystemKeepsThePlaceAndTheTyping) {
    Show();
    editor.move(300, 200);
    Type("wordField", u"kiwi"_qs);
    // A minimise and restore by the window system leaves the position and typing as they were.
    // Left stays 40, so no settings are written.
    editor.setWindowState(Qt::WindowMinimized);
    editor.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(editor.pos(), QPoint(300, 200));
    EXPECT_EQ(Field("wordField").text(), u"kiwi"_qs);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Left), "40");
}

// The editor's own modal run goes on behind the icon window until the user leaves with "main".
TEST_F(GlossaryFormTest, AMinimisedEditorStaysInItsModalRun) {
    QtModalRunner modal;
    TIconForm icon;
    UseIconWindow(editor, icon, modal);
    OpenList();
    std::vector<std::string> steps;
    // The outer shot runs inside the editor's modal loop. Its minimise click starts the icon's
    // nested loop, where the inner shot runs. After restore the click returns and "icon closed" is
    // logged, then the last shot clicks main and ends the editor's run.
    QTimer::singleShot(0, &editor, [&] {
        QTimer::singleShot(0, &icon, [&] {
            steps.push_back(icon.isVisible() ? "icon shown" : "icon missing");
            PressRestore(icon);
            QTimer::singleShot(0, &editor, [&] {
                steps.push_back(editor.isVisible() ? "editor back" : "editor missing");
                Click("mainButton");
            });
        });
        Click("minimiseButton");
        steps.push_back("icon closed");
    });
    EXPECT_EQ(modal.Run(editor), QDialog::Accepted);
    // This order shows the icon's loop ended on restore before the editor's loop went on.
    EXPECT_EQ(steps, (std::vector<std::string>{"icon shown", "icon closed", "editor back"}));
}

TEST_F(GlossaryFormTest, WordListOnTheMainWindowRunsTheEditorAndRefreshesTheMenu) {
    // An empty list leaves the first training button disabled until the editor adds a word.
    WriteList({});
    TMainForm main(state, prompts, runner, folder.Path(), true);
    TIconForm icon;
    TrainerWindows windows;
    windows.Icon = &icon;
    windows.WordList = &editor;
    main.SetWindows(windows);
    state.ListName = "Fruit";
    main.OpenList();
    main.show();
    auto& training1 = *main.findChild<ImageButton*>(u"training1Button"_qs);
    // Disabled here, and enabled and lime after the editor stores a word, so the main window must
    // refresh on return.
    EXPECT_FALSE(training1.isEnabled());

    runner.User = [&](QDialog& window) {
        EXPECT_EQ(&window, &editor);
        EXPECT_FALSE(main.isVisible());
        Type("wordField", u"fig"_qs);
        Type("meaningField", u"инжир"_qs);
        Enter("meaningField");
        Click("mainButton");
    };
    Click(*main.findChild<ImageButton*>(u"wordListButton"_qs));
    // Ran holds only the editor, so the icon window was never started.
    EXPECT_EQ(runner.Ran, (std::vector<QDialog*>{&editor}));
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(training1.isEnabled());
    EXPECT_EQ(CaptionColourOf(training1), CaptionColour::Lime);
}

} // namespace
} // namespace kelto
