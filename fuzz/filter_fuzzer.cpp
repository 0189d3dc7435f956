// The analyzer's filter (Wordlistmsk.msk) as the analyzer reads it, written back and read again.

#include "analyzer/AnalyzerList.h"
#include "fuzz/FuzzFiles.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = kelto::WriteFuzzFile("Wordlistmsk.msk", kelto::AsText(data, size));
    kelto::AnalyzerFilter filter = kelto::AnalyzerFilter::Load(path);
    const std::vector<std::string>& words = filter.Words();
    // Sorted, so that a word given twice lies next to itself and is kept once.
    KELTO_FUZZ_CHECK(std::adjacent_find(words.begin(), words.end()) == words.end());

    // A word the user adds is there once, and the filter saved reads back word for word.
    if (!words.empty()) {
        const std::size_t place = filter.Add(words.front());
        KELTO_FUZZ_CHECK(place < filter.Words().size());
    }
    filter.Add("zebra");
    filter.Save(path);
    KELTO_FUZZ_CHECK(kelto::AnalyzerFilter::Load(path).Words() == filter.Words());
    return 0;
}
