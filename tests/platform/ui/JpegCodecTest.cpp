/*
 * Tests the built-in pictures and the JPEG codec. LoadPicture must decode every named picture to
 * its listed size, pressed button pictures must be darker than their normal ones, and unknown
 * names give a null image. EncodeJpeg and DecodeJpeg must round-trip a two-colour image within a
 * small tolerance. DecodeJpeg must also give a null image for empty, foreign, broken or cut-off
 * bytes, which the damage cases build by cutting a good encoding at offsets found from its
 * start-of-scan marker.
 */
#include "platform/ui/JpegCodec.h"
#include "platform/ui/Pictures.h"
#include "resources/PictureNames.h"

#include <gtest/gtest.h>

#include <string>

namespace kelto {
namespace {

struct PictureSize {
    std::string_view name;
    QSize size;
};

// Expected pixel size of each named picture; only the names listed here are size-checked.
const PictureSize kPictures[] = {
    {PictureName::Window, {650, 326}},
    {PictureName::Menu, {101, 23}},
    {PictureName::MenuPressed, {101, 23}},
    {PictureName::Strip, {43, 18}},
    {PictureName::StripPressed, {43, 18}},
    {PictureName::Close, {21, 19}},
    {PictureName::ClosePressed, {21, 19}},
    {PictureName::Minimise, {21, 19}},
    {PictureName::MinimisePressed, {21, 19}},
    {PictureName::SetupLanguageHeader, {48, 48}},
    {PictureName::SetupWelcomeHeader, {48, 48}},
    {PictureName::SetupLicenceHeader, {48, 48}},
    {PictureName::SetupDestinationHeader, {48, 48}},
    {PictureName::SetupProgressHeader, {48, 48}},
    {PictureName::SetupFinishHeader, {48, 48}},
    {PictureName::UninstallHeader, {48, 48}},
};

// Average grey level over all pixels by qGray, from 0 for black to 255 for white.
double MeanLightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

TEST(Pictures, EveryDrawnPictureDecodesToItsSize) {
    for (const PictureSize& picture : kPictures) {
        SCOPED_TRACE(std::string(picture.name));
        const QImage image = LoadPicture(picture.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
    }
}

TEST(Pictures, PressedButtonsAreDarkerThanTheirNormalPictures) {
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {PictureName::Menu, PictureName::MenuPressed},
        {PictureName::Strip, PictureName::StripPressed},
        {PictureName::Close, PictureName::ClosePressed},
        {PictureName::Minimise, PictureName::MinimisePressed},
    };
    for (const auto& [normal, pressed] : pairs) {
        SCOPED_TRACE(std::string(normal));
        // The pressed picture must be darker by more than 5 grey levels on average, not merely
        // equal.
        EXPECT_LT(MeanLightness(LoadPicture(pressed)), MeanLightness(LoadPicture(normal)) - 5);
    }
}

TEST(Pictures, UnknownNameGivesNullImage) {
    EXPECT_TRUE(LoadPicture("missing.jpg").isNull());
}

// The left half (x below 20) is one colour and the right half another, so each half can be probed
// away from the edge where JPEG blurs colours.
QImage TwoColourImage() {
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 20; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(20, 60, 210));
    return image;
}

void ExpectNear(const QColor& actual, const QColor& expected) {
    // JPEG is lossy, so each channel may differ by up to 12.
    constexpr int kTolerance = 12;
    EXPECT_NEAR(actual.red(), expected.red(), kTolerance);
    EXPECT_NEAR(actual.green(), expected.green(), kTolerance);
    EXPECT_NEAR(actual.blue(), expected.blue(), kTolerance);
}

TEST(JpegCodec, EncodedImageDecodesToTheSameSizeAndColours) {
    const QByteArray jpeg = EncodeJpeg(TwoColourImage(), 90);
    // Every JPEG begins with the start-of-image marker FF D8.
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QImage decoded = DecodeJpeg(jpeg);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(40, 24));
    // x = 5 and x = 34 lie well inside each half.
    ExpectNear(decoded.pixelColor(5, 12), QColor(200, 30, 40));
    ExpectNear(decoded.pixelColor(34, 12), QColor(20, 60, 210));
}

TEST(JpegCodec, NullImageEncodesToNothing) {
    EXPECT_TRUE(EncodeJpeg(QImage(), 90).isEmpty());
}

// Offset just past the start-of-scan marker's header: the compressed rows follow.
qsizetype ScanDataStart(const QByteArray& jpeg) {
    // The two bytes after the marker give the header length, big-endian and counting those two
    // bytes, so marker + 2 + length is the first byte of compressed data.
    const qsizetype marker = jpeg.indexOf("\xFF\xDA");
    const int length = (static_cast<unsigned char>(jpeg[marker + 2]) << 8) |
                       static_cast<unsigned char>(jpeg[marker + 3]);
    return marker + 2 + length;
}

// A header that promises a 20000 × 20000 grey picture and then ends.
QByteArray HugeHeaderWithoutData() {
    QByteArray bytes("\xFF\xD8", 2);
    bytes += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, '\x01');
    bytes += QByteArray("\xFF\xC0\x00\x0B\x08\x4E\x20\x4E\x20\x01\x01\x11\x00", 13);
    bytes += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    return bytes;
}

TEST(JpegCodec, DamagedOrForeignBytesGiveNullImage) {
    const QByteArray good = EncodeJpeg(TwoColourImage(), 90);
    const qsizetype scan = ScanDataStart(good);
    QByteArray withoutStart = good;
    // Changing the second byte breaks the start-of-image marker while the rest stays valid.
    withoutStart[1] = '\x00';
    // The cuts at half the header, right where the rows begin and halfway through the rows cover
    // truncation at each stage. The huge header shows that a large promised picture with no data
    // still gives null.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no bytes", QByteArray()},
        {"text", QByteArray("this is not a picture")},
        {"start marker only", QByteArray("\xFF\xD8", 2)},
        {"start marker broken", withoutStart},
        {"cut inside the header", good.left(scan / 2)},
        {"cut where the rows begin", good.left(scan)},
        {"cut halfway through the rows", good.left((scan + good.size()) / 2)},
        {"huge header without rows", HugeHeaderWithoutData()},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        EXPECT_TRUE(DecodeJpeg(damaged.bytes).isNull());
    }
}

} // namespace
} // namespace kelto
