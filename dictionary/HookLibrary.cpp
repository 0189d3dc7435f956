/*
 * Tries each candidate file in turn and keeps the first that loads and exports both sethook and
 * removehook; SetHook and RemoveHook then call them, and do nothing when no file qualified.
 */
#include "dictionary/HookLibrary.h"

#include <QCoreApplication>

namespace kelto {

HookLibrary::HookLibrary(const QStringList& candidates) {
    for (const QString& file : candidates) {
        library_.setFileName(file);
        if (!library_.load())
            continue;
        const auto setHook = reinterpret_cast<HookCall>(library_.resolve("sethook"));
        const auto removeHook = reinterpret_cast<HookCall>(library_.resolve("removehook"));
        if (setHook != nullptr && removeHook != nullptr) {
            setHook_ = setHook;
            removeHook_ = removeHook;
            return;
        }
        // A file that loaded but lacks either call is unloaded before the next candidate is tried,
        // so no failed candidate stays loaded.
        library_.unload();
    }
}

QStringList HookLibrary::DefaultLocations() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + u"/libkeltolib.so", programFolder + u"/../keltolib/libkeltolib.so"};
}

void HookLibrary::SetHook() const {
    if (setHook_ != nullptr)
        setHook_();
}

void HookLibrary::RemoveHook() const {
    if (removeHook_ != nullptr)
        removeHook_();
}

} // namespace kelto
