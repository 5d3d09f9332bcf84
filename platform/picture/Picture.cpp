/*
 * Converts between compressed images and rows of 8-bit RGBA, and makes scaled and cropped copies.
 * Load reads a file and passes it to Decode, which picks the PNG or JPEG decoder by the first
 * bytes. Both libraries report fatal errors by a callback that must not return, so each decoder
 * and encoder sets a jump point, and the callbacks here jump back to it to release the library's
 * state and return false. Decoders empty the caller's picture first and fill it only on success.
 */
#include "Picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <jpeglib.h>
#include <png.h>

namespace {

// Bounds what a decoded picture can take: 8192 x 8192 x 4 bytes is 256 MiB.
constexpr int32_t kMaxSide = 8192;

// The read position in a PNG held in memory. It only points at the bytes, which must outlive the
// decode.
struct PngSource {
    const std::vector<uint8_t>* bytes;
    size_t at;
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below runs only when all the requested bytes are
    // there.
    if (source->at + count > source->bytes->size()) png_error(png, "truncated");
    std::memcpy(out, source->bytes->data() + source->at, count);
    source->at += count;
}

// libpng expects its error callback not to return. The jump lands at the setjmp of the running
// decoder or encoder.
void PngError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void PngWarning(png_structp, png_const_charp) {}

// The manager must stay the first member: libjpeg hands back only a pointer to it, and JpegFail
// casts that to the whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void JpegFail(j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void JpegQuiet(j_common_ptr, int) {}

}  // namespace

Picture::Picture(int32_t width, int32_t height) {
    if (width > 0 && height > 0) {
        mWidth = width;
        mHeight = height;
        // All zero is transparent black. A size with a side below 1 leaves the picture 0 x 0 with
        // no pixels.
        mPixels.assign(size_t(width) * size_t(height) * 4, 0);
    }
}

