/*
 * Converts text to the given code page only when, once its byte-order mark is dropped, it is valid
 * UTF-8 with non-ASCII bytes.
 */
#include "tools/TextInCodePage.h"

#include "platform/core/CodePages.h"

#include <string_view>

namespace kelto {

std::string TextInCodePage(std::string bytes, const std::string& codePage) {
    constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.erase(0, kUtf8ByteOrderMark.size());
    if (IsValidUtf8(bytes) && !IsPlainAscii(bytes))
        return FromUtf8(bytes, codePage);
    return bytes;
}

} // namespace kelto
