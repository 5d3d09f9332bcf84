#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>

#include "AppDelegate.h"

namespace {

struct PngWriteState {
    FILE* file;
    png_structp png;
    png_infop info;
};

// libpng's default error handler aborts; jump back and report failure instead.
void PngError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void PngWarning(png_structp, png_const_charp) {}

// Kept apart from the caller's locals so that longjmp leaves nothing the caller still needs.
// row holds width pixels; it belongs to the caller because longjmp must not skip a destructor.
bool WriteRows(PngWriteState& state, const FrameRowSource& source, int32_t width, int32_t height, uint8_t* row) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, state.file);
    png_set_IHDR(state.png, state.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
    // A screen shows the frame's colours only: the alpha the blending left in the framebuffer would
    // let a picture viewer show what the window never does, so every pixel is written opaque.
    const size_t rowBytes = size_t(width) * 4;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = source(y);
        if (!from) return false;
        std::copy(from, from + rowBytes, row);
        for (size_t a = 3; a < rowBytes; a += 4) row[a] = 0xFF;
        png_write_row(state.png, row);
    }
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

bool WriteFramePNG(const std::string& path, const uint8_t* rgba, int32_t width, int32_t height) {
    if (!rgba) return false;
    const size_t rowBytes = size_t(width) * 4;
    return WriteFramePNG(path, width, height, [rgba, rowBytes](int32_t y) { return rgba + size_t(y) * rowBytes; });
}

bool WriteFramePNG(const std::string& path, int32_t width, int32_t height, const FrameRowSource& source) {
    if (!source || width <= 0 || height <= 0) return false;
    PngWriteState state = {nullptr, nullptr, nullptr};
    state.file = std::fopen(path.c_str(), "wb");
    if (!state.file) return false;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (state.png) state.info = png_create_info_struct(state.png);
    std::vector<uint8_t> row(size_t(width) * 4);
    const bool ok = state.png && state.info && WriteRows(state, source, width, height, row.data());
    png_destroy_write_struct(state.png ? &state.png : nullptr, state.info ? &state.info : nullptr);
    const bool closed = std::fclose(state.file) == 0;
    // A picture cut short is not left behind as if it were the frame.
    if (!ok || !closed) std::remove(path.c_str());
    return ok && closed;
}
