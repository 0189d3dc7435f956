/*
 * Tests the main window's logic without a real window: MenuState's enable and highlight rules, the
 * description table, TrainerStartUp's reading and writing of the settings file, font substitution,
 * and ListActions' open, save, new and delete flows on real files. TrainerFolderTest builds a
 * temporary folder with a Data subfolder, a FixedClock, ScriptedPrompts and a TrainerState that
 * shares them. ListActionsTest adds a catalogue and two lists before start-up runs. It then
 * connects ListActions to a FakeListView, whose menu applies the real MenuState rules. Tests set
 * prompts.Answers before a question is due and compare prompts.Asked afterwards, so each message
 * is checked word for word. Files are compared byte for byte against RecordBytes built with the
 * same fixed clock.
 */
#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"
#include "shell/Descriptions.h"
#include "shell/InterfaceLanguage.h"
#include "shell/ListActions.h"
#include "shell/MenuState.h"
#include "shell/ProgramFonts.h"
#include "shell/TrainerStartUp.h"
#include "state/TrainerState.h"
#include "tests/store/RecordBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelto {
namespace {

// ---- menu state ----

using B = MenuButton;

// The buttons ExpectEnabledExactly walks through; a button left out here is never checked by any
// enabled-set test.
constexpr B kAllButtons[] = {B::WordList, B::WordShow, B::Training1, B::Training2,  B::WordBox,
                             B::Spelling, B::Analyzer, B::DataBase,  B::Dictionary, B::Exit,
                             B::Open,     B::New,      B::Save,      B::Delete,     B::Voice,
                             B::Fonts,    B::Help,     B::About};

// The caption of an enabled button that is not under the pointer.
CaptionTone Resting(B button) {
    // Exit is handled before the switch and rests white. The strip buttons from Open to About rest
    // silver, and every other button rests lime. For example, Resting(Save) is Silver and
    // Resting(Training1) is Lime.
    if (button == B::Exit)
        return CaptionTone::White;
    switch (button) {
    case B::Open:
    case B::New:
    case B::Save:
    case B::Delete:
    case B::Voice:
    case B::Fonts:
    case B::Help:
    case B::About:
        return CaptionTone::Silver;
    default:
        return CaptionTone::Lime;
    }
}

// Checks every button: those named are enabled with their resting colour, the others disabled
// and black.
void ExpectEnabledExactly(const MenuState& menu, const std::set<B>& enabled) {
    // For each button the expected state is the pair {enabled, tone}. A disabled button that keeps
    // a leftover colour fails just as a wrongly enabled one does.
    for (const B button : kAllButtons) {
        // The enum's integer value is traced so that a failure names the button that broke.
        SCOPED_TRACE(static_cast<int>(button));
        const bool on = enabled.count(button) > 0;
        EXPECT_EQ(menu.State(button),
                  (MenuButtonState{on, on ? Resting(button) : CaptionTone::Black}));
    }
}

// The buttons expected to be enabled whether or not a list is open and whatever its progress.
const std::set<B> kAlwaysEnabled = {B::DataBase, B::Dictionary, B::Exit, B::Open, B::New,
                                    B::Voice,    B::Fonts,      B::Help, B::About};

// Copies kAlwaysEnabled and adds the given buttons; a button named twice collapses into one set
// entry.
std::set<B> AlwaysAnd(std::initializer_list<B> more) {
    std::set<B> buttons = kAlwaysEnabled;
    buttons.insert(more);
    return buttons;
}

// A default-constructed MenuState must already match the no-list state, before any UpdateMenuState
// call.
TEST(MenuStateTest, AtStartUpOnlyTheButtonsThatNeedNoListAreEnabled) {
    ExpectEnabledExactly(MenuState(), kAlwaysEnabled);
}

// The cases trace how progress turns exercises off. Training1 stays on with learnt counts {5,4}
// against 5 words and goes off with {5,5}, so both multiple-choice counts must reach the word
// count. A list of zero words enables only the editing buttons. With everything learnt, WordShow
// alone of the exercises stays on.
TEST(MenuStateTest, UpdateEnablesWhatTheListAllows) {
    struct Case {
        const char* what;
        bool listOpen;
        ListProgress list;
        std::set<B> enabled;
    };
    const std::set<B> allExercises =
        AlwaysAnd({B::Save, B::Delete, B::WordList, B::Analyzer, B::WordShow, B::Training1,
                   B::Training2, B::Spelling, B::WordBox});
    // In the "no list" case the progress would allow exercises, but listOpen false must override
    // it.
    const Case cases[] = {
        {"no list", false, {5, {1, 1, 1, 1, 1}}, kAlwaysEnabled},
        {"a list of no words",
         true,
         {0, {}},
         AlwaysAnd({B::Save, B::Delete, B::WordList, B::Analyzer})},
        {"words, none learnt", true, {5, {}}, allExercises},
        {"words learnt in one multiple-choice direction", true, {5, {5, 4, 0, 0, 0}}, allExercises},
        {"words learnt in both multiple-choice directions",
         true,
         {5, {5, 5, 0, 0, 0}},
         AlwaysAnd({B::Save, B::Delete, B::WordList, B::Analyzer, B::WordShow, B::Training2,
                    B::Spelling, B::WordBox})},
        {"flash cards, spelling and word box learnt",
         true,
         {5, {0, 5, 5, 5, 5}},
         AlwaysAnd({B::Save, B::Delete, B::WordList, B::Analyzer, B::WordShow, B::Training1})},
        {"everything learnt",
         true,
         {3, {3, 3, 3, 3, 3}},
         AlwaysAnd({B::Save, B::Delete, B::WordList, B::Analyzer, B::WordShow})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh MenuState for each case keeps the highlight and enable state of one case out of
        // the next.
        MenuState menu;
        // Whatever was enabled before, the update decides alone.
        menu.UpdateMenuState(true, {5, {}});
        menu.UpdateMenuState(c.listOpen, c.list);
        ExpectEnabledExactly(menu, c.enabled);
    }
}

// Highlight returns the description code to show and colours only that button yellow;
// HighlightedCode reports the last code shown.
TEST(MenuStateTest, HighlightingTurnsOneCaptionYellowAndShowsItsCode) {
    MenuState menu;
    const ListProgress words{4, {}};
    menu.UpdateMenuState(true, words);

    EXPECT_EQ(menu.Highlight(B::Training2, words), DescriptionCode::Training2);
    EXPECT_EQ(menu.State(B::Training2).Tone, CaptionTone::Yellow);
    EXPECT_EQ(menu.HighlightedCode(), DescriptionCode::Training2);

    // Moving from the column to the strip and back leaves only the button under the pointer
    // yellow.
    EXPECT_EQ(menu.Highlight(B::Save, words), DescriptionCode::Save);
    EXPECT_EQ(menu.State(B::Save).Tone, CaptionTone::Yellow);
    // Leaving a button gives it back its resting tone: Training2 returns to Lime, Save to Silver
    // and Exit to White, matching Resting().
    EXPECT_EQ(menu.State(B::Training2).Tone, CaptionTone::Lime);
    EXPECT_EQ(menu.Highlight(B::Exit, words), DescriptionCode::Exit);
    EXPECT_EQ(menu.State(B::Save).Tone, CaptionTone::Silver);
    EXPECT_EQ(menu.State(B::Exit).Tone, CaptionTone::Yellow);
    EXPECT_EQ(menu.Highlight(B::Dictionary, words), DescriptionCode::Dictionary);
    EXPECT_EQ(menu.State(B::Exit).Tone, CaptionTone::White);
}

TEST(MenuStateTest, TheButtonHighlightedLastChangesNothing) {
    MenuState menu;
    // Help is always enabled, so it can be highlighted with no list open and an empty
    // ListProgress.
    EXPECT_EQ(menu.Highlight(B::Help, {}), DescriptionCode::Help);
    // The window emptied the description for the background meanwhile: coming back onto the
    // same button shows nothing again until another button is highlighted.
    EXPECT_EQ(menu.Highlight(B::Help, {}), std::nullopt);
    // Highlighting a different button clears the memory of the last one, so returning to Help
    // yields its code again.
    EXPECT_EQ(menu.Highlight(B::About, {}), DescriptionCode::About);
    EXPECT_EQ(menu.Highlight(B::Help, {}), DescriptionCode::Help);
}

// CodeOf maps a button to a description code for the given progress. Exercise buttons give 0 for a
// list of zero words, and DescriptionOf turns 0 into an empty heading and empty lines. WordList
// and Analyzer keep their codes at zero words, in line with their staying enabled for an empty
// list.
TEST(MenuStateTest, ExercisesYieldTheirCodeOnlyWhileTheListHasWords) {
    const std::pair<B, int> exercises[] = {
        {B::WordShow, 10}, {B::Training1, 2}, {B::Training2, 3}, {B::Spelling, 4}, {B::WordBox, 8}};
    for (const auto& [button, code] : exercises) {
        EXPECT_EQ(MenuState::CodeOf(button, {1, {}}), code);
        EXPECT_EQ(MenuState::CodeOf(button, {0, {}}), 0);
    }
    EXPECT_EQ(MenuState::CodeOf(B::WordList, {0, {}}), 1);
    EXPECT_EQ(MenuState::CodeOf(B::Analyzer, {0, {}}), 6);
}

TEST(MenuStateTest, HighlightingLeavesDisabledButtonsBlack) {
    MenuState menu;
    // With 2 words and both multiple-choice counts at 2, Training1 is disabled.
    menu.UpdateMenuState(true, {2, {2, 2, 0, 0, 0}});
    // Highlighting WordList must not recolour the disabled Training1, and the enabled Training2
    // must keep its resting Lime.
    menu.Highlight(B::WordList, {2, {2, 2, 0, 0, 0}});
    EXPECT_EQ(menu.State(B::Training1), (MenuButtonState{false, CaptionTone::Black}));
    EXPECT_EQ(menu.State(B::Training2), (MenuButtonState{true, CaptionTone::Lime}));
}

// ---- descriptions ----

TEST(DescriptionsTest, EachCodeInBothLanguages) {
    // DescriptionOf(code, language) returns a heading and three lines. Language 0 gives the
    // English texts and 1 the Russian ones.
    struct Case {
        int code;
        int language;
        Description expected;
    };
    // Besides known codes, the cases pin the fallbacks. Code 0 and the unknown codes 19 and -1
    // give empty texts in either language. The unknown language 7 for code 5 gives the English
    // text.
    const Case cases[] = {
        {0, 0, {"", {"", "", ""}}},
        {0, 1, {"", {"", "", ""}}},
        {2, 0, {"MULTIPLE CHOICE", {"Choose the right meaning", "", ""}}},
        {2,
         1,
         {"МНОЖЕСТВЕННЫЙ ВЫБОР",
          {"Выберите правильный перевод из", "6-ти предложенных вариантов.",
           "Реализован прямой и обраный выбор"}}},
        {3,
         0,
         {"FLASH CARDS",
          {"A word is shown to you in your language.",
           "Say what the word is in a learning language.", "Click on Show to check yourself"}}},
        {3,
         1,
         {"УПРАЖНЕИЕ -FLASH CARD-",
          {"Вам показан перевод слова.", "Вспомните его и нажмите кнопку",
           "ПОКАЗАТЬ, чтобы проверить себя"}}},
        {7, 0, {"EXIT", {"", "", ""}}},
        {7, 1, {"Закрыть Kelto", {"", "", ""}}},
        {9, 0, {"DICTIONARY", {"Open dictionary", " ", ""}}},
        {12, 0, {"Create/add new word list", {"", "", ""}}},
        // The first letter of the second line is a Latin C.
        {12,
         1,
         {"Создать/добавить упражнение",
          {"Cоздать новое упражнение, или", "включить в список любое другое",
           "из папки Data программы Kelto"}}},
        {14,
         1,
         {"Удалиить упражнение",
          {"Удалить упражнение из списка.", "При этом оно остается в папке Data",
           "программы Kelto"}}},
        {17, 1, {"О программе", {"", "", ""}}},
        {18, 0, {"Select speech engine", {"", "", ""}}},
        {18,
         1,
         {"Выбрать голос", {"Выбрать Голосовой Синтезатор для", "языка, который вы изучаете", ""}}},
        // Unknown codes and languages.
        {19, 0, {"", {"", "", ""}}},
        {-1, 1, {"", {"", "", ""}}},
        {5,
         7,
         {"KELTO DATA BASE",
          {"Enter On-line Kelto Database and", "download dictionaries and word lists", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " in language " + std::to_string(c.language));
        // Taken by reference: DescriptionOf returns a const reference to a stored entry, not a
        // copy built per call.
        const Description& description = DescriptionOf(c.code, c.language);
        EXPECT_EQ(description.Heading, c.expected.Heading);
        EXPECT_EQ(description.Lines, c.expected.Lines);
    }
}

// ---- start-up, showing and closing ----

class TrainerFolderTest : public ::testing::Test {
protected:
    // Data must exist before anything runs, because the settings, the catalogue and the lists all
    // live in it.
    TrainerFolderTest() { std::filesystem::create_directory(folder.File("Data")); }

    // Create may run more than once in a test. Each call rereads Vocab.ini and Vocab.lst from the
    // folder into the same state.
    void Create() { startUp.Create(state, folder.Path(), prompts); }

    TemporaryFolder folder;
    // A constant Now() lets records written by the code match expected bytes built with
    // clock.Now().
    FixedClock clock{45000.25};
    ScriptedPrompts prompts;
    // Members are constructed in declaration order, so folder, clock and prompts exist before
    // state takes them, and state exists before startUp.
    TrainerState state{clock, prompts};
    TrainerStartUp startUp;
};

// Starts from Settings::kDefaults, replaces the lines named by number and ends each line with
// CRLF. The result is the exact bytes of a settings file. For example, {{SettingsLine::Left,
// "120"}} differs from the defaults only in that line.
std::string SettingsFile(std::vector<std::pair<int, std::string>> changes) {
    std::vector<std::string> lines(Settings::kDefaults.begin(), Settings::kDefaults.end());
    for (const auto& [number, text] : changes)
        lines[static_cast<std::size_t>(number)] = text;
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// With neither file present, only the missing catalogue is reported. The missing settings file
// falls back to the defaults without a prompt, and the list languages start as the placeholders
// Lang1 and Lang2.
TEST_F(TrainerFolderTest, AFreshFolderStartsWithTheDefaultsAndSaysTheCatalogueIsMissing) {
    Create();
    EXPECT_EQ(prompts.Asked, (std::vector<std::string>{"information: Cannot open file Vocab.lst"}));
    EXPECT_EQ(state.Settings.Lines(),
              std::vector<std::string>(Settings::kDefaults.begin(), Settings::kDefaults.end()));
    EXPECT_TRUE(state.Catalogue.Names().empty());
    EXPECT_FALSE(state.ListOpen);
    EXPECT_EQ(state.ListName, "");
    EXPECT_EQ(state.ListLanguage1, "Lang1");
    EXPECT_EQ(state.ListLanguage2, "Lang2");
    EXPECT_EQ(state.Voc->ProgramFolder, folder.Path());
    EXPECT_EQ(state.ProgramFolder, folder.Path());
}

TEST_F(TrainerFolderTest, PositionsOutsideTheScreenOrNotNumbersStartAtTen) {
    struct Case {
        std::string left;
        std::string top;
        std::string expectedLeft;
        std::string expectedTop;
    };
    // The accepted range shows at the edges: 770 and 560 are kept, while 771 or 561 fall back to
    // 10, as do negatives and non-numbers. Each coordinate is judged on its own, so {"-1", "40"}
    // gives 10 and 40, and 0 is kept.
    const Case cases[] = {
        {"800", "-5", "10", "10"},  {"770", "560", "770", "560"}, {"0", "0", "0", "0"},
        {"771", "561", "10", "10"}, {"12a", "", "10", "10"},      {"-1", "40", "10", "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left + ", " + c.top);
        // Each case rewrites Vocab.ini and calls Create again on the same state.
        folder.Write("Data/Vocab.ini",
                     SettingsFile({{SettingsLine::Left, c.left}, {SettingsLine::Top, c.top}}));
        Create();
        EXPECT_EQ(state.Settings.Line(SettingsLine::Left), c.expectedLeft);
        EXPECT_EQ(state.Settings.Line(SettingsLine::Top), c.expectedTop);
    }
}

TEST_F(TrainerFolderTest, FontsAndCharacterSetsComeFromTheSettingsAndGoBackOnClosing) {
    // The catalogue is written as Verbs, animals but read back as animals, Verbs, sorted
    // regardless of case.
    folder.Write("Data/Vocab.lst", "Verbs\r\nanimals\r\n");
    folder.Write("Data/Vocab.ini", SettingsFile({{SettingsLine::CommentFont, "Serif"},
                                                 {SettingsLine::Font1, "DefFont"},
                                                 {SettingsLine::Font2, "Kelto Basic Cr"},
                                                 {SettingsLine::KeptNumber, "x1"},
                                                 {SettingsLine::InterfaceLanguage, "1"},
                                                 {SettingsLine::Charset1, "204"},
                                                 {SettingsLine::Charset2, "0"},
                                                 {SettingsLine::UserName, "Ann"}}));
    Create();
    // Both files exist, so start-up says nothing.
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_EQ(state.Catalogue.Names(), (std::vector<std::string>{"animals", "Verbs"}));
    EXPECT_EQ(state.Charset1, 204);
    EXPECT_EQ(state.Charset2, 0);
    EXPECT_EQ(state.ThirdColumnFont, "Serif");

    // Set so the test can show that PrepareShow resets DataBaseMode to 0.
    state.DataBaseMode = 1;
    // PrepareShow takes the interface language from the settings. It replaces the Font1 value
    // "DefFont" with the given title font and sets DefaultFontName, while the named Font2 is kept
    // as written.
    TrainerStartUp::PrepareShow(state, "Title Sans");
    EXPECT_EQ(state.InterfaceLanguage, 1);
    EXPECT_EQ(state.DefaultFontName, "Title Sans");
    EXPECT_EQ(state.Font1, "Title Sans");
    EXPECT_EQ(state.Font2, "Kelto Basic Cr");
    EXPECT_EQ(state.DataBaseMode, 0);

    // A transcription list leaves the comment font of the settings alone.
    state.ThirdColumnFont = std::string(kPhoneticFontName);
    // The written file holds Font1 as the resolved "Title Sans" and the given position. The
    // comment-font line stays "Serif" because the third column currently uses the phonetic font.
    startUp.WriteSettings(state, std::pair{120, 80});
    const std::string expected = SettingsFile({{SettingsLine::CommentFont, "Serif"},
                                               {SettingsLine::Font1, "Title Sans"},
                                               {SettingsLine::Font2, "Kelto Basic Cr"},
                                               {SettingsLine::Left, "120"},
                                               {SettingsLine::Top, "80"},
                                               // not a number: repaired, then kept
                                               {SettingsLine::KeptNumber, "180"},
                                               {SettingsLine::InterfaceLanguage, "1"},
                                               {SettingsLine::Charset1, "204"},
                                               {SettingsLine::Charset2, "0"},
                                               {SettingsLine::UserName, "Ann"}});
    EXPECT_EQ(folder.Read("Data/Vocab.ini"), expected);

    // A non-phonetic third-column font is copied into the comment-font line on writing.
    state.ThirdColumnFont = "Mono";
    startUp.WriteSettings(state, std::pair{120, 80});
    EXPECT_EQ(state.Settings.Line(SettingsLine::CommentFont), "Mono");

    // A position that was not read leaves the one kept before.
    startUp.WriteSettings(state, std::nullopt);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Left), "120");
    EXPECT_EQ(state.Settings.Line(SettingsLine::Top), "80");
}

// The lines are addressed by number here: an over-long line of one repeated byte, an unknown font
// name and "serif".
TEST_F(TrainerFolderTest, FontsTheSystemDoesNotHaveGiveWayToTheTitleFont) {
    const std::string garbage(300, '\xBF');
    folder.Write("Data/Vocab.ini", SettingsFile({{3, garbage}, {4, "Gone Font"}, {5, "serif"}}));
    Create();
    TrainerStartUp::PrepareShow(state, "Title Sans");
    // Only "Serif" and "Title Sans" count as installed. Names not among them give way to the title
    // font, while "serif" is kept as written against the installed "Serif".
    TrainerStartUp::ForgetUnknownFonts(state, {"Serif", "Title Sans"});
    EXPECT_EQ(state.Font1, "Title Sans");
    EXPECT_EQ(state.Font2, "serif");
    EXPECT_EQ(state.ThirdColumnFont, "Title Sans");
    // The settings line goes back to "DefFont", not to the resolved title font name.
    EXPECT_EQ(state.Settings.Line(SettingsLine::CommentFont), "DefFont");

    // The phonetic font marks a transcription list's third column, installed or not.
    state.ThirdColumnFont = std::string(kPhoneticFontName);
    state.Settings.SetLine(SettingsLine::CommentFont, std::string(kPhoneticFontName));
    // Even with an empty installed list, the phonetic font is kept in both the state and the
    // settings.
    TrainerStartUp::ForgetUnknownFonts(state, {});
    EXPECT_EQ(state.ThirdColumnFont, kPhoneticFontName);
    EXPECT_EQ(state.Settings.Line(SettingsLine::CommentFont), kPhoneticFontName);
}

TEST_F(TrainerFolderTest, TheKeptNumberIsWrittenBackEvenWhenAWindowChangedIt) {
    folder.Write("Data/Vocab.ini", SettingsFile({{SettingsLine::KeptNumber, "240"}}));
    Create();
    // A window's change to the line is ignored on writing; the value read by Create, 240, goes
    // back to disk.
    state.Settings.SetLine(SettingsLine::KeptNumber, "7");
    startUp.WriteSettings(state, std::pair{1, 2});
    EXPECT_EQ(state.Settings.Line(SettingsLine::KeptNumber), "240");
}

TEST_F(TrainerFolderTest, AFailingSettingsWriteThrows) {
    Create();
    // Removing Data after Create makes the settings write fail. The failure must surface as
    // FileError and not be swallowed.
    std::filesystem::remove_all(folder.File("Data"));
    EXPECT_THROW(startUp.WriteSettings(state, std::pair{1, 2}), FileError);
}

TEST_F(TrainerFolderTest, SettingsAndACatalogueThatCouldNotBeReadAreKeptAsTheyWere) {
    // Links to the user's files on a drive that is not there while the trainer runs.
    for (const char* name : {"Vocab.ini", "Vocab.lst"})
        std::filesystem::create_symlink(std::string("/nonexistent-drive/") + name,
                                        folder.File("Data/" + std::string(name)));
    // Both links point at a missing target, so Create reads nothing through them. Later writes
    // must throw instead of replacing the links with regular files, as the is_symlink checks
    // confirm.
    Create();
    EXPECT_THROW(startUp.WriteSettings(state, std::pair{1, 2}), FileError);
    EXPECT_THROW(state.Catalogue.SaveToFile(Catalogue::FilePath(folder.Path())), FileError);
    for (const char* name : {"Vocab.ini", "Vocab.lst"})
        EXPECT_TRUE(std::filesystem::is_symlink(folder.File("Data/" + std::string(name)))) << name;
}

TEST_F(TrainerFolderTest, TheInterfaceLanguageLabelTogglesWithLine15) {
    Create();
    TrainerStartUp::PrepareShow(state, "Sans");
    // With the default settings the language is 0 and the label is "En".
    EXPECT_EQ(InterfaceLanguageLabel(state.Settings), "En");
    // ToggleInterfaceLanguage flips both state.InterfaceLanguage and the settings line and returns
    // the new label.
    EXPECT_EQ(ToggleInterfaceLanguage(state), "Ru");
    EXPECT_EQ(state.InterfaceLanguage, 1);
    EXPECT_EQ(state.Settings.Line(SettingsLine::InterfaceLanguage), "1");
    EXPECT_EQ(ToggleInterfaceLanguage(state), "En");
    EXPECT_EQ(state.InterfaceLanguage, 0);
    EXPECT_EQ(state.Settings.Line(SettingsLine::InterfaceLanguage), "0");
}

TEST(ProgramFontsTest, TheUserFontFolderComesFirstAndTheHelpFolderStandsIn) {
    TemporaryFolder fonts;
    fonts.Write("Keltbc__.ttf", "font");
    // The expected list holds the help folder's font under the program folder and the .ttf found
    // in the user font folder, both as full paths.
    EXPECT_EQ(
        ProgramFontFiles(fonts.Path(), "/opt/kelto"),
        (std::vector<std::string>{"/opt/kelto/Help/Divuza__.ttf", fonts.Path() + "/Keltbc__.ttf"}));
}

// ---- list actions ----

// The main window's parts as the list actions see them, with the real menu rules behind.
class FakeListView final : public ListActionsView {
public:
    // The view keeps a reference to state so that UpdateMenuState reads the open list's progress
    // at call time. The state must outlive the view.
    explicit FakeListView(const TrainerState& state) : state_(state) {}

    // Starting texts that no action would produce, so tests can tell whether an action changed
    // them.
    std::string Title = "Kelto";
    std::string ListTitle = "Select Word List";
    std::vector<std::string> Entries;
    std::optional<std::size_t> Selected;
    MenuState Menu;
    // Acts in the user's place while the new-list dialog is open.
    std::function<void()> NewListDialog;
    int DialogRuns = 0;

    void ShowTitle(const std::string& title) override { Title = title; }
    void ShowListTitle(const std::string& text) override { ListTitle = text; }
    // Like the real list, showing a new catalogue drops the selection, so a later Open or Delete
    // sees nothing selected until Select is called.
    void ShowCatalogue(const std::vector<std::string>& names) override {
        Entries = names;
        Selected.reset();
    }
    std::optional<std::size_t> SelectedEntry() const override { return Selected; }
    void SelectEntry(std::size_t index) override { Selected = index; }
    // Counts the runs and plays the scripted user, if one is set. With none, the dialog closes as
    // if cancelled, which CancellingNewLeavesNoListOpen relies on.
    void RunNewListDialog() override {
        ++DialogRuns;
        if (NewListDialog)
            NewListDialog();
    }
    // Feeds the real MenuState rules with ListProgress::Of(*state_.Voc), so menu checks follow the
    // words actually loaded.
    void UpdateMenuState(bool listOpen) override {
        Menu.UpdateMenuState(listOpen, ListProgress::Of(*state_.Voc));
    }

    void Select(const std::string& name) {
        const auto found = std::find(Entries.begin(), Entries.end(), name);
        // A fatal assertion in a void helper returns only from Select, so the calling test goes on
        // with the old selection.
        ASSERT_NE(found, Entries.end()) << name;
        Selected = static_cast<std::size_t>(found - Entries.begin());
    }

private:
    const TrainerState& state_;
};

// Builds a header record: language1 in the word field, the comment language in the transcription
// field, language2 in the meaning field, and 1 at kStagesAt. Opening Colours, built this way, sets
// ListCommentLanguage to "Fr".
RecordBytes CommentHeader(std::string_view language1, std::string_view comment,
                          std::string_view language2) {
    RecordBytes header;
    header.Text(kWordAt, language1).Text(kTranscriptionAt, comment).Text(kMeaningAt, language2);
    header.Word16(kStagesAt, 1);
    return header;
}

class ListActionsTest : public TrainerFolderTest {
protected:
    // The catalogue and both lists are written before Create so that start-up reads them. Animals
    // gets a transcription header and Colours a comment header.
    ListActionsTest() {
        folder.Write("Data/Vocab.lst", "Animals\r\nColours\r\n");
        WriteList("Animals", Join({TranscriptionHeader("En", "Ru"), Word("cat"), Word("dog")}));
        WriteList("Colours", Join({CommentHeader("De", "Fr", "Ru"), Word("rot")}));
        Create();
        TrainerStartUp::PrepareShow(state, "Title Sans");
        view.ShowCatalogue(state.Catalogue.Names());
    }

    // Every date is set to the fixed clock, so a list the code rewrites can be compared with one
    // built here.
    RecordBytes Word(std::string_view word) const {
        RecordBytes record = WordRecord(word, "", "meaning");
        record.AllDates(clock.Now());
        return record;
    }
    void WriteList(const std::string& name, const std::string& bytes) {
        folder.Write("Data/" + name + ".gls", bytes);
    }
    std::string ReadList(const std::string& name) const {
        return folder.Read("Data/" + name + ".gls");
    }
    void OpenByName(const std::string& name) {
        view.Select(name);
        actions.Open();
    }
    // The word goes only into the loaded list in memory; nothing reaches disk until Save.
    void AddWord(std::string word) {
        std::string transcription, meaning = "m";
        state.Voc->AddWord(word, transcription, meaning);
    }
    // Walks records 1 to Count; record 0 is skipped and never reported as a word.
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (std::uint16_t i = 1; i <= state.Voc->Count; ++i)
            words.emplace_back(state.Voc->Records[i].Word());
        return words;
    }
    // The user of the new-list dialog confirms a fresh list.
    void ConfirmNewList(const std::string& name, const std::string& comment = "") {
        view.NewListDialog = [this, name, comment] {
            state.ListName = name;
            state.ListLanguage1 = "It";
            state.ListLanguage2 = "Ru";
            state.ListCommentLanguage = comment;
            state.ThirdColumnFont = comment.empty() ? std::string(kPhoneticFontName) : "Serif";
            state.Voc->ResetProgress();
            state.NewListCreated = 1;
        };
    }
    // The user picks the detached list in the dialog, which loads it, and confirms.
    void TakeBackDetachedList(const std::string& name) {
        ConfirmNewList(name);
        // The previous action is copied into the init-capture before view.NewListDialog is
        // reassigned. Calling view.NewListDialog inside would call this lambda again. The file is
        // loaded before confirming, as the dialog does when a detached list is picked.
        view.NewListDialog = [this, name, confirm = view.NewListDialog] {
            state.Voc->Name = name;
            state.Voc->LoadFromFile();
            confirm();
        };
    }

    // Declared after the base class's state and prompts, so both exist when the view and the
    // actions are constructed.
    FakeListView view{state};
    ListActions actions{state, prompts, view};
};

TEST_F(ListActionsTest, OpeningAListShowsItAndEnablesItsButtons) {
    prompts.Asked.clear();
    OpenByName("Animals");
    // Opening a well-formed list with nothing unsaved asks no question.
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_TRUE(state.ListOpen);
    EXPECT_EQ(state.ListName, "Animals");
    EXPECT_EQ(view.Title, "Kelto - Animals");
    EXPECT_EQ(view.ListTitle, "Animals");
    EXPECT_EQ(Words(), (std::vector<std::string>{"cat", "dog"}));
    EXPECT_EQ(state.ListLanguage1, "En");
    EXPECT_EQ(state.ListLanguage2, "Ru");
    EXPECT_EQ(state.ListCommentLanguage, "");
    EXPECT_EQ(state.ThirdColumnFont, kPhoneticFontName);
    EXPECT_TRUE(view.Menu.State(MenuButton::Training1).Enabled);
    EXPECT_TRUE(view.Menu.State(MenuButton::Save).Enabled);
}

TEST_F(ListActionsTest, ACatalogueLineThatIsNoFileNameIsShownButNeverOpened) {
    // The files such lines would reach: the dictionary and a list outside the data folder.
    folder.Write("Data/User.voc", "dictionary");
    WriteList("../escape", Join({TranscriptionHeader("En", "Ru"), Word("cat")}));
    // The first line is 13 bytes long so that the NUL and "junk" stay in the string. The other two
    // lines lead out of Data or name a folder.
    const std::vector<std::string> lines = {std::string("User.voc\0junk", 13), "../escape", ".."};
    std::string catalogue = "Animals\r\n";
    for (const std::string& line : lines)
        catalogue += line + "\r\n";
    folder.Write("Data/Vocab.lst", catalogue);
    Create();
    view.ShowCatalogue(state.Catalogue.Names());
    OpenByName("Animals");

    // Each refusal is checked in both interface languages, since the message text depends on
    // state.InterfaceLanguage.
    for (const int language : {0, 1}) {
        state.InterfaceLanguage = language;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            prompts.Asked.clear();
            OpenByName(line);
            EXPECT_EQ(prompts.Asked,
                      (std::vector<std::string>{
                          language == 0 ? "information: This line of Vocab.lst cannot be "
                                          "opened. A word list name cannot be \".\" or "
                                          "\"..\", consist of blanks only, or contain \"/\" "
                                          "or control characters."
                                        : "information: Эту строку файла Vocab.lst нельзя "
                                          "открыть. Название упражнения не может быть "
                                          "\".\" или \"..\", состоять из одних пробелов "
                                          "или содержать \"/\" и управляющие символы."}));
            // The open list stays open, and a save writes it and nothing else.
            EXPECT_EQ(state.ListName, "Animals");
            EXPECT_EQ(Words(), (std::vector<std::string>{"cat", "dog"}));
        }
    }
    // After the refusals the save writes only Animals. The dictionary and the list outside Data
    // keep their bytes, and all four catalogue lines remain.
    AddWord("ant");
    actions.Save();
    EXPECT_EQ(folder.Read("Data/User.voc"), "dictionary");
    EXPECT_EQ(ReadList("../escape"), Join({TranscriptionHeader("En", "Ru"), Word("cat")}));
    EXPECT_EQ(state.Catalogue.Names().size(), 4u);
}

TEST_F(ListActionsTest, TheThirdColumnFontFollowsTheHeader) {
    struct Case {
        const char* commentFont;
        const char* expected;
    };
    // "DefFont" in the comment-font setting resolves to the title font given to PrepareShow; any
    // other name is used as is.
    const Case cases[] = {{"Serif", "Serif"}, {"DefFont", "Title Sans"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commentFont);
        state.Settings.SetLine(SettingsLine::CommentFont, c.commentFont);
        // Reopening Colours in each case applies the setting changed just before.
        OpenByName("Colours");
        EXPECT_EQ(state.ThirdColumnFont, c.expected);
        EXPECT_EQ(state.ListLanguage1, "De");
        EXPECT_EQ(state.ListCommentLanguage, "Fr");
    }
}

TEST_F(ListActionsTest, AListWithoutLanguagesOpensWithPlaceholders) {
    // A default RecordBytes is the only record, so the list has no languages and no words.
    WriteList("Bare", RecordBytes().Bytes());
    state.Catalogue.Add("Bare");
    view.ShowCatalogue(state.Catalogue.Names());
    OpenByName("Bare");
    // These placeholders differ from the Lang1 and Lang2 that start-up uses with no list open.
    EXPECT_EQ(state.ListLanguage1, "Lng1");
    EXPECT_EQ(state.ListLanguage2, "Lng2");
    // A list of no words can be edited but not practised.
    EXPECT_TRUE(view.Menu.State(MenuButton::WordList).Enabled);
    EXPECT_FALSE(view.Menu.State(MenuButton::WordShow).Enabled);
}

TEST_F(ListActionsTest, OpeningAnotherListAsksAboutChangesFirst) {
    struct Case {
        bool answer;
        std::vector<std::string> savedAnimals;
    };
    // Each case writes Animals back first, because the Yes case saves over it.
    const std::string original = ReadList("Animals");
    const Case cases[] = {{false, {}}, {true, {"ant", "cat", "dog"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? "Yes" : "No");
        WriteList("Animals", original);
        OpenByName("Animals");
        AddWord("ant");
        prompts.Asked.clear();
        prompts.Answers = {c.answer};

        // The question comes before Colours is read. With either answer Colours ends up open and
        // unmodified.
        OpenByName("Colours");

        EXPECT_EQ(prompts.Asked, (std::vector<std::string>{
                                     "question: Do you want to save chages in \"Animals\"?"}));
        EXPECT_EQ(Words(), (std::vector<std::string>{"rot"}));
        EXPECT_FALSE(state.Voc->Modified);
        if (c.answer) {
            OpenByName("Animals");
            // Yes saved the added word, so it comes back with the others as ant, cat, dog.
            EXPECT_EQ(Words(), c.savedAnimals);
        } else {
            EXPECT_EQ(ReadList("Animals"), original);
        }
    }
}

TEST_F(ListActionsTest, QuestionsFollowTheInterfaceLanguage) {
    state.InterfaceLanguage = 1;
    OpenByName("Animals");
    AddWord("ant");
    // Two answers: No to saving Animals and No to deleting Colours.
    prompts.Answers = {false, false};
    OpenByName("Colours");
    actions.Delete();
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"question: Вы хотите сохранить изменения в \"Animals\"?",
                                        "question: Хотите удалить \"Colours\" ?"}));
}

