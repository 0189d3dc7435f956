/*
 * Drives the options dialog with simulated clicks, key presses and popup choices. It checks both
 * what the dialog shows and what it writes back into the trainer state and its settings lines. The
 * fixture builds a TrainerState on a fixed clock and scripted prompts and gives it known font,
 * language and default-font names. One TOptionsForm is built on that state, and the tests show,
 * hide and show it again, so each showing must reread the state. Widgets are reached by object
 * name and type. Font choices reach the state when saved and are dropped on cancel, while
 * character sets are written as soon as they are chosen.
 */
#include "shell/OptionsUnit.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "shell/InstalledFonts.h"
#include "state/SettingsFontName.h"
#include "state/TrainerState.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace kelto {
namespace {

// Members are built in declaration order, so the form already exists when the constructor body
// sets the state's fonts and languages; the tests therefore depend on the form reading those
// fields when it is shown, not when it is built.
class OptionsFormTest : public testing::Test {
protected:
    OptionsFormTest() {
        state.Font1 = "Font One";
        state.Font2 = "Font Two";
        state.ThirdColumnFont = "RidediviZI";
        state.DefaultFontName = "Title Sans";
        state.ListLanguage1 = "De";
        state.ListLanguage2 = "Ru";
        // Several tests click families[0] and families[1], so with fewer than two listed fonts
        // every test stops here rather than indexing past the list later.
        if (families.size() < 2)
            throw std::runtime_error("the tests need two installed fonts");
    }

    // Searches all of the form's descendants by object name and type; a missing or differently
    // typed widget throws, which gtest reports as a failure of the test that asked.
    template <typename Widget> Widget& Find(const QString& name) {
        auto* widget = form.findChild<Widget*>(name);
        if (widget == nullptr)
            throw std::runtime_error("no widget " + name.toStdString());
        return *widget;
    }
    QCheckBox& Selector(int n) { return Find<QCheckBox>(u"selector"_qs + QString::number(n)); }
    QLineEdit& Sample(int n) { return Find<QLineEdit>(u"sample"_qs + QString::number(n)); }
    // The number goes into the middle of the name, e.g. n = 3 gives "font3Label", unlike the other
    // helpers, which append it.
    QString FontLabel(int n) { return Find<QLabel>(u"font%1Label"_qs.arg(n)).text(); }
    QComboBox& CharsetBox(int n) { return Find<QComboBox>(u"charset"_qs + QString::number(n)); }
    QListWidget& FontList() { return Find<QListWidget>(u"fontList"_qs); }
    // At the tick box itself: the box takes clicks on its indicator and caption only.
    void ClickSelector(int n) {
        // x = 6 keeps the click on the indicator at the box's left edge; y is half the box's
        // height.
        QTest::mouseClick(&Selector(n), Qt::LeftButton, {}, QPoint(6, Selector(n).height() / 2));
    }
    void Press(const char* button) { Find<QPushButton>(QString::fromUtf8(button)).click(); }

    void ClickFont(const QString& family) {
        const auto items = FontList().findItems(family, Qt::MatchExactly);
        // ASSERT_EQ in a void helper returns from the helper only, so the calling test goes on,
        // but without the click.
        ASSERT_EQ(items.size(), 1) << family.toStdString();
        // The click lands on the centre of the row's rectangle in the viewport, so the list's own
        // mouse handling selects the row as it would for a user.
        QTest::mouseClick(FontList().viewport(), Qt::LeftButton, {},
                          FontList().visualItemRect(items.front()).center());
    }
    // As the user chooses: the box's list opened, the row marked and Enter pressed.
    void ChooseCharset(int n, const char* name) {
        QComboBox& box = CharsetBox(n);
        box.showPopup();
        QAbstractItemView& rows = *box.view();
        rows.setCurrentIndex(rows.model()->index(box.findText(QString::fromUtf8(name)), 0));
        // Return on the open popup commits the marked row as a user's choice; the assert after it
        // checks that the key was taken and the popup closed.
        QTest::keyClick(&rows, Qt::Key_Return);
        ASSERT_FALSE(rows.isVisible());
    }
    void TypeCharset(int n, const char* text) {
        QLineEdit& edit = *CharsetBox(n).lineEdit();
        // Selecting all first makes the typed text replace the box's text instead of being
        // appended to it, and keyClicks sends it one key at a time.
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromUtf8(text));
    }

    // As the font database lists them: a family that several foundries make once per foundry.
    const QStringList installed = QFontDatabase::families();
    // As the font list shows them.
    const QStringList families = [] {
        QStringList listed;
        // families[0] and families[1] are the first two of these names; the tests click them and
        // compare them with the samples' fonts.
        for (const std::string& family : SettingsFontFamilies(InstalledFontFamilies()))
            listed << QString::fromStdString(family);
        return listed;
    }();
    FixedClock clock{0};
    ScriptedPrompts prompts;
    TrainerState state{clock, prompts};
    // Declared last so that the state it is built on already exists.
    TOptionsForm form{state};
};

