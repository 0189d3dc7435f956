/*
 * Picks one of two UTF-8 literals by language number as a QString.
 */
#include "platform/ui/InterfaceText.h"

namespace kelto {

QString InterfaceText(int interfaceLanguage, const char* english, const char* russian) {
    return QString::fromUtf8(interfaceLanguage == 1 ? russian : english);
}

} // namespace kelto
