/*
 * Drives TAnalyzerForm, the analyzer window, through its widgets the way a user would.
 * AnalyzerFormTest gives the form a TrainerState rooted in a temporary program folder, a fixed
 * clock and scripted prompts. Files to open or save are queued in prompts.Files and yes/no answers
 * in prompts.Answers, while prompts.Asked records what the form told the user. The form is built
 * on first use, so a test can lay out the filter file before the form reads it.
 * AnalyzerWithDictionaryTest opens a TVocabularyForm beside the analyzer to test translation and
 * the windows' shared handling.
 */
#include "analyzer/AnalyzerUnit.h"

#include "analyzer/TextAnalysis.h"
#include "dictionary/HookLibrary.h"
#include "dictionary/VocabularyUnit.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/ScriptedModalRunner.h"
#include "state/TrainerState.h"
#include "tests/dictionary/EntryBytes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelto {
namespace {

// The set time every test's FixedClock returns.
constexpr double kNow = 45000.25;

// The buttons whose enabling follows the list, in the order the tests give their states.
const std::vector<QString> kButtons = {u"createButton"_qs,    u"filterButton"_qs, u"cutButton"_qs,
                                       u"translateButton"_qs, u"addButton"_qs,    u"saveButton"_qs,
                                       u"sortButton"_qs,      u"rankButton"_qs};

class AnalyzerFormTest : public testing::Test {
protected:
    // Sets the Left and Top settings lines and the second character set, which the font switch
    // changes to.
    AnalyzerFormTest() {
        state.ProgramFolder = folder.Path();
        state.Settings.SetLine(SettingsLine::Left, "40");
        state.Settings.SetLine(SettingsLine::Top, "50");
        state.Charset2 = 204;
    }

    // The form is made once the test has laid out the program folder: it reads the filter then.
    TAnalyzerForm& Form() {
        if (!form_) {
            form_ = std::make_unique<TAnalyzerForm>(state, prompts);
            form_->show();
        }
        return *form_;
    }

    template <typename Widget> Widget& Find(const QString& name) {
        // Throws instead of returning null, so a misspelt object name fails the test with the name
        // in the message.
        auto* widget = Form().findChild<Widget*>(name);
        if (widget == nullptr)
            throw std::runtime_error("no widget " + name.toStdString());
        return *widget;
    }
    QString Text(const QString& name) { return Find<QLabel>(name).text(); }
    QListWidget& WordList() { return Find<QListWidget>(u"wordList"_qs); }
    QListWidget& FilterList() { return Find<QListWidget>(u"filterList"_qs); }
    static QStringList Lines(const QListWidget& list) {
        QStringList lines;
        for (int i = 0; i < list.count(); ++i)
            lines.append(list.item(i)->text());
        return lines;
    }

    void Click(const QString& name) {
        // An ImageButton takes mouse input through its child HitArea, so a press and a release are
        // sent there to make one click.
        auto* area = Find<ImageButton>(name).findChild<HitArea*>(u"hitArea"_qs);
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }
    static QPoint Centre(QListWidget& list, int row) {
        // The centre of the row in viewport coordinates, where QTest sends the click.
        return list.visualItemRect(list.item(row)).center();
    }
    void ClickLine(QListWidget& list, int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Centre(list, row));
    }
    // A double click's first click makes the line current.
    void DoubleClickLine(QListWidget& list, int row) {
        ClickLine(list, row);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, Centre(list, row));
    }

    // Loads a text file of the bytes given.
    void Load(std::string_view bytes, const std::string& name = "text.txt") {
        folder.Write(name, bytes);
        // The form's open dialog takes the next queued path from prompts.Files, so the path must
        // be queued before the click.
        prompts.Files.push_back(folder.File(name));
        Click(u"loadButton"_qs);
    }
    void LoadAndCreate(std::string_view bytes) {
        Load(bytes);
        Click(u"createButton"_qs);
    }

    // "1" for each enabled button of kButtons, "0" for each disabled one.
    std::string Enabled() {
        std::string states;
        for (const QString& name : kButtons)
            states += Find<ImageButton>(name).isEnabled() ? '1' : '0';
        return states;
    }

    std::vector<std::string> ListWords() const {
        std::vector<std::string> words;
        // Records is read from slot 1 up to Count.
        for (std::uint16_t k = 1; k <= state.Voc->Count; ++k)
            words.emplace_back(state.Voc->Records[k].Word());
        return words;
    }
    void AddListWords(int count) {
        for (int i = 0; i < count; ++i) {
            // Distinct words "w0", "w1" and so on, so none is skipped as already present.
            std::string word = "w" + std::to_string(i);
            std::string transcription;
            std::string meaning = "m";
            state.Voc->AddWord(word, transcription, meaning);
        }
    }

    TemporaryFolder folder;
    FixedClock clock{kNow};
    ScriptedPrompts prompts;
    TrainerState state{clock, prompts};