TEST_F(OptionsFormTest, ShowsTheFontsTheLanguagesAndDefaultCharsetEachTime) {
    // Charset1 is 204 in memory while its settings line still holds "1". The box nonetheless opens
    // on DEFAULT_CHARSET, and showing writes neither value.
    state.Charset1 = 204;
    form.show();
    EXPECT_EQ(Sample(1).font().family(), u"Font One"_qs);
    EXPECT_EQ(Sample(2).font().family(), u"Font Two"_qs);
    EXPECT_EQ(Sample(3).font().family(), u"RidediviZI"_qs);
    EXPECT_EQ(FontLabel(1), u"Font: Font One"_qs);
    EXPECT_EQ(FontLabel(3), u"Font: RidediviZI"_qs);
    // With the default character set the Cyrillic letters come through unchanged, as they do for
    // RUSSIAN_CHARSET in a later test.
    EXPECT_EQ(Sample(1).text(), u"ABCD abcd  АБВГ абвг 1234"_qs);
    EXPECT_EQ(Sample(2).text(), u"ABCD abcd  АБВГ абвг 1234"_qs);
    EXPECT_EQ(Sample(3).text(), u"trxns'kripS(q)n"_qs);
    EXPECT_EQ(Find<QLabel>(u"language1Label"_qs).text(), u"De"_qs);
    EXPECT_EQ(Find<QLabel>(u"language2Label"_qs).text(), u"Ru"_qs);
    EXPECT_EQ(Find<QLabel>(u"language3Label"_qs).text(), u"Trans/Comm"_qs);
    for (int n : {1, 2}) {
        // Both boxes hold the same 19 entries, with RUSSIAN_CHARSET at index 15.
        EXPECT_EQ(CharsetBox(n).count(), 19);
        EXPECT_EQ(CharsetBox(n).itemText(15), u"RUSSIAN_CHARSET"_qs);
        EXPECT_EQ(CharsetBox(n).currentText(), u"DEFAULT_CHARSET"_qs);
        EXPECT_EQ(Find<QLabel>(u"charset%1Title"_qs.arg(n)).text(), u"Select a Character Set"_qs);
    }
    // Showing changes no character set.
    EXPECT_EQ(state.Charset1, 204);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Charset1), "1");

    // "DefFont" shows the title's font and stays "DefFont" unless another font is picked.
    ChooseCharset(1, "GREEK_CHARSET");
    // GREEK_CHARSET was chosen before hiding, yet the next showing opens box 1 on DEFAULT_CHARSET
    // again.
    form.hide();
    state.Font2 = "DefFont";
    form.show();
    EXPECT_EQ(CharsetBox(1).currentText(), u"DEFAULT_CHARSET"_qs);
    EXPECT_EQ(Sample(2).font().family(), u"Title Sans"_qs);
    EXPECT_EQ(FontLabel(2), u"Font: Title Sans"_qs);
    // Saving without any font click keeps the literal "DefFont", not the title font's name that
    // the sample shows.
    Press("saveButton");
    EXPECT_EQ(state.Font2, "DefFont");
}

TEST_F(OptionsFormTest, ListsEachFamilyOnceAsTheSettingsNameItAndWholeInEitherLanguage) {
    for (int language : {0, 1}) {
        state.InterfaceLanguage = language;
        form.show();
        // Posted events are flushed so that the list's contents and layout are current before rows
        // and widths are read.
        QCoreApplication::sendPostedEvents();
        QStringList rows;
        for (int row = 0; row < FontList().count(); ++row)
            rows << FontList().item(row)->text();
        for (const QString& entry : installed) {
            // A database entry with a foundry reads "Family [foundry]", and left() up to the last
            // " [" keeps "Family", e.g. "Sans [urw]" gives "Sans". An entry without " [" gives
            // lastIndexOf -1, and left(-1) returns the whole string.
            const QString family = entry.left(entry.lastIndexOf(u" ["_qs));
            EXPECT_EQ(rows.count(family), 1) << entry.toStdString();
            // An entry with a foundry must never appear as a row of its own; only its bare family
            // does, exactly once.
            EXPECT_TRUE(entry == family || !rows.contains(entry)) << entry.toStdString();
        }
        // The widest row fits the viewport, so no horizontal scroll bar appears in either
        // interface language.
        EXPECT_LE(FontList().sizeHintForColumn(0), FontList().viewport()->width());
        EXPECT_FALSE(FontList().horizontalScrollBar()->isVisible());
        form.hide();
    }
    // A font the settings name with a foundry, as the list once offered it, is found in the list.
    state.Font1 = families[1].toStdString() + " [urw]";
    form.show();
    ASSERT_NE(FontList().currentItem(), nullptr);
    EXPECT_EQ(FontList().currentItem()->text(), families[1]);
}

