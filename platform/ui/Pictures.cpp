/*
 * Looks up embedded bytes by name and decodes them as JPEG; bytes that fail to decode give a null
 * image.
 */
#include "platform/ui/Pictures.h"

#include "platform/ui/JpegCodec.h"
#include "resources/EmbeddedPictures.h"

namespace kelto {

QImage LoadPicture(std::string_view name) {
    const std::span<const unsigned char> bytes = EmbeddedPicture(name);
    return DecodeJpeg(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace kelto
