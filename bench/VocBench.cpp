// Speed of the word-list store at its largest: 999 words. Each figure is printed with its goal as
// the label.

#include "platform/core/ScriptedPrompts.h"
#include "store/Voc.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kelto {
namespace {

// Every clock in this file reads this fixed time, so decay depends only on the ages set below.
constexpr double kToday = 45000.5;

// 999 different words of 3 to 12 letters, some capitalised, in a fixed random order.
std::vector<std::string> ShuffledWords() {
    // Fixed seed, so every run gets the same 999 words.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> length(3, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::set<std::string, std::less<>> seen;
    std::vector<std::string> words;
    // The loop runs until TVoc::MaxWords distinct words are gathered, however many repeats are
    // drawn.
    while (words.size() < TVoc::MaxWords) {
        std::string word(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : word)
            c = static_cast<char>(letter(random));
        if (random() % 4 == 0)
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        // Words are compared with their first letter lower-cased, so "Cat" and "cat" count as one
        // word and only the first one seen is kept.
        std::string lower = word;
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        if (seen.insert(lower).second)
            words.push_back(word);
    }
    return words;
}

// A full list in a temporary program folder: every word has made progress and some of it is old
// enough to decay.
class FullList {
public:
    FullList() {
        std::filesystem::create_directory(folder.File("Data"));
        voc->ProgramFolder = folder.Path();
        voc->Name = "Bench";
        voc->Language1 = "En";
        voc->Language2 = "Ru";
        std::string transcription = "trxns'kripS(q)n";
        std::string meaning = "\xEF\xE5\xF0\xE5\xE2\xEE\xE4";
        for (std::string word : ShuffledWords())
            voc->AddWord(word, transcription, meaning);
        // Word i gets its levels with the clock set i % 120 before kToday, so ages cycle from 0 to
        // 119. The third level cycles through 0 to 3; for example, i = 121 is stamped at kToday -
        // 1 with a third level of 1.
        for (std::uint16_t i = 1; i <= voc->Count; ++i) {
            clock.Set(kToday - i % 120);
            voc->SetLevels(i, {3, 2, static_cast<std::uint16_t>(i % 4), 1, 3});
        }
        // The clock is set back to kToday before saving, so a later load measures the ages above
        // against it.
        clock.Set(kToday);
        voc->SaveToFile();
    }

    TemporaryFolder folder;
    FixedClock clock{kToday};
    ScriptedPrompts prompts;
    std::unique_ptr<TVoc> voc = std::make_unique<TVoc>(clock, prompts);
};

void LoadFromFile(benchmark::State& state) {
    FullList list;
    for (auto _ : state) {
        // Each pass reads the same saved file, including decay and recounts as the label counts
        // them. DoNotOptimize keeps LearntCounts in use.
        list.voc->LoadFromFile();
        benchmark::DoNotOptimize(list.voc->LearntCounts);
    }
    state.SetLabel("999 words, decay and recounts; goal < 2 ms");
}
BENCHMARK(LoadFromFile)->Unit(benchmark::kMillisecond);

void AddWordInRandomOrder(benchmark::State& state) {
    FixedClock clock{kToday};
    ScriptedPrompts prompts;
    auto voc = std::make_unique<TVoc>(clock, prompts);
    std::vector<std::string> words = ShuffledWords();
    std::string transcription = "kAt";
    std::string meaning = "\xEA\xEE\xF8\xEA\xE0";
    for (auto _ : state) {
        // Clear empties the list so that every pass adds all 999 words to an empty list.
        voc->Clear();
        for (std::string& word : words)
            voc->AddWord(word, transcription, meaning);
        benchmark::DoNotOptimize(voc->Count);
    }
    state.SetLabel("999 AddWord calls; goal < 50 ms");
}
BENCHMARK(AddWordInRandomOrder)->Unit(benchmark::kMillisecond);

void SaveToFile(benchmark::State& state) {
    FullList list;
    // Each pass rewrites the same list file.
    for (auto _ : state)
        list.voc->SaveToFile();
    state.SetLabel("999 words, written to a temporary file and renamed");
}
BENCHMARK(SaveToFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelto
