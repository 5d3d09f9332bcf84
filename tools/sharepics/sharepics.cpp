// Makes the share dialog's sample pictures: the share table's "Share/pass.jpg" (one disc passing
// another), "Share/medal.jpg" (a medal on its ribbon) and "Share/invite.jpg" (three gems in a row, the
// invitation), 200 x 150 JPEG files drawn from shapes.
//
// Usage: sharepics <folder>   (writes <folder>/pass.jpg, <folder>/medal.jpg and <folder>/invite.jpg)
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

struct Rgb {
    std::uint8_t r, g, b;
};

using Picture = std::vector<Rgb>;

struct JpegFault {
    jpeg_error_mgr base;
    std::jmp_buf back;
};

void OnJpegFault(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFault*>(info->err)->back, 1); }

// A sky from light blue at the top to pale yellow at the bottom.
Picture Sky() {
    Picture picture(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        const double t = static_cast<double>(y) / (kHeight - 1);
        const Rgb colour{static_cast<std::uint8_t>(150 + 100 * t), static_cast<std::uint8_t>(200 + 40 * t),
                         static_cast<std::uint8_t>(250 - 90 * t)};
        for (int x = 0; x < kWidth; ++x) picture[static_cast<std::size_t>(y * kWidth + x)] = colour;
    }
    return picture;
}

void Disc(Picture& picture, double cx, double cy, double radius, Rgb colour) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (std::hypot(x - cx, y - cy) <= radius) picture[static_cast<std::size_t>(y * kWidth + x)] = colour;
        }
    }
}

void Box(Picture& picture, int left, int top, int right, int bottom, Rgb colour) {
    for (int y = top; y < bottom && y < kHeight; ++y) {
        for (int x = left; x < right && x < kWidth; ++x) picture[static_cast<std::size_t>(y * kWidth + x)] = colour;
    }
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
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(kWidth * 3));
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < kWidth; ++x) {
            const Rgb& p = picture[static_cast<std::size_t>(y * kWidth + x)];
            row[static_cast<std::size_t>(x * 3)] = p.r;
            row[static_cast<std::size_t>(x * 3 + 1)] = p.g;
            row[static_cast<std::size_t>(x * 3 + 2)] = p.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sharepics <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];

    // One disc passing another on a track.
    Picture pass = Sky();
    Box(pass, 0, 110, kWidth, kHeight, Rgb{110, 170, 90});
    Disc(pass, 70, 85, 26, Rgb{200, 80, 70});
    Disc(pass, 130, 70, 30, Rgb{70, 120, 210});
    Box(pass, 90, 20, 150, 28, Rgb{240, 200, 60});
    Box(pass, 150, 14, 158, 34, Rgb{240, 200, 60});

    // A medal hanging from its ribbon.
    Picture medal = Sky();
    Box(medal, 80, 0, 95, 70, Rgb{200, 60, 60});
    Box(medal, 105, 0, 120, 70, Rgb{60, 90, 200});
    Disc(medal, 100, 95, 40, Rgb{200, 150, 30});
    Disc(medal, 100, 95, 30, Rgb{245, 200, 60});

    // The invitation: three gems in a row on a board.
    Picture invite = Sky();
    Box(invite, 30, 50, 170, 130, Rgb{250, 200, 90});
    Disc(invite, 60, 90, 22, Rgb{230, 40, 40});
    Disc(invite, 100, 90, 22, Rgb{40, 200, 60});
    Disc(invite, 140, 90, 22, Rgb{50, 90, 230});

    return WriteJpeg(folder + "/pass.jpg", pass) && WriteJpeg(folder + "/medal.jpg", medal) &&
                   WriteJpeg(folder + "/invite.jpg", invite)
               ? 0
               : 1;
}
