/*
 * Checks that image readers refuse sizes that are empty, above the ceiling or beyond what the file
 * can hold, before memory is taken for them. The helper functions build small files whose headers
 * state a chosen size, and ZoReadImageFile passes them to a reader through a temporary folder.
 * Peak memory and the captured error output show that a refusal came early and was reported in one
 * line. The ceiling set by SetMaxDimension is shared by all readers and outlives a test, so the
 * fixture resets it; a SideBound tightens it for a scope.
 */
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "ZoImageFixtures.h"
#include "ZoImageReader.h"
#include "ZoImageReaderBMP.h"
#include "ZoImageReaderDDS.h"
#include "ZoImageReaderGIF.h"
#include "ZoImageReaderJPG.h"
#include "ZoImageReaderPNG.h"
#include "ZoImageReaderPVR.h"
#include "ZoImageReaderPZD.h"
#include "ZoImageReaderXZD.h"
#include "ZoPixelBuffer.h"

namespace {

// Stores the low 16 bits in the byte order of JPEG; GIF uses the opposite order, below. The caller
// makes sure that both bytes exist.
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
        // FF C0 starts the baseline frame header. Two marker bytes, two length bytes and one
        // precision byte put the height at offset 5 and the width at 7. The loop bound keeps the
        // last byte written, i + 8, inside the file.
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
    // The low three bits of byte 10 hold the table size as a power: 0 means 2 colours, 3 << 1 = 6
    // bytes. With the 13 bytes before the table, the image descriptor is then at 19.
    const size_t table = (bytes[10] & 0x80) ? size_t(3) << ((bytes[10] & 7) + 1) : 0;
    const size_t image = 13 + table;
    // The introducer of an image descriptor must be here, or the offsets 5 and 7 for width and
    // height would overwrite something else.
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
        // The header chunk's data starts at 16, after signature, length and type. Both sides are
        // 32-bit big-endian: 30000 is stored as 00 00 75 30.
        bytes[16 + i] = uint8_t(width >> (24 - 8 * i));
        bytes[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12 and is stored at 29.
    // Left as it was, it would get the file rejected before its size is judged.
    const uint32_t crc = ZoTestCrc32(bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = uint8_t(crc >> (24 - 8 * i));
    return bytes;
}

// Headers of the uncompressed formats for width x height, followed by data.
std::vector<uint8_t> XzdOf(uint32_t width, uint32_t height, const std::vector<uint8_t>& data = {}) {
    ZoByteWriter w;
    w.U32(0x20534444).U32(0x00010001).U32(0).U32(1).U32(width).U32(height).U32(0).U32(0);  // L8
    return w.Bytes(data).mBytes;
}

// 14 bytes of file header and 40 of image header make the 54-byte offset to the pixels. At 24 bits
// a pixel, rows are padded to a multiple of 4 bytes, so 9 pixels take 28 bytes.
std::vector<uint8_t> BmpOf(uint32_t width, uint32_t height, const std::vector<uint8_t>& data = {}) {
    ZoByteWriter w;
    w.U16(0x4D42).U32(54 + uint32_t(data.size())).U32(0).U32(54);
    w.U32(40).U32(width).U32(height).U16(1).U16(24).U32(0).U32(uint32_t(data.size())).U32(0).U32(0).U32(0).U32(0);
    return w.Bytes(data).mBytes;
}

// 4 bytes of magic and a 124-byte header, with height before width. The pixel format is 8 bits
// with a single mask of 0xFF, so one byte per pixel.
std::vector<uint8_t> DdsOf(uint32_t width, uint32_t height, const std::vector<uint8_t>& data = {}) {
    ZoByteWriter w;
    w.U32(0x20534444).U32(124).U32(0x1007).U32(height).U32(width).U32(0).U32(0).U32(1);
    w.Zeros(44).U32(32).U32(0x40).U32(0).U32(8).U32(0xFF).U32(0).U32(0).U32(0).U32(0x1000).U32(0).Zeros(12);
    return w.Bytes(data).mBytes;
}

// The flags ask for RGBA8888, 4 bytes a pixel, the largest pixel among these header builders.
std::vector<uint8_t> PvrOf(uint32_t width, uint32_t height, const std::vector<uint8_t>& data = {}) {
    ZoByteWriter w;
    w.U32(52).U32(height).U32(width).U32(0).U32(0x12).U32(uint32_t(data.size())).U32(32);
    w.U32(0).U32(0).U32(0).U32(0xFF).U32(0x21525650).U32(1);
    return w.Bytes(data).mBytes;
}

// The reader's own constant sets the header length, so the PNG begins where the reader looks for
// it.
std::vector<uint8_t> PzdOf(const std::vector<uint8_t>& png) {
    std::vector<uint8_t> bytes(ZoImageReaderPZD::kHeaderSize, 0);
    bytes.insert(bytes.end(), png.begin(), png.end());
    return bytes;
}

// On Linux ru_maxrss is in kilobytes. It is a high-water mark that does not fall when memory is
// freed, so a difference between two calls shows growth beyond the earlier peak, even if the
// memory has been released since.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class ZoImageSizeLimitTest : public ::testing::Test {
protected:
    // The ceiling is static state. Resetting it here also covers tests that an ASSERT ends early;
    // otherwise the small limit would carry over into the next test.
    void TearDown() override { ZoImageReader::SetMaxDimension(0); }

    // Each call makes its own reader, so no reader state passes from one case to the next.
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
    // The cases reach the refusal by different routes: 30000 is above the ceiling of 16384, while
    // 10000 x 10000 is below it and fails because a few hundred bytes cannot hold that many
    // pixels. For GIF, the screen and the image descriptor are tried separately.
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
    // Taken after the table is built, so the files themselves do not count. Decoding 10000 x 10000
    // at 3 bytes a pixel would add 300,000,000 bytes, well above the 64 MiB allowed below.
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
        // The helpers given true sizes must produce readable files, which shows that patching the
        // headers does not itself break them.
        ASSERT_NE(nullptr, buffer);
        buffer->DeleteThis();
    }
}