TEST_F(ListActionsTest, OpenWithNothingSelectedOnlyAsksAboutChanges) {
    OpenByName("Animals");
    AddWord("ant");
    view.Selected.reset();
    prompts.Asked.clear();
    // With nothing selected, the unsaved-changes question is still asked once, but no other list
    // replaces Animals and its unsaved word stays in memory.
    actions.Open();
    EXPECT_EQ(prompts.Asked.size(), 1u);
    EXPECT_EQ(state.ListName, "Animals");
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "cat", "dog"}));
}

TEST_F(ListActionsTest, SavingWritesTheHeaderFromTheMainWindowsRecord) {
    OpenByName("Animals");
    AddWord("ant");
    state.ListLanguage1 = "Es";
    state.ListCommentLanguage = "Pt";
    state.ThirdColumnFont = "Serif";
    prompts.Asked.clear();
    // Save builds the header from the state's languages and third-column font, not from the header
    // Animals was loaded with. A non-phonetic font makes it a comment list, read back with
    // HasComment 1.
    actions.Save();
    EXPECT_TRUE(prompts.Asked.empty());
    EXPECT_FALSE(state.Voc->Modified);
    OpenByName("Animals");
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "cat", "dog"}));
    EXPECT_EQ(state.ListLanguage1, "Es");
    EXPECT_EQ(state.ListCommentLanguage, "Pt");
    EXPECT_EQ(state.Voc->HasComment, 1);
}

