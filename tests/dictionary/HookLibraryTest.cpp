/*
 * Checks how HookLibrary picks its library from a list of candidates. It stays unloaded while no
 * candidate is a loadable library offering both hook calls, and it loads the first one that does.
 * The library built with the tests, named by KELTO_HOOK_LIBRARY_FILE, is the good candidate, and
 * libm is a real library without the calls.
 */
#include "dictionary/HookLibrary.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

const QString kBuiltLibrary = QString::fromUtf8(KELTO_HOOK_LIBRARY_FILE);

TEST(HookLibrary, ReportsNotLoadedWhenNoCandidateOffersBothCalls) {
    TemporaryFolder folder;
    // A text file under a library's name, so the load fails on the content rather than on a
    // missing file.
    folder.Write("libkeltolib.so", "not a shared library");
    const struct {
        const char* what;
        QStringList candidates;
    } cases[] = {
        {"no candidates", {}},
        {"a missing file", {QString::fromStdString(folder.File("missing.so"))}},
        {"a file that is not a library", {QString::fromStdString(folder.File("libkeltolib.so"))}},
        {"a library without the calls", {QStringLiteral("libm.so.6")}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const HookLibrary hook(test.candidates);
        EXPECT_FALSE(hook.IsLoaded());
        // Without the library the calls do nothing rather than fail.
        hook.SetHook();
        hook.RemoveHook();
    }
}

TEST(HookLibrary, LoadsTheFirstCandidateThatOffersBothCalls) {
    TemporaryFolder folder;
    folder.Write("libkeltolib.so", "not a shared library");
    // The two failing candidates come first, so loading must skip past them to the built library.
    const HookLibrary hook({QString::fromStdString(folder.File("libkeltolib.so")),
                            QStringLiteral("libm.so.6"), kBuiltLibrary});
    EXPECT_TRUE(hook.IsLoaded());
}

} // namespace
} // namespace kelto
