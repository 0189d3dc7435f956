#include "platform/ui/QtModalRunner.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace kelto {
namespace {

// A window that tells whether a modal run keeps input from it.
class Watched final : public QDialog {
public:
    using QDialog::QDialog;
    bool Blocked = false;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked)
            Blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            Blocked = false;
        return QDialog::event(event);
    }
};

// Runs the window with the program's runner; while it runs, what happens is looked at and the
// window closed.
void RunAndLook(QDialog& window, const std::function<void()>& look) {
    QTimer::singleShot(0, &window, [&window, look] {
        look();
        window.reject();
    });
    QtModalRunner().Run(window);
}

// The main window, the editor that stands in for it and the dictionary that works beside them.
class QtModalRunnerTest : public testing::Test {
protected:
    QtModalRunnerTest() {
        dictionary.setWindowFlag(Qt::WindowStaysOnTopHint);
        main.show();
        dictionary.show();
    }

    Watched main;
    Watched dictionary;
};

TEST_F(QtModalRunnerTest, AWindowWithAnOwnerBlocksTheOwnerAloneAndOneWithoutBlocksAll) {
    Watched editor(&main);
    Watched exportText(&editor);
    RunAndLook(editor, [&] {
        EXPECT_TRUE(main.Blocked);
        EXPECT_FALSE(dictionary.Blocked);
        // A window the editor runs blocks the editor and the main window behind it.
        RunAndLook(exportText, [&] {
            EXPECT_TRUE(editor.Blocked);
            EXPECT_TRUE(main.Blocked);
            EXPECT_FALSE(dictionary.Blocked);
        });
    });
    EXPECT_FALSE(main.Blocked);

    QDialog icon;
    RunAndLook(icon, [&] {
        EXPECT_TRUE(main.Blocked);
        EXPECT_TRUE(dictionary.Blocked);
    });
}

TEST_F(QtModalRunnerTest, AWindowRunWhileAnotherStaysOnTopStaysOnTopToo) {
    QDialog about(&main);
    RunAndLook(about, [&] { EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); });

    dictionary.hide();
    RunAndLook(about,
               [&] { EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); });
}

} // namespace
} // namespace kelto
