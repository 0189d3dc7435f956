// A word=meaning text imported into a dictionary that holds a few words already.

#include "dictionary/DictionaryStore.h"
#include "dictionary/EntryOrder.h"
#include "dictionary/SearchKey.h"
#include "fuzz/FuzzFiles.h"
#include "platform/core/ScriptedPrompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kelto::ScriptedPrompts prompts;
    static kelto::DictionaryStore store(prompts);
    prompts.Asked.clear();
    store.ProgramFolder = kelto::FuzzFolder();
    store.Clear();
    for (const char* word : {"apple", "Mouse", "the end"})
        store.AddEntry(word, "", "a word already there");
    const std::string path = kelto::WriteFuzzFile("import.txt", kelto::AsText(data, size));

    // Both ways the window imports: into the dictionary, and replacing it.
    for (const bool replace : {false, true}) {
        store.ImportDictionaryText(path, replace, {"CP1251", "CP1252"});
        const int count = store.EntryCount();
        KELTO_FUZZ_CHECK(count <= kelto::DictionaryStore::MaxEntries);
        // The imported entries stand in order, so that the binary searches find them.
        for (int i = 0; i < count; ++i) {
            KELTO_FUZZ_CHECK(!store.Entry(i).IsEmpty());
            if (i > 0)
                KELTO_FUZZ_CHECK(kelto::EntryOrder(store.Entry(i - 1).EntryWord(),
                                                   store.Entry(i).EntryWord()) < 0);
        }
        // Every entry is found by its search key ("Cat (animal)" by "cat").
        for (int i = 0; i < count; ++i)
            KELTO_FUZZ_CHECK(
                store.LookupMeaning(kelto::SearchKey(store.Entry(i).EntryWord()).Text())
                    .has_value());
    }
    return 0;
}
