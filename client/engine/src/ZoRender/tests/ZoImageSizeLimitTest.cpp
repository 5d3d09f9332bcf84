#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "ZoImageFixtures.h"
#include "ZoImageReader.h"
#include "ZoImageReaderGIF.h"
#include "ZoImageReaderJPG.h"
#include "ZoImageReaderPNG.h"
#include "ZoPixelBuffer.h"

namespace {

void PutBigEndian16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = uint8_t(value >> 8);
    bytes[at + 1] = uint8_t(value);
}

void PutLittleEndian16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(value >> 8);
}

// A small real JPEG whose frame header claims width x height.
std::vector<uint8_t> JpegClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = ZoEncodeJpeg(8, 8, 3, std::vector<uint8_t>(8 * 8 * 3, 120));
    for (size_t i = 0; i + 9 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            PutBigEndian16(bytes, i + 5, height);
            PutBigEndian16(bytes, i + 7, width);
            break;
        }
    }
    return bytes;
}

// A one-pixel GIF on a screen of screenWidth x screenHeight whose image descriptor claims
// width x height.
std::vector<uint8_t> GifClaiming(int screenWidth, int screenHeight, int width, int height) {
    ZoTestGif g;
    g.screenWidth = screenWidth;
    g.screenHeight = screenHeight;
    g.globalColors = {10, 20, 30, 40, 50, 60};
    g.raster = {1};
    std::vector<uint8_t> bytes = ZoEncodeGif(g);
    const size_t table = (bytes[10] & 0x80) ? size_t(3) << ((bytes[10] & 7) + 1) : 0;
    const size_t image = 13 + table;
    EXPECT_EQ(0x2C, bytes[image]);
    PutLittleEndian16(bytes, image + 5, uint32_t(width));
    PutLittleEndian16(bytes, image + 7, uint32_t(height));
    return bytes;
}

// A one-pixel grey PNG whose header claims width x height (the checksum mended).
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    ZoTestPng png;
    png.rows = {{77}};
    std::vector<uint8_t> bytes = ZoEncodePng(png);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = uint8_t(width >> (24 - 8 * i));
        bytes[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    const uint32_t crc = ZoTestCrc32(bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = uint8_t(crc >> (24 - 8 * i));
    return bytes;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class ZoImageSizeLimitTest : public ::testing::Test {
protected:
    void TearDown() override { ZoImageReader::SetMaxDimension(0); }

    template <class Reader>
    ZoPixelBuffer* Read(const char* name, const std::vector<uint8_t>& bytes) {
        Reader reader;
        return ZoReadImageFile(reader, mFolder, name, bytes);
    }

    ZoTempFolder mFolder;
};

}  // namespace

// Tiny files whose headers claim huge images: each is refused before anything of the claimed size
// is allocated or decoded (the old readers made 785 MB of a 411-byte JPEG and asked 3.6 GB for a
// GIF's screen).
TEST_F(ZoImageSizeLimitTest, ForgedHeadersGiveNoImageAndAllocateNothingOfTheirSize) {
    const struct {
        const char* what;
        char kind;
        std::vector<uint8_t> bytes;
    } rows[] = {
        {"JPEG 30000 x 30000: above any texture", 'j', JpegClaiming(30000, 30000)},
        {"JPEG 10000 x 10000: more than its bytes can hold", 'j', JpegClaiming(10000, 10000)},
        {"JPEG 16384 x 1000: at the ceiling, beyond its bytes", 'j', JpegClaiming(16384, 1000)},
        {"GIF screen 30000 x 30000", 'g', GifClaiming(30000, 30000, 1, 1)},
        {"GIF screen 16000 x 16000 for a one-pixel image", 'g', GifClaiming(16000, 16000, 1, 1)},
        {"GIF image 16000 x 16000 on a small screen", 'g', GifClaiming(8, 8, 16000, 16000)},
        {"GIF image 65535 x 1 on a small screen", 'g', GifClaiming(8, 8, 65535, 1)},
        {"PNG 30000 x 30000", 'p', PngClaiming(30000, 30000)},
    };
    const long before = PeakKilobytes();
    for (const auto& row : rows) {
        ZoPixelBuffer* buffer = row.kind == 'j'   ? Read<ZoImageReaderJPG>("forged.jpg", row.bytes)
                                : row.kind == 'g' ? Read<ZoImageReaderGIF>("forged.gif", row.bytes)
                                                  : Read<ZoImageReaderPNG>("forged.png", row.bytes);
        EXPECT_EQ(nullptr, buffer) << row.what << " (" << row.bytes.size() << " bytes)";
        if (buffer) buffer->DeleteThis();
    }
    // The smallest claim above is 100 million pixels; none of it was ever touched.
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024);

    // The same files with honest headers are read.
    for (ZoPixelBuffer* buffer : {Read<ZoImageReaderJPG>("honest.jpg", JpegClaiming(8, 8)),
                                  Read<ZoImageReaderGIF>("honest.gif", GifClaiming(3, 2, 1, 1)),
                                  Read<ZoImageReaderPNG>("honest.png", PngClaiming(1, 1))}) {
        ASSERT_NE(nullptr, buffer);
        buffer->DeleteThis();
    }
}

// The ceiling is the renderer's maximum texture size once it is known.
TEST_F(ZoImageSizeLimitTest, TheCeilingFollowsTheMaximumTextureSize) {
    EXPECT_EQ(ZoImageReader::kMaxDimensionWithoutGL, ZoImageReader::GetMaxDimension());
    EXPECT_TRUE(ZoImageReader::SizeAllowed(16384, 16384));
    EXPECT_FALSE(ZoImageReader::SizeAllowed(16385, 1));
    EXPECT_FALSE(ZoImageReader::SizeAllowed(0, 1));
    ZoImageReader::SetMaxDimension(8);
    ZoPixelBuffer* small = Read<ZoImageReaderJPG>("small.jpg", JpegClaiming(8, 8));
    ASSERT_NE(nullptr, small);
    small->DeleteThis();
    const std::vector<uint8_t> wide = ZoEncodeJpeg(16, 8, 3, std::vector<uint8_t>(16 * 8 * 3, 90));
    EXPECT_EQ(nullptr, Read<ZoImageReaderJPG>("wide.jpg", wide));
    EXPECT_EQ(nullptr, Read<ZoImageReaderGIF>("wide.gif", GifClaiming(9, 2, 1, 1)));
    ZoImageReader::SetMaxDimension(0);
    EXPECT_EQ(ZoImageReader::kMaxDimensionWithoutGL, ZoImageReader::GetMaxDimension());
}