private:
    // Declared last, so the form is destroyed before state, prompts and folder, which it was
    // given.
    std::unique_ptr<TAnalyzerForm> form_;
};

TEST_F(AnalyzerFormTest, CaptionsFollowTheInterfaceLanguage) {
    struct Case {
        int language;
        std::map<QString, QString> labels;
        std::map<QString, QString> buttons;
    };
    // Each map holds only the captions that case checks; language 1 shows Russian captions, and
    // some captions stay English in both languages.
    const std::vector<Case> cases = {
        {0,
         {{u"symbolsCaption"_qs, u"symbols"_qs},
          {u"tokensCaption"_qs, u"words total"_qs},
          {u"sortCaption"_qs, u"Sort word list"_qs},
          {u"wordListCaption"_qs, u"Word list"_qs},
          {u"filterCaption"_qs, u"Filter (words to delete)"_qs},
          {u"title"_qs, u"Kelto - Text Analyzer"_qs}},
         {{u"loadButton"_qs, u"Load Text"_qs},
          {u"createButton"_qs, u"Create Word List"_qs},
          {u"filterButton"_qs, u"Apply Filter"_qs},
          {u"cutButton"_qs, u"Cut Word List"_qs},
          {u"translateButton"_qs, u"Translate"_qs},
          {u"addButton"_qs, u"Add to Exercise"_qs},
          {u"saveButton"_qs, u"Save Word List"_qs},
          {u"backButton"_qs, u"Back to Main Window"_qs},
          {u"sortButton"_qs, u"A -> Z"_qs},
          {u"rankButton"_qs, u"Rank"_qs},
          {u"fontButton"_qs, u"Font"_qs}}},
        {1,
         {{u"symbolsCaption"_qs, u"символов"_qs},
          {u"tokensCaption"_qs, u"слов всего"_qs},
          {u"sortCaption"_qs, u"Сортировать список"_qs},
          {u"wordListCaption"_qs, u"Список слов"_qs},
          {u"filterCaption"_qs, u"Фильтр"_qs},
          {u"indexCaption"_qs, u"Index"_qs}},
         {{u"loadButton"_qs, u"Загрузить текст"_qs},
          {u"createButton"_qs, u"Создать словарь"_qs},
          {u"filterButton"_qs, u"Отфильтровать"_qs},
          {u"cutButton"_qs, u"Сократить список"_qs},
          {u"translateButton"_qs, u"Перевести"_qs},
          {u"addButton"_qs, u"Добавить в упр."_qs},
          {u"saveButton"_qs, u"Сохранить список"_qs},
          {u"backButton"_qs, u"В главное окно"_qs},
          {u"sortButton"_qs, u"A -> Z"_qs},
          {u"rankButton"_qs, u"Рейтинг"_qs},
          {u"fontButton"_qs, u"Font"_qs}}},
    };
    for (const Case& c : cases) {
        // Hiding and showing the form again makes it take up the new interface language.
        state.InterfaceLanguage = c.language;
        Form().hide();
        Form().show();
        for (const auto& [name, text] : c.labels)
            EXPECT_EQ(Text(name), text) << c.language << " " << name.toStdString();
        for (const auto& [name, text] : c.buttons)
            EXPECT_EQ(Find<ImageButton>(name).findChild<QLabel*>(u"caption"_qs)->text(), text)
                << c.language << " " << name.toStdString();
        // The check boxes carry their own text instead of a caption label.
        EXPECT_EQ(Find<QCheckBox>(u"wordsCheck"_qs).text(),
                  c.language == 0 ? u"words"_qs : u"слова"_qs);
        EXPECT_EQ(Find<QCheckBox>(u"phrasesCheck"_qs).text(),
                  c.language == 0 ? u"phrases"_qs : u"фразы"_qs);
    }
}