TEST_F(ListActionsTest, SaveDoesNothingWithoutAnOpenList) {
    AddWord("ant");
    // With no list open there is no list name, so no ".gls" file may appear, and the unsaved word
    // keeps Modified set.
    actions.Save();
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/.gls")));
    EXPECT_TRUE(state.Voc->Modified);
}

TEST_F(ListActionsTest, AFailingSaveThrowsAndKeepsTheChanges) {
    OpenByName("Animals");
    AddWord("ant");
    std::filesystem::remove_all(folder.File("Data"));
    EXPECT_THROW(actions.Save(), FileError);
    EXPECT_TRUE(state.Voc->Modified);

    // Answering Yes before opening another list: the other list is not opened.
    prompts.Answers = {true};
    view.Select("Colours");
    EXPECT_THROW(actions.Open(), FileError);
    EXPECT_EQ(state.ListName, "Animals");
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "cat", "dog"}));
}

TEST_F(ListActionsTest, AReadOnlyListIsNotWrittenAndTheUserIsTold) {
    OpenByName("Animals");
    AddWord("ant");
    const std::string before = ReadList("Animals");
    // Only the write bits are removed, so the file can still be read for the comparison
    // afterwards.
    std::filesystem::permissions(folder.File("Data/Animals.gls"),
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const std::pair<int, std::string> cases[] = {
        {0, "The file Animals.gls is read-only. The word list is not saved."},
        {1, "Файл Animals.gls доступен только для чтения. Упражнение не сохранено."},
    };
    // The FileError message follows the interface language. Each attempt leaves the file unchanged
    // and Modified still set.
    for (const auto& [language, message] : cases) {
        state.InterfaceLanguage = language;
        try {
            actions.Save();
            ADD_FAILURE() << "saved";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    EXPECT_EQ(ReadList("Animals"), before);
    EXPECT_TRUE(state.Voc->Modified);
}

TEST_F(ListActionsTest, CancellingNewLeavesNoListOpen) {
    OpenByName("Animals");
    // No dialog action is set, so the dialog ends as cancelled. New has already closed Animals and
    // emptied Voc, and the catalogue file stays as it was.
    actions.New();
    EXPECT_EQ(view.DialogRuns, 1);
    EXPECT_EQ(view.Title, "Kelto7");
    EXPECT_EQ(view.ListTitle, "");
    EXPECT_EQ(state.ListName, "");
    EXPECT_FALSE(state.ListOpen);
    EXPECT_EQ(state.Voc->Count, 0);
    EXPECT_FALSE(view.Menu.State(MenuButton::WordList).Enabled);
    EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Animals\r\nColours\r\n");
}

TEST_F(ListActionsTest, NewCreatesSavesAndSelectsTheList) {
    OpenByName("Animals");
    ConfirmNewList("birds", "Uk");
    // The dialog confirms "birds" with the comment language "Uk".
    actions.New();

    EXPECT_TRUE(state.ListOpen);
    EXPECT_EQ(view.Title, "Kelto7");
    EXPECT_EQ(view.ListTitle, "birds");
    // The catalogue is rewritten in sorted order. The new entry is selected at its sorted
    // position, index 1.
    EXPECT_EQ(view.Entries, (std::vector<std::string>{"Animals", "birds", "Colours"}));
    EXPECT_EQ(view.Selected, 1u);
    EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Animals\r\nbirds\r\nColours\r\n");
    // The dialog started the list's progress now, the header included.
    EXPECT_EQ(ReadList("birds"), CommentHeader("It", "Uk", "Ru").AllDates(clock.Now()).Bytes());
    EXPECT_FALSE(state.Voc->Modified);
    EXPECT_TRUE(view.Menu.State(MenuButton::WordList).Enabled);
    // The new list has no words, so it can be edited but not practised.
    EXPECT_FALSE(view.Menu.State(MenuButton::Training1).Enabled);
}

TEST_F(ListActionsTest, NewNeverOverwritesAnotherList) {
    WriteList("Loose", Join({TranscriptionHeader("En", "Ru"), Word("owl")}));
    const std::string animals = ReadList("Animals");
    const std::string loose = ReadList("Loose");
    struct Case {
        const char* what;
        std::string name;
    };
    // The names are one already in the catalogue, one file in Data missing from the catalogue, and
    // one path leading out of Data. Each must produce exactly one information message and leave
    // every file and the catalogue as before.
    const Case cases[] = {
        {"a name in the catalogue", "Animals"},
        {"a detached list the dialog did not read", "Loose"},
        {"a name that leads out of the data folder", "../Animals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenByName("Colours");
        ConfirmNewList(c.name);
        prompts.Asked.clear();

        actions.New();

        ASSERT_EQ(prompts.Asked.size(), 1u);
        EXPECT_TRUE(prompts.Asked[0].starts_with("information: ")) << prompts.Asked[0];
        EXPECT_FALSE(state.ListOpen);
        EXPECT_EQ(state.ListName, "");
        EXPECT_EQ(view.Title, "Kelto7");
        EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Animals\r\nColours\r\n");
        EXPECT_EQ(ReadList("Animals"), animals);
        EXPECT_EQ(ReadList("Loose"), loose);
    }
}

TEST_F(ListActionsTest, NewTakesBackTheDetachedListTheDialogRead) {
    RecordBytes learnt = Word("owl");
    // Learnt levels are set so the test can show that taking the list back starts its progress
    // over.
    learnt.AllLevels(3);
    WriteList("Loose", Join({TranscriptionHeader("En", "Ru"), learnt}));
    TakeBackDetachedList("Loose");

    actions.New();

    EXPECT_TRUE(prompts.Asked.empty()) << prompts.Asked[0];
    EXPECT_TRUE(state.ListOpen);
    // The taken-back list is added to the catalogue file in sorted position.
    EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Animals\r\nColours\r\nLoose\r\n");
    EXPECT_EQ(Words(), (std::vector<std::string>{"owl"}));
    // The dialog action calls ResetProgress after loading the file, so the levels read from Loose
    // are cleared.
    EXPECT_EQ(state.Voc->GetLevels(1), (VocLevels{}));
}

TEST_F(ListActionsTest, NewDoesNotWriteOverADetachedListItCouldNotReadWhole) {
    const std::string damaged =
        Join({TranscriptionHeader("En", "Ru"), Word("owl")}) + Word("emu").Bytes().substr(0, 50);
    WriteList("Loose", damaged);
    TakeBackDetachedList("Loose");

    actions.New();

    // Loading reports the unreadable file first, and New then refuses with a second message,
    // leaving Loose and the catalogue untouched.
    ASSERT_EQ(prompts.Asked.size(), 2u);
    EXPECT_EQ(prompts.Asked[0], "information: Cannot open file  Loose");
    EXPECT_FALSE(state.ListOpen);
    EXPECT_EQ(ReadList("Loose"), damaged);
    EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Animals\r\nColours\r\n");
}

TEST_F(ListActionsTest, DeleteTakesOnlyTheCatalogueLine) {
    OpenByName("Animals");
    const std::string animals = ReadList("Animals");
    const std::string title = view.Title;

    // The first Delete is answered No and must change nothing.
    prompts.Answers = {false};
    actions.Delete();
    EXPECT_TRUE(state.ListOpen);
    EXPECT_EQ(view.Entries.size(), 2u);

    prompts.Asked.clear();
    prompts.Answers = {true};
    actions.Delete();
    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"question: Do you want to delete \"Animals\" ?"}));
    EXPECT_FALSE(state.ListOpen);
    EXPECT_EQ(state.ListName, "");
    EXPECT_EQ(view.ListTitle, "");
    // Deleting clears the list title but leaves the window title as it was.
    EXPECT_EQ(view.Title, title);
    EXPECT_EQ(state.Voc->Count, 0);
    EXPECT_EQ(view.Entries, (std::vector<std::string>{"Colours"}));
    EXPECT_EQ(folder.Read("Data/Vocab.lst"), "Colours\r\n");
    EXPECT_EQ(ReadList("Animals"), animals);
    EXPECT_FALSE(view.Menu.State(MenuButton::Delete).Enabled);
    // The file stays in Data, so after the catalogue line goes, DetachedListNames finds Animals as
    // a detached list.
    EXPECT_EQ(DetachedListNames(folder.File("Data"), state.Catalogue.Names()),
              (std::vector<std::string>{"Animals"}));
}

TEST_F(ListActionsTest, DeleteTakesTheOpenListWhicheverNameIsSelected) {
    OpenByName("Animals");
    // Colours is selected, but the question and the removal concern the open Animals.
    view.Select("Colours");
    prompts.Answers = {true};
    actions.Delete();
    EXPECT_EQ(prompts.Asked.back(), "question: Do you want to delete \"Animals\" ?");
    EXPECT_EQ(view.Entries, (std::vector<std::string>{"Colours"}));

    // Nothing selected: nothing happens.
    prompts.Asked.clear();
    actions.Delete();
    EXPECT_TRUE(prompts.Asked.empty());
}

TEST_F(ListActionsTest, ADamagedFileIsKeptAsideBeforeTheFirstSaveOverIt) {
    const std::string damaged =
        Join({TranscriptionHeader("En", "Ru"), Word("cat")}) + Word("dog").Bytes().substr(0, 100);
    WriteList("Animals", damaged);
    // The name Animals.gls.damaged is already taken, so the copy must go to the next free numbered
    // name.
    folder.Write("Data/Animals.gls.damaged", "an older copy");
    OpenByName("Animals");
    ASSERT_EQ(prompts.Asked.back(), "information: Cannot open file  Animals");
    AddWord("ant");
    prompts.Asked.clear();

    actions.Save();

    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"information: The file Animals.gls could not be read "
                                        "completely. It is kept in the Data folder as "
                                        "Animals.gls.damaged2."}));
    EXPECT_EQ(folder.Read("Data/Animals.gls.damaged2"), damaged);
    EXPECT_EQ(folder.Read("Data/Animals.gls.damaged"), "an older copy");
    // The first save after a partial read copies the original bytes aside and then writes the
    // list. The older copy is left alone.
    EXPECT_NE(ReadList("Animals"), damaged);
    // Later saves write the list as usual.
    prompts.Asked.clear();
    AddWord("bee");
    actions.Save();
    EXPECT_TRUE(prompts.Asked.empty());
    // The copy is made only once; the second save makes no .damaged3.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/Animals.gls.damaged3")));
    OpenByName("Animals");
    // The word read before the damage came back with the first word added.
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "bee", "cat"}));
}

