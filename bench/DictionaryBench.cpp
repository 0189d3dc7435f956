// Speed of the dictionary store at its largest, each figure beside the slot-by-slot algorithm it
// stands for, measured in the same run. Each label carries its goal.

#include "dictionary/DictionaryStore.h"
#include "platform/core/ScriptedPrompts.h"
#include "tests/dictionary/DirectDictionary.h"
#include "tests/dictionary/EntryBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kelto {
namespace {

// Words of 3 to 12 letters, some capitalised or with a comment, in a fixed random order.
std::vector<std::string> RandomWords(std::size_t count) {
    // The fixed seed gives every run the same words, so figures from separate runs are measured on
    // the same data.
    std::mt19937 random(4321);
    std::uniform_int_distribution<int> length(3, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<std::string> words;
    while (words.size() < count) {
        std::string word(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : word)
            c = static_cast<char>(letter(random));
        // About one word in four gets a capital first letter; subtracting 'a' and adding 'A' turns
        // an ASCII lowercase letter into its capital.
        if (random() % 4 == 0)
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        // About one word in ten gets " (n)" appended, so a word can be up to 16 characters.
        // Nothing here removes repeated words.
        if (random() % 10 == 0)
            word += " (n)";
        words.push_back(word);
    }
    return words;
}

// A text of word=meaning lines with Cyrillic meanings.
std::string ImportText(std::size_t lines) {
    std::string text;
    for (const std::string& word : RandomWords(lines))
        text += word + " = \xEF\xE5\xF0\xE5\xE2\xEE\xE4 " + word.substr(0, 3) + "\r\n";
    return text;
}

// A dictionary file of 32,500 entries in a temporary folder, and the words typed into the search.
class FullDictionary {
public:
    FullDictionary() {
        DirectDictionary built;
        // Up to 60,000 words are offered, but the loop stops as soon as the reference holds
        // DictionaryStore::MaxEntries, so the store is loaded full.
        for (const std::string& word : RandomWords(60000)) {
            built.ImportEntry(word, "trxns'kripS(q)n", "\xEF\xE5\xF0\xE5\xE2\xEE\xE4");
            if (built.Count == DictionaryStore::MaxEntries)
                break;
        }
        // The same bytes go to User.voc for the store and straight into the reference, so both
        // sides of each comparison search identical entries.
        bytes = built.Bytes();
        folder.Write("User.voc", bytes);
        store->DictionaryPath = folder.File("User.voc");
        // LoadDictionary reads from DictionaryPath, so the path has to be set first.
        store->LoadDictionary();
        direct->Load(bytes);
        for (const std::string& word : RandomWords(1000))
            typed.push_back(word.substr(0, 1 + typed.size() % word.size()));
    }

    // The folder is declared first and so destroyed last, after the store that reads from it.
    TemporaryFolder folder;
    ScriptedPrompts prompts;
    std::string bytes;
    // This member is initialised after prompts because it is declared after it, so the store is
    // never built with an unconstructed prompts object.
    std::unique_ptr<DictionaryStore> store = std::make_unique<DictionaryStore>(prompts);
    std::unique_ptr<DirectDictionary> direct = std::make_unique<DirectDictionary>();
    std::vector<std::string> typed;
};

void LoadDictionary(benchmark::State& state) {
    FullDictionary dictionary;
    for (auto _ : state) {
        // Each pass reloads from User.voc. DoNotOptimize on the count keeps the load's result in
        // use.
        dictionary.store->LoadDictionary();
        benchmark::DoNotOptimize(dictionary.store->EntryCount());
    }
    state.SetLabel("32,500 entries and their backup; goal < 20 ms");
}
BENCHMARK(LoadDictionary)->Unit(benchmark::kMillisecond);

// Record by record from a stream, then the backup record by record.
void LoadDictionaryDirect(benchmark::State& state) {
    FullDictionary dictionary;
    DirectDictionary& direct = *dictionary.direct;
    const std::string path = dictionary.folder.File("User.voc");
    const std::string backup = dictionary.folder.File("User.bak");
    for (auto _ : state) {
        // Every slot is reset to a default entry, with the size kept, so each pass starts from the
        // same empty table.
        direct.Slots.assign(direct.Slots.size(), DictionaryEntry{});
        std::ifstream in(path, std::ios::binary);
        direct.Count = 0;
        // One fixed-size record is read into each slot until a short read ends the stream, so
        // Count ends as the number of whole records.
        while (
            in.read(reinterpret_cast<char*>(&direct.Slots[direct.Count]), sizeof(DictionaryEntry)))
            ++direct.Count;
        // trunc makes each pass write the backup afresh, matching the backup that the
        // LoadDictionary label counts.
        std::ofstream out(backup, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < direct.Count; ++i)
            out.write(reinterpret_cast<const char*>(&direct.Slots[i]), sizeof(DictionaryEntry));
    }
    state.SetLabel("slot-by-slot reference");
}
BENCHMARK(LoadDictionaryDirect)->Unit(benchmark::kMillisecond);

void FindEntry(benchmark::State& state) {
    FullDictionary dictionary;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.store->FindEntry(dictionary.typed[next]));
        // next cycles through the typed prefixes and wraps to 0 after the last one.
        next = (next + 1) % dictionary.typed.size();
    }
    state.SetLabel("one keystroke over 32,500 entries; goal < 1 ms");
}
BENCHMARK(FindEntry)->Unit(benchmark::kMicrosecond);

