/*
 * Turns the program's arguments into a CliRequest. The first word, or "dict" with the word after
 * it, picks a CommandSyntax from kCommands, and that syntax decides which options are accepted and
 * how many file arguments may follow. Options are read in one pass, and those with a value consume
 * the next argument. The remaining arguments become positionals, assigned to listPath,
 * dictionaryPath or textPath by command. The first problem throws a UsageError, and the code page
 * is checked last, so any returned request except the help one names a code page ToUtf8 accepts.
 */
#include "tools/CommandLine.h"

#include "dictionary/DictionaryStore.h"
#include "platform/core/CodePages.h"
#include "platform/core/DecimalInteger.h"

#include <filesystem>
#include <map>

namespace kelto {

// The option text here must agree with the flags in kCommands, which alone decide what
// ParseCommandLine accepts.
const char* const kUsage =
    "Usage: kelto-cli show LIST.gls [--codepage NAME]\n"
    "       kelto-cli export LIST.gls [OUT.txt]\n"
    "       kelto-cli import LIST.gls IN.txt [--lang1 CODE] [--lang2 CODE] [--comment-lang CODE]\n"
    "                                        [--codepage NAME]\n"
    "       kelto-cli dict import OUT.voc SOURCE [--prefer WORDS.txt] [--most N]\n"
    "       kelto-cli analyze TEXT [--phrases] [--no-words] [--codepage NAME]\n"
    "\n"
    "show    prints the list as JSON, with its levels decayed as the trainer opens it.\n"
    "export  writes one text line per word, bytes unchanged, to OUT.txt or standard output.\n"
    "import  adds every line of IN.txt to the list and saves it; a missing list is created\n"
    "        with the given languages. The levels of the other words are kept as stored.\n"
    "        A UTF-8 file is converted to the list's code pages, IPA transcriptions to the\n"
    "        keys of the phonetic font.\n"
    "dict import  adds the entries of SOURCE to the dictionary OUT.voc, creating it when missing.\n"
    "        SOURCE is a text of word=meaning lines (.txd, .txt) or a DICT dictionary:\n"
    "        NAME.index beside NAME.dict or NAME.dict.dz; its meanings are cut to their first\n"
    "        line and its transcriptions written in the keys of the phonetic font.\n"
    "analyze prints the words and, with --phrases, the repeated phrases of TEXT, ranked by\n"
    "        falling count, one \"entry<TAB>count\" line each, as the trainer's analyzer lists\n"
    "        them; a UTF-8 text is first converted to the code page, as the analyzer does.\n"
    "--codepage NAME  the code page of the list's words and meanings (default CP1251); the\n"
    "        third column is always in CP1251, as the trainer keeps it.\n"
    "--prefer WORDS.txt  words, one a line, kept first when not all entries fit.\n"
    "--most N  new words stop when the dictionary holds N entries (default and at most 32500),\n"
    "        leaving room for the user's own; replacements of words it holds always go in.\n";

namespace {

// One row of kCommands: the allowed count of file arguments and the option groups the command
// takes; the two defaulted flags let rows needing neither leave them out.
struct CommandSyntax {
    CliCommand command;
    std::size_t minPositionals;
    std::size_t maxPositionals;
    bool takesCodePage;
    bool takesLanguages;
    // dict import: --prefer and --most.
    bool takesDictionaryOptions = false;
    // analyze: --phrases and --no-words.
    bool takesAnalysisOptions = false;
};

// Keyed by the command as typed, "dict import" being one two-word key; values follow
// CommandSyntax's field order, so analyze spells out both defaulted flags to reach
// takesAnalysisOptions.
const std::map<std::string, CommandSyntax> kCommands = {
    {"show", {CliCommand::Show, 1, 1, true, false}},
    {"export", {CliCommand::Export, 1, 2, false, false}},
    {"import", {CliCommand::Import, 2, 2, true, true}},
    {"dict import", {CliCommand::DictImport, 2, 2, false, false, true}},
    {"analyze", {CliCommand::Analyze, 1, 1, true, false, false, true}},
};

void RequireFileName(const std::string& path, std::string_view extension, const std::string& what) {
    // Without a '/', find_last_of gives npos and adding 1 wraps to 0, so the whole path is the
    // name; ".voc" alone fails, as the name must be longer than the extension.
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::string_view name = std::string_view(path).substr(nameStart);
    if (name.size() <= extension.size() || !name.ends_with(extension))
        throw UsageError(what + " must be a file named NAME" + std::string(extension) + ": " +
                         path);
}

void RequireKnownCodePage(const std::string& codePage) {
    // Converting an empty text is enough to test the name; only std::invalid_argument becomes a
    // UsageError.
    try {
        ToUtf8("", codePage);
    } catch (const std::invalid_argument&) {
        throw UsageError("Unknown code page " + codePage);
    }
}

} // namespace

CliRequest ParseCommandLine(const std::vector<std::string>& arguments) {
    CliRequest request;
    // Only a lone --help or -h gives the default request, whose command is Help, and it skips the
    // code page check.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
        return request;
    if (arguments.empty())
        throw UsageError("No command given.");
    // "dict" takes its own command word.
    const std::size_t words = arguments[0] == "dict" && arguments.size() > 1 ? 2 : 1;
    // A lone "dict" stays one word and fails as an unknown command; "dict import x" looks up "dict
    // import", and positionals start after both words.
    const std::string name = words == 2 ? "dict " + arguments[1] : arguments[0];
    const auto found = kCommands.find(name);
    if (found == kCommands.end())
        throw UsageError("Unknown command " + name);
    const CommandSyntax& syntax = found->second;
    request.command = syntax.command;

    std::vector<std::string> positionals;
    for (std::size_t i = words; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            positionals.push_back(argument);
            continue;
        }
        // One assignment serves both flags: --phrases sets analyzePhrases to true, --no-words sets
        // analyzeWords to false, since the comparison is false there.
        if ((argument == "--phrases" || argument == "--no-words") && syntax.takesAnalysisOptions) {
            (argument == "--phrases" ? request.analyzePhrases : request.analyzeWords) =
                argument == "--phrases";
            continue;
        }
        if (argument == "--prefer" && syntax.takesDictionaryOptions) {
            if (i + 1 == arguments.size())
                throw UsageError("Option " + argument + " needs a value.");
            request.preferredWordsPath = arguments[++i];
            continue;
        }
        if (argument == "--most" && syntax.takesDictionaryOptions) {
            // The index moves past the value only when one exists; a missing, non-numeric, 0 or
            // too large value gives the same error.
            const std::optional<int> most =
                i + 1 < arguments.size() ? ParseDecimalInteger(arguments[++i]) : std::nullopt;
            if (!most || *most < 1 || *most > DictionaryStore::MaxEntries)
                throw UsageError("Option --most needs a number from 1 to " +
                                 std::to_string(DictionaryStore::MaxEntries) + ".");
            request.mostEntries = most;
            continue;
        }
        // language stays null for an accepted --codepage, so the shared value reading below writes
        // codePage; a known option the command does not take is rejected here.
        std::optional<std::string>* language = nullptr;
        if (argument == "--lang1" && syntax.takesLanguages)
            language = &request.language1;
        else if (argument == "--lang2" && syntax.takesLanguages)
            language = &request.language2;
        else if (argument == "--comment-lang" && syntax.takesLanguages)
            language = &request.commentLanguage;
        else if (argument != "--codepage" || !syntax.takesCodePage)
            throw UsageError("Option " + argument + " does not apply to " + name);
        if (i + 1 == arguments.size())
            throw UsageError("Option " + argument + " needs a value.");
        const std::string& value = arguments[++i];
        if (language != nullptr)
            *language = value;
        else
            request.codePage = value;
    }
    // Export accepts one or two files; with one, textPath stays empty and means standard output.
    if (positionals.size() < syntax.minPositionals || positionals.size() > syntax.maxPositionals)
        throw UsageError("Wrong number of files for " + name + ".");

    if (request.command == CliCommand::DictImport) {
        request.dictionaryPath = positionals[0];
        RequireFileName(request.dictionaryPath, ".voc", "The dictionary");
    } else if (request.command == CliCommand::Analyze) {
        request.textPath = positionals[0];
    } else {
        request.listPath = positionals[0];
        RequireFileName(request.listPath, ".gls", "The word list");
    }
    // The second file is IN.txt for import, OUT.txt for export and SOURCE for dict import.
    if (positionals.size() > 1)
        request.textPath = positionals[1];
    // With the error code, a missing OUT.txt makes equivalent report false instead of throwing, so
    // only an existing file that is the list itself is refused.
    std::error_code noSuchFile;
    if (request.command == CliCommand::Export && !request.textPath.empty() &&
        std::filesystem::equivalent(request.textPath, request.listPath, noSuchFile))
        throw UsageError("The text file would replace the word list " + request.listPath);
    // Defaulted after the loop so a given --codepage wins; the default is checked like any other.
    if (request.codePage.empty())
        request.codePage = kProgramCodePage;
    RequireKnownCodePage(request.codePage);
    return request;
}

} // namespace kelto
