/*
 * Checks QtFileFilter, which turns a Windows filter string of description|patterns pairs into a Qt
 * filter.
 */
#include "platform/ui/FileFilter.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(FileFilter, WindowsPairsBecomeQtFilters) {
    const struct {
        const char* windows;
        const char* qt;
    } cases[] = {
        {"Text files (*.txt)|*.TXT", "Text files (*.txt *.TXT)"},
        {"Text files (*.txt)|*.txt", "Text files (*.txt)"},
        {"Word lists|*.gls", "Word lists (*.gls)"},
        {"Dictionary (*.voc)|*.voc|Text (*.txt;*.txd)|*.txt;*.txd",
         "Dictionary (*.voc);;Text (*.txt *.txd)"},
        {"All files (*.*)|*.*", "All files (*)"},
        {"Texts|*.txt; *.TXT ;", "Texts (*.txt *.TXT)"},
        {"Texts (*.txt)", "Texts (*.txt)"},
        {"Texts", "Texts (*)"},
        {"|*.txt", "*.txt"},
        {"Texts|*.txt|", "Texts (*.txt)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(QtFileFilter(c.windows), c.qt);
    }
}

} // namespace
} // namespace kelto
