#include "ZoPngDecode.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

#include "ZoImageReader.h"
#include "ZoPixelBuffer.h"
#include "ZoStream.h"

namespace {

// Deflate never inflates one byte into more than this many.
constexpr uint64_t kMaxInflateRatio = 1032;

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void PngWarning(png_structp, png_const_charp) {}

// The file's first bytes are kept as they pass: the signature, the first chunk's length and type,
// then the header's width and height.
struct PngInput {
    ZoStream* stream = nullptr;
    png_byte head[24] = {};
    size_t seen = 0;
};

png_uint_32 BigEndian32(const png_byte* at) {
    return (png_uint_32(at[0]) << 24) | (png_uint_32(at[1]) << 16) | (png_uint_32(at[2]) << 8) | at[3];
}

// The size is judged as soon as the header's width and height have been read, before the library
// judges them itself (it refuses a zero or a huge side without a word).
void PngRead(png_structp png, png_bytep data, png_size_t length) {
    PngInput* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (input->stream->Read(data, static_cast<unsigned long>(length)) != length) {
        png_error(png, "unexpected end of data");
    }
    if (input->seen >= sizeof(input->head)) {
        return;
    }
    const size_t n = std::min(static_cast<size_t>(length), sizeof(input->head) - input->seen);
    memcpy(input->head + input->seen, data, n);
    input->seen += n;
    if (input->seen == sizeof(input->head) && memcmp(input->head + 12, "IHDR", 4) == 0 &&
        !ZoImageReader::SizeAccepted("PNG", BigEndian32(input->head + 16), BigEndian32(input->head + 20))) {
        png_error(png, "image size refused");
    }
}

// What survives a longjmp lives here, not in locals of the function that called setjmp.
struct PngDecodeState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngInput input;
    ZoPixelBuffer* buffer = nullptr;
    std::vector<png_bytep> rows;
    // Set for a decode into bands, with the rows of one band.
    ZoImageBands* bands = nullptr;
    std::vector<png_byte> band;
};

// Picks the output format and sets up the expansions; false for depths and types not read.
bool SetupTransforms(png_structp png, png_infop info, ZoPixelFormat& format) {
    const int depth = png_get_bit_depth(png, info);
    const int colorType = png_get_color_type(png, info);
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8) {
        return false;
    }
    const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    switch (colorType) {
        case PNG_COLOR_TYPE_RGB_ALPHA:
            format = ZoPixelFormat::RGBA8888;
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            format = ZoPixelFormat::LA88;
            break;
        case PNG_COLOR_TYPE_PALETTE:
            png_set_palette_to_rgb(png);
            format = trns ? ZoPixelFormat::RGBA8888 : ZoPixelFormat::RGB888;
            break;
        case PNG_COLOR_TYPE_RGB:
            format = trns ? ZoPixelFormat::RGBA8888 : ZoPixelFormat::RGB888;
            break;
        case PNG_COLOR_TYPE_GRAY:
            if (depth < 8) {
                png_set_expand_gray_1_2_4_to_8(png);
            }
            format = trns ? ZoPixelFormat::LA88 : ZoPixelFormat::L8;
            break;
        default:
            return false;
    }
    if (trns) {
        png_set_tRNS_to_alpha(png);
    }
    png_set_interlace_handling(png);
    return true;
}

// The setjmp frame: holds no object with a destructor, and keeps everything that must survive a
// libpng error in *s, which lives in the caller's frame. False on any error.
bool DecodeInto(PngDecodeState* s, ZoStream* stream, uint64_t bytesLeft) {
    if (setjmp(png_jmpbuf(s->png))) {
        return false;
    }
    s->input.stream = stream;
    png_set_read_fn(s->png, &s->input, PngRead);
    png_read_info(s->png, s->info);

    const png_uint_32 width = png_get_image_width(s->png, s->info);
    const png_uint_32 height = png_get_image_height(s->png, s->info);
    // The stored rows (before any expansion) cannot be more than the compressed data inflates to.
    const uint64_t rawBytes = static_cast<uint64_t>(png_get_rowbytes(s->png, s->info)) * height;
    if (!ZoImageReader::SizeAccepted("PNG", width, height) ||
        (bytesLeft != UINT64_MAX && rawBytes > bytesLeft * kMaxInflateRatio)) {
        return false;
    }
    ZoPixelFormat format;
    if (!SetupTransforms(s->png, s->info, format)) {
        return false;
    }
    png_read_update_info(s->png, s->info);

    const png_size_t rowBytes = png_get_rowbytes(s->png, s->info);
    if (s->bands && png_get_interlace_type(s->png, s->info) == PNG_INTERLACE_NONE) {
        if (rowBytes != static_cast<png_size_t>(format.GetPixelSize()) * width ||
            !s->bands->Begin(width, height, format)) {
            return false;
        }
        s->band.resize(rowBytes * std::min<png_uint_32>(height, kPngBandRows));
        for (png_uint_32 first = 0; first < height;) {
            const png_uint_32 count = std::min<png_uint_32>(kPngBandRows, height - first);
            for (png_uint_32 y = 0; y < count; ++y) {
                png_read_row(s->png, s->band.data() + rowBytes * y, nullptr);
            }
            if (!s->bands->Rows(first, count, s->band.data())) {
                return false;
            }
            first += count;
        }
        png_read_end(s->png, nullptr);
        return true;
    }

    // Every row is written below, whole: the buffer is not zeroed first.
    s->buffer = new ZoPixelBuffer(width, height, format, 1, 1, ZoPixelBuffer::Fill::kUnwritten);
    if (!s->buffer->IsValid() || rowBytes != static_cast<png_size_t>(s->buffer->mPixelSize) * width) {
        return false;
    }
    s->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        s->rows[y] = (*s->buffer)(0, y, 0, 0);
    }
    png_read_image(s->png, s->rows.data());
    png_read_end(s->png, nullptr);
    return true;
}

// Decodes into state's buffer, or into its bands when it has them; false on any error.
bool Decode(PngDecodeState& state, ZoStream* stream, uint64_t bytesLeft) {
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!state.png) {
        return false;
    }
    state.info = png_create_info_struct(state.png);
    const bool ok = state.info && DecodeInto(&state, stream, bytesLeft);
    png_destroy_read_struct(&state.png, state.info ? &state.info : nullptr, nullptr);
    return ok;
}

}  // namespace

ZoPixelBuffer* ZoDecodePng(ZoStream* stream, uint64_t bytesLeft) {
    PngDecodeState state;
    if (!Decode(state, stream, bytesLeft)) {
        ZoDeleteThis(state.buffer);
        return nullptr;
    }
    return state.buffer;
}

bool ZoDecodePngInBands(ZoStream* stream, uint64_t bytesLeft, ZoImageBands& bands) {
    PngDecodeState state;
    state.bands = &bands;
    bool ok = Decode(state, stream, bytesLeft);
    // An interlaced image was decoded whole.
    if (ok && state.buffer) {
        ok = bands.Begin(state.buffer->GetWidth(0), state.buffer->GetHeight(0), state.buffer->mFormat) &&
             bands.Rows(0, state.buffer->GetHeight(0), state.buffer->mData + state.buffer->mOffsets[0]);
    }
    ZoDeleteThis(state.buffer);
    return ok;
}
