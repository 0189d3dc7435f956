#pragma once

#include <QImage>

namespace kelto {

// The installer's and the uninstaller's pictures. The header pictures (48 × 48) stand on the
// white page area beside the pages' headings.
enum class SetupHeader {
    Language,    // a globe
    Welcome,     // the parcel that is installed
    Licence,     // a sealed document
    Destination, // a folder
    Progress,    // two gears at work
    Finish,      // a check mark
    Uninstall,   // the parcel, unpacked
};
QImage PaintSetupHeader(SetupHeader header);

// The side band (164 × 314) of the installer's language, welcome and finish pages, shipped as
// setup.bmp: the theme's deep surface with the trainer's emblem and its name written upwards.
// Draws text, so a QGuiApplication must exist.
QImage PaintSetupSideBand();

} // namespace kelto
