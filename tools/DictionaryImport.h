#pragma once

#include "editor/PhoneticKeys.h"
#include "tools/DictDatabase.h"
#include "tools/ListCommands.h"

#include <set>
#include <string>
#include <vector>

namespace kelto {

class DictionaryStore;

// An entry on its way into a dictionary, its texts in the dictionary's code page.
struct NewEntry {
    std::string word;
    std::string transcription;
    std::string meaning;
};

// The entries of DICT articles in cp1251: the headword, the first transcription in phonetic keys
// (cut to the field) and the first meaning cut to one line the dictionary accepts. Articles
// without a meaning, and those explaining the dictionary's labels ("_adv."), are left out.
std::vector<NewEntry> EntriesFromArticles(const std::vector<DictArticle>& articles,
                                          const PhoneticKeys& keys);

// Lower-cased words, one a line, in UTF-8 or cp1251, as keys for AddEntries.
std::set<std::string> ReadPreferredWords(const std::string& path);

// Puts the entries into the store through ImportEntry. When they do not all fit below the
// store's limit, the words in preferred (lower-cased) go first, then single words before
// phrases, each group in the entries' order; entries replacing a word already there always go.
// Returns how many entries the store took.
int AddEntries(DictionaryStore& store, std::vector<NewEntry> entries,
               const std::set<std::string>& preferred);

// kelto-cli dict import: builds request.dictionaryPath, or extends it, from request.textPath,
// a word=meaning text or a DICT database named by any of its files (NAME.index beside NAME.dict
// or NAME.dict.dz).
CommandResult ImportDictionary(const CliRequest& request);

} // namespace kelto
