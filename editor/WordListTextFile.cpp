/*
 * Reads and writes word lists as text files. Saving adds ".txt" to a name without an extension,
 * asks before replacing a file the dialog never showed, and writes each line with CR LF through an
 * atomic write. Loading reads the whole file and hands each line to LinesFromText with
 * LineFromUtf8, which converts each part of a UTF-8 line into the list's code pages and keeps the
 * separators between the parts.
 */
#include "editor/WordListTextFile.h"

#include "editor/PhoneticKeys.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Prompts.h"
#include "platform/core/Utf8Text.h"
#include "store/TextLine.h"

#include <filesystem>

namespace kelto {

namespace {

// The characters that mark the parts of a line are ASCII, which in UTF-8 never occur inside a
// longer sequence, so the line can be split before its parts are converted; what lies between
// them is kept as it is.
std::string LineFromUtf8(std::string_view line, const ListTextCodePages& codePages,
                         const PhoneticKeys& phoneticKeys) {
    // The between lambda takes the text from the end of one part to the start of the next. It
    // relies on the parts being views into line itself, in order.
    const TextLineParts parts = SplitTextLine(line);
    const auto between = [line](std::string_view before, std::string_view after) {
        const auto start = static_cast<std::size_t>(before.data() + before.size() - line.data());
        return line.substr(start, static_cast<std::size_t>(after.data() - line.data()) - start);
    };
    // With transcriptions the third column becomes phonetic-font keys; otherwise it is converted
    // like a comment into the third column's code page.
    const std::string thirdColumn =
        codePages.transcriptions
            ? phoneticKeys.FromIpa(parts.transcription)
            : FromUtf8(parts.transcription, CodePageForCharset(ThirdColumnCharset()));
    // The word starts the line and the meaning ends it.
    return FromUtf8(parts.word, codePages.word) +
           std::string(between(parts.word, parts.transcription)) + thirdColumn +
           std::string(between(parts.transcription, parts.meaning)) +
           FromUtf8(parts.meaning, codePages.meaning);
}

} // namespace

// The dot is searched for only from the last slash on. For "a.b/words" the dot before the slash is
// not found, so the result is "a.b/words.txt".
std::string CompleteTextFileName(std::string chosen) {
    const std::size_t nameStart = chosen.rfind('/');
    const std::size_t dot = chosen.find('.', nameStart == std::string::npos ? 0 : nameStart);
    if (dot == std::string::npos)
        chosen += ".txt";
    return chosen;
}

// An unchanged name never counts, as the dialog has already asked about it. symlink_status with an
// error code does not throw and does not follow links, so a dangling link also counts as an
// existing file.
bool ReplacesUnaskedFile(const std::string& chosen, const std::string& completed) {
    std::error_code error;
    return completed != chosen && std::filesystem::symlink_status(completed, error).type() !=
                                      std::filesystem::file_type::not_found;
}

std::optional<std::string> ChooseTextFileToSave(Prompts& prompts, const std::string& title) {
    const std::optional<std::string> chosen =
        prompts.SaveFile({title, kWordListTextFilter, "", ""});
    if (!chosen)
        return std::nullopt;
    std::string path = CompleteTextFileName(*chosen);
    // The question names only the file, not its folder.
    if (ReplacesUnaskedFile(*chosen, path) &&
        !prompts.Question("The file " + std::filesystem::path(path).filename().string() +
                          " already exists. Do you want to replace it?"))
        return std::nullopt;
    return path;
}

std::string WordListTextBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// Only FileError becomes false; any other exception passes to the caller.
bool SaveWordListText(const std::string& path, const std::vector<std::string>& lines) {
    try {
        WriteFileAtomically(path, WordListTextBytes(lines));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::vector<std::string> WordListTextLines(std::string_view bytes,
                                           const ListTextCodePages& codePages) {
    // The map text is parsed once per call and shared by all the lines of the file.
    const PhoneticKeys phoneticKeys(kPhoneticMapText);
    return LinesFromText(
        bytes, [&](std::string_view line) { return LineFromUtf8(line, codePages, phoneticKeys); });
}

bool LoadWordListText(const std::string& path, const ListTextCodePages& codePages,
                      std::vector<std::string>& lines) {
    std::string bytes;
    // A failed read empties lines, so the caller never keeps an earlier file's lines.
    if (!ReadWholeFile(path, bytes)) {
        lines.clear();
        return false;
    }
    lines = WordListTextLines(bytes, codePages);
    return true;
}

} // namespace kelto