uint32_t Picture::pixelAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return 0;
    // Four bytes per pixel, row after row: in a picture 8 wide, (7, 3) starts at byte (3 * 8 + 7)
    // * 4 = 124.
    const uint8_t* p = &mPixels[(size_t(y) * size_t(mWidth) + size_t(x)) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool Picture::Decode(const std::vector<uint8_t>& bytes, Picture* picture) {
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    // The lengths are tested first, so short or empty input is never read past its end.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kPng, 4) == 0) return DecodePNG(bytes, picture);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return DecodeJPEG(bytes, picture);
    *picture = Picture();
    return false;
}

bool Picture::Load(const std::string& path, Picture* picture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *picture = Picture();
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    // An empty file gives an empty text, which matches no signature and is refused by Decode.
    const std::string text = all.str();
    return Decode(std::vector<uint8_t>(text.begin(), text.end()), picture);
}

bool Picture::DecodePNG(const std::vector<uint8_t>& bytes, Picture* picture) {
    *picture = Picture();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &PngError, &PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // The result and the row pointers are declared before the jump point, so that an error jumps
    // over no destructor.
    Picture result;
    std::vector<png_bytep> rows;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    PngSource source{&bytes, 0};
    png_set_read_fn(png, &source, &PngRead);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Tested before the pixels are allocated, as the header can claim any size.
    if (width == 0 || height == 0 || width > png_uint_32(kMaxSide) || height > png_uint_32(kMaxSide)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // These steps bring each PNG colour type to four bytes per pixel: palettes and low bit depths
    // are expanded, 16-bit samples cut to 8, grey spread over three channels, and an opaque alpha
    // added where there is none. The row pointers below rely on that layout.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    result = Picture(int32_t(width), int32_t(height));
    // libpng gets a pointer to every row at once, so the passes of an interlaced picture all fill
    // the same pixels.
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &result.mPixels[size_t(y) * size_t(width) * 4];
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixel data fails too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *picture = std::move(result);
    return true;
}

bool Picture::DecodeJPEG(const std::vector<uint8_t>& bytes, Picture* picture) {
    *picture = Picture();
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = &JpegFail;
    error.manager.emit_message = &JpegQuiet;
    Picture result;
    // Declared before the jump point: a failure jumps over no constructor.
    std::vector<uint8_t> row;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Must stand between the header, which sets the default output, and the start of
    // decompression, which acts on it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The copy below reads three bytes per pixel, hence the test for 3 components.
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > JDIMENSION(kMaxSide) ||
        info.output_height > JDIMENSION(kMaxSide) || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    result = Picture(int32_t(info.output_width), int32_t(info.output_height));
    row.resize(size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which moves output_scanline on.
        const JDIMENSION y = info.output_scanline;
        JSAMPROW line = row.data();
        jpeg_read_scanlines(&info, &line, 1);
        uint8_t* out = &result.mPixels[size_t(y) * size_t(info.output_width) * 4];
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            out[x * 4] = row[x * 3];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
            out[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *picture = std::move(result);
    return true;
}

Picture Picture::Scaled(int32_t width, int32_t height) const {
    if (width < 1 || height < 1 || empty()) return Picture();
    Picture out(width, height);
    for (int32_t y = 0; y < height; ++y) {
        // Maps the centre of an output pixel to the source. From 8 to 4 pixels, x = 0 gives 0.5 *
        // 8 / 4 - 0.5 = 0.5, an even mix of source pixels 0 and 1. From 8 to 64 it gives -0.4375,
        // which is held at pixel 0; at the far edge the second neighbour falls back to the first.
        const float sy = (float(y) + 0.5f) * float(mHeight) / float(height) - 0.5f;
        const int32_t y0 = sy < 0 ? 0 : int32_t(sy);
        const int32_t y1 = y0 + 1 < mHeight ? y0 + 1 : y0;
        const float fy = sy < 0 ? 0.0f : sy - float(y0);
        for (int32_t x = 0; x < width; ++x) {
            const float sx = (float(x) + 0.5f) * float(mWidth) / float(width) - 0.5f;
            const int32_t x0 = sx < 0 ? 0 : int32_t(sx);
            const int32_t x1 = x0 + 1 < mWidth ? x0 + 1 : x0;
            const float fx = sx < 0 ? 0.0f : sx - float(x0);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int32_t px, int32_t py) {
                    return float(mPixels[(size_t(py) * size_t(mWidth) + size_t(px)) * 4 + size_t(c)]);
                };
                const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
                const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
                // The half rounds to nearest: a mix of 127.5 becomes 128.
                out.mPixels[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(c)] =
                    uint8_t(top + (bottom - top) * fy + 0.5f);
            }
        }
    }
    // Only pixels are carried over: the copy has the default scale, orientation and caps. Cropped
    // does the same, while stretchableImage keeps the scale and orientation.
    return out;
}

Picture Picture::stretchableImage(int32_t leftCap, int32_t topCap) const {
    Picture out = *this;
    out.leftCapWidth = leftCap > 0 ? leftCap : 0;
    out.topCapHeight = topCap > 0 ? topCap : 0;
    return out;
}

Picture Picture::Cropped(int32_t x, int32_t y, int32_t width, int32_t height) const {
    // The sums are made in 64 bits, so a large x plus width cannot overflow. On an 8 x 4 picture,
    // (-3, -1, 7, 9) becomes columns 0 to 3 and rows 0 to 3: the part outside is cut off, not
    // shifted in.
    const int64_t left = x < 0 ? 0 : x;
    const int64_t top = y < 0 ? 0 : y;
    const int64_t right = std::min<int64_t>(int64_t(x) + width, mWidth);
    const int64_t bottom = std::min<int64_t>(int64_t(y) + height, mHeight);
    if (empty() || right <= left || bottom <= top) return Picture();
    Picture out(int32_t(right - left), int32_t(bottom - top));
    const size_t rowBytes = size_t(out.mWidth) * 4;
    for (int64_t row = top; row < bottom; ++row) {
        std::memcpy(&out.mPixels[size_t(row - top) * rowBytes],
                    &mPixels[(size_t(row) * size_t(mWidth) + size_t(left)) * 4], rowBytes);
    }
    return out;
}

namespace {

// libpng delivers the file in pieces, which are appended in order.
void PngWrite(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}
void PngFlush(png_structp) {}

}  // namespace

bool Picture::EncodePNG(std::vector<uint8_t>* bytes) const {
    if (empty()) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &PngError, &PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> out;
    std::vector<png_bytep> rows(static_cast<size_t>(mHeight));
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, &PngWrite, &PngFlush);
    png_set_IHDR(png, info, png_uint_32(mWidth), png_uint_32(mHeight), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (int32_t y = 0; y < mHeight; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(&mPixels[size_t(y) * size_t(mWidth) * 4]);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    // The caller's bytes are replaced only here, so a failure leaves them as they were.
    bytes->swap(out);
    return true;
}

bool Picture::EncodeJPEG(float quality, std::vector<uint8_t>* bytes) const {
    if (empty()) return false;
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = &JpegFail;
    error.manager.emit_message = &JpegQuiet;
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    std::vector<uint8_t> row(size_t(mWidth) * 3);
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(mWidth);
    info.image_height = JDIMENSION(mHeight);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and the quality after
    // them.
    jpeg_set_defaults(&info);
    const float clamped = quality < 0.0f ? 0.0f : quality > 1.0f ? 1.0f : quality;
    // libjpeg counts quality up to 100: 0.1 becomes 10, and anything above 1 becomes 100.
    jpeg_set_quality(&info, int(clamped * 100.0f + 0.5f), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const uint8_t* in = &mPixels[size_t(info.next_scanline) * size_t(mWidth) * 4];
        for (int32_t x = 0; x < mWidth; ++x) {
            row[size_t(x) * 3] = in[x * 4];
            row[size_t(x) * 3 + 1] = in[x * 4 + 1];
            row[size_t(x) * 3 + 2] = in[x * 4 + 2];
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocated the buffer itself, and the pointer and length are final only once
    // compression has finished.
    bytes->assign(buffer, buffer + length);
    std::free(buffer);
    return true;
}
