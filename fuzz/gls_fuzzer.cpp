// A word list (.gls) as the trainer opens it: decayed, counted, then saved and opened again.

#include "fuzz/FuzzFiles.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "store/Voc.h"

#include <memory>

namespace {

using kelto::TVoc;

// The words a list holds stand in slots 1 to Count, every later slot empty.
void CheckSlots(const TVoc& list) {
    KELTO_FUZZ_CHECK(list.Count <= TVoc::MaxWords);
    for (std::size_t slot = 1; slot < TVoc::SlotCount; ++slot)
        KELTO_FUZZ_CHECK(list.Records[slot].IsEmpty() == (slot > list.Count));
}

kelto::ScriptedPrompts prompts;

// The list Data/list.gls of the fuzz folder.
std::unique_ptr<TVoc> ListOfFuzzFolder() {
    static const kelto::FixedClock clock(kelto::DateTimeToDays(2024, 5, 17, 12));
    auto list = std::make_unique<TVoc>(clock, prompts);
    list->ProgramFolder = kelto::FuzzFolder();
    list->Name = "list";
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Lists are large: two for the whole run, each loading afresh.
    static const auto list = ListOfFuzzFolder();
    static const auto reopened = ListOfFuzzFolder();
    prompts.Asked.clear();
    kelto::WriteFuzzFile("Data/list.gls", kelto::AsText(data, size));

    list->LoadFromFile();
    if (!prompts.Asked.empty())
        return 0;
    CheckSlots(*list);

    // What the trainer saves it opens again, word for word and level for level.
    list->SaveToFile();
    reopened->LoadFromFile(TVoc::LevelDecay::Skip);
    KELTO_FUZZ_CHECK(prompts.Asked.empty());
    KELTO_FUZZ_CHECK(!reopened->LoadFailed);
    KELTO_FUZZ_CHECK(reopened->Count == list->Count);
    KELTO_FUZZ_CHECK(reopened->LearntCounts == list->LearntCounts);
    for (std::size_t slot = 1; slot <= list->Count; ++slot)
        KELTO_FUZZ_CHECK(reopened->Records[slot].Bytes == list->Records[slot].Bytes);
    KELTO_FUZZ_CHECK(reopened->Language1 == list->Language1);
    KELTO_FUZZ_CHECK(reopened->Language2 == list->Language2);
    KELTO_FUZZ_CHECK(reopened->CommentLanguage == list->CommentLanguage);
    return 0;
}