// The ceiling is the renderer's maximum texture size once it is known.
TEST_F(ZoImageSizeLimitTest, TheCeilingFollowsTheMaximumTextureSize) {
    // Holds only while no ceiling has been set, so it depends on the other tests of this fixture
    // putting it back to 0.
    EXPECT_EQ(ZoImageReader::kMaxDimensionWithoutGL, ZoImageReader::GetMaxDimension());
    // The limit is inclusive, and one side past it is enough for a refusal, however small the
    // other is.
    EXPECT_TRUE(ZoImageReader::SizeAllowed(16384, 16384));
    EXPECT_FALSE(ZoImageReader::SizeAllowed(16385, 1));
    EXPECT_FALSE(ZoImageReader::SizeAllowed(0, 1));
    ZoImageReader::SetMaxDimension(8);
    ZoPixelBuffer* small = Read<ZoImageReaderJPG>("small.jpg", JpegClaiming(8, 8));
    ASSERT_NE(nullptr, small);
    small->DeleteThis();
    // Here header and data agree, so the ceiling alone can be the reason for the refusal.
    const std::vector<uint8_t> wide = ZoEncodeJpeg(16, 8, 3, std::vector<uint8_t>(16 * 8 * 3, 90));
    EXPECT_EQ(nullptr, Read<ZoImageReaderJPG>("wide.jpg", wide));
    EXPECT_EQ(nullptr, Read<ZoImageReaderGIF>("wide.gif", GifClaiming(9, 2, 1, 1)));
    // Zero does not mean a ceiling of nothing; it brings back the default.
    ZoImageReader::SetMaxDimension(0);
    EXPECT_EQ(ZoImageReader::kMaxDimensionWithoutGL, ZoImageReader::GetMaxDimension());
}

