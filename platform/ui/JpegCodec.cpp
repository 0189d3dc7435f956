#include "platform/ui/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace kelto {

namespace {

// Larger pictures are refused before any memory is taken for them: a damaged header must not
// make the program allocate gigabytes.
constexpr unsigned kMaxSide = 16384;
constexpr unsigned long long kMaxPixels = 64ULL * 1024 * 1024;

// libjpeg reports a fatal error through error_exit, which must not return. It jumps back to the
// setjmp of the step that called into libjpeg; each such step holds only plain data, so the jump
// skips no C++ destructor.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void KeepQuiet(j_common_ptr) {}

void InstallErrorManager(ErrorManager& errors, jpeg_common_struct& info) {
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.output_message = KeepQuiet;
}

class Decompressor {
public:
    Decompressor() { InstallErrorManager(errors_, *reinterpret_cast<jpeg_common_struct*>(&info_)); }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Reads the header and starts decoding to RGB; false for anything that is not a JPEG of a
    // sensible size.
    bool Start(const unsigned char* data, unsigned long size) {
        if (setjmp(errors_.jump))
            return false;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, data, size);
        jpeg_read_header(&info_, TRUE);
        if (info_.image_width > kMaxSide || info_.image_height > kMaxSide ||
            static_cast<unsigned long long>(info_.image_width) * info_.image_height > kMaxPixels)
            return false;
        info_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info_);
        return true;
    }

    int Width() const { return static_cast<int>(info_.output_width); }
    int Height() const { return static_cast<int>(info_.output_height); }

    // Decodes every row into an RGB888 image of the started size. A warning means the data was
    // damaged (libjpeg then fills the missing part with grey), so it counts as a failure.
    bool ReadRows(QImage& image) {
        if (setjmp(errors_.jump))
            return false;
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(info_.output_scanline));
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return errors_.base.num_warnings == 0;
    }

private:
    ErrorManager errors_;
    jpeg_decompress_struct info_{};
};

class Compressor {
public:
    Compressor() { InstallErrorManager(errors_, *reinterpret_cast<jpeg_common_struct*>(&info_)); }
    ~Compressor() {
        jpeg_destroy_compress(&info_);
        std::free(buffer_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    bool Compress(const QImage& rgb, int quality) {
        if (setjmp(errors_.jump))
            return false;
        jpeg_create_compress(&info_);
        jpeg_mem_dest(&info_, &buffer_, &size_);
        info_.image_width = static_cast<JDIMENSION>(rgb.width());
        info_.image_height = static_cast<JDIMENSION>(rgb.height());
        info_.input_components = 3;
        info_.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info_);
        jpeg_set_quality(&info_, quality, TRUE);
        for (int c = 0; c < info_.num_components; ++c) {
            info_.comp_info[c].h_samp_factor = 1;
            info_.comp_info[c].v_samp_factor = 1;
        }
        jpeg_start_compress(&info_, TRUE);
        while (info_.next_scanline < info_.image_height) {
            JSAMPROW row =
                const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info_.next_scanline)));
            jpeg_write_scanlines(&info_, &row, 1);
        }
        jpeg_finish_compress(&info_);
        return true;
    }

    QByteArray Bytes() const {
        return QByteArray(reinterpret_cast<const char*>(buffer_), static_cast<qsizetype>(size_));
    }

private:
    ErrorManager errors_;
    jpeg_compress_struct info_{};
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

} // namespace

QImage DecodeJpeg(QByteArrayView bytes) {
    Decompressor decompressor;
    if (!decompressor.Start(reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<unsigned long>(bytes.size())))
        return {};
    QImage image(decompressor.Width(), decompressor.Height(), QImage::Format_RGB888);
    if (image.isNull() || !decompressor.ReadRows(image))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray EncodeJpeg(const QImage& image, int quality) {
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Compressor compressor;
    if (!compressor.Compress(rgb, quality))
        return {};
    return compressor.Bytes();
}

} // namespace kelto
