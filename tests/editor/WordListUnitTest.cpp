/*
 * Tests the window that exports a word list as text and imports text lines into it, driving it
 * through its named child widgets. The fixture builds a TrainerState with a fixed clock and
 * scripted prompts, names the list, and sets the fonts and character sets of both languages. Tests
 * then show the form as the editor does: in Export mode holding the list's formatted lines, or in
 * Import mode empty. File dialogs, questions and beeps go through ScriptedPrompts; tests queue
 * Files and Answers before a click and compare the Asked record afterwards.
 */
#include "editor/WordListUnit.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "state/TrainerState.h"
#include "store/TextLine.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TemporaryFolder.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kelto {
namespace {

constexpr int kCyrillic = 204; // cp1251
constexpr int kWestern = 0;    // cp1252

// "собака" in cp1251 and in UTF-8.
const std::string kDogCp1251 = "\xF1\xEE\xE1\xE0\xEA\xE0";
const std::string kDogUtf8 = "\xD1\x81\xD0\xBE\xD0\xB1\xD0\xB0\xD0\xBA\xD0\xB0";

struct Entry {
    std::string word;
    std::string transcription;
    std::string meaning;
    friend bool operator==(const Entry&, const Entry&) = default;
    // Lets gtest print an entry as word, bracketed transcription and meaning when a comparison
    // fails.
    friend void PrintTo(const Entry& e, std::ostream* out) {
        *out << e.word << " [" << e.transcription << "] " << e.meaning;
    }
};

class WordListFormTest : public testing::Test {
protected:
    WordListFormTest() {
        state.Voc->Name = "Animals";
        state.Font1 = "Kelto Basic Cr";
        state.Font2 = "Serif Two";
        state.Charset1 = kWestern;
        state.Charset2 = kCyrillic;
        // Counting calls lets tests check that one import notifies the owner exactly once.
        form.WordsAdded = [this] { ++refreshes; };
    }
    ~WordListFormTest() override { form.hide(); }

    template <typename Widget> Widget& Find(const char* name) {
        // Throws when no child has the object name, so a renamed widget fails the test clearly
        // instead of dereferencing null.
        auto* widget = form.findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    QPushButton& Button(const char* name) { return Find<QPushButton>(name); }
    QListWidget& Lines() { return Find<QListWidget>("lineList"); }
    QStringList Shown() {
        QStringList texts;
        for (int row = 0; row < Lines().count(); ++row)
            texts << Lines().item(row)->text();
        return texts;
    }

    // Shows the window as the editor does: export with the list's lines, import with none.
    void ShowForExport() {
        form.ClearLines();
        for (const Entry& entry : Entries())
            form.AddLine(FormatTextLine(entry.word, entry.transcription, entry.meaning));
        form.TextMode = TWordListForm::Mode::Export;
        form.show();
    }
    void ShowForImport() {
        form.ClearLines();
        form.TextMode = TWordListForm::Mode::Import;
        form.show();
    }
    // The first click loads the queued file into the shown lines, and the second adds those lines
    // to the list.
    void Import(const std::string& fileName) {
        ShowForImport();
        prompts.Files.push_back(folder.File(fileName));
        Button("saveOrLoadButton").click();
        Button("addButton").click();
    }

    void Add(std::string word, std::string transcription, std::string meaning) {
        state.Voc->AddWord(word, transcription, meaning);
    }
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        for (std::uint16_t slot = 1; slot <= state.Voc->Count; ++slot) {
            Entry entry;
            double date = 0;
            state.Voc->GetWord(slot, entry.word, entry.transcription, entry.meaning, date);
            entries.push_back(entry);
        }
        return entries;
    }

    TemporaryFolder folder;
    FixedClock clock{DateTimeToDays(2024, 5, 2, 9, 0)};
    ScriptedPrompts prompts;
    TrainerState state{clock, prompts};
    TWordListForm form{state, prompts};
    int refreshes = 0;
};

// The title carries the list's name, and the first button's caption follows the mode. Add starts
// disabled in either mode, and showing Export again gives the same captions as the first time.
// Close hides the window.
TEST_F(WordListFormTest, ShowingSetsTitleButtonsAndTheFirstButtonPerMode) {
    const struct {
        TWordListForm::Mode mode;
        const char* firstButton;
    } cases[] = {
        {TWordListForm::Mode::Export, "Save as Text"},
        {TWordListForm::Mode::Import, "Load Text"},
        {TWordListForm::Mode::Export, "Save as Text"},
    };
    for (const auto& c : cases) {
        form.hide();
        form.TextMode = c.mode;
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral(" Kelto - Word List - Animals"));
        EXPECT_EQ(Button("saveOrLoadButton").text(), QString::fromUtf8(c.firstButton));
        EXPECT_FALSE(Button("addButton").isEnabled());
        EXPECT_EQ(Button("addButton").text(), QStringLiteral("Add to Word List"));
        EXPECT_EQ(Button("fontButton").text(), QStringLiteral("Change font"));
        EXPECT_EQ(Button("closeButton").text(), QStringLiteral("Close"));
    }
    EXPECT_EQ(Button("saveOrLoadButton").toolTip(), QStringLiteral("Save word list as a text"));
    EXPECT_EQ(Button("addButton").toolTip(), QStringLiteral("Save word list as a text"));
    EXPECT_EQ(Button("fontButton").toolTip(), QStringLiteral("Change font"));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));

    Button("closeButton").click();
    EXPECT_FALSE(form.isVisible());
}