TEST_F(AnalyzerFormTest, ButtonsFollowLoadCreateSortRankCutAndFilter) {
    // create, filter, cut, translate, add, save, A -> Z, rank
    EXPECT_EQ(Enabled(), "00000000");
    // Loading turns the CRLF into a blank, as the text box shows.
    Load("The cat saw the cat.\r\n");
    // Only Create is usable until a list exists.
    EXPECT_EQ(Enabled(), "10000000");
    EXPECT_TRUE(Find<QPlainTextEdit>(u"textBox"_qs).isVisible());
    EXPECT_EQ(Find<QPlainTextEdit>(u"textBox"_qs).toPlainText(), u"The cat saw the cat. "_qs);
    EXPECT_EQ(Text(u"title"_qs),
              u"Kelto - Analyzer - "_qs + QString::fromStdString(folder.File("text.txt")));

    Click(u"createButton"_qs);
    // Once the list is created, the text box is hidden.
    EXPECT_FALSE(Find<QPlainTextEdit>(u"textBox"_qs).isVisible());
    // No dictionary is open: nothing to translate with.
    EXPECT_EQ(Enabled(), "01101110");
    // Ranked by count, with the earlier word first among equal counts: "the" comes before "cat".
    EXPECT_EQ(Lines(WordList()),
              (QStringList{u"the     > 2"_qs, u"cat     > 2"_qs, u"saw     > 1"_qs}));
    EXPECT_EQ(Text(u"wordListCount"_qs), u"3"_qs);

    Click(u"sortButton"_qs);
    EXPECT_EQ(Lines(WordList()),
              (QStringList{u"cat     > 2"_qs, u"saw     > 1"_qs, u"the     > 2"_qs}));
    // A sorted list cannot be cut, and Sort is disabled while Rank becomes enabled; Rank below
    // reverses both.
    EXPECT_EQ(Enabled(), "01001101");

    Click(u"rankButton"_qs);
    EXPECT_EQ(Lines(WordList()),
              (QStringList{u"the     > 2"_qs, u"cat     > 2"_qs, u"saw     > 1"_qs}));
    EXPECT_EQ(Enabled(), "01101110");

    // The filter starts with "a", "and", "the" when its file is missing.
    EXPECT_EQ(Lines(FilterList()), (QStringList{u"a"_qs, u"and"_qs, u"the"_qs}));
    Click(u"filterButton"_qs);
    // Applying the starting filter drops "the", and the count label follows the list.
    EXPECT_EQ(Lines(WordList()), (QStringList{u"cat   > 2"_qs, u"saw   > 1"_qs}));
    EXPECT_EQ(Text(u"wordListCount"_qs), u"2"_qs);

    ClickLine(WordList(), 1);
    // Clicking a line puts its row number into the index field, and Cut then keeps only the lines
    // before it.
    EXPECT_EQ(Find<QLineEdit>(u"indexField"_qs).text(), u"1"_qs);
    Click(u"cutButton"_qs);
    EXPECT_EQ(Lines(WordList()), (QStringList{u"cat   > 2"_qs}));
    EXPECT_EQ(Text(u"wordListCount"_qs), u"1"_qs);
}

TEST_F(AnalyzerFormTest, CutIgnoresAnIndexThatIsNoPosition) {
    LoadAndCreate("one two three four\r\n");
    ClickLine(WordList(), 2);
    // Each of these texts leaves all four lines, as CutFrom does with such indexes.
    for (const QString& index : {u"-1"_qs, u"x"_qs, u"1.5"_qs}) {
        Find<QLineEdit>(u"indexField"_qs).setText(index);
        Click(u"cutButton"_qs);
        EXPECT_EQ(WordList().count(), 4) << index.toStdString();
    }
    // The first line selected: the whole list would go.
    ClickLine(WordList(), 0);
    Click(u"cutButton"_qs);
    EXPECT_EQ(WordList().count(), 4);
}

