// Speed of the text analyzer on the King James Bible (Debian's bible-kjv): the first megabyte
// against the classic word-count pipeline run on the same file, and the whole Bible. Each figure
// is printed with its goal as the label.

#include "analyzer/TextAnalysis.h"
#include "platform/core/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelto {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// The Bible's verses, one a line, without their references ("Ge1:1 In the beginning ..."), or
// nothing when the bible program is not installed.
const std::optional<std::string>& BibleText() {
    static const std::optional<std::string> text = []() -> std::optional<std::string> {
        std::FILE* pipe = ::popen("bible -f 'Gen1:1-Rev22:21' 2>/dev/null", "r");
        if (pipe == nullptr)
            return std::nullopt;
        std::string raw;
        char buffer[65536];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            raw.append(buffer, got);
        if (::pclose(pipe) != 0 || raw.empty())
            return std::nullopt;
        std::string verses;
        verses.reserve(raw.size());
        for (std::size_t start = 0; start < raw.size();) {
            std::size_t end = raw.find('\n', start);
            end = end == std::string::npos ? raw.size() : end + 1;
            const std::size_t blank = raw.find(' ', start);
            verses.append(raw, blank < end ? blank + 1 : start,
                          end - (blank < end ? blank + 1 : start));
            start = end;
        }
        return verses;
    }();
    return text;
}

// The Bible's first megabyte or all of it, in a file, as the analyzer reads texts.
class BibleFile {
public:
    explicit BibleFile(std::size_t length) {
        if (const std::optional<std::string>& text = BibleText())
            folder_.Write("bible.txt", text->substr(0, length));
    }
    bool Present() const { return BibleText().has_value(); }
    std::string Path() const { return folder_.File("bible.txt"); }

private:
    TemporaryFolder folder_;
};

void AnalyzeFile(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    const AnalysisResult result =
        AnalyzeText(PrepareText(bytes).Analysis, {.Words = true, .Phrases = true});
    benchmark::DoNotOptimize(result.Entries.data());
}

// The analysis in a child process, whose peak resident memory is the analysis's own.
double PeakMegabytesOfAnalysis(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        AnalyzeFile(path);
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || status != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AnalyzeBibleMegabyte(benchmark::State& state) {
    const BibleFile file(kMegabyte);
    if (!file.Present()) {
        state.SkipWithError("bible-kjv is not installed (scripts/install-deps); skipped");
        return;
    }
    const std::string pipeline = "tr -cs A-Za-z '\\n' < '" + file.Path() +
                                 "' | tr A-Z a-z | sort | uniq -c | sort -rn > /dev/null";
    double analysis = 0;
    double shell = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf([&] { AnalyzeFile(file.Path()); });
        state.SetIterationTime(seconds);
        analysis += seconds;
        shell += SecondsOf([&] {
            if (std::system(pipeline.c_str()) != 0)
                state.SkipWithError("the word-count pipeline failed");
        });
    }
    state.counters["vs_pipeline"] = analysis / shell;
    state.counters["peak_MB"] = PeakMegabytesOfAnalysis(file.Path());
    state.SetLabel("words and phrases of 1 MB; goal vs_pipeline <= 1 (tr | sort | uniq -c | sort "
                   "on the same file), peak_MB < 100");
}
BENCHMARK(AnalyzeBibleMegabyte)->UseManualTime()->Unit(benchmark::kMillisecond);

void AnalyzeWholeBible(benchmark::State& state) {
    const BibleFile file(std::string::npos);
    if (!file.Present()) {
        state.SkipWithError("bible-kjv is not installed (scripts/install-deps); skipped");
        return;
    }
    for (auto _ : state)
        AnalyzeFile(file.Path());
    state.counters["peak_MB"] = PeakMegabytesOfAnalysis(file.Path());
    state.SetLabel("words and phrases of the whole Bible (4.1 MB); goal < 1000 ms");
}
BENCHMARK(AnalyzeWholeBible)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelto
