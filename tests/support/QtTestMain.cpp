#include "platform/ui/EditFieldFocus.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Window tests run without a screen (also when CTest lists them at build time), and with
// QStandardPaths in test mode so that nothing touches the user's home. The application follows
// the window kit's conventions as the program's does.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    kelto::EditFieldFocus::Install(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
