#include "ZoImageReaderJPG.h"

// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "ZoJpegDecoderSteam.h"
#include "ZoPixelBuffer.h"

namespace {

constexpr int kInputChunk = 4096;

// libjpeg's default error manager exits the process; this one jumps back to the decode call.
struct JpegError {
    jpeg_error_mgr pub;
    jmp_buf jump;
};

// The library refuses a zero side, or one past its own limit, as soon as it has read the frame
// header's sizes; those refusals are said in the words of the other readers.
void JpegErrorExit(j_common_ptr cinfo) {
    const int code = cinfo->err->msg_code;
    if (cinfo->is_decompressor && (code == JERR_EMPTY_IMAGE || code == JERR_IMAGE_TOO_BIG)) {
        const j_decompress_ptr frame = reinterpret_cast<j_decompress_ptr>(cinfo);
        ZoImageReader::SizeAccepted("JPEG", frame->image_width, frame->image_height);
    }
    longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

void JpegOutputMessage(j_common_ptr) {}

struct JpegSource {
    jpeg_source_mgr pub;
    ZoJpegDecoderSteam* input;
    JOCTET data[kInputChunk];
};

void SourceInit(j_decompress_ptr) {}

boolean SourceFill(j_decompress_ptr cinfo) {
    JpegSource* src = reinterpret_cast<JpegSource*>(cinfo->src);
    bool eof = false;
    const int n = src->input->read(src->data, kInputChunk, &eof);
    // Data that ends early is a broken file, not an image to be padded out.
    if (eof || n <= 0) {
        cinfo->err->msg_code = JERR_INPUT_EOF;
        cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
    }
    src->pub.next_input_byte = src->data;
    src->pub.bytes_in_buffer = static_cast<size_t>(n);
    return TRUE;
}

void SourceSkip(j_decompress_ptr cinfo, long count) {
    JpegSource* src = reinterpret_cast<JpegSource*>(cinfo->src);
    while (count > 0) {
        if (src->pub.bytes_in_buffer == 0) {
            SourceFill(cinfo);
        }
        const size_t step = static_cast<size_t>(count) < src->pub.bytes_in_buffer ? static_cast<size_t>(count)
                                                                                  : src->pub.bytes_in_buffer;
        src->pub.next_input_byte += step;
        src->pub.bytes_in_buffer -= step;
        count -= static_cast<long>(step);
    }
}

void SourceTerm(j_decompress_ptr) {}

// What survives a longjmp lives in the caller's frame.
struct JpegDecodeState {
    jpeg_decompress_struct cinfo;
    JpegError error;
    JpegSource source;
    ZoPixelBuffer* buffer = nullptr;
    std::vector<JSAMPLE> row;
    uint64_t bytesLeft = UINT64_MAX;
};

// Huffman coding spends at least one bit on every 8 x 8 block of the fullest component, and data
// that ends early decodes as blank blocks: a size claimed beyond what the bytes could hold is a
// forged header, not an image.
constexpr uint64_t kMaxPixelsPerByte = 8 * 64;

// The setjmp frame: no object with a destructor lives here. False on any error.
bool DecodeInto(JpegDecodeState* s) {
    if (setjmp(s->error.jump)) {
        return false;
    }
    jpeg_create_decompress(&s->cinfo);
    s->cinfo.src = &s->source.pub;
    jpeg_read_header(&s->cinfo, TRUE);
    const uint64_t pixels = uint64_t(s->cinfo.image_width) * s->cinfo.image_height;
    if (!ZoImageReader::SizeAccepted("JPEG", s->cinfo.image_width, s->cinfo.image_height) ||
        (s->bytesLeft != UINT64_MAX && pixels > s->bytesLeft * kMaxPixelsPerByte)) {
        return false;
    }
    const int components = s->cinfo.num_components;
    if (components != 1 && components != 3) {
        return false;
    }
    s->cinfo.out_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&s->cinfo);
    const uint32_t width = s->cinfo.output_width;
    const uint32_t height = s->cinfo.output_height;
    const int channels = s->cinfo.output_components;
    if (channels != components) {
        return false;
    }
    s->buffer = new ZoPixelBuffer(width, height, ZoPixelFormat::RGBA8888, 1, 1);
    if (!s->buffer->IsValid()) {
        return false;
    }
    s->row.resize(static_cast<size_t>(width) * channels);
    while (s->cinfo.output_scanline < height) {
        const uint32_t y = s->cinfo.output_scanline;
        JSAMPROW rows[1] = {s->row.data()};
        if (jpeg_read_scanlines(&s->cinfo, rows, 1) != 1) {
            return false;
        }
        uint8_t* dst = (*s->buffer)(0, y, 0, 0);
        const JSAMPLE* src = s->row.data();
        for (uint32_t x = 0; x < width; ++x, dst += 4, src += channels) {
            dst[0] = src[0];
            dst[1] = src[channels == 3 ? 1 : 0];
            dst[2] = src[channels == 3 ? 2 : 0];
            dst[3] = 255;
        }
    }
    jpeg_finish_decompress(&s->cinfo);
    return true;
}

}  // namespace

bool ZoImageReaderJPG::ReadFileSupport(const std::string& ext) const { return ext == ".jpg" || ext == ".JPG"; }

ZoPixelBuffer* ZoImageReaderJPG::ReadFile(ZoStream* stream) {
    ZoJpegDecoderSteam input(stream);
    JpegDecodeState state{};
    state.bytesLeft = BytesLeft(stream);
    state.cinfo.err = jpeg_std_error(&state.error.pub);
    state.error.pub.error_exit = JpegErrorExit;
    state.error.pub.output_message = JpegOutputMessage;
    state.source.pub.init_source = SourceInit;
    state.source.pub.fill_input_buffer = SourceFill;
    state.source.pub.skip_input_data = SourceSkip;
    state.source.pub.resync_to_restart = jpeg_resync_to_restart;
    state.source.pub.term_source = SourceTerm;
    state.source.pub.bytes_in_buffer = 0;
    state.source.pub.next_input_byte = nullptr;
    state.source.input = &input;

    const bool ok = DecodeInto(&state);
    jpeg_destroy_decompress(&state.cinfo);
    if (!ok) {
        ZoDeleteThis(state.buffer);
        return nullptr;
    }
    return state.buffer;
}

bool ZoImageReaderJPG::ReadHead(ZoStream*, uint32_t&, uint32_t&, ZoPixelFormat&, uint32_t&, bool&) { return false; }
