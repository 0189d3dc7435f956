/*
 * Carries out the three list commands of the command line: showing a list as JSON, exporting its
 * words as text lines, and importing text lines into it. Each command first makes an OpenList,
 * which points the store at the list's folder and name, and then calls Load before reading any
 * record. ImportList loads only when the list file already exists, and saves the store afterwards
 * when it was modified or is new. Records are read at slots 1 through Count. Failures come back as
 * a CommandResult with status 1 and the store's messages as errors.
 */
#include "tools/ListCommands.h"

#include "editor/WordListImport.h"
#include "editor/WordListTextFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/TextLines.h"
#include "platform/core/Utf8Text.h"
#include "store/TextLine.h"
#include "store/Voc.h"
#include "tools/ConsolePrompts.h"
#include "tools/Json.h"

#include <filesystem>
#include <memory>

namespace kelto {

namespace {

// The store and the messages it gives, with the store pointed at a list file anywhere: its folder
// stands for the program's Data folder and its stem for the list's name.
struct OpenList {
    // Declared before voc because members are built in declaration order, and the store is handed
    // this object when it is constructed.
    ConsolePrompts prompts;
    std::unique_ptr<TVoc> voc;

    OpenList(const std::string& listPath, const Clock& clock)
        : voc(std::make_unique<TVoc>(clock, prompts)) {
        const std::filesystem::path path(listPath);
        const std::string folder = path.parent_path().string();
        // A bare file name such as "words.gls" has an empty parent path, so the store is pointed
        // at the current folder.
        voc->DataFolderOverride = folder.empty() ? "." : folder;
        const std::string fileName = path.filename().string();
        // The list's name is the file name less its last four characters, the length of ".gls":
        // "Data/words.gls" gives "words".
        voc->Name = fileName.substr(0, fileName.size() - std::string_view(".gls").size());
    }

    // The store reports a failed read by its message. A list with more words than the store
    // takes loads only its first 999, which no command may show or save as the whole list.
    bool Load(TVoc::LevelDecay decay = TVoc::LevelDecay::Apply) {
        voc->LoadFromFile(decay);
        // A message the store left itself is kept; this text is supplied only when the failure
        // came with none.
        if (voc->LoadFailed && prompts.Messages.empty())
            prompts.Messages = "The list " + voc->Name +
                               " holds more than 999 words and cannot be read whole; it is left "
                               "as it is.\n";
        return !voc->LoadFailed;
    }

