/*
 * Tests the editor rules that need no window: cleaning typed fields, choosing the selected word,
 * reading a list aloud step by step, keyboard layouts per language, the on-screen phonetic
 * keyboard, and the enabled state and caption tone of each button. Tests that need a list use
 * ListFixture, which builds a TVoc on a fixed clock and scripted prompts and fills it through
 * AddWord. Positions count from 1, and the empty-list cases expect 0 for no word.
 */
#include "editor/EditedWord.h"
#include "editor/EditorButtons.h"
#include "editor/KeyboardLayouts.h"
#include "editor/ListReading.h"
#include "editor/ListSelection.h"
#include "editor/PhoneticKeyboard.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "store/Voc.h"
#include "tests/resources/PhoneticMapFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kelto {
namespace {

class ListFixture : public testing::Test {
protected:
    // Words in the list's order; each has the transcription "t" + word and the meaning "m" + word.
    void Fill(const std::vector<std::string>& words) {
        // Callers pass the words already sorted, so the positions asserted below can take slot n
        // to hold the nth word given.
        for (std::string word : words) {
            std::string transcription = "t" + word;
            std::string meaning = "m" + word;
            voc->AddWord(word, transcription, meaning);
        }
    }

    // A fixed clock keeps anything dated by AddWord the same on every run.
    FixedClock clock{45000.5};
    ScriptedPrompts prompts;
    std::unique_ptr<TVoc> voc = std::make_unique<TVoc>(clock, prompts);
};

// ---- storing what the user typed

TEST(EditedWord, TrimsEveryFieldAndCollapsesBlankRunsOnlyInWordAndMeaning) {
    struct Case {
        const char* word;
        const char* transcription;
        const char* meaning;
        EditedWord stored;
    };
    // In the first case the transcription keeps its inner run of three blanks while word and
    // meaning collapse theirs. The tab and CR LF at the ends of the meaning are trimmed like
    // blanks. A field of blanks only is stored empty.
    const Case cases[] = {
        {"  big    red dog ",
         " bIg   red  ",
         "\tбольшая  собака\r\n",
         {"big red dog", "bIg   red", "большая собака"}},
        {"a b", "a b", "a b", {"a b", "a b", "a b"}},
        {"   ", "", "  x     ", {"", "", "x"}},
        // Only blanks are collapsed; a tab inside a text stays as typed.
        {"a \t b", "", "", {"a \t b", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const EditedWord stored = CleanEditedWord(c.word, c.transcription, c.meaning);
        EXPECT_EQ(stored.word, c.stored.word);
        EXPECT_EQ(stored.transcription, c.stored.transcription);
        EXPECT_EQ(stored.meaning, c.stored.meaning);
    }
}

// ---- which word the editor selects

using WordSearch = ListFixture;

// Typed text is trimmed and compared without regard to case. "apples" selects banana (2) because
// apple sorts below apples, and "bananas" selects cherry (3). "zzz", above every word, selects the
// last word rather than a position past the end, and empty text selects the first.
TEST_F(WordSearch, SelectsTheFirstWordNotBelowTheTypedTextIgnoringCase) {
    Fill({"apple", "banana", "cherry"});
    struct Case {
        const char* typed;
        std::uint16_t selected;
    };
    const Case cases[] = {
        {"b", 2},      {"zzz", 3}, {"", 1},       {"BANANA", 2}, {"  banana ", 2},
        {"apples", 2}, {"a", 1},   {"Cherry", 3}, {"ba", 2},     {"bananas", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWordPosition(*voc, c.typed), c.selected) << "typed \"" << c.typed << "\"";
}

TEST_F(WordSearch, ComparesCyrillicInTheListsOrderAndFindsNothingInAnEmptyList) {
    // An empty list selects 0, no word.
    EXPECT_EQ(FindWordPosition(*voc, "a"), 0);
    // cp1251: "дом" and "кот"; typed in capitals "КОТ".
    Fill({"\xE4\xEE\xEC", "\xEA\xEE\xF2"});
    // The capitals typed in cp1251 match the lower-case stored word, so case is ignored for
    // Cyrillic as well.
    EXPECT_EQ(FindWordPosition(*voc, "\xCA\xCE\xD2"), 2);
    // Cyrillic letters sort after every Latin one.
    EXPECT_EQ(FindWordPosition(*voc, "zebra"), 1);
}

// FindEqualWord wants the whole word, trimmed and regardless of case, and gives its slot or 0.
// Prefixes, longer words, an empty word and an empty list all give 0.
TEST_F(WordSearch, FindsTheWordThatStoringTheTextWouldReplace) {
    EXPECT_EQ(FindEqualWord(*voc, "apple"), 0);
    Fill({"apple", "banana", "cherry"});
    struct Case {
        const char* word;
        std::uint16_t found;
    };
    const Case cases[] = {
        {"banana", 2}, {" BANANA ", 2}, {"cherry", 3}, {"ban", 0}, {"bananas", 0}, {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindEqualWord(*voc, c.word), c.found) << "word \"" << c.word << "\"";
}

// The arguments are the deleted position and the count left after deleting. Deleting 5 of 999
// selects 4 and deleting 3 of 3 selects 2, the word before. Deleting the first of three selects
// the new first word. Deleting the only word gives 0.
TEST(SelectionAfterDelete, PrefersTheWordBeforeAndFallsBackToTheFirst) {
    struct Case {
        std::uint16_t deleted;
        std::uint16_t remaining;
        std::uint16_t selected;
    };
    const Case cases[] = {
        {1, 2, 1}, {2, 2, 1}, {3, 2, 2}, {1, 0, 0}, {5, 998, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionAfterDelete(c.deleted, c.remaining), c.selected)
            << c.deleted << " of " << c.remaining + 1;
}

// ---- reading the list aloud

TEST(ReadingInterval, GrowsWithTheWord) {
    // All three values fit 1600 plus 100 per character: "cat" gives 1600 + 300 = 1900 and
    // "blackboard" gives 1600 + 1000 = 2600.
    EXPECT_EQ(ReadingInterval("cat"), 1900);
    EXPECT_EQ(ReadingInterval("blackboard"), 2600);
    EXPECT_EQ(ReadingInterval(""), 1600);
}

using Reading = ListFixture;

// Start(2) makes the first Tick read position 2, then 3, then wrap past the last word to 1.
// Start(0) begins at the first word. Each step carries the three texts and the interval before the
// next step.
TEST_F(Reading, GoesFromTheSelectedWordToTheEndAndRoundAgain) {
    Fill({"apple", "banana", "cherry"});
    ListReading reading;
    reading.Start(2);
    EXPECT_TRUE(reading.Reading());
    std::vector<std::uint16_t> positions;
    for (int tick = 0; tick < 4; ++tick)
        positions.push_back(reading.Tick(*voc, "0")->position);
    EXPECT_EQ(positions, (std::vector<std::uint16_t>{2, 3, 1, 2}));

    reading.Stop();
    EXPECT_FALSE(reading.Reading());
    reading.Start(0);
    const std::optional<ReadingStep> first = reading.Tick(*voc, "0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position, 1);
    EXPECT_EQ(first->word, "apple");
    EXPECT_EQ(first->transcription, "tapple");
    EXPECT_EQ(first->meaning, "mapple");
    // 2100 is the interval for "apple": 1600 plus 5 × 100.
    EXPECT_EQ(first->nextInterval, 2100);
}

// Word and meaning are trimmed for display while the transcription keeps its blanks. Speech is
// asked for only when the voice line has something besides blanks. The interval 1900 follows the
// trimmed "cat", not the six stored bytes.
TEST_F(Reading, ShowsTrimmedTextsAndSpeaksOnlyWithAChosenVoice) {
    // Texts as a list file may hold them, put into the slot byte by byte.
    voc->Records[1].SetWord("  cat ");
    voc->Records[1].SetTranscription(" kxt ");
    voc->Records[1].SetMeaning(" кошка  ");
    // Count is set by hand so that the slot written directly counts as part of the list.
    voc->Count = 1;
    struct Case {
        const char* voiceLine;
        bool speak;
    };
    const Case cases[] = {{" ", false}, {"", false}, {"0", true}, {"3", true}};
    for (const Case& c : cases) {
        ListReading reading;
        reading.Start(1);
        const std::optional<ReadingStep> step = reading.Tick(*voc, c.voiceLine);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->speak, c.speak) << "line 12 \"" << c.voiceLine << "\"";
        EXPECT_EQ(step->word, "cat");
        EXPECT_EQ(step->transcription, " kxt ");
        EXPECT_EQ(step->meaning, "кошка");
        EXPECT_EQ(step->nextInterval, 1900);
    }
}

// An empty list gives no step even after Start. Starting at 3 and then deleting word 3 leaves a
// position past the end; the next Tick goes back to 1 instead of failing.
TEST_F(Reading, DoesNothingOnAnEmptyListAndStartsAgainWhenTheListShrank) {
    ListReading reading;
    reading.Start(0);
    EXPECT_FALSE(reading.Tick(*voc, "0"));
    Fill({"apple", "banana", "cherry"});
    reading.Start(3);
    voc->DeleteWord(3);
    EXPECT_EQ(reading.Tick(*voc, "0")->position, 1);
}

// ---- keyboard layouts

TEST(KeyboardLayouts, TableGivesTheLayoutOfEachCodeAndUsEnglishOtherwise) {
    // The table is keyed by two-letter codes with capitals as given. Codes not in it, such as
    // "Ba", "Lng1", the empty code and lower-case "en", get the US English layout "00000409".
    struct Case {
        const char* code;
        const char* layout;
    };
    const Case cases[] = {
        {"En", "00000409"},   {"Ru", "00000419"}, {"Es", "0000080a"},
        {"Ba", "00000409"},   {"Da", "00000406"}, {"Fr", "0000040c"},
        {"Lng1", "00000409"}, {"", "00000409"},   {"en", "00000409"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardLayoutFor(c.code), c.layout) << c.code;
}

TEST(KeyboardLayouts, SwitchingNeedsBothLanguagesInTheTable) {
    struct Case {
        const char* language1;
        const char* language2;
        const char* comment;
        bool allowed;
    };
    // Switching is allowed only when both language codes are in the table. The comment's code does
    // not matter: "Xy" does not block Tr/Hu, and "Fr" does not rescue "Lng2". The three field
    // layouts are filled whether or not switching is allowed.
    const Case cases[] = {
        {"En", "Ru", "", true},  {"Lng1", "Ru", "", false}, {"De", "Lng2", "Fr", false},
        {"en", "ru", "", false}, {"Tr", "Hu", "Xy", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language1) + "/" + c.language2);
        const KeyboardLayouts layouts = LoadKeyboardLayouts(c.language1, c.language2, c.comment);
        EXPECT_EQ(layouts.automaticSwitchAllowed, c.allowed);
        EXPECT_EQ(layouts.layouts[EditorField::Word], KeyboardLayoutFor(c.language1));
        EXPECT_EQ(layouts.layouts[EditorField::Meaning], KeyboardLayoutFor(c.language2));
        EXPECT_EQ(layouts.layouts[EditorField::ThirdColumn], KeyboardLayoutFor(c.comment));
    }
}

// ---- the phonetic keyboard

std::string RowText(int row) {
    // Joins a row's captions with single blanks, marking disabled keys with '*' and inert ones
    // with '!', so a whole row compares as one string.
    std::string text;
    for (const PhoneticKey& key : PhoneticKeyboard) {
        if (key.row != row)
            continue;
        if (!text.empty())
            text += ' ';
        text += key.Caption();
        if (key.state == PhoneticKey::State::Disabled)
            text += '*';
        if (key.state == PhoneticKey::State::Inert)
            text += '!';
    }
    return text;
}

TEST(PhoneticKeyboard, HasTheSixRowsOfKeys) {
    EXPECT_EQ(RowText(1), "Q W E R T Y* U* I O P <---  Bk Sp");
    EXPECT_EQ(RowText(2), "q w e r t y* u i o p");
    EXPECT_EQ(RowText(3), "A S D F G H J K! L : \"");
    EXPECT_EQ(RowText(4), "a s d f g h j k l ; '");
    EXPECT_EQ(RowText(5), "Z X* C V B* N M* <* Space");
    EXPECT_EQ(RowText(6), "z x c* v b n m ,");
    // Row by row, so that a window can lay them out in order.
    EXPECT_TRUE(
        std::is_sorted(PhoneticKeyboard.begin(), PhoneticKeyboard.end(),
                       [](const PhoneticKey& a, const PhoneticKey& b) { return a.row < b.row; }));
}

TEST(PhoneticKeyboard, TypesEverySymbolOfThePhoneticFont) {
    // Only keys that type exactly one character in the third column are collected. Every key of
    // the phonetic map file, which must itself be one character, has to be among them.
    std::set<char> typed;
    for (const PhoneticKey& key : PhoneticKeyboard) {
        std::string text;
        if (PressPhoneticKey(key, EditorField::ThirdColumn, text) && text.size() == 1)
            typed.insert(text[0]);
    }
    for (const PhoneticKeyRow& row : ReadPhoneticMap(KELTO_PHONETIC_MAP)) {
        ASSERT_EQ(row.key.size(), 1u);
        EXPECT_EQ(typed.count(row.key[0]), 1u) << row.key << " for " << row.symbol;
    }
}

const PhoneticKey& KeyWithCaption(const std::string& caption) {
    // Throws when no key has the caption, so a misspelt caption fails the test instead of
    // dereferencing the end iterator.
    const auto found =
        std::find_if(PhoneticKeyboard.begin(), PhoneticKeyboard.end(),
                     [&](const PhoneticKey& key) { return key.Caption() == caption; });
    if (found == PhoneticKeyboard.end())
        throw std::runtime_error("no key " + caption);
    return *found;
}

TEST(PhoneticKeyboard, KeysEditTheThirdColumnOnlyWhileItIsTheCurrentField) {
    struct Case {
        const char* key;
        int field;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"x", EditorField::ThirdColumn, "k", "kx"},
        {"'", EditorField::ThirdColumn, "", "'"},
        {"Space", EditorField::ThirdColumn, "kxt", "kxt "},
        {"<---  Bk Sp", EditorField::ThirdColumn, "kxt", "kx"},
        {"<---  Bk Sp", EditorField::ThirdColumn, "", ""},
        // Disabled and inert keys type nothing.
        {"Y", EditorField::ThirdColumn, "k", "k"},
        {"c", EditorField::ThirdColumn, "k", "k"},
        {"K", EditorField::ThirdColumn, "k", "k"},
        // In the word and the meaning fields no key acts.
        {"x", EditorField::Word, "k", "k"},
        {"Space", EditorField::Meaning, "k", "k"},
        {"<---  Bk Sp", EditorField::Word, "kxt", "kxt"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        // The return value must equal whether the text changed, so backspace on an empty text
        // reports false.
        const bool changed = PressPhoneticKey(KeyWithCaption(c.key), c.field, text);
        EXPECT_EQ(text, c.after) << c.key << " in field " << c.field;
        EXPECT_EQ(changed, text != c.before) << c.key << " in field " << c.field;
    }
}

// ---- buttons

TEST(EditorButtons, StatesFollowTheVoiceTheDictionaryAndTheReading) {
    using B = EditorButton;
    using T = CaptionTone;
    struct Case {
        EditorSituation situation;
        B button;
        bool enabled;
        T tone;
    };
    // Each situation changes one flag: noVoice clears the first, withDictionary sets the second,
    // and reading sets all three.
    const EditorSituation idle{true, false, false};
    const EditorSituation noVoice{false, false, false};
    const EditorSituation withDictionary{true, true, false};
    const EditorSituation reading{true, true, true};
    // Word and List need a voice, while Insert does not. Add needs a dictionary and turns yellow
    // with one. While reading, List turns yellow, Export and Main stay enabled, and every editing
    // button is disabled.
    const Case cases[] = {
        {idle, B::Insert, true, T::Lime},      {idle, B::Add, false, T::Black},
        {idle, B::Word, true, T::Lime},        {idle, B::List, true, T::Lime},
        {idle, B::Import, true, T::Lime},      {idle, B::Delete, true, T::Red},
        {noVoice, B::Word, false, T::Black},   {noVoice, B::List, false, T::Black},
        {noVoice, B::Insert, true, T::Lime},   {withDictionary, B::Add, true, T::Yellow},
        {reading, B::List, true, T::Yellow},   {reading, B::Import, false, T::Black},
        {reading, B::Insert, false, T::Black}, {reading, B::Add, false, T::Black},
        {reading, B::Word, false, T::Black},   {reading, B::Delete, false, T::Black},
        {reading, B::Export, true, T::Lime},   {reading, B::Main, true, T::White},
    };
    for (const Case& c : cases) {
        const EditorButtonState state =
            EditorButtonStates(c.situation)[static_cast<std::size_t>(c.button)];
        SCOPED_TRACE(testing::Message()
                     << "button " << static_cast<int>(c.button) << " voice "
                     << c.situation.voiceChosen << " dictionary " << c.situation.dictionaryOpen
                     << " reading " << c.situation.reading);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(state.tone, c.tone);
    }
}

} // namespace
} // namespace kelto
