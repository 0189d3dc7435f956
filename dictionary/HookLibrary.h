#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

namespace kelto {

// The hook library, loaded at run time from the first of the candidate files that loads and
// offers both calls. When none does, the calls do nothing and the dictionary window offers no
// capture. The library is never unloaded: its watcher lives as long as the application.
class HookLibrary {
public:
    explicit HookLibrary(const QStringList& candidates = DefaultLocations());

    // Beside the program, then where the build puts the library when the program runs from its
    // build folder.
    static QStringList DefaultLocations();

    bool IsLoaded() const { return setHook_ != nullptr; }
    void SetHook() const;
    void RemoveHook() const;

private:
    using HookCall = void (*)();

    QLibrary library_;
    HookCall setHook_ = nullptr;
    HookCall removeHook_ = nullptr;
};

} // namespace kelto
