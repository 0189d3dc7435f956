/*
 * Copies the font database's family names into standard strings, in the order it returns them,
 * with no filtering or merging.
 */
#include "shell/InstalledFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kelto {

std::vector<std::string> InstalledFontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families())
        families.push_back(family.toStdString());
    return families;
}

} // namespace kelto