// Export writes the words in the list's sorted order (cat before dog, though dog was added first),
// and "animals" gets ".txt". After clearing and importing, the same three entries come back with
// every level zero, so levels set before export are not carried through text. One import gives one
// refresh and ends with a beep. Add stays enabled afterwards.
TEST_F(WordListFormTest, ImportingTheExportIntoAnEmptyListReproducesItsWords) {
    Add("dog", "dOg", kDogCp1251);
    Add("cat", "kAt", "\xEA\xEE\xF8\xEA\xE0");
    Add("word", "", "");
    state.Voc->SetLevels(1, {3, 2, 1, 4, 5});
    const std::vector<Entry> exported = Entries();

    ShowForExport();
    prompts.Files.push_back(folder.File("animals"));
    Button("saveOrLoadButton").click();
    EXPECT_EQ(folder.Listing(), "animals.txt\n");
    EXPECT_EQ(folder.Read("animals.txt"), "cat [kAt]  =  \xEA\xEE\xF8\xEA\xE0\r\n"
                                          "dog [dOg]  =  " +
                                              kDogCp1251 +
                                              "\r\n"
                                              "word []  =  \r\n");

    state.Voc->Clear();
    Import("animals.txt");
    EXPECT_EQ(Entries(), exported);
    for (std::uint16_t slot = 1; slot <= state.Voc->Count; ++slot)
        EXPECT_EQ(state.Voc->GetLevels(slot), (VocLevels{0, 0, 0, 0, 0})) << slot;
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"save file: Save As", "open file: Open", "beep"}));
    EXPECT_TRUE(Button("addButton").isEnabled());
}

TEST_F(WordListFormTest, ImportAddsALineWithoutBracketOrEqualsAsAWholeWord) {
    // A line with neither brackets nor an equals sign becomes a trimmed word with empty
    // transcription and meaning.
    folder.Write("plain.txt", "  a whole phrase \nsecond\n");
    Import("plain.txt");
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"a whole phrase", "", ""}, {"second", "", ""}}));
}

// The byte-order mark is dropped, and the meaning is stored in cp1251 because Charset2 is
// Cyrillic.
TEST_F(WordListFormTest, Utf8RussianMeaningsAreStoredInTheirCodePage) {
    folder.Write("utf8.txt", "\xEF\xBB\xBF"
                             "dog [dOg]  =  " +
                                 kDogUtf8 + "\r\n");
    Import("utf8.txt");
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"dog", "dOg", kDogCp1251}}));
}

TEST_F(WordListFormTest, Utf8ThirdColumnsAreStoredAsTheEditorShowsThem) {
    // Charset1 is Western: only the words follow it.
    folder.Write("utf8.txt", "mango [\u02C8m\u00E6\u014B\u0261\u0259\u028A]  =  " + kDogUtf8 +
                                 "\n" + "Hund [tr\u00E8s " + kDogUtf8 + "]  =  x\n");
    // With the phonetic font as the third column's font, IPA symbols become the font's keys, and
    // anything without a key becomes '?', the Cyrillic comment included. With another font the
    // brackets are read as comments in cp1251, so the Cyrillic survives and all but the 'm' of the
    // IPA turns into '?'.
    state.ThirdColumnFont = std::string(kPhoneticFontName);
    Import("utf8.txt");
    EXPECT_EQ(Entries(),
              (std::vector<Entry>{{"Hund", "tr?s ??????", "x"}, {"mango", "'mxNgqW", kDogCp1251}}));

    state.Voc->Clear();
    state.ThirdColumnFont = "Serif";
    Import("utf8.txt");
    EXPECT_EQ(Entries(), (std::vector<Entry>{{"Hund", "tr?s " + kDogCp1251, "x"},
                                             {"mango", "?m?????", kDogCp1251}}));
}

// The extension check runs before writing: "words" is written as words.txt while "words.lst" keeps
// its name, so both files end up in the folder.
TEST_F(WordListFormTest, SavingCompletesANameWithoutExtension) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"words", "words.txt"},
        {"words.lst", "words.lst"},
    };
    Add("word", "", "");
    ShowForExport();
    for (const auto& c : cases) {
        prompts.Files.push_back(folder.File(c.chosen));
        Button("saveOrLoadButton").click();
        EXPECT_EQ(folder.Read(c.written), "word []  =  \r\n") << c.chosen;
    }
    EXPECT_EQ(folder.Listing(), "words.lst\nwords.txt\n");
}