void FindEntryAfterAChange(benchmark::State& state) {
    FullDictionary dictionary;
    // Room for one more, so that the replacement below is not refused by a full store.
    dictionary.store->DeleteEntry(0);
    // The word is copied into an owned string so that the loop does not read it from the store
    // while AddEntry rewrites that entry.
    const std::string word(dictionary.store->Entry(100).EntryWord());
    std::size_t next = 0;
    for (auto _ : state) {
        // The meaning changes each pass ("0", "1", …), so every pass replaces the same word with
        // different content before searching.
        dictionary.store->AddEntry(word, "", std::to_string(next));
        benchmark::DoNotOptimize(dictionary.store->FindEntry(dictionary.typed[next]));
        next = (next + 1) % dictionary.typed.size();
    }
    state.SetLabel("an entry replaced, then one keystroke; goal < 1 ms");
}
BENCHMARK(FindEntryAfterAChange)->Unit(benchmark::kMicrosecond);

void FindEntryDirect(benchmark::State& state) {
    FullDictionary dictionary;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.direct->FindEntry(dictionary.typed[next]));
        next = (next + 1) % dictionary.typed.size();
    }
    state.SetLabel("slot-by-slot reference");
}
BENCHMARK(FindEntryDirect)->Unit(benchmark::kMicrosecond);

class ImportFixture {
public:
    // The text is written once to words.txt for the store and kept in memory for the reference
    // import.
    ImportFixture() : text(ImportText(40000)) { folder.Write("words.txt", text); }

    TemporaryFolder folder;
    std::string text;
};

void ImportDictionaryText(benchmark::State& state) {
    ImportFixture fixture;
    ScriptedPrompts prompts;
    auto store = std::make_unique<DictionaryStore>(prompts);
    store->DictionaryPath = fixture.folder.File("words.voc");
    for (auto _ : state)
        store->ImportDictionaryText(fixture.folder.File("words.txt"), true);

    auto direct = std::make_unique<DirectDictionary>();
    // After timing, one reference import of the same text provides the expected result.
    direct->ImportText(fixture.text);
    const std::string_view stored(reinterpret_cast<const char*>(&store->Entry(0)),
                                  sizeof(DictionaryEntry) * DictionaryStore::SlotCount);
    // The counts must match and the store's first SlotCount slots must equal the reference's byte
    // for byte, unused slots included. Otherwise the benchmark ends with an error instead of a
    // time.
    if (store->EntryCount() != direct->Count ||
        stored !=
            std::string_view(reinterpret_cast<const char*>(direct->Slots.data()), stored.size()))
        state.SkipWithError("the import differs from the slot-by-slot reference");
    state.SetLabel("40,000 lines into an empty store, same entries as the reference; goal at "
                   "least 20 times faster than the reference");
}
BENCHMARK(ImportDictionaryText)->Unit(benchmark::kMillisecond);

void ImportDictionaryTextDirect(benchmark::State& state) {
    ImportFixture fixture;
    auto direct = std::make_unique<DirectDictionary>();
    for (auto _ : state) {
        // Slots and Count are reset each pass so every import starts from an empty table.
        direct->Slots.assign(direct->Slots.size(), DictionaryEntry{});
        direct->Count = 0;
        direct->ImportText(fixture.text);
        benchmark::DoNotOptimize(direct->Count);
    }
    state.SetLabel("slot-by-slot reference");
}
// The reference is timed over a single iteration.
BENCHMARK(ImportDictionaryTextDirect)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kelto
