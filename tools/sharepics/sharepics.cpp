// Stores the share dialog's sample pictures as the share table's JPEG files: each PNG picture that
// sharepics.py draws with the art kit is read whole by the PNG library and written row by row by the
// JPEG library.
//
// Usage: sharepics <png folder> <jpeg folder> <name>...   (reads <png folder>/<name>.png, writes
//                                                          <jpeg folder>/<name>.jpg)
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<png_byte> rgb;  // rows of width x 3 bytes, top row first
};

struct JpegFault {
    jpeg_error_mgr base;
    std::jmp_buf back;
};

void OnJpegFault(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFault*>(info->err)->back, 1); }

// The picture of the PNG file at path as 8-bit RGB; false, with a line on stderr, when it cannot be read.
bool ReadPng(const std::string& path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::fprintf(stderr, "sharepics: cannot read %s: %s\n", path.c_str(), image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "sharepics: cannot read %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

bool WriteJpeg(const std::string& path, const Picture& picture) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "sharepics: cannot write %s\n", path.c_str());
        return false;
    }
    jpeg_compress_struct info;
    JpegFault fault;
    info.err = jpeg_std_error(&fault.base);
    fault.base.error_exit = OnJpegFault;
    if (setjmp(fault.back) != 0) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        std::fprintf(stderr, "sharepics: the JPEG writer failed on %s\n", path.c_str());
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = picture.width;
    info.image_height = picture.height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.rgb.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sharepics <png folder> <jpeg folder> <name>...\n");
        return 2;
    }
    const std::string from = argv[1];
    const std::string to = argv[2];
    for (int k = 3; k < argc; ++k) {
        Picture picture;
        const std::string name = argv[k];
        if (!ReadPng(from + "/" + name + ".png", picture) || !WriteJpeg(to + "/" + name + ".jpg", picture)) {
            return 1;
        }
    }
    return 0;
}
