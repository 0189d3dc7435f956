/*
 * Builds two versions of each of the five files the trainer saves, using the trainer's own store
 * classes, and writes a chosen version into a program folder. Version 1 differs from version 0 in
 * its texts, and it has one more word, entry, catalogue name or filter word, so both bytes and
 * sizes differ. SavedVersions builds every object once in its constructor. Each later Save call
 * then only writes files, so callers can alternate versions round after round. The program
 * folder's Data folder must already exist.
 */
#include "tests/hardening/SavedFiles.h"

#include "platform/core/AtomicFile.h"

namespace kelto::hardening {

namespace {

// Large enough that a save takes a while, so that a kill often lands in the middle of one;
// small enough for a round of saves to be quick.
constexpr int kListWords = 60;
constexpr int kDictionaryEntries = 150;

// Appends the number as four digits with leading zeros (7 gives "0007" from "10007") when it is
// below 10000, so that each word and entry differs from the others.
std::string Numbered(std::string_view stem, int number) {
    std::string text(stem);
    text += std::to_string(10000 + number).substr(1);
    return text;
}

} // namespace

std::string_view SavedFileName(SavedFile file) {
    switch (file) {
    case SavedFile::List:
        return "Animals.gls";
    case SavedFile::Catalogue:
        return "Vocab.lst";
    case SavedFile::Settings:
        return "Vocab.ini";
    case SavedFile::Dictionary:
        return "User.voc";
    case SavedFile::Filter:
        return "Wordlistmsk.msk";
    }
    // Reached only for a value outside the enumerators; it yields an empty name.
    return {};
}

std::string SavedFilePath(const std::string& programFolder, SavedFile file) {
    const std::string folder = file == SavedFile::Filter ? programFolder : programFolder + "/Data";
    return folder + "/" + std::string(SavedFileName(file));
}

std::unique_ptr<TVoc> MakeList(const Clock& clock, Prompts& prompts,
                               const std::string& programFolder, int version) {
    auto list = std::make_unique<TVoc>(clock, prompts);
    list->ProgramFolder = programFolder;
    list->Name = "Animals";
    list->Language1 = "En";
    list->Language2 = "Ru";
    // Version 1 has kListWords + 1 words (61 against 60), so the two files differ in length as
    // well as content.
    for (int i = 0; i < kListWords + version; ++i) {
        std::string word = Numbered("animal", i);
        std::string transcription = Numbered("'xnimql", i);
        std::string meaning =
            Numbered(version == 0 ? "\xE6\xE8\xE2\xEE\xF2\xED\xEE\xE5 " : "beast ", i);
        list->AddWord(word, transcription, meaning);
    }
    return list;
}

Catalogue MakeCatalogue(int version) {
    Catalogue catalogue;
    catalogue.Add("Animals");
    catalogue.Add("English verbs");
    if (version == 1)
        catalogue.Add("Travel");
    return catalogue;
}

AnalyzerFilter MakeFilter(int version) {
    // The filter of a folder that has none yet: the three words it starts with.
    AnalyzerFilter filter = AnalyzerFilter::Load("");
    filter.Add("elephant");
    if (version == 1)
        filter.Add("giraffe");
    return filter;
}

Settings MakeSettings(int version) {
    Settings settings;
    settings.SetLine(SettingsLine::UserName, version == 0 ? "First user" : "Second user, later");
    settings.SetLineInteger(SettingsLine::Left, 100 + version);
    return settings;
}

void FillDictionary(DictionaryStore& store, const std::string& programFolder, int version) {
    store.ProgramFolder = programFolder;
    store.DictionaryPath = store.DefaultPath();
    store.Clear();
    // As with the list, version 1 holds one entry more (151 against 150), and its meanings use
    // another stem.
    for (int i = 0; i < kDictionaryEntries + version; ++i)
        store.AddEntry(Numbered("word", i), "", Numbered(version == 0 ? "meaning " : "sense ", i));
}

SavedVersions::SavedVersions(const std::string& programFolder)
    : programFolder_(programFolder),
      clock_(DateTimeToDays(2024, 5, 17, 12)), catalogues_{MakeCatalogue(0), MakeCatalogue(1)},
      settings_{MakeSettings(0), MakeSettings(1)}, filters_{MakeFilter(0), MakeFilter(1)} {
    for (int version = 0; version < 2; ++version) {
        // MakeList gets clock_ and prompts_, which are already built because they are declared
        // before the arrays.
        lists_[version] = MakeList(clock_, prompts_, programFolder, version);
        dictionaries_[version] = std::make_unique<DictionaryStore>(prompts_);
        FillDictionary(*dictionaries_[version], programFolder, version);
    }
}

void SavedVersions::Save(int version) {
    lists_[version]->SaveToFile();
    catalogues_[version].SaveToFile(SavedFilePath(programFolder_, SavedFile::Catalogue));
    settings_[version].SaveToFile(SavedFilePath(programFolder_, SavedFile::Settings));
    DictionaryStore& dictionary = *dictionaries_[version];
    // The same store object is saved in every round that uses this version, so it is marked
    // modified before each save.
    dictionary.MarkModified();
    // A failed dictionary save returns false and records a message in prompts_. The latest message
    // becomes the FileError text, so this save throws like the others.
    if (!dictionary.SaveDictionary())
        throw FileError(prompts_.Asked.back());
    filters_[version].Save(SavedFilePath(programFolder_, SavedFile::Filter));
}

} // namespace kelto::hardening