TEST_F(AnalyzerFormTest, ANewTextResetsTheCountersButSymbols) {
    LoadAndCreate("The cat saw the cat.\r\n");
    EXPECT_NE(Text(u"tokensCount"_qs), u"0"_qs);
    Click(u"sortButton"_qs);

    Load("dog\r\n", "second.txt");
    EXPECT_EQ(Text(u"tokensCount"_qs), u"0"_qs);
    EXPECT_EQ(Text(u"wordListCount"_qs), u"0"_qs);
    EXPECT_EQ(WordList().count(), 0);
    EXPECT_TRUE(Find<QLineEdit>(u"indexField"_qs).text().isEmpty());
    // The symbols count is the size of the prepared analysis text of the new file, so unlike the
    // other counters it is recomputed rather than reset to 0.
    EXPECT_EQ(Text(u"symbolsCount"_qs), QString::number(PrepareText("dog\r\n").Analysis.size()));
    EXPECT_EQ(Enabled(), "10000000");

    // The new list is ranked again, not sorted as the old one was.
    Click(u"createButton"_qs);
    EXPECT_EQ(Lines(WordList()), (QStringList{u"dog     > 1"_qs}));
}

TEST_F(AnalyzerFormTest, DoubleClickAddsToTheFilterOrDeletesTheWord) {
    LoadAndCreate("The cat saw the cat.\r\n");
    // In the default mode a double click adds the line's word to the filter in sorted position and
    // selects it there; "cat" lands at row 2.
    DoubleClickLine(WordList(), 1);
    EXPECT_EQ(Lines(FilterList()), (QStringList{u"a"_qs, u"and"_qs, u"cat"_qs, u"the"_qs}));
    EXPECT_EQ(FilterList().currentRow(), 2);
    EXPECT_EQ(Text(u"filterCount"_qs), u"4"_qs);

    // Unchecked, the mode deletes the double-clicked word from the list instead, and the hint says
    // so.
    Find<QCheckBox>(u"modeCheck"_qs).setChecked(false);
    EXPECT_EQ(Text(u"wordListHint"_qs), u"Double-click the word to delete it"_qs);
    DoubleClickLine(WordList(), 0);
    EXPECT_EQ(Lines(WordList()), (QStringList{u"cat     > 2"_qs, u"saw     > 1"_qs}));
    DoubleClickLine(WordList(), 0);
    DoubleClickLine(WordList(), 0);
    EXPECT_EQ(Text(u"wordListCount"_qs), u"0"_qs);
    // An empty list leaves every list button disabled, Create included.
    EXPECT_EQ(Enabled(), "00000000");

    // Emptying the filter line by line leaves nothing to apply.
    while (FilterList().count() > 0)
        DoubleClickLine(FilterList(), 0);
    EXPECT_EQ(Text(u"filterCount"_qs), u"0"_qs);
}

TEST_F(AnalyzerFormTest, TheFilterIsReadAtStartAndSavedOnClosing) {
    folder.Write("Wordlistmsk.msk", "of\r\nthe\r\n");
    LoadAndCreate("Dogs of the town\r\n");
    EXPECT_EQ(Lines(FilterList()), (QStringList{u"of"_qs, u"the"_qs}));
    // The first line is "Dogs", and it goes into the filter lower-cased.
    DoubleClickLine(WordList(), 0);
    // Escape closes the window, and closing saves the filter with CRLF endings.
    QTest::keyClick(&WordList(), Qt::Key_Escape);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(folder.Read("Wordlistmsk.msk"), "dogs\r\nof\r\nthe\r\n");
}

TEST_F(AnalyzerFormTest, AFilterThatCannotBeSavedIsTold) {
    // A folder where the filter file belongs: it cannot be read, nor replaced.
    std::filesystem::create_directory(folder.File("Wordlistmsk.msk"));
    // A directory cannot be read as the filter file, so the starting words are used.
    EXPECT_EQ(Lines(FilterList()), (QStringList{u"a"_qs, u"and"_qs, u"the"_qs}));
    // Leaving by Back tries to save, fails, and tells the user once; only the start of the message
    // is checked, and the window closes regardless.
    Click(u"backButton"_qs);
    ASSERT_EQ(prompts.Asked.size(), 1u);
    EXPECT_EQ(prompts.Asked[0].rfind("information: The filter was not saved. ", 0), 0u)
        << prompts.Asked[0];
    EXPECT_FALSE(Form().isVisible());
}