// The question is asked only when completing the name produced an existing file. Answering no
// keeps the user's text and answering yes replaces it. Choosing words.txt itself asks nothing
// more, since the completed name equals the one the dialog returned.
TEST_F(WordListFormTest, SavingAsksBeforeReplacingTheFileTheCompletedNameGives) {
    folder.Write("words.txt", "the user's own text");
    Add("word", "", "");
    ShowForExport();

    prompts.Files.push_back(folder.File("words"));
    prompts.Answers = {false};
    Button("saveOrLoadButton").click();
    EXPECT_EQ(prompts.Asked, (std::vector<std::string>{
                                 "save file: Save As",
                                 "question: The file words.txt already exists. Do you want to "
                                 "replace it?"}));
    EXPECT_EQ(folder.Read("words.txt"), "the user's own text");

    prompts.Files.push_back(folder.File("words"));
    prompts.Answers = {true};
    Button("saveOrLoadButton").click();
    EXPECT_EQ(folder.Read("words.txt"), "word []  =  \r\n");

    // The dialog itself asks about the name it returns.
    prompts.Asked.clear();
    prompts.Files.push_back(folder.File("words.txt"));
    Button("saveOrLoadButton").click();
    EXPECT_EQ(prompts.Asked, (std::vector<std::string>{"save file: Save As"}));
    EXPECT_EQ(folder.Listing(), "words.txt\n");
}

TEST_F(WordListFormTest, CancelledOrFailedSaveWritesNothingAndSaysNothing) {
    Add("word", "", "");
    ShowForExport();
    // The first click is made with no file queued. The second names a path in a missing folder.
    // Neither writes a file, and only the two dialogs are recorded.
    Button("saveOrLoadButton").click();
    prompts.Files.push_back(folder.File("missing/words.txt"));
    Button("saveOrLoadButton").click();
    EXPECT_EQ(folder.Listing(), "");
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"save file: Save As", "save file: Save As"}));
}

// Each round first loads a one-line file so that Add is enabled. It then tries a cancelled dialog,
// an empty file, a missing file or a folder. Each of these empties the shown lines and disables
// Add again, with two dialogs per round and no other prompt.
TEST_F(WordListFormTest, LoadingNothingLeavesAnEmptyListAndAddDisabled) {
    folder.Write("empty.txt", "");
    folder.Write("one.txt", "one");
    const std::vector<std::optional<std::string>> answers = {
        std::nullopt, folder.File("empty.txt"), folder.File("missing.txt"), folder.Path()};
    ShowForImport();
    for (const auto& answer : answers) {
        prompts.Files.push_back(folder.File("one.txt"));
        Button("saveOrLoadButton").click();
        ASSERT_TRUE(Button("addButton").isEnabled());
        prompts.Files.push_back(answer);
        Button("saveOrLoadButton").click();
        EXPECT_EQ(Lines().count(), 0) << answer.value_or("cancelled");
        EXPECT_FALSE(Button("addButton").isEnabled()) << answer.value_or("cancelled");
    }
    EXPECT_EQ(prompts.Asked.size(), 2 * answers.size());
}

TEST_F(WordListFormTest, AFullListDropsTheSurplusLinesSilently) {
    // MaxWords - 1 words leave room for one more, so only zz1 is added and the other two lines are
    // dropped. zz1 comes last because "zz1" sorts after every "w" word. The import still ends in a
    // beep and one refresh.
    for (int n = 0; n < TVoc::MaxWords - 1; ++n)
        Add("w" + std::to_string(1000 + n), "", "");
    folder.Write("more.txt", "zz1\r\nzz2\r\nzz3\r\n");
    Import("more.txt");
    EXPECT_EQ(state.Voc->Count, TVoc::MaxWords);
    EXPECT_EQ(Entries().back().word, "zz1");
    EXPECT_EQ(prompts.Asked.back(), "beep");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(WordListFormTest, ChangeFontSwitchesBetweenTheLanguagesFontsAndCharacterSets) {
    // One line of bytes read as cp1252 and as cp1251: "Ã" and "Г".
    folder.Write("mixed.txt", "\xC3\r\n");
    ShowForImport();
    prompts.Files.push_back(folder.File("mixed.txt"));
    Button("saveOrLoadButton").click();

    const struct {
        const char* family;
        // The shown texts are QStrings, so the expected characters are given in UTF-8. The third
        // state shows that two clicks return to language 1.
        const char* line;
    } states[] = {
        {"Kelto Basic Cr", "\xC3\x83"},
        {"Serif Two", "\xD0\x93"},
        {"Kelto Basic Cr", "\xC3\x83"},
    };
    for (const auto& expected : states) {
        EXPECT_EQ(Lines().font().family(), QString::fromUtf8(expected.family));
        EXPECT_EQ(Shown(), QStringList{QString::fromUtf8(expected.line)});
        Button("fontButton").click();
    }

    // Showing the window again starts with language 1.
    form.hide();
    form.show();
    EXPECT_EQ(Lines().font().family(), QStringLiteral("Kelto Basic Cr"));
}

} // namespace
} // namespace kelto
