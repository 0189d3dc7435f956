#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelto {

// Wrong use of the command line; what() says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CliCommand { Show, Export, Import, DictImport, Analyze, Help };

struct CliRequest {
    CliCommand command = CliCommand::Help;
    // The word list, a path ending in ".gls".
    std::string listPath;
    // The dictionary, a path ending in ".voc".
    std::string dictionaryPath;
    // export: the text file to write, empty for standard output; import: the text file to read;
    // dict import: the word=meaning text or the DICT index to read; analyze: the text to read.
    std::string textPath;
    // dict import: words, one a line, that a full dictionary keeps first.
    std::string preferredWordsPath;
    // dict import: new words stop at this many entries; the store's limit when not given.
    std::optional<int> mostEntries;
    // analyze: which entries to list.
    bool analyzeWords = true;
    bool analyzePhrases = false;
    // Code page of the list's texts, for show, import and analyze.
    std::string codePage;
    // Languages of a list that import creates.
    std::optional<std::string> language1;
    std::optional<std::string> language2;
    std::optional<std::string> commentLanguage;
};

extern const char* const kUsage;

// The request the arguments (without the program name) make. Throws UsageError.
CliRequest ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace kelto
