/*
 * Tests the edit-field focus convention on real Qt line edits. Focus given by the program or the
 * keyboard selects the whole text, so typing replaces it; a mouse click only places the caret; and
 * returning to the window keeps the caret where it was. The fixture shows and activates a window
 * with two fields and starts with focus in the first, so each test moves focus into a field that
 * did not have it.
 */
#include "platform/ui/EditFieldFocus.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kelto {
namespace {

// The test main installs the convention on the application, as the program does.
class EditFieldFocusTest : public testing::Test {
protected:
    EditFieldFocusTest() {
        window.resize(300, 80);
        first->setGeometry(10, 10, 200, 24);
        second->setGeometry(10, 40, 200, 24);
        first->setText(u"cat"_qs);
        second->setText(u"kxt"_qs);
        window.show();
        // Focus events reach the fields only in the active window, so the fixture waits for
        // activation.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::OtherFocusReason);
        // Clears any selection in the second field, so a later selection can only come from a
        // focus change.
        second->deselect();
    }

    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
};

TEST_F(EditFieldFocusTest, AFieldFocusedByTheProgramOrTheKeyboardHasItsWholeTextSelected) {
    for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason,
                                         Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
        SCOPED_TRACE(testing::Message() << "reason " << int(reason));
        // Each round first moves focus away and clears the selection, so the second field gains
        // focus afresh with the given reason.
        first->setFocus(Qt::OtherFocusReason);
        second->deselect();
        second->setFocus(reason);
        ASSERT_TRUE(second->hasFocus());
        EXPECT_EQ(second->selectedText(), u"kxt"_qs);
        // Typing replaces the text.
        QTest::keyClicks(second, u"bE:d"_qs);
        EXPECT_EQ(second->text(), u"bE:d"_qs);
        // Restores the text for the next reason.
        second->setText(u"kxt"_qs);
    }
}

TEST_F(EditFieldFocusTest, AMouseClickPlacesTheCaret) {
    // A click at x = 2 puts the caret before the first letter, so typing s gives skxt rather than
    // replacing the text.
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(2, 12));
    ASSERT_TRUE(second->hasFocus());
    EXPECT_FALSE(second->hasSelectedText());
    QTest::keyClicks(second, u"s"_qs);
    EXPECT_EQ(second->text(), u"skxt"_qs);
}

TEST_F(EditFieldFocusTest, AFieldKeepsItsCaretWhenItsWindowComesBack) {
    // The caret at 1 with nothing selected is what must survive the window switch.
    first->setCursorPosition(1);
    first->deselect();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(first->hasFocus());
    EXPECT_FALSE(first->hasSelectedText());
    EXPECT_EQ(first->cursorPosition(), 1);
}

} // namespace
} // namespace kelto