TEST_F(ListActionsTest, AFileOfMoreWordsThanAListTakesIsKeptAsideBeforeTheFirstSave) {
    std::string oversized = TranscriptionHeader("En", "Ru").Bytes();
    // 1001 words are written after the header, more than the 999 the loaded list keeps.
    for (int n = 0; n < 1001; ++n)
        oversized += Word("w" + std::to_string(1000 + n)).Bytes();
    WriteList("Animals", oversized);
    OpenByName("Animals");
    // The open itself gives no message, and Count stops at 999.
    EXPECT_TRUE(prompts.Asked.empty()) << prompts.Asked[0];
    EXPECT_EQ(state.Voc->Count, 999);

    actions.Save();

    EXPECT_EQ(prompts.Asked,
              (std::vector<std::string>{"information: The file Animals.gls could not be read "
                                        "completely. It is kept in the Data folder as "
                                        "Animals.gls.damaged."}));
    // The free name Animals.gls.damaged is used, holding the full original file.
    EXPECT_EQ(folder.Read("Data/Animals.gls.damaged"), oversized);
    // The rewritten file holds one header plus 999 word records, each kRecordSize bytes.
    EXPECT_EQ(ReadList("Animals").size(), 1000 * kRecordSize);
}

} // namespace
} // namespace kelto
