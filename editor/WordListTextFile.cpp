#include "editor/WordListTextFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Utf8Text.h"

namespace kelto {

std::string CompleteTextFileName(std::string chosen) {
    const std::size_t nameStart = chosen.rfind('/');
    const std::size_t dot = chosen.find('.', nameStart == std::string::npos ? 0 : nameStart);
    if (dot == std::string::npos)
        chosen += ".txt";
    return chosen;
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
    return EqualsLinesInCodePages(bytes, CodePageForCharset(charset1),
                                  CodePageForCharset(charset2));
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