TEST_F(OptionsFormTest, ALongFontNameLeavesTheWindowItsSize) {
    form.show();
    const QSize size = form.size();
    form.hide();
    // 300 characters is far wider than the label; the window must keep the size measured before,
    // and the full name is kept in the tooltip.
    const std::string longName(300, 'W');
    state.Font1 = longName;
    form.show();
    // The layout catches up with the new label text in a posted event.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(Find<QLabel>(u"font1Label"_qs).toolTip(), QString::fromStdString(longName));
}

TEST_F(OptionsFormTest, SelectorBoxesWorkAsAGroupAndTheTickedSampleTakesTheClickedFont) {
    form.show();
    // For the ticked number: only that box is checked, and it alone is disabled, so a click cannot
    // untick it. Only its sample is enabled, and focus returns to the font list after each click.
    const auto expectTicked = [this](int ticked) {
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(Selector(n).isChecked(), n == ticked) << n;
            EXPECT_EQ(Selector(n).isEnabled(), n != ticked) << n;
            EXPECT_EQ(Sample(n).isEnabled(), n == ticked) << n;
        }
        EXPECT_EQ(form.focusWidget(), &FontList());
    };
    expectTicked(1);
    // With sample 1 ticked, this click gives sample 1 the first family; ticking box 3 then moves
    // the target of the next font click.
    ClickFont(families[0]);
    ClickSelector(3);
    expectTicked(3);
    ClickFont(families[1]);
    ClickSelector(2);
    expectTicked(2);
    // The same font again, now for sample 2.
    ClickFont(families[1]);
    // A click on the ticked, disabled box changes nothing.
    ClickSelector(2);
    expectTicked(2);

    EXPECT_EQ(Sample(1).font().family(), families[0]);
    EXPECT_EQ(Sample(2).font().family(), families[1]);
    EXPECT_EQ(Sample(3).font().family(), families[1]);
    EXPECT_EQ(FontLabel(1), u"Font: "_qs + families[0]);
}

TEST_F(OptionsFormTest, SaveSelectionsTakesTheSamplesFontsAndWritesTheCommentFont) {
    form.show();
    ClickFont(families[0]);
    ClickSelector(2);
    ClickFont(families[1]);
    Press("saveButton");

    // Saving accepts the dialog and hides it.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(state.Font1, families[0].toStdString());
    EXPECT_EQ(state.Font2, families[1].toStdString());
    // Unchanged, the third sample keeps the phonetic font of a transcription list.
    EXPECT_EQ(state.ThirdColumnFont, "RidediviZI");
    // The third sample's font is also written to the settings' comment-font line, here still the
    // starting name.
    EXPECT_EQ(state.Settings.Line(SettingsLine::CommentFont), "RidediviZI");

    form.show();
    // On the second showing sample 3 takes families[0], and both the state field and the settings
    // line follow it.
    ClickSelector(3);
    ClickFont(families[0]);
    Press("saveButton");
    EXPECT_EQ(state.ThirdColumnFont, families[0].toStdString());
    EXPECT_EQ(state.Settings.Line(SettingsLine::CommentFont), families[0].toStdString());
}

TEST_F(OptionsFormTest, CancelDropsTheFontChoices) {
    // A snapshot of every settings line, to show that cancelling writes none of them.
    const std::vector<std::string> linesBefore = state.Settings.Lines();
    form.show();
    ClickFont(families[0]);
    Press("cancelButton");
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(state.Font1, "Font One");
    EXPECT_EQ(state.Settings.Lines(), linesBefore);
    // The next showing rereads Font1, so the dropped choice does not stay in sample 1.
    form.show();
    EXPECT_EQ(Sample(1).font().family(), u"Font One"_qs);
}

TEST_F(OptionsFormTest, ACharacterSetTakesEffectAtOnceEvenWhenCancelled) {
    form.show();
    // Choosing writes Charset1 and its settings line at once, and Cancel does not undo it;
    // Charset2 stays at 1.
    ChooseCharset(1, "RUSSIAN_CHARSET");
    Press("cancelButton");
    EXPECT_EQ(state.Charset1, 204);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Charset1), "204");
    EXPECT_EQ(state.Charset2, 1);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Charset2), "1");

    form.show();
    // Choosing in box 2 changes only Charset2, leaving box 1's earlier choice of 204.
    ChooseCharset(2, "EASTEUROPE_CHARSET");
    EXPECT_EQ(state.Charset2, 238);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Charset2), "238");
    EXPECT_EQ(state.Charset1, 204);
}

