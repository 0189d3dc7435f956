#include "platform/ui/ListText.h"

#include "platform/core/CodePages.h"

namespace kelto {

QString ListTextToQString(std::string_view bytes, int charset) {
    return QString::fromStdString(ToUtf8(bytes, CodePageForCharset(charset)));
}

std::string QStringToListText(const QString& text, int charset) {
    return FromUtf8(text.toStdString(), CodePageForCharset(charset));
}

} // namespace kelto
