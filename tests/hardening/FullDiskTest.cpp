// Saving on a full disk: the write fails part-way, the save says so the way its caller expects
// (an error, false and a message, or nothing for a secondary file), the previous file stays as
// it was and no temporary file is left beside it.

#include "tests/hardening/SavedFiles.h"
#include "tests/support/TemporaryFolder.h"

#include "analyzer/AnalyzerList.h"
#include "dictionary/DictionaryMessages.h"
#include "editor/WordListTextFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/ScriptedPrompts.h"
#include "speech/VoiceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelto::hardening {
namespace {

// Every new file below is longer, so each save fails after writing part of it.
constexpr rlim_t kFileSizeLimit = 10;

// Runs the save in a child process that may not make a file longer than kFileSizeLimit bytes,
// with SIGXFSZ ignored so that the write fails with EFBIG as on a full disk, and returns what
// the save said: its own text, or "FileError: " and the error's text.
std::string SaveOnFullDisk(const std::function<std::string()>& save) {
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kFileSizeLimit;
        std::string said;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            said = "the file size limit cannot be set";
        } else {
            try {
                said = save();
            } catch (const FileError& error) {
                said = std::string("FileError: ") + error.what();
            } catch (const std::exception& error) {
                said = std::string("another error: ") + error.what();
            }
        }
        const bool written =
            ::write(ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t count; (count = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(count));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saving process broke down";
    return said;
}

std::string FileTooLarge(const std::string& path) {
    return "Cannot write file " + path + ": " + std::strerror(EFBIG);
}

// The files and folders below folder, sorted.
std::string Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names)
        listing += name + "\n";
    return listing;
}

const FixedClock& Today() {
    static const FixedClock clock(DateTimeToDays(2024, 5, 17, 12));
    return clock;
}

// One file the programs save: where it lies, how its previous version came about, how the save
// is made, and what the save must say when the disk is full.
struct FullDiskCase {
    const char* what;
    std::string file;
    std::function<void(const std::string& folder)> writePrevious;
    std::function<std::string(const std::string& folder)> save;
    std::function<std::string(const std::string& folder)> expected;
};

// A file whose save throws FileError when it fails: save(path, 0) writes its previous version,
// save(path, 1) is made on the full disk.
FullDiskCase ThrowingSave(const char* what, const std::string& file,
                          std::function<void(const std::string& path, int version)> save) {
    return {what, file, [=](const std::string& folder) { save(folder + "/" + file, 0); },
            [=](const std::string& folder) {
                save(folder + "/" + file, 1);
                return std::string("saved");
            },
            [=](const std::string& folder) {
                return "FileError: " + FileTooLarge(folder + "/" + file);
            }};
}

std::vector<FullDiskCase> Cases() {
    return {
        {"word list, an error and the list still modified", "Data/Animals.gls",
         [](const std::string& folder) {
             ScriptedPrompts prompts;
             MakeList(Today(), prompts, folder, 0)->SaveToFile();
         },
         [](const std::string& folder) {
             ScriptedPrompts prompts;
             const auto list = MakeList(Today(), prompts, folder, 1);
             try {
                 list->SaveToFile();
             } catch (const FileError& error) {
                 return std::string("FileError: ") + error.what() +
                        (list->Modified ? "; modified" : "; marked saved");
             }
             return std::string("saved");
         },
         [](const std::string& folder) {
             return "FileError: " + FileTooLarge(SavedFilePath(folder, SavedFile::List)) +
                    "; modified";
         }},
        ThrowingSave(
            "catalogue", "Data/Vocab.lst",
            [](const std::string& path, int version) { MakeCatalogue(version).SaveToFile(path); }),
        ThrowingSave(
            "settings", "Data/Vocab.ini",
            [](const std::string& path, int version) { MakeSettings(version).SaveToFile(path); }),
        {"dictionary, false and a message, the changes kept", "Data/User.voc",
         [](const std::string& folder) {
             ScriptedPrompts prompts;
             DictionaryStore store(prompts);
             FillDictionary(store, folder, 0);
             store.SaveDictionary();
         },
         [](const std::string& folder) {
             ScriptedPrompts prompts;
             DictionaryStore store(prompts);
             FillDictionary(store, folder, 1);
             std::string said = store.SaveDictionary() ? "saved" : "not saved";
             for (const std::string& asked : prompts.Asked)
                 said += "; " + asked;
             return said + (store.DictModified() ? "; modified" : "; marked saved");
         },
         [](const std::string& folder) {
             return "not saved; information: " +
                    DictionaryNotSavedText(
                        FileTooLarge(SavedFilePath(folder, SavedFile::Dictionary)), 0) +
                    "; modified";
         }},
        {"dictionary backup, silent", "Data/User.bak",
         [](const std::string& folder) {
             ScriptedPrompts prompts;
             DictionaryStore store(prompts);
             FillDictionary(store, folder, 0);
             store.BackupDictionary();
         },
         [](const std::string& folder) {
             ScriptedPrompts prompts;
             DictionaryStore store(prompts);
             FillDictionary(store, folder, 1);
             store.BackupDictionary();
             return "asked " + std::to_string(prompts.Asked.size());
         },
         [](const std::string&) { return std::string("asked 0"); }},
        ThrowingSave("voice settings", "Data/Voice.ini",
                     [](const std::string& path, int version) {
                         VoiceSettings().Save(path, std::to_string(version), "160", "150");
                     }),
        // The analyzer window tells the error.
        ThrowingSave("analyzer filter", "Wordlistmsk.msk",
                     [](const std::string& path, int version) { MakeFilter(version).Save(path); }),
        {"word list as text, false", "Animals.txt",
         [](const std::string& folder) {
             SaveWordListText(folder + "/Animals.txt", {"cat [kAt]  =  cat"});
         },
         [](const std::string& folder) {
             return std::string(SaveWordListText(folder + "/Animals.txt",
                                                 {"apple [xpl]  =  \xFF\xE1\xEB\xEE\xEA\xEE",
                                                  "tree [tri:]  =  \xE4\xE5\xF0\xE5\xE2\xEE"})
                                    ? "true"
                                    : "false");
         },
         [](const std::string&) { return std::string("false"); }},
    };
}

TEST(FullDiskTest, ASaveThatFailsPartWaySaysSoAndLeavesThePreviousFileAsItWas) {
    for (const FullDiskCase& save : Cases()) {
        for (const bool previous : {true, false}) {
            SCOPED_TRACE(std::string(save.what) + (previous ? ", over a file" : ", a new file"));
            TemporaryFolder folder;
            std::filesystem::create_directory(folder.File("Data"));
            std::string before;
            if (previous) {
                save.writePrevious(folder.Path());
                ASSERT_TRUE(ReadWholeFile(folder.File(save.file), before));
                ASSERT_GT(before.size(), kFileSizeLimit);
            }
            const std::string listing = Listing(folder.Path());

            EXPECT_EQ(SaveOnFullDisk([&] { return save.save(folder.Path()); }),
                      save.expected(folder.Path()));

            if (previous)
                EXPECT_EQ(folder.Read(save.file), before);
            else
                EXPECT_FALSE(std::filesystem::exists(folder.File(save.file)));
            // No temporary file is left behind, in the program folder nor in Data.
            EXPECT_EQ(Listing(folder.Path()), listing);
        }
    }
}

} // namespace
} // namespace kelto::hardening
