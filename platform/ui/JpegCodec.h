#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace kelto {

// Decodes JPEG bytes with libjpeg. A picture that is damaged, truncated or not a JPEG at all
// gives a null image; libjpeg's messages are kept off the console.
QImage DecodeJpeg(QByteArrayView bytes);

// Encodes the image as a baseline JPEG without chroma subsampling, so that thin light edges of
// buttons keep their colour. Quality runs from 1 to 100.
QByteArray EncodeJpeg(const QImage& image, int quality);

} // namespace kelto
