#pragma once

#include "analyzer/AnalyzerList.h"
#include "dictionary/DictionaryStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompts.h"
#include "platform/core/ScriptedPrompts.h"
#include "state/Settings.h"
#include "store/Catalogue.h"
#include "store/Voc.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace kelto::hardening {

// The files the trainer saves while the user works, each in two versions (0 and 1) of different
// contents and sizes, made and saved by the trainer's own store classes.
enum class SavedFile { List, Catalogue, Settings, Dictionary, Filter };
inline constexpr std::array<SavedFile, 5> kSavedFiles = {SavedFile::List, SavedFile::Catalogue,
                                                         SavedFile::Settings, SavedFile::Dictionary,
                                                         SavedFile::Filter};

std::string_view SavedFileName(SavedFile file);
// The file's path in a program folder: the analyzer's filter in the folder itself, the others
// in its Data folder.
std::string SavedFilePath(const std::string& programFolder, SavedFile file);

// The open list "Animals" of the program folder holding the words of the version.
std::unique_ptr<TVoc> MakeList(const Clock& clock, Prompts& prompts,
                               const std::string& programFolder, int version);
Catalogue MakeCatalogue(int version);
// The three words of a new filter and the version's own.
AnalyzerFilter MakeFilter(int version);
Settings MakeSettings(int version);
// The store's dictionary is Data/User.voc of its program folder; it holds the version's entries.
void FillDictionary(DictionaryStore& store, const std::string& programFolder, int version);

// Both versions of every saved file, made once, for saving them into a program folder (whose
// Data folder is there) as the trainer does, again and again.
class SavedVersions {
public:
    explicit SavedVersions(const std::string& programFolder);

    // Saves the version of every file, in the order of kSavedFiles. Throws FileError when a save
    // fails.
    void Save(int version);

private:
    std::string programFolder_;
    FixedClock clock_;
    ScriptedPrompts prompts_;
    std::array<std::unique_ptr<TVoc>, 2> lists_;
    std::array<Catalogue, 2> catalogues_;
    std::array<Settings, 2> settings_;
    std::array<AnalyzerFilter, 2> filters_;
    std::array<std::unique_ptr<DictionaryStore>, 2> dictionaries_;
};

} // namespace kelto::hardening
