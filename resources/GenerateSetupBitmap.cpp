// Draws the installer's side band and writes it as a Windows bitmap, the file setup.bmp that
// lies beside the installer.

#include "platform/core/AtomicFile.h"
#include "resources/SetupPictures.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    // The name is drawn with a font, which needs an application; a build has no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!kelto::PaintSetupSideBand().save(&buffer, "BMP")) {
        std::fprintf(stderr, "cannot encode the side band\n");
        return 1;
    }
    try {
        kelto::WriteFileAtomically(
            argv[1], std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