TEST_F(AnalyzerFormTest, AddToExerciseRefusesWhatTheListCannotTake) {
    // With 990 words in the list, 7 entries fit and 8 do not.
    struct Case {
        const char* text;
        bool added;
    };
    for (const Case c :
         {Case{"b1 b2 b3 b4 b5 b6 b7 b8\r\n", false}, Case{"b1 b2 b3 b4 b5 b6 b7\r\n", true}}) {
        // Each round starts again from the same 990 words.
        state.Voc->Clear();
        AddListWords(990);
        LoadAndCreate(c.text);
        // Cleared so that only what the Add click produces is checked.
        prompts.Asked.clear();
        Click(u"addButton"_qs);
        if (c.added) {
            // On success the form only beeps, and Add is disabled so the same list is not added
            // twice.
            EXPECT_EQ(prompts.Asked, std::vector<std::string>{"beep"});
            EXPECT_EQ(state.Voc->Count, 997);
            EXPECT_FALSE(Find<ImageButton>(u"addButton"_qs).isEnabled());
        } else {
            // On refusal nothing is added, and Add stays enabled.
            EXPECT_EQ(prompts.Asked,
                      std::vector<std::string>{"information: Too many words in the list."});
            EXPECT_EQ(state.Voc->Count, 990);
            EXPECT_TRUE(Find<ImageButton>(u"addButton"_qs).isEnabled());
        }
    }
}

TEST_F(AnalyzerFormTest, AddToExerciseSkipsWordsTheListHas) {
    std::string word = "cat";
    std::string transcription;
    std::string meaning = "m";
    state.Voc->AddWord(word, transcription, meaning);
    LoadAndCreate("The cat saw the cat.\r\n");
    Click(u"addButton"_qs);
    // "cat" is already present, so it appears once, and only the other two words are added.
    EXPECT_EQ(ListWords(), (std::vector<std::string>{"cat", "saw", "the"}));
}

TEST_F(AnalyzerFormTest, SaveWritesTheEntriesAndTellsAFailure) {
    LoadAndCreate("The cat saw the cat.\r\n");
    // A name without a dot gets ".txt".
    prompts.Files.push_back(folder.File("words"));
    Click(u"saveButton"_qs);
    EXPECT_EQ(folder.Read("words.txt"), "the\r\ncat\r\nsaw\r\n");

    // The completed name is a file the dialog never asked about: it stays unless the user agrees.
    folder.Write("kept.txt", "mine");
    prompts.Files.push_back(folder.File("kept"));
    // The scripted answer refuses the overwrite question, so kept.txt keeps its bytes.
    prompts.Answers.push_back(false);
    Click(u"saveButton"_qs);
    EXPECT_EQ(folder.Read("kept.txt"), "mine");

    prompts.Asked.clear();
    // A directory that does not exist makes the save fail.
    prompts.Files.push_back(folder.File("missing/words.txt"));
    Click(u"saveButton"_qs);
    // Two prompts are recorded and the failure message is the second; only its start is compared.
    ASSERT_EQ(prompts.Asked.size(), 2u);
    EXPECT_EQ(prompts.Asked[1].rfind("information: The word list was not saved. ", 0), 0u)
        << prompts.Asked[1];
}

TEST_F(AnalyzerFormTest, AFileThatCannotBeReadIsToldAndLeavesTheListAsItWas) {
    LoadAndCreate("The cat saw the cat.\r\n");
    prompts.Asked.clear();
    prompts.Files.push_back(folder.File("missing.txt"));
    Click(u"loadButton"_qs);
    // The unreadable-file message is the second prompt recorded for the click and carries the full
    // path.
    ASSERT_EQ(prompts.Asked.size(), 2u);
    EXPECT_EQ(prompts.Asked[1],
              "information: The file could not be read: " + folder.File("missing.txt"));
    // The earlier list and the title stay as they were.
    EXPECT_EQ(WordList().count(), 3);
    EXPECT_EQ(Text(u"title"_qs),
              u"Kelto - Analyzer - "_qs + QString::fromStdString(folder.File("text.txt")));
}