TEST_F(OptionsFormTest, ChoosingTheCharacterSetTheListAlreadyShowsSetsItToo) {
    state.Charset1 = 204;
    state.Charset2 = 238;
    // The boxes open on DEFAULT_CHARSET while state and settings hold 204 and 238. Choosing
    // DEFAULT_CHARSET, the text already shown, must still write 1 to both, so a choice counts even
    // when the box's current text does not change.
    state.Settings.SetLineInteger(SettingsLine::Charset1, 204);
    state.Settings.SetLineInteger(SettingsLine::Charset2, 238);
    form.show();
    for (int n : {1, 2}) {
        ChooseCharset(n, "DEFAULT_CHARSET");
        EXPECT_EQ(n == 1 ? state.Charset1 : state.Charset2, 1) << n;
        EXPECT_EQ(state.Settings.Line(n == 1 ? SettingsLine::Charset1 : SettingsLine::Charset2),
                  "1")
            << n;
    }
}

TEST_F(OptionsFormTest, ATypedTextThatNamesNoCharacterSetKeepsTheOneInForceAndWritesItAgain) {
    state.Charset2 = 238;
    // The settings line holds "1" while the state holds 238.
    state.Settings.SetLine(SettingsLine::Charset2, "1");
    form.show();
    // "XYZ" names no character set, so Charset2 stays 238 and its line is rewritten as "238".
    TypeCharset(2, "XYZ");
    EXPECT_EQ(state.Charset2, 238);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Charset2), "238");

    // A full name typed without opening the list also takes effect: GREEK_CHARSET gives 161.
    TypeCharset(2, "GREEK_CHARSET");
    EXPECT_EQ(state.Charset2, 161);
    EXPECT_EQ(state.Settings.Line(SettingsLine::Charset2), "161");
}

TEST_F(OptionsFormTest, TheSampleShowsItsTextAsTheChosenCharacterSetReadsIt) {
    form.show();
    // The same sample line is read through the chosen set: ANSI_CHARSET yields accented Latin
    // letters and RUSSIAN_CHARSET yields Cyrillic. Sample 2 is not touched by box 1.
    ChooseCharset(1, "ANSI_CHARSET");
    EXPECT_EQ(Sample(1).text(), u"ABCD abcd  ÀÁÂÃ àáâã 1234"_qs);
    ChooseCharset(1, "RUSSIAN_CHARSET");
    EXPECT_EQ(Sample(1).text(), u"ABCD abcd  АБВГ абвг 1234"_qs);
    EXPECT_EQ(Sample(2).text(), u"ABCD abcd  АБВГ абвг 1234"_qs);
}

TEST_F(OptionsFormTest, CaptionsFollowTheInterfaceLanguageEachTimeItIsShown) {
    struct Caption {
        QString objectName;
        const char* english;
        const char* russian;
    };
    // Cancel reads the same in both languages.
    const Caption captions[] = {
        {u"heading"_qs, "Select Fonts", "Выберите шрифты"},
        {u"fontListTitle"_qs, "Font List", "Список шрифтов"},
        {u"selector1"_qs, "Type a sample in foreign language",
         "Напечатайте образец слова на изучаемом языке"},
        {u"selector2"_qs, "Type a sample in your language",
         "Напечатайте образец слова на родном языке"},
        {u"selector3"_qs, "Type a sample", "Напечатайте образец"},
        {u"saveButton"_qs, "Save Selections", "Сохранить установки"},
        {u"cancelButton"_qs, "Cancel", "Cancel"},
    };
    // Tick boxes and push buttons are both QAbstractButtons; any other name must be a label.
    const auto textOf = [this](const QString& name) {
        if (auto* button = form.findChild<QAbstractButton*>(name))
            return button->text();
        return Find<QLabel>(name).text();
    };
    // Russian (1) runs first and English (0) second, so the second pass shows that captions change
    // back on a new showing.
    for (int language : {1, 0}) {
        state.InterfaceLanguage = language;
        form.show();
        for (const Caption& caption : captions)
            EXPECT_EQ(textOf(caption.objectName),
                      QString::fromUtf8(language == 1 ? caption.russian : caption.english))
                << caption.objectName.toStdString();
        EXPECT_EQ(FontLabel(3), (language == 1 ? u"Шрифт: "_qs : u"Font: "_qs) + u"RidediviZI");
        // The window title stays the same in both languages.
        EXPECT_EQ(form.windowTitle(), u" Kelto - Fonts Dialog"_qs);
        form.hide();
    }
}

} // namespace
} // namespace kelto
