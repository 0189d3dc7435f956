#include "platform/ui/ListText.h"

#include "platform/core/CodePages.h"

#include <array>

namespace kelto {

QString ListTextToQString(std::string_view bytes, int charset) {
    return QString::fromStdString(ToUtf8(bytes, CodePageForCharset(charset)));
}

std::string QStringToListText(const QString& text, int charset) {
    return FromUtf8(text.toStdString(), CodePageForCharset(charset));
}

namespace {

// Each byte of the code page as its character in upper or lower case, or as it is where the
// code page lacks the character (undefined bytes read as "?") or its other case.
std::array<unsigned char, 256> CaseMap(int charset, bool upper) {
    std::string bytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        bytes[static_cast<std::size_t>(b)] = static_cast<char>(b);
    const QString characters = ListTextToQString(bytes, charset);
    QString changed = characters;
    for (QChar& c : changed)
        c = upper ? c.toUpper() : c.toLower();
    const std::string changedBytes = QStringToListText(changed, charset);
    std::array<unsigned char, 256> map{};
    for (int b = 0; b < 256; ++b) {
        const auto i = static_cast<std::size_t>(b);
        map[i] = static_cast<unsigned char>(b);
        if (characters.size() != 256 || changedBytes.size() != 256)
            continue;
        const bool defined = characters[b] != u'?' || b == '?';
        const bool kept = changedBytes[i] != '?' || changed[b] == u'?';
        if (defined && kept)
            map[i] = static_cast<unsigned char>(changedBytes[i]);
    }
    return map;
}

} // namespace

LetterCase ListLetterCase(int charset) {
    LetterCase letterCase;
    letterCase.Upper = CaseMap(charset, true);
    letterCase.Lower = CaseMap(charset, false);
    return letterCase;
}

} // namespace kelto
