#include <csetjmp>
#include <cstdio>
#include <string>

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
bool WriteRows(PngWriteState& state, const uint8_t* rgba, int32_t width, int32_t height) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, state.file);
    png_set_IHDR(state.png, state.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
    for (int32_t y = 0; y < height; ++y) {
        png_write_row(state.png, const_cast<png_bytep>(rgba + size_t(y) * size_t(width) * 4));
    }
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

bool WriteFramePNG(const std::string& path, const uint8_t* rgba, int32_t width, int32_t height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    PngWriteState state = {nullptr, nullptr, nullptr};
    state.file = std::fopen(path.c_str(), "wb");
    if (!state.file) return false;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (state.png) state.info = png_create_info_struct(state.png);
    const bool ok = state.png && state.info && WriteRows(state, rgba, width, height);
    png_destroy_write_struct(state.png ? &state.png : nullptr, state.info ? &state.info : nullptr);
    const bool closed = std::fclose(state.file) == 0;
    return ok && closed;
}
