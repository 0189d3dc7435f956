#include "keltolib/keltolib.h"

#include "keltolib/SelectionWatcher.h"

#include <QGuiApplication>
#include <QPointer>

namespace {

// The application owns the watcher, so it goes away with the application even when the trainer
// never removes the hook; the guarded pointer then reads null.
QPointer<kelto::SelectionWatcher>& Watcher() {
    static QPointer<kelto::SelectionWatcher> watcher;
    return watcher;
}

} // namespace

void sethook() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr || !Watcher().isNull())
        return;
    Watcher() = new kelto::SelectionWatcher(QGuiApplication::clipboard(), application);
}

void removehook() {
    delete Watcher().data();
}
