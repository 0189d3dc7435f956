#include "dictionary/CaptureTitles.h"
#include "dictionary/HookLibrary.h"

#include <QApplication>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>

// A stand-in for the dictionary window for end-to-end runs: a window with the dictionary's title
// and the hook library set, until it is ended. The hook library's file is the only argument.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: capture-window LIBKELTOLIB\n", stderr);
        return 2;
    }
    const kelto::HookLibrary hook({QString::fromLocal8Bit(argv[1])});
    if (!hook.IsLoaded()) {
        std::fprintf(stderr, "capture-window: cannot load %s\n", argv[1]);
        return 1;
    }
    QWidget window;
    window.setWindowTitle(QString::fromLatin1(kelto::kDictionaryWindowTitle));
    window.resize(277, 329);
    window.show();
    hook.SetHook();
    return QApplication::exec();
}