TEST_F(AnalyzerFormTest, ALongTextIsAnnouncedBeforeTheAnalysis) {
    std::string text;
    // Just over 60000 characters, enough for the form to warn before analysing.
    while (text.size() <= 60000)
        text += "word ";
    Load(text);
    prompts.Asked.clear();
    Click(u"createButton"_qs);
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{
                                 "information: The process may take some time, please wait..."});
    // The list still appears after the warning, with "word" on top.
    EXPECT_EQ(Lines(WordList()).value(0).toStdString().rfind("word     > ", 0), 0u);
}

TEST_F(AnalyzerFormTest, AUtf8TextIsReadInTheListsCodePage) {
    // The UTF-8 text is converted to the single-byte code page Charset1 selects. The list displays
    // it as Unicode, and the word list stores the single-byte form.
    state.Charset1 = 204;
    LoadAndCreate("\xD0\xBA\xD0\xBE\xD1\x82 \xD0\xBA\xD0\xBE\xD1\x82\r\n");
    EXPECT_EQ(Lines(WordList()), (QStringList{u"кот     > 2"_qs}));
    Click(u"addButton"_qs);
    EXPECT_EQ(ListWords(), (std::vector<std::string>{"\xEA\xEE\xF2"}));
}

TEST_F(AnalyzerFormTest, CloseEndsTheProgramAndBackDoesNot) {
    struct Case {
        const char* button;
        int exitRequested;
    };
    for (const Case c : {Case{"closeButton", 1}, Case{"backButton", 0}}) {
        state.ExitRequested = 0;
        Form().show();
        // Both buttons hide the form; only Close sets ExitRequested.
        Click(QString::fromUtf8(c.button));
        EXPECT_FALSE(Form().isVisible()) << c.button;
        EXPECT_EQ(state.ExitRequested, c.exitRequested) << c.button;
        // No test wrote the filter file, so its existence shows that leaving by either button
        // saves the filter.
        EXPECT_TRUE(std::filesystem::exists(folder.File("Wordlistmsk.msk"))) << c.button;
    }
}

