/*
 * Checks a candidate file name against a few whole-name rules and then byte by byte.
 */
#include "platform/core/PlainFileName.h"

#include <algorithm>

namespace kelto {

namespace {

bool IsControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes are compared unsigned, so UTF-8 or code-page letters above 0x7F pass; only bytes below
    // 0x20 and DEL count.
    return byte < 0x20 || byte == 0x7F;
}

} // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; }))
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || IsControlCharacter(c); });
}

} // namespace kelto
