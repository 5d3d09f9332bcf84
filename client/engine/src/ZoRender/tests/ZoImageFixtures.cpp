/*
 * Builds the image files that tests decode, so that their exact pixels and format details are
 * known. The PNG, JPEG and GIF encoders drive libpng, libjpeg and giflib and return the encoded
 * bytes from memory; ZoTempFolder puts such bytes on disk and removes them afterwards. PNG and GIF
 * output is collected by callbacks that append to a vector, while libjpeg fills a buffer of its
 * own that is copied out.
 */
#include "ZoImageFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <unistd.h>

ZoTempFolder::ZoTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zoimage-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) {
        mPath = buf.data();
    }
}

ZoTempFolder::~ZoTempFolder() {
    // The path is empty when no folder could be made, and then there is nothing to remove. The
    // error code overload reports a failed removal without throwing from the destructor.
    if (!mPath.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
}

std::string ZoTempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = Path(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        // Empty input still creates the file, with a length of zero. The path is returned even if
        // the file could not be opened.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

namespace {

// libpng hands over the file in pieces, each appended to the vector given to png_set_write_fn.
void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Does nothing, but has to exist: given a null flush function, libpng falls back to its own, which
// takes the pointer for a FILE.
void PngFlush(png_structp) {}

}  // namespace

std::vector<uint8_t> ZoEncodePng(const ZoTestPng& p) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failed encoding gives an empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, p.width, p.height, p.bitDepth, p.colorType,
                 p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colors;
    // Takes whole triples only: 7 bytes make 2 colours and the last byte is ignored.
    for (size_t i = 0; i + 2 < p.palette.size(); i += 3) {
        colors.push_back({p.palette[i], p.palette[i + 1], p.palette[i + 2]});
    }
    if (!colors.empty()) {
        png_set_PLTE(png, info, colors.data(), int(colors.size()));
    }
    if (!p.trns.empty()) {
        // A palette image has one alpha byte per colour. Other types name a single transparent
        // colour in 16-bit samples, high byte first, so the bytes 1, 2 give 258: two bytes for
        // grey, six for RGB. At least two are needed there.
        if (p.colorType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, p.trns.data(), int(p.trns.size()), nullptr);
        } else {
            png_color_16 value = {};
            value.gray = static_cast<png_uint_16>((p.trns[0] << 8) | p.trns[1]);
            if (p.trns.size() >= 6) {
                value.red = static_cast<png_uint_16>((p.trns[0] << 8) | p.trns[1]);
                value.green = static_cast<png_uint_16>((p.trns[2] << 8) | p.trns[3]);
                value.blue = static_cast<png_uint_16>((p.trns[4] << 8) | p.trns[5]);
            }
            png_set_tRNS(png, info, nullptr, 0, &value);
        }
    }
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (const auto& r : p.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    // Reads one row pointer for each line of the height and runs the interlace passes itself. The
    // rows must already be packed at the bit depth of the image.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> ZoEncodeJpeg(uint32_t width, uint32_t height, int components, const std::vector<uint8_t>& pixels) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // Starting from null makes libjpeg allocate the buffer with malloc, and freeing it is then up
    // to the caller.
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    // Derives its settings from the input colour space, which therefore has to be set before.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + size_t(cinfo.next_scanline) * width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The buffer and size are final only after jpeg_finish_compress.
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

namespace {

int GifWrite(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    // giflib takes any other count for a write error.
    return length;
}

ColorMapObject* MakeMap(const std::vector<uint8_t>& rgb) {
    if (rgb.empty()) return nullptr;
    const int count = int(rgb.size() / 3);
    // giflib accepts only colour maps whose size is a power of two, so 5 colours become 8, the
    // last three black.
    int padded = 2;
    while (padded < count) padded *= 2;
    std::vector<GifColorType> colors(size_t(padded), GifColorType{0, 0, 0});
    for (int i = 0; i < count; ++i)
        colors[size_t(i)] = {rgb[size_t(i) * 3], rgb[size_t(i) * 3 + 1], rgb[size_t(i) * 3 + 2]};
    return GifMakeMapObject(padded, colors.data());
}

}  // namespace

std::vector<uint8_t> ZoEncodeGif(const ZoTestGif& g) {
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, GifWrite, &error);
    if (!gif) return {};
    ColorMapObject* global = MakeMap(g.globalColors);
    ColorMapObject* local = MakeMap(g.localColors);
    EGifPutScreenDesc(gif, g.screenWidth, g.screenHeight, 8, g.background, global);
    EGifPutImageDesc(gif, g.left, g.top, g.width, g.height, g.interlaced, local);
    std::vector<GifPixelType> raster(g.raster.begin(), g.raster.end());
    // The GIF interlace order, as giflib writes lines just as they come. For a height of 10, the
    // passes write rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < (g.interlaced ? 4 : 1); ++pass) {
        for (int y = g.interlaced ? starts[pass] : 0; y < g.height; y += g.interlaced ? steps[pass] : 1) {
            EGifPutLine(gif, raster.data() + size_t(y) * g.width, g.width);
        }
    }
    EGifCloseFile(gif, &error);
    // giflib made its own copies of the maps, so these are still ours to free.
    GifFreeMapObject(global);
    GifFreeMapObject(local);
    return out;
}

uint32_t ZoTestCrc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch. This is the bit-reversed CRC-32 that PNG chunks use; empty
        // input gives 0.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}
