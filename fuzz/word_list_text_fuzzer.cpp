// A word list as text (.txt) imported into an open list, as the word-list text window does.

#include "editor/WordListImport.h"
#include "editor/WordListTextFile.h"
#include "fuzz/FuzzFiles.h"
#include "platform/core/Clock.h"
#include "platform/core/ScriptedPrompts.h"
#include "store/Voc.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kelto::FixedClock clock(kelto::DateTimeToDays(2024, 5, 17, 12));
    kelto::ScriptedPrompts prompts;
    const std::string path = kelto::WriteFuzzFile("list.txt", kelto::AsText(data, size));

    // A transcription list in English and Russian, and a comment list in German and Russian.
    for (const kelto::ListTextCodePages& codePages :
         {kelto::ListTextCodePages{"CP1252", "CP1251", true},
          kelto::ListTextCodePages{"CP1252", "CP1251", false}}) {
        std::vector<std::string> lines;
        KELTO_FUZZ_CHECK(kelto::LoadWordListText(path, codePages, lines));
        auto list = std::make_unique<kelto::TVoc>(clock, prompts);
        std::string word = "zebra", transcription, meaning = "a word already there";
        list->AddWord(word, transcription, meaning);

        const kelto::TextLinesAdded added = kelto::AddTextLines(*list, lines);
        KELTO_FUZZ_CHECK(added.added + added.dropped + added.withoutWord <= lines.size());
        KELTO_FUZZ_CHECK(list->Count <= kelto::TVoc::MaxWords);
        KELTO_FUZZ_CHECK(list->Count <= added.added + 1);
        // The words stand in slots 1 to Count, and only there.
        for (std::size_t slot = 1; slot < kelto::TVoc::SlotCount; ++slot)
            KELTO_FUZZ_CHECK(list->Records[slot].IsEmpty() == (slot > list->Count));
    }
    KELTO_FUZZ_CHECK(prompts.Asked.empty());
    return 0;
}
