/*
 * Compresses RGBA rows to JPEG in memory with libjpeg. WriteJpeg wraps a whole picture in a row
 * callback and hands it to WriteJpegRows, which does the encoding. The bytes gather in a buffer
 * the library allocates and reach the container after the stream is finished, so a failed encode
 * appends nothing.
 */
#include "JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "DataContainer.h"
#include "ubxDebug.h"

namespace VeyGame {
namespace {

// The library's default error exit ends the process; this one jumps back to the caller.
struct ReturningError {
    // Must stay the first member: ErrorExit casts the library's pointer to it back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf back;
};

void ErrorExit(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    ubxDebug("JPEG encoding failed: %s\n", message);
    // libjpeg requires that its error exit does not return; the jump lands at the setjmp in
    // WriteJpegRows with the value 1.
    std::longjmp(reinterpret_cast<ReturningError*>(info->err)->back, 1);
}

}  // namespace

bool WriteJpeg(const std::uint8_t* rgba, int width, int height, int quality, bool bottomUp, DataContainer& out) {
    if (rgba == nullptr) {
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width > 0 ? width : 0) * 4;
    // With bottomUp and a height of 3, rows 0, 1 and 2 are taken from source rows 2, 1 and 0.
    return WriteJpegRows(
        width, height, quality,
        [&](int y) { return rgba + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) * stride; }, out);
}

bool WriteJpegRows(int width, int height, int quality, const std::function<const std::uint8_t*(int)>& rowAt,
                   DataContainer& out) {
    if (!rowAt || width <= 0 || height <= 0) {
        return false;
    }
    jpeg_compress_struct info;
    ReturningError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = ErrorExit;
    // Set before setjmp so they keep their values after a jump back.
    unsigned char* volatile bytes = nullptr;
    unsigned long size = 0;
    if (setjmp(error.back) != 0) {
        jpeg_destroy_compress(&info);
        std::free(bytes);
        return false;
    }
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Reads in_color_space, so that is set before it, and it resets the sampling factors, so those
    // are set after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    info.comp_info[1].h_samp_factor = info.comp_info[1].v_samp_factor = 1;
    info.comp_info[2].h_samp_factor = info.comp_info[2].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which therefore also names the row to ask for.
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* row = rowAt(static_cast<int>(info.next_scanline));
        if (row == nullptr) {
            jpeg_abort_compress(&info);
            jpeg_destroy_compress(&info);
            std::free(buffer);
            return false;
        }
        JSAMPROW line = const_cast<JSAMPROW>(row);
        jpeg_write_scanlines(&info, &line, 1);
    }
    // Finishing stores the final address and length in buffer and size; the block may have moved
    // while it grew.
    jpeg_finish_compress(&info);
    bytes = buffer;
    jpeg_destroy_compress(&info);
    // Append takes an int length, so a larger result is refused instead of being cut by the cast.
    const bool fits = size <= 0x7FFFFFFFul;
    if (fits) {
        out.Append(bytes, static_cast<int>(size));
    }
    std::free(bytes);
    return fits;
}

}  // namespace VeyGame
