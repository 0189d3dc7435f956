#include "editor/WordListTextFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/TextLines.h"

#include <filesystem>

namespace kelto {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// In UTF-8 a "=" byte is always the character itself, never part of a longer sequence, so the
// line can be cut there before it is converted.
std::string LineFromUtf8(std::string_view line, const std::string& wordCodePage,
                         const std::string& meaningCodePage) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return FromUtf8(line, wordCodePage);
    return FromUtf8(line.substr(0, equals), wordCodePage) + '=' +
           FromUtf8(line.substr(equals + 1), meaningCodePage);
}

} // namespace

std::string CompleteTextFileName(std::string chosen) {
    const std::size_t nameStart = chosen.rfind('/');
    const std::size_t dot = chosen.find('.', nameStart == std::string::npos ? 0 : nameStart);
    if (dot == std::string::npos)
        chosen += ".txt";
    return chosen;
}

bool ReplacesUnaskedFile(const std::string& chosen, const std::string& completed) {
    std::error_code error;
    return completed != chosen && std::filesystem::symlink_status(completed, error).type() !=
                                      std::filesystem::file_type::not_found;
}

std::string WordListTextBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

bool SaveWordListText(const std::string& path, const std::vector<std::string>& lines) {
    try {
        WriteFileAtomically(path, WordListTextBytes(lines));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::vector<std::string> WordListTextLines(std::string_view bytes, int charset1, int charset2) {
    const bool marked = bytes.starts_with(kUtf8ByteOrderMark);
    if (marked)
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    const bool utf8 = marked || (IsValidUtf8(bytes) && !IsPlainAscii(bytes));
    const std::string wordCodePage = CodePageForCharset(charset1);
    const std::string meaningCodePage = CodePageForCharset(charset2);

    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(bytes))
        lines.push_back(utf8 ? LineFromUtf8(line, wordCodePage, meaningCodePage)
                             : std::string(line));
    return lines;
}

bool LoadWordListText(const std::string& path, int charset1, int charset2,
                      std::vector<std::string>& lines) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        lines.clear();
        return false;
    }
    lines = WordListTextLines(bytes, charset1, charset2);
    return true;
}

} // namespace kelto