    // Status 1 with no output, and whatever the store reported as the error text.
    CommandResult Failure() const { return {1, "", prompts.Messages}; }
};

// Builds a JSON array, putting a comma before every element after the first, which is detected by
// the result being longer than "[": {1, 2} gives "[1, 2]", and an empty range gives "[]".
std::string JsonNumbers(const auto& values) {
    std::string result = "[";
    for (const auto& value : values) {
        if (result.size() > 1)
            result += ", ";
        result += JsonNumber(static_cast<double>(value));
    }
    return result + "]";
}

// One record as a JSON object, with per-level stages and dates gathered from the record for each
// of the kLevelSlotCount level slots.
std::string WordJson(const TVoc& voc, std::uint16_t slot, const std::string& codePage) {
    const TVocRecord& record = voc.Records[slot];
    std::array<int, kLevelSlotCount> stages{};
    std::array<double, kLevelSlotCount> dates{};
    for (int k = 0; k < kLevelSlotCount; ++k) {
        stages[static_cast<std::size_t>(k)] = record.StageOf(k);
        dates[static_cast<std::size_t>(k)] = record.LevelDate(k);
    }
    // The code page is a parameter because the transcription is converted with the code page of
    // the third column's charset, not the request's.
    const auto text = [](std::string_view bytes, const std::string& textCodePage) {
        return JsonString(ToUtf8(bytes, textCodePage));
    };
    return "{\"slot\": " + std::to_string(slot) + ", \"word\": " + text(record.Word(), codePage) +
           ", \"transcription\": " +
           text(record.Transcription(), CodePageForCharset(ThirdColumnCharset())) +
           ", \"meaning\": " + text(record.Meaning(), codePage) +
           ", \"levels\": " + JsonNumbers(record.Levels()) +
           ", \"stages\": " + JsonNumbers(stages) + ", \"dates\": " + JsonNumbers(dates) +
           ", \"entryNumber\": " + std::to_string(record.EntryNumber()) + "}";
}

// Header fields first, then the words in slot order, with all text converted from the request's
// code page to UTF-8.
std::string ListJson(const TVoc& voc, const std::string& codePage) {
    const auto text = [&codePage](const std::string& bytes) {
        return JsonString(ToUtf8(bytes, codePage));
    };
    std::string json = "{\n";
    json += "  \"language1\": " + text(voc.Language1) + ",\n";
    json += "  \"language2\": " + text(voc.Language2) + ",\n";
    json += "  \"commentLanguage\": " + text(voc.CommentLanguage) + ",\n";
    json += "  \"hasComment\": " + std::to_string(voc.HasComment) + ",\n";
    json += "  \"headerReserved\": " + std::to_string(voc.HeaderReserved) + ",\n";
    json += "  \"count\": " + std::to_string(voc.Count) + ",\n";
    json += "  \"learntCounts\": " + JsonNumbers(voc.LearntCounts) + ",\n";
    json += "  \"words\": [";
    for (std::uint16_t slot = 1; slot <= voc.Count; ++slot)
        json += std::string(slot == 1 ? "\n" : ",\n") + "    " + WordJson(voc, slot, codePage);
    // An empty list closes as "words": [] on one line.
    json += voc.Count > 0 ? "\n  ]\n}\n" : "]\n}\n";
    return json;
}

} // namespace

CommandResult ShowList(const CliRequest& request, const Clock& clock) {
    OpenList list(request.listPath, clock);
    if (!list.Load())
        return list.Failure();
    return {0, ListJson(*list.voc, request.codePage), ""};
}

// Each record becomes one formatted text line ending in CR LF; the text goes to standard output
// unless a text file is named.
CommandResult ExportList(const CliRequest& request, const Clock& clock) {
    OpenList list(request.listPath, clock);
    if (!list.Load())
        return list.Failure();
    std::string text;
    for (std::uint16_t slot = 1; slot <= list.voc->Count; ++slot) {
        const TVocRecord& record = list.voc->Records[slot];
        text += FormatTextLine(record.Word(), record.Transcription(), record.Meaning()) + "\r\n";
    }
    if (request.textPath.empty())
        return {0, text, ""};
    try {
        // Written atomically, so a failed write surfaces as a FileError, which is returned as
        // status 1 with its message.
        WriteFileAtomically(request.textPath, text);
    } catch (const FileError& error) {
        return {1, "", std::string(error.what()) + "\n"};
    }
    return {};
}

// The text file is read before the list is opened, so an unreadable text file leaves the list
// untouched.
CommandResult ImportList(const CliRequest& request, const Clock& clock) {
    std::string bytes;
    if (!ReadWholeFile(request.textPath, bytes))
        return {1, "", "Cannot read the text file " + request.textPath + "\n"};

    OpenList list(request.listPath, clock);
    TVoc& voc = *list.voc;
    std::string notes;
    const bool isNew = !std::filesystem::exists(request.listPath);
    if (isNew) {
        voc.Language1 = request.language1.value_or("");
        voc.Language2 = request.language2.value_or("");
        voc.CommentLanguage = request.commentLanguage.value_or("");
        // A comment column is set only when a comment language was given.
        voc.HasComment = voc.CommentLanguage.empty() ? 0 : 1;
    } else {
        // An import is not a study session: the words it does not touch keep their levels.
        if (!list.Load(TVoc::LevelDecay::Skip))
            return list.Failure();
        if (request.language1 || request.language2 || request.commentLanguage)
            notes += "The list exists: its languages are kept.\n";
    }

    // The request's code page serves both code-page fields; the flag carries whether the list has
    // no comment language.
    const ListTextCodePages codePages{request.codePage, request.codePage,
                                      voc.CommentLanguage.empty()};
    const TextLinesAdded result = AddTextLines(voc, WordListTextLines(bytes, codePages));

    // For example, "Added 3 lines; 0 dropped because the list is full (999 words).", with the
    // skipped count inserted only when it is nonzero.
    notes += "Added " + std::to_string(result.added) + " lines; " + std::to_string(result.dropped) +
             " dropped because the list is full (999 words)";
    if (result.withoutWord > 0)
        notes += "; " + std::to_string(result.withoutWord) + " skipped without a word";
    notes += ".\n";
    // A new list is written even when no line was added; an existing list that was not modified is
    // not rewritten.
    if (voc.Modified || isNew) {
        try {
            voc.SaveToFile();
        } catch (const FileError& error) {
            // The counts are kept in front of the error, so the user still sees what the import
            // did.
            return {1, "", notes + error.what() + "\n"};
        }
    }
    return {0, "", notes};
}

} // namespace kelto
