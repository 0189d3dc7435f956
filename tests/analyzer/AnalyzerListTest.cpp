#include "analyzer/AnalyzerList.h"

#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "store/Voc.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(AnalyzerFilter, StartsWithThreeWordsWhenUnreadableAndRoundTrips) {
    TemporaryFolder folder;
    AnalyzerFilter filter = AnalyzerFilter::Load(folder.File("Wordlistmsk.msk"));
    EXPECT_EQ(filter.Words(), (std::vector<std::string>{"a", "and", "the"}));
    EXPECT_EQ(filter.Add("Of"), 2u);
    EXPECT_EQ(filter.Add("of"), 2u);
    filter.Save(folder.File("Wordlistmsk.msk"));
    EXPECT_EQ(folder.Read("Wordlistmsk.msk"), "a\r\nand\r\nof\r\nthe\r\n");
    EXPECT_EQ(AnalyzerFilter::Load(folder.File("Wordlistmsk.msk")).Words(), filter.Words());
}

} // namespace
} // namespace kelto
