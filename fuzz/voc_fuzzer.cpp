// The dictionary file (.voc) as the dictionary window loads it, then searched and changed.

#include "dictionary/DictionaryStore.h"
#include "dictionary/EntryOrder.h"
#include "fuzz/FuzzFiles.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The store's table is large: one for the whole run, loaded afresh by every input.
    static kelto::ScriptedPrompts prompts;
    static kelto::DictionaryStore store(prompts);
    prompts.Asked.clear();
    store.ProgramFolder = kelto::FuzzFolder();
    store.DictionaryPath = "0";
    kelto::WriteFuzzFile("Data/User.voc", kelto::AsText(data, size));

    store.LoadDictionary();
    const int count = store.EntryCount();
    KELTO_FUZZ_CHECK(count >= 0 && count <= kelto::DictionaryStore::SlotCount);
    // A file that loads travels into its backup, and back into itself, byte for byte.
    const bool loaded = prompts.Asked.empty();
    if (loaded) {
        const std::string_view input = kelto::AsText(data, size);
        std::string bytes;
        KELTO_FUZZ_CHECK(kelto::ReadWholeFile(kelto::FuzzFolder() + "/Data/User.bak", bytes));
        KELTO_FUZZ_CHECK(bytes == input);
        store.MarkModified();
        KELTO_FUZZ_CHECK(store.SaveDictionary());
        KELTO_FUZZ_CHECK(kelto::ReadWholeFile(store.DictionaryPath, bytes));
        KELTO_FUZZ_CHECK(bytes == input);
    }

    // The search as the user types the words of the file, and lookups of them.
    const int probes = std::min(count, 8);
    for (int i = 0; i < probes; ++i) {
        const std::string word(store.Entry(i).EntryWord());
        if (const auto found = store.FindEntry(word))
            KELTO_FUZZ_CHECK(*found >= 0 && *found < count);
        store.LookupMeaning(word);
    }

    // A word the user adds stands where the search finds it, whatever order the file had.
    if (const auto added = store.AddEntry("fuzzword", "", "added")) {
        KELTO_FUZZ_CHECK(store.Entry(*added).EntryWord() == "fuzzword");
        KELTO_FUZZ_CHECK(store.DeleteEntry(*added));
    }
    KELTO_FUZZ_CHECK(store.EntryCount() == count);
    return 0;
}