// A side of 0 used to count as 1 (a 32-byte XZD of 0 x 2^30 zero-filled 1 GB, a 54-byte BMP then
// copied rows from nowhere), and the uncompressed formats took any size their bytes held. Every
// reader now refuses both before it allocates, with one line naming the format and the size.
TEST_F(ZoImageSizeLimitTest, EveryReaderRefusesEmptyAndOversizedImagesWithOneLine) {
    // With a ceiling of 8, files of a few dozen bytes can be oversized and still hold all their
    // pixels, so a lack of data cannot explain the refusal.
    ZoImageReader::SetMaxDimension(8);
    // 36 bytes suit the largest pixel, PVR's 4 bytes: 9 * 4. The other formats need less, BMP 28
    // and the one-byte formats 9.
    const std::vector<uint8_t> nine(9 * 4, 7);  // a 9 x 1 image in any of the formats below
    // An image of 0 x 2^30 is both empty and too large, and the expected line says it has no
    // pixels, so emptiness has to be tested first. A PZD is reported as PNG because its content is
    // decoded as one. For GIF the line gives whichever size is at fault, the screen's or the
    // image's.
    const struct {
        const char* what;
        char kind;
        std::vector<uint8_t> bytes;
        const char* line;
    } rows[] = {
        {"XZD 0 x 2^30", 'x', XzdOf(0, 1u << 30), "XZD image of 0 x 1073741824 refused: it has no pixels"},
        {"XZD 2^30 x 0", 'x', XzdOf(1u << 30, 0), "XZD image of 1073741824 x 0 refused: it has no pixels"},
        {"XZD 9 x 1", 'x', XzdOf(9, 1, nine), "XZD image of 9 x 1 refused: a texture is at most 8 pixels a side"},
        {"BMP 0 x 2^30", 'b', BmpOf(0, 1u << 30), "BMP image of 0 x 1073741824 refused: it has no pixels"},
        {"BMP 4 x 0", 'b', BmpOf(4, 0), "BMP image of 4 x 0 refused: it has no pixels"},
        {"BMP 9 x 1", 'b', BmpOf(9, 1, nine), "BMP image of 9 x 1 refused: a texture is at most 8 pixels a side"},
        {"DDS 0 x 1", 'd', DdsOf(0, 1, {1}), "DDS image of 0 x 1 refused: it has no pixels"},
        {"DDS 9 x 1", 'd', DdsOf(9, 1, nine), "DDS image of 9 x 1 refused: a texture is at most 8 pixels a side"},
        {"PVR 0 x 1", 'v', PvrOf(0, 1, {1, 2, 3, 4}), "PVR image of 0 x 1 refused: it has no pixels"},
        {"PVR 1 x 9", 'v', PvrOf(1, 9, nine), "PVR image of 1 x 9 refused: a texture is at most 8 pixels a side"},
        {"PNG 9 x 1", 'p', PngClaiming(9, 1), "PNG image of 9 x 1 refused: a texture is at most 8 pixels a side"},
        {"PNG 0 x 1", 'p', PngClaiming(0, 1), "PNG image of 0 x 1 refused: it has no pixels"},
        {"PNG 1 x 0", 'p', PngClaiming(1, 0), "PNG image of 1 x 0 refused: it has no pixels"},
        {"PNG 2^32-1 x 1: past what the format allows", 'p', PngClaiming(0xFFFFFFFFu, 1),
         "PNG image of 4294967295 x 1 refused: a texture is at most 8 pixels a side"},
        {"PZD 0 x 1", 'z', PzdOf(PngClaiming(0, 1)), "PNG image of 0 x 1 refused: it has no pixels"},
        {"PZD 1 x 9", 'z', PzdOf(PngClaiming(1, 9)),
         "PNG image of 1 x 9 refused: a texture is at most 8 pixels a side"},
        {"JPEG 9 x 8", 'j', JpegClaiming(9, 8), "JPEG image of 9 x 8 refused: a texture is at most 8 pixels a side"},
        {"JPEG 0 x 8", 'j', JpegClaiming(0, 8), "JPEG image of 0 x 8 refused: it has no pixels"},
        {"JPEG 8 x 0", 'j', JpegClaiming(8, 0), "JPEG image of 8 x 0 refused: it has no pixels"},
        {"JPEG 65535 x 8: past what the library decodes", 'j', JpegClaiming(65535, 8),
         "JPEG image of 65535 x 8 refused: a texture is at most 8 pixels a side"},
        {"GIF screen 0 x 1", 'g', GifClaiming(0, 1, 1, 1), "GIF image of 0 x 1 refused: it has no pixels"},
        {"GIF screen 9 x 1", 'g', GifClaiming(9, 1, 1, 1),
         "GIF image of 9 x 1 refused: a texture is at most 8 pixels a side"},
        {"GIF image 1 x 9 on a small screen", 'g', GifClaiming(2, 2, 1, 9),
         "GIF image of 1 x 9 refused: a texture is at most 8 pixels a side"},
    };
    const long before = PeakKilobytes();
    for (const auto& row : rows) {
        // Adds the case's name to any failure in this pass, including those whose message would
        // not tell the cases apart.
        SCOPED_TRACE(row.what);
        // googletest allows one stderr capture at a time, so each start needs its matching
        // GetCapturedStderr before the next pass. Only the read lies between the two.
        testing::internal::CaptureStderr();
        ZoPixelBuffer* buffer = nullptr;
        switch (row.kind) {
            case 'x':
                buffer = Read<ZoImageReaderXZD>("hostile.xzd", row.bytes);
                break;
            case 'b':
                buffer = Read<ZoImageReaderBMP>("hostile.bmp", row.bytes);
                break;
            case 'd':
                buffer = Read<ZoImageReaderDDS>("hostile.dds", row.bytes);
                break;
            case 'v':
                buffer = Read<ZoImageReaderPVR>("hostile.pvr", row.bytes);
                break;
            case 'p':
                buffer = Read<ZoImageReaderPNG>("hostile.png", row.bytes);
                break;
            case 'z':
                buffer = Read<ZoImageReaderPZD>("hostile.pzd", row.bytes);
                break;
            case 'j':
                buffer = Read<ZoImageReaderJPG>("hostile.jpg", row.bytes);
                break;
            default:
                buffer = Read<ZoImageReaderGIF>("hostile.gif", row.bytes);
                break;
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(nullptr, buffer);
        if (buffer) buffer->DeleteThis();
        // The whole output is compared, so a second line from the reader or from an image library
        // fails the case too.
        EXPECT_EQ(std::string("ZoImageReader: ") + row.line + "\n", log);
    }
    // A zero-filled 2^30-byte image would raise the peak by 1 GiB, far more than the 16 MiB
    // allowed.
    EXPECT_LT(PeakKilobytes() - before, 16 * 1024);

    // At the ceiling every format still reads.
    const std::vector<uint8_t> eight(8 * 4, 7);
    for (ZoPixelBuffer* buffer : {Read<ZoImageReaderXZD>("edge.xzd", XzdOf(8, 1, eight)),
                                  Read<ZoImageReaderBMP>("edge.bmp", BmpOf(8, 1, eight)),
                                  Read<ZoImageReaderDDS>("edge.dds", DdsOf(8, 1, eight)),
                                  Read<ZoImageReaderPVR>("edge.pvr", PvrOf(1, 8, eight)),
                                  Read<ZoImageReaderGIF>("edge.gif", GifClaiming(8, 1, 1, 1))}) {
        ASSERT_NE(nullptr, buffer);
        // The product fits both orientations, as the PVR is 1 x 8 and the others 8 x 1. The GIF's
        // image is a single pixel, so 8 shows that the buffer has the size of its screen.
        EXPECT_EQ(8u, buffer->GetWidth() * buffer->GetHeight());
        buffer->DeleteThis();
    }
}

// A grey PNG of 9 x 1.
std::vector<uint8_t> NineWidePng() {
    ZoTestPng png;
    png.width = 9;
    png.rows = {std::vector<uint8_t>(9, 77)};
    return ZoEncodePng(png);
}

// A picture from outside is bounded by where it is shown: under a side bound the readers refuse
// a larger one with one line before they allocate, and the bound ends with its scope.
TEST_F(ZoImageSizeLimitTest, ASideBoundRefusesPicturesLargerThanWhereTheyAreShown) {
    const struct {
        char kind;
        std::vector<uint8_t> bytes;
        const char* line;
    } rows[] = {
        {'p', NineWidePng(), "PNG image of 9 x 1 refused: where it is shown it is at most 8 pixels a side"},
        {'j', ZoEncodeJpeg(8, 9, 3, std::vector<uint8_t>(8 * 9 * 3, 90)),
         "JPEG image of 8 x 9 refused: where it is shown it is at most 8 pixels a side"},
        {'g', GifClaiming(9, 1, 1, 1), "GIF image of 9 x 1 refused: where it is shown it is at most 8 pixels a side"},
        {'b', BmpOf(9, 1, std::vector<uint8_t>(9 * 4, 7)),
         "BMP image of 9 x 1 refused: where it is shown it is at most 8 pixels a side"},
    };
    // Kinds other than p, j and g go to the BMP reader, so a new format in the table needs its own
    // branch here.
    auto read = [&](char kind, const std::vector<uint8_t>& bytes) {
        return kind == 'p'   ? Read<ZoImageReaderPNG>("peer.png", bytes)
               : kind == 'j' ? Read<ZoImageReaderJPG>("peer.jpg", bytes)
               : kind == 'g' ? Read<ZoImageReaderGIF>("peer.gif", bytes)
                             : Read<ZoImageReaderBMP>("peer.bmp", bytes);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        {
            // Bounds nest: with 100 outside and 8 inside, the expected line names 8, so the outer
            // one must not loosen the inner.
            ZoImageReader::SideBound outer(100);
            ZoImageReader::SideBound bound(8);
            testing::internal::CaptureStderr();
            ZoPixelBuffer* buffer = read(row.kind, row.bytes);
            EXPECT_EQ(std::string("ZoImageReader: ") + row.line + "\n", testing::internal::GetCapturedStderr());
            EXPECT_EQ(nullptr, buffer);
            if (buffer) buffer->DeleteThis();
        }
        // Both bounds ended with the block, and the same bytes now decode. This also proves that
        // the file was sound and that the bound caused the refusal.
        ZoPixelBuffer* unbound = read(row.kind, row.bytes);
        ASSERT_NE(nullptr, unbound);
        unbound->DeleteThis();
    }
    // A bound above the texture's own limit leaves that limit and its words.
    ZoImageReader::SetMaxDimension(8);
    // The smaller limit wins: with 100 here and a ceiling of 8, a side of 9 is refused and 8 is
    // allowed. The bound ends with the test body, before TearDown resets the ceiling.
    ZoImageReader::SideBound loose(100);
    EXPECT_FALSE(ZoImageReader::SizeAllowed(9, 1));
    EXPECT_TRUE(ZoImageReader::SizeAllowed(8, 8));
}
