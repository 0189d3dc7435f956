/*
 * Tests the message boxes QtPrompts opens. Before each prompt call, AnswerNextBox queues a
 * callback that runs inside the box's own modal loop. The callback copies the box's title, text,
 * icon and buttons into the fixture's SeenBox and clicks the chosen answer. The queueing has to
 * happen first, because the prompt call blocks until its box closes. SetUp sets the application
 * display name to Kelto, the title each box is expected to carry, and TearDown clears it again.
 */
#include "platform/ui/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace kelto {
namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the message box that the next prompt opens, once its own loop runs.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton answer) {
    // A queued call on the application object runs only when an event loop dispatches events. Here
    // that loop is the modal loop of the box the prompt opens, so that box is the active modal
    // widget by then. seen is captured by reference and must outlive the prompt call.
    QMetaObject::invokeMethod(
        qApp,
        [&seen, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            box->button(answer)->click();
        },
        Qt::QueuedConnection);
}

class QtPromptsTest : public testing::Test {
protected:
    void SetUp() override { QApplication::setApplicationDisplayName(QStringLiteral("Kelto")); }
    void TearDown() override { QApplication::setApplicationDisplayName(QString()); }

    QtPrompts prompts;
    SeenBox seen;
};

TEST_F(QtPromptsTest, InformationShowsTheTextUnderTheApplicationTitleWithOk) {
    AnswerNextBox(seen, QMessageBox::Ok);
    prompts.Information("Cannot open file Vocab.lst");
    EXPECT_EQ(seen.title, QStringLiteral("Kelto"));
    EXPECT_EQ(seen.text, QStringLiteral("Cannot open file Vocab.lst"));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

TEST_F(QtPromptsTest, QuestionHasTheQuestionIconAndAnswersYesOrNo) {
    // Each round queues a fresh answer, since one queued call answers one box only.
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        AnswerNextBox(seen, answer);
        const bool yes = prompts.Question("Do you want to save chages in Food?");
        EXPECT_EQ(yes, answer == QMessageBox::Yes);
        EXPECT_EQ(seen.title, QStringLiteral("Kelto"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    }
}

TEST_F(QtPromptsTest, TextsAreUtf8) {
    AnswerNextBox(seen, QMessageBox::Ok);
    // The literal is UTF-8 source text, and the box must show the same characters decoded as
    // UTF-8.
    prompts.Information("Сохранить упражнение");
    EXPECT_EQ(seen.text, QString::fromUtf8("Сохранить упражнение"));
}

} // namespace
} // namespace kelto
