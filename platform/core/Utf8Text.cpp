#include "platform/core/Utf8Text.h"

#include "platform/core/CodePages.h"
#include "platform/core/TextLines.h"

namespace kelto {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Drops a byte-order mark from bytes; true when the text is UTF-8.
bool TakeUtf8(std::string_view& bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
        return true;
    }
    return IsValidUtf8(bytes) && !IsPlainAscii(bytes);
}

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

std::string TextInCodePage(std::string_view bytes, const std::string& codePage) {
    return TakeUtf8(bytes) ? FromUtf8(bytes, codePage) : std::string(bytes);
}

std::string TextAsUtf8(std::string_view bytes) {
    // A file marked as UTF-8 may still hold bytes that are not; they must not reach a window or
    // an HTML page as they are.
    return TakeUtf8(bytes) || IsPlainAscii(bytes) ? RepairedUtf8(bytes)
                                                  : ToUtf8(bytes, kProgramCodePage);
}

std::vector<std::string>
LinesFromText(std::string_view bytes,
              const std::function<std::string(std::string_view)>& fromUtf8) {
    const bool utf8 = TakeUtf8(bytes);
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(bytes))
        lines.push_back(utf8 ? fromUtf8(line) : std::string(line));
    return lines;
}

std::vector<std::string> EqualsLinesInCodePages(std::string_view bytes,
                                                const std::string& wordCodePage,
                                                const std::string& meaningCodePage) {
    return LinesFromText(bytes, [&](std::string_view line) {
        return LineFromUtf8(line, wordCodePage, meaningCodePage);
    });
}

} // namespace kelto
