// The trainer killed in the middle of saving: every file it was saving is whole afterwards,
// either as it was or as it was being saved, and loads.

#include "tests/hardening/SavedFiles.h"
#include "tests/support/TemporaryFolder.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"
#include "shell/TrainerLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kelto::hardening {
namespace {

std::string ReadFile(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// A process of the test's own that saves every file, in one version and then the other in
// turn, until it is killed.
// It tells each round it finishes with a byte through a pipe.
class SavingProcess {
public:
    SavingProcess(SavedVersions& versions, int firstVersion) {
        int ends[2];
        if (::pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            try {
                for (int round = 0;; ++round) {
                    versions.Save((firstVersion + round) % 2);
                    if (::write(ends[1], "r", 1) != 1)
                        ::_exit(1);
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(ends[1]);
        rounds_ = ends[0];
    }
    ~SavingProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(rounds_);
    }
    SavingProcess(const SavingProcess&) = delete;
    SavingProcess& operator=(const SavingProcess&) = delete;

    // Waits until the process has saved every file once more; false when it ended instead.
    bool WaitForRound() {
        char byte = 0;
        return ::read(rounds_, &byte, 1) == 1;
    }
    // Kills the process and tells whether SIGKILL is what ended it.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int rounds_ = -1;
};

// The file loads with the store that reads it, without a message.
void ExpectLoads(const std::string& programFolder, SavedFile file) {
    SCOPED_TRACE(SavedFileName(file));
    static const FixedClock clock(DateTimeToDays(2024, 5, 18));
    ScriptedPrompts prompts;
    const std::string path = SavedFilePath(programFolder, file);
    switch (file) {
    case SavedFile::List: {
        TVoc list(clock, prompts);
        list.ProgramFolder = programFolder;
        list.Name = "Animals";
        list.LoadFromFile();
        EXPECT_FALSE(list.LoadFailed);
        EXPECT_GT(list.Count, 0);
        break;
    }
    case SavedFile::Catalogue:
        EXPECT_TRUE(Catalogue().LoadFromFile(path));
        break;
    case SavedFile::Settings:
        EXPECT_TRUE(Settings().LoadFromFile(path));
        break;
    case SavedFile::Dictionary: {
        DictionaryStore dictionary(prompts);
        dictionary.ProgramFolder = programFolder;
        dictionary.LoadDictionary();
        EXPECT_GT(dictionary.EntryCount(), 0);
        break;
    }
    case SavedFile::Filter: {
        const std::vector<std::string> words = AnalyzerFilter::Load(path).Words();
        EXPECT_NE(std::find(words.begin(), words.end(), "elephant"), words.end());
        break;
    }
    }
    EXPECT_EQ(prompts.Asked, std::vector<std::string>{});
}

bool IsSavedFileName(std::string_view name) {
    return std::any_of(kSavedFiles.begin(), kSavedFiles.end(),
                       [name](SavedFile file) { return SavedFileName(file) == name; });
}

TEST(CrashTest, AFileKilledWhileSavedIsItsOldOrItsNewVersionAndLoads) {
    // The bytes of both versions of every file, as saving them writes them.
    std::map<SavedFile, std::array<std::string, 2>> versionBytes;
    {
        TemporaryFolder reference;
        std::filesystem::create_directory(reference.File("Data"));
        SavedVersions versions(reference.Path());
        for (int version = 0; version < 2; ++version) {
            versions.Save(version);
            for (const SavedFile file : kSavedFiles)
                versionBytes[file][version] = ReadFile(SavedFilePath(reference.Path(), file));
        }
    }
    for (const SavedFile file : kSavedFiles)
        ASSERT_NE(versionBytes[file][0], versionBytes[file][1]) << SavedFileName(file);

    TemporaryFolder program;
    const std::string data = program.File("Data");
    std::filesystem::create_directory(data);
    SavedVersions versions(program.Path());
    versions.Save(0);

    // How long a round of saves takes here, so that the kills fall all over one.
    std::chrono::steady_clock::duration round{};
    {
        SavingProcess saving(versions, 1);
        ASSERT_TRUE(saving.WaitForRound());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(saving.WaitForRound());
        ASSERT_TRUE(saving.WaitForRound());
        round = (std::chrono::steady_clock::now() - start) / 2;
        ASSERT_TRUE(saving.Kill());
    }

    // A fixed seed: the same kill moments, relative to the pace of the saves, on every run.
    std::mt19937 random(20240517);
    std::uniform_real_distribution<double> moment(0, 1.3);
    constexpr int kKills = 120;
    int killsInASave = 0;
    std::map<SavedFile, std::set<int>> seen;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        {
            // The kill falls at a random moment of the first round or two. The first two kills
            // wait for the first round, which gives every file that round's version whatever
            // the pace, so that each file is found in both versions.
            SavingProcess saving(versions, kill % 2);
            if (kill < 2) {
                ASSERT_TRUE(saving.WaitForRound());
            }
            std::this_thread::sleep_for(
                std::chrono::duration_cast<std::chrono::nanoseconds>(moment(random) * round));
            ASSERT_TRUE(saving.Kill());
        }

        for (const SavedFile file : kSavedFiles) {
            const std::string bytes = ReadFile(SavedFilePath(program.Path(), file));
            const auto& both = versionBytes[file];
            ASSERT_TRUE(bytes == both[0] || bytes == both[1])
                << SavedFileName(file) << " is neither version: " << bytes.size() << " bytes";
            // A version's bytes load the same every time: each is loaded when first found.
            if (seen[file].insert(bytes == both[1] ? 1 : 0).second)
                ExpectLoads(program.Path(), file);
        }

        // What else a kill leaves is the temporary file of a save it cut short, which the
        // trainer's next start removes.
        const auto temporaryFiles = [&] {
            int count = 0;
            for (const std::string& folder : {program.Path(), data}) {
                for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                    const std::string name = entry.path().filename().string();
                    if (name.find(".kelto-tmp-") != std::string::npos)
                        ++count;
                    else
                        EXPECT_TRUE(IsSavedFileName(name) || name == "Data" || name == "User.bak" ||
                                    name == "Kelto8.lock")
                            << name;
                }
            }
            return count;
        };
        killsInASave += temporaryFiles() > 0 ? 1 : 0;
        EXPECT_EQ(TrainerLock().Take(program.Path()), TrainerLock::Outcome::Held);
        EXPECT_EQ(temporaryFiles(), 0);
        if (HasFailure())
            return;
    }
    // The kills did cut saves short, and found every file in both versions.
    EXPECT_GT(killsInASave, 0);
    for (const SavedFile file : kSavedFiles)
        EXPECT_EQ(seen[file].size(), 2u) << SavedFileName(file);
    RecordProperty("KillsInASave", killsInASave);
    RecordProperty(
        "RoundMicroseconds",
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(round).count()));
}

} // namespace
} // namespace kelto::hardening
