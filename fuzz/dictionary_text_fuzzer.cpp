// A word=meaning text imported into a dictionary that holds a few words already, and into one
// that is nearly full.

#include "dictionary/DictionaryStore.h"
#include "dictionary/EntryOrder.h"
#include "dictionary/SearchKey.h"
#include "fuzz/FuzzFiles.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/core/Utf8Text.h"

#include <string_view>

namespace {

constexpr const char* kWordCodePage = "CP1251";
constexpr const char* kMeaningCodePage = "CP1252";

void FillWithWordsAlreadyThere(kelto::DictionaryStore& store) {
    store.ProgramFolder = kelto::FuzzFolder();
    store.Clear();
    for (const char* word : {"apple", "Mouse", "the end"})
        store.AddEntry(word, "", "a word already there");
}

// The import the slow way, line by line through ImportEntry, as the rules of the text state it:
// a line with a "=" that does not begin with a blank or a control character.
void ImportLineByLine(kelto::DictionaryStore& store, std::string_view text) {
    for (const std::string& line :
         kelto::EqualsLinesInCodePages(text, kWordCodePage, kMeaningCodePage)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || std::string_view(line) <= " ")
            continue;
        store.ImportEntry(std::string_view(line).substr(0, equals), "",
                          std::string_view(line).substr(equals + 1));
    }
}

bool SameEntries(const kelto::DictionaryStore& a, const kelto::DictionaryStore& b) {
    if (a.EntryCount() != b.EntryCount())
        return false;
    for (int i = 0; i < a.EntryCount(); ++i) {
        const kelto::DictionaryEntry& x = a.Entry(i);
        const kelto::DictionaryEntry& y = b.Entry(i);
        if (x.EntryWord() != y.EntryWord() || x.EntryTranscription() != y.EntryTranscription() ||
            x.EntryMeaning() != y.EntryMeaning())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kelto::ScriptedPrompts prompts;
    static kelto::DictionaryStore store(prompts);
    static kelto::DictionaryStore literal(prompts);
    prompts.Asked.clear();
    const std::string_view text = kelto::AsText(data, size);
    const std::string path = kelto::WriteFuzzFile("import.txt", text);

    // Into a dictionary with room, and into one that takes only a few more words.
    for (const int limit : {kelto::DictionaryStore::MaxEntries, 6}) {
        FillWithWordsAlreadyThere(store);
        FillWithWordsAlreadyThere(literal);
        store.EntryLimit = literal.EntryLimit = limit;
        store.ImportDictionaryText(path, false, {kWordCodePage, kMeaningCodePage});
        ImportLineByLine(literal, text);
        KELTO_FUZZ_CHECK(SameEntries(store, literal));

        const int count = store.EntryCount();
        KELTO_FUZZ_CHECK(count <= limit);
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

    // Replacing the dictionary leaves only the text's entries.
    store.ImportDictionaryText(path, true, {kWordCodePage, kMeaningCodePage});
    literal.Clear();
    ImportLineByLine(literal, text);
    KELTO_FUZZ_CHECK(SameEntries(store, literal));
    return 0;
}