TEST_F(AnalyzerFormTest, TheProgressBarMovesDuringTheAnalysisAndRestsAtZero) {
    std::string text;
    // 3000 fragments over 700 distinct words, with "of the text" repeated throughout, so there are
    // phrases to find and enough work for the bar to move.
    for (int i = 0; i < 3000; ++i)
        text += "w" + std::to_string(i % 700) + " of the text, ";
    Load(text);
    QProgressBar& bar = Find<QProgressBar>(u"progressBar"_qs);
    // Records every value the bar takes during the analysis.
    QSignalSpy moves(&bar, &QProgressBar::valueChanged);
    Find<QCheckBox>(u"phrasesCheck"_qs).setChecked(true);
    Click(u"createButton"_qs);
    int highest = 0;
    for (const QList<QVariant>& move : moves)
        highest = std::max(highest, move.at(0).toInt());
    // The bar rose above 0, never passed 100, and is back at 0 once the analysis ends.
    EXPECT_GT(highest, 0);
    EXPECT_LE(highest, 100);
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(AnalyzerFormTest, FontSwitchShowsTheListsInTheOtherLanguagesCharacterSet) {
    // The byte EA is "ê" in cp1252 and "к" in cp1251.
    state.Charset1 = 0;
    state.Charset2 = 204;
    LoadAndCreate("\xEA\xEA\r\n");
    EXPECT_EQ(Lines(WordList()), (QStringList{u"êê     > 1"_qs}));
    // Each click of Font switches the list display between the character sets of Charset1 and
    // Charset2.
    Click(u"fontButton"_qs);
    EXPECT_EQ(Lines(WordList()), (QStringList{u"кк     > 1"_qs}));
    Click(u"fontButton"_qs);
    EXPECT_EQ(Lines(WordList()), (QStringList{u"êê     > 1"_qs}));
}

// The dictionary window beside the analyzer, open with "cat" = кошка.
class AnalyzerWithDictionaryTest : public AnalyzerFormTest {
protected:
    AnalyzerWithDictionaryTest() {
        // Writes a dictionary file holding "cat" under Data and points the settings at it, so the
        // dictionary window opens with that entry.
        std::filesystem::create_directory(folder.File("Data"));
        folder.Write("Data/User.voc", EntryBytes("cat", "kxt", kCat));
        state.Settings.SetLine(SettingsLine::DictionaryFile, "0");
        state.Settings.SetLine(SettingsLine::DictionaryMode, "1");
        dictionary.show();
        Form().hide();
        // The dictionary is attached while the form is hidden, and the form is then shown again
        // with it attached.
        Form().SetDictionary(&dictionary);
        Form().show();
    }
    bool DictionaryButtonEnabled(const char* name) const {
        return dictionary.findChild<ImageButton*>(QString::fromUtf8(name))->isEnabled();
    }

    // кошка in cp1251.
    static constexpr std::string_view kCat = "\xEA\xEE\xF8\xEA\xE0";
    ScriptedModalRunner runner;
    const HookLibrary hooks{QStringList{}};
    // Built on the same state and prompts as the analyzer, so both windows work on one
    // TrainerState.
    TVocabularyForm dictionary{state, prompts, runner, hooks};
};

TEST_F(AnalyzerWithDictionaryTest, TheDictionaryWorksBesideWithoutItsClosingButtons) {
    EXPECT_TRUE(dictionary.isVisible());
    // While the analyzer is open, the dictionary's buttons for closing, minimising and adding are
    // disabled; Back hides the dictionary and enables them again.
    for (const char* name : {"closeButton", "minimiseButton", "closeDictionaryButton", "addButton"})
        EXPECT_FALSE(DictionaryButtonEnabled(name)) << name;
    Click(u"backButton"_qs);
    EXPECT_FALSE(dictionary.isVisible());
    for (const char* name : {"closeButton", "minimiseButton", "closeDictionaryButton", "addButton"})
        EXPECT_TRUE(DictionaryButtonEnabled(name)) << name;
}

TEST_F(AnalyzerWithDictionaryTest, TranslateAddsTheMeaningsAndStopsTheDoubleClick) {
    LoadAndCreate("The cat saw the cat.\r\n");
    // With a dictionary open, Translate is enabled as well.
    EXPECT_EQ(Enabled(), "01111110");
    Click(u"translateButton"_qs);
    // Translated lines show no count, and only "cat" has a meaning; the hint below reports that
    // one word was translated.
    EXPECT_EQ(Lines(WordList()), (QStringList{u"the"_qs, u"cat = кошка"_qs, u"saw"_qs}));
    EXPECT_EQ(Text(u"wordListHint"_qs), u"1 words were translated"_qs);
    // After translation Filter and the mode check are disabled.
    EXPECT_FALSE(Find<ImageButton>(u"filterButton"_qs).isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(u"modeCheck"_qs).isEnabled());

    DoubleClickLine(WordList(), 0);
    // A double click on a translated list leaves the filter unchanged.
    EXPECT_EQ(Lines(FilterList()), (QStringList{u"a"_qs, u"and"_qs, u"the"_qs}));

    Click(u"addButton"_qs);
    ASSERT_EQ(state.Voc->Count, 3);
    EXPECT_EQ(state.Voc->Records[1].Word(), "cat");
    // The meaning found by Translate is stored with the word, in the bytes of kCat.
    EXPECT_EQ(state.Voc->Records[1].Meaning(), kCat);
}

TEST_F(AnalyzerWithDictionaryTest, MinimisingHidesBothUntilTheIconWindowBringsThemBack) {
    int iconShown = 0;
    // Counts calls instead of opening a real icon window.
    Form().ShowIconWindow = [&iconShown] { ++iconShown; };
    Click(u"minimiseButton"_qs);
    EXPECT_EQ(iconShown, 1);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_FALSE(dictionary.isVisible());
    Form().show();
    // Showing the analyzer again brings the dictionary back as well.
    EXPECT_TRUE(dictionary.isVisible());
}

} // namespace
} // namespace kelto
