/*
 * Checks the PNG reader and the decoder beneath it against images encoded in memory. Solid and
 * Striped describe a picture, ZoEncodePng turns it into file bytes, and those go either to the
 * fixture's Read or through a ZoTestMemStream straight to ZoDecodePng and ZoDecodePngInBands.
 * CollectedBands gathers what a band decode hands over, so that it can be compared byte for byte
 * with a whole decode of the same file. A decoded buffer belongs to the test, which releases it
 * with DeleteThis.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "ZoFile.h"
#include "ZoImageFixtures.h"
#include "ZoImageReaderPNG.h"
#include "ZoPixelBuffer.h"
#include "ZoPngDecode.h"

namespace {

class ZoImageReaderPNGTest : public ZoImageReaderTest<ZoImageReaderPNG> {
protected:
    ZoImageReaderPNGTest() : ZoImageReaderTest("image.png") {}
};

// Fills the packed bytes, not the pixels: below 8 bits one fill byte covers several pixels.
// Palette and grey both fall through to one channel, and a palette picture still needs its palette
// set by the caller.
ZoTestPng Solid(int colorType, int bitDepth, uint32_t width, uint32_t height, uint8_t fill) {
    ZoTestPng p;
    p.width = width;
    p.height = height;
    p.colorType = colorType;
    p.bitDepth = bitDepth;
    const int channels = colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : colorType == PNG_COLOR_TYPE_RGB     ? 3
                         : colorType == PNG_COLOR_TYPE_GA      ? 2
                                                               : 1;
    // Rows are rounded up to whole bytes: 5 palette pixels of 4 bits are 20 bits, and (20 + 7) / 8
    // gives 3 bytes.
    const size_t rowBytes = (size_t(width) * channels * bitDepth + 7) / 8;
    p.rows.assign(height, std::vector<uint8_t>(rowBytes, fill));
    return p;
}

}  // namespace

TEST_F(ZoImageReaderPNGTest, ColourTypesAndTransparencyPickTheFormat) {
    struct Row {
        const char* what;
        int colorType, bitDepth;
        bool trns;
        uint32_t format;
    } rows[] = {
        {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, ZoPixelFormat::RGBA8888},
        {"grey+alpha", PNG_COLOR_TYPE_GA, 8, false, ZoPixelFormat::LA88},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, ZoPixelFormat::RGB888},
        {"palette+tRNS", PNG_COLOR_TYPE_PALETTE, 4, true, ZoPixelFormat::RGBA8888},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false, ZoPixelFormat::RGB888},
        {"RGB+tRNS", PNG_COLOR_TYPE_RGB, 8, true, ZoPixelFormat::RGBA8888},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, false, ZoPixelFormat::L8},
        {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, ZoPixelFormat::L8},
        {"grey+tRNS", PNG_COLOR_TYPE_GRAY, 8, true, ZoPixelFormat::LA88},
    };
    for (const Row& r : rows) {
        ZoTestPng p = Solid(r.colorType, r.bitDepth, 5, 3, 0);
        // The fill is 0, so every pixel has index 0 and one palette entry is enough.
        if (r.colorType == PNG_COLOR_TYPE_PALETTE) p.palette = {1, 2, 3};
        // For a palette, tRNS lists an alpha per entry; for the other types it names one
        // transparent colour in big-endian 16-bit samples, here 9. No pixel has that value, so the
        // alpha channel must come from the chunk being there, not from a match.
        if (r.trns)
            p.trns = r.colorType == PNG_COLOR_TYPE_PALETTE ? std::vector<uint8_t>{128}
                                                           : std::vector<uint8_t>{0, 9, 0, 9, 0, 9};
        ZoPixelBuffer* buf = Read(ZoEncodePng(p));
        ASSERT_NE(nullptr, buf) << r.what;
        EXPECT_EQ(r.format, buf->mFormat.mFormat) << r.what;
        EXPECT_EQ(5u, buf->GetWidth());
        EXPECT_EQ(3u, buf->GetHeight());
        EXPECT_EQ(1u, buf->mLevelCount);
        buf->DeleteThis();
    }
}

TEST_F(ZoImageReaderPNGTest, PixelsComeOutExpandedTopRowFirst) {
    // A 1-bit palette image with a transparent second colour, interlaced.
    ZoTestPng p;
    p.width = 9;
    p.height = 2;
    p.colorType = PNG_COLOR_TYPE_PALETTE;
    p.bitDepth = 1;
    p.interlaced = true;
    p.palette = {10, 20, 30, 40, 50, 60};
    p.trns = {255, 0};
    // Nine 1-bit pixels need two bytes. The leftmost pixel is the top bit, so the ninth sits alone
    // in bit 7 of the second byte.
    p.rows = {{0x80, 0x80}, {0x7F, 0x00}};  // row 0: 1 0 0 0 0 0 0 0 1, row 1: 0 1 1 1 1 1 1 1 0
    ZoPixelBuffer* buf = Read(ZoEncodePng(p));
    ASSERT_NE(nullptr, buf);
    const std::vector<uint8_t> opaque = {10, 20, 30, 255}, clear = {40, 50, 60, 0};
    EXPECT_EQ(clear, Pixel(buf, 0, 0));
    EXPECT_EQ(opaque, Pixel(buf, 1, 0));
    EXPECT_EQ(clear, Pixel(buf, 8, 0));
    EXPECT_EQ(opaque, Pixel(buf, 0, 1));
    EXPECT_EQ(clear, Pixel(buf, 7, 1));
    buf->DeleteThis();

    // Grey of 2 bits becomes 8 bits; the transparent grey value gets alpha 0.
    ZoTestPng g = Solid(PNG_COLOR_TYPE_GRAY, 2, 4, 1, 0);
    g.rows[0] = {0x1B};  // 0 1 2 3
    // The transparent grey is given on the image's own 2-bit scale, so it is 2 and not the widened
    // 0xAA.
    g.trns = {0, 2};
    buf = Read(ZoEncodePng(g));
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ((std::vector<uint8_t>{0, 255}), Pixel(buf, 0, 0));
    // Widening from 2 to 8 bits multiplies by 0x55, which takes the largest value 3 to 0xFF.
    EXPECT_EQ((std::vector<uint8_t>{0x55, 255}), Pixel(buf, 1, 0));
    EXPECT_EQ((std::vector<uint8_t>{0xAA, 0}), Pixel(buf, 2, 0));
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 255}), Pixel(buf, 3, 0));
    buf->DeleteThis();
}

TEST_F(ZoImageReaderPNGTest, SixteenBitsAndBrokenStreamsGiveNull) {
    ZoTestPng rgba = Solid(PNG_COLOR_TYPE_RGB_ALPHA, 8, 16, 16, 0x5A);
    const std::vector<uint8_t> good = ZoEncodePng(rgba);
    // The intact file has to decode first, so that the damaged copies below can be taken to fail
    // for their damage.
    ZoPixelBuffer* buf = Read(good);
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();

    std::vector<std::pair<const char*, std::vector<uint8_t>>> cases;
    cases.push_back({"16 bits", ZoEncodePng(Solid(PNG_COLOR_TYPE_RGB, 16, 4, 4, 1))});
    // The closing IEND chunk takes 12 bytes and the checksum before it 4, so dropping 30 reaches
    // back past both.
    cases.push_back({"cut in the pixel data", std::vector<uint8_t>(good.begin(), good.end() - 30)});
    // Signature, chunk length, chunk type and width take 8 + 4 + 4 + 4 = 20 bytes, so the file
    // ends just before the height.
    cases.push_back({"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 20)});
    std::vector<uint8_t> crc = good;
    // Signature and header chunk end at byte 33 and the next chunk's length at byte 37. A chunk's
    // checksum covers its type and its data, so a change at 40 is covered.
    crc[40] ^= 0xFF;  // inside the first data chunk: its checksum no longer matches
    cases.push_back({"bad checksum", crc});
    std::vector<uint8_t> signature = good;
    signature[1] = 'X';
    cases.push_back({"not a PNG", signature});
    cases.push_back({"empty", {}});
    for (const auto& c : cases) {
        EXPECT_EQ(nullptr, Read(c.second)) << c.first;
    }
}

TEST(ZoPngDecodeTest, SizeTheDataCannotInflateToIsRejected) {
    // 256 x 256 zero RGBA pixels: 256 KiB of rows that deflate to well under a kilobyte.
    const std::vector<uint8_t> png = ZoEncodePng(Solid(PNG_COLOR_TYPE_RGB_ALPHA, 8, 256, 256, 0));
    ASSERT_LT(png.size(), 1024u);
    ZoTestMemStream unknown(png);
    // UINT64_MAX stands for a source of unknown size, which leaves the claimed dimensions
    // unchecked against it.
    ZoPixelBuffer* buf = ZoDecodePng(&unknown, UINT64_MAX);
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();
    // Claimed to come from 100 bytes: 256 KiB of rows cannot inflate from that.
    ZoTestMemStream small(png);
    // The stream still holds the whole PNG; only the stated size differs. Deflate yields at most
    // about 1032 bytes for each byte of input, so 100 bytes give some 103 KB, short of the 262,144
    // bytes of pixels.
    EXPECT_EQ(nullptr, ZoDecodePng(&small, 100));
    ZoTestMemStream enough(png);
    buf = ZoDecodePng(&enough, png.size());
    ASSERT_NE(nullptr, buf);
    buf->DeleteThis();
}

TEST_F(ZoImageReaderPNGTest, HeadIsNotRead) {
    ZoTestMemStream stream(ZoEncodePng(Solid(PNG_COLOR_TYPE_RGB, 8, 2, 2, 0)));
    uint32_t w, h, faces;
    ZoPixelFormat format;
    bool mips;
    // A valid PNG is used, so false means that this reader offers no head at all. The outputs are
    // left unset and must not be looked at.
    EXPECT_FALSE(mReader.ReadHead(&stream, w, h, format, faces, mips));
}

namespace {

// What a decode into bands handed over: the image's rows laid end to end, and the bands' rows.
struct CollectedBands : ZoImageBands {
    uint32_t width = 0, height = 0, pixelSize = 0;
    ZoPixelFormat format;
    std::vector<uint8_t> bytes;
    std::vector<std::pair<uint32_t, uint32_t>> bands;
    // The default is a band count no test reaches, so every band is accepted unless a test lowers
    // it.
    uint32_t stopAtBand = UINT32_MAX;
    // Has to run before Rows, which works out the length of its data from the width and pixel size
    // stored here.
    bool Begin(uint32_t w, uint32_t h, const ZoPixelFormat& f) override {
        width = w;
        height = h;
        format = f;
        pixelSize = f.GetPixelSize();
        return true;
    }
    bool Rows(uint32_t first, uint32_t count, const uint8_t* data) override {
        // Refuses before recording: with stopAtBand 1 the first band is kept and the second call
        // returns false, leaving one entry in bands.
        if (bands.size() == stopAtBand) return false;
        bands.emplace_back(first, count);
        // Rows are taken as tightly packed: 3 rows of 5 RGBA pixels are 3 * 5 * 4 = 60 bytes.
        bytes.insert(bytes.end(), data, data + size_t(count) * width * pixelSize);
        return true;
    }
};

// Rows of distinct bytes, so that a row out of place or cut short shows.
ZoTestPng Striped(int colorType, uint32_t width, uint32_t height, bool interlaced) {
    ZoTestPng p = Solid(colorType, 8, width, height, 0);
    p.interlaced = interlaced;
    for (uint32_t y = 0; y < height; ++y) {
        // Neighbouring bytes differ by 3 and neighbouring rows by 7, modulo 256; byte 5 of row 2
        // is 14 + 15 = 29.
        for (size_t i = 0; i < p.rows[y].size(); ++i) p.rows[y][i] = uint8_t(y * 7 + i * 3);
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        // The stripes serve as palette indices and can take any byte value, so all 256 entries are
        // filled. The first component equals the index, which keeps the colours distinct.
        for (int i = 0; i < 256; ++i) p.palette.insert(p.palette.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)});
    }
    return p;
}

}  // namespace

// Bands give the rows a whole decode gives, in order, at most a band's rows at a time; an
// interlaced image, complete only at its last pass, comes as one band.
TEST(ZoPngDecodeTest, BandsHoldTheRowsOfTheWholeImage) {
    // The expected lists are written in terms of the constant, so it can change without touching
    // them as long as it stays at 3 or more; below that the 3 leftover rows would not fit in one
    // band.
    const uint32_t band = kPngBandRows;
    struct Row {
        const char* what;
        int colorType;
        uint32_t width, height;
        bool interlaced;
        std::vector<std::pair<uint32_t, uint32_t>> bands;
    } rows[] = {
        {"RGBA, two bands and a part",
         PNG_COLOR_TYPE_RGB_ALPHA,
         5,
         2 * band + 3,
         false,
         {{0, band}, {band, band}, {2 * band, 3}}},
        {"RGB, one band exactly", PNG_COLOR_TYPE_RGB, 7, band, false, {{0, band}}},
        {"palette, one row", PNG_COLOR_TYPE_PALETTE, 9, 1, false, {{0, 1}}},
        {"grey", PNG_COLOR_TYPE_GRAY, 3, band + 1, false, {{0, band}, {band, 1}}},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 6, band + 5, true, {{0, band + 5}}},
    };
    for (const Row& r : rows) {
        const std::vector<uint8_t> png = ZoEncodePng(Striped(r.colorType, r.width, r.height, r.interlaced));
        ZoTestMemStream whole(png);
        ZoPixelBuffer* buf = ZoDecodePng(&whole, UINT64_MAX);
        ASSERT_NE(nullptr, buf) << r.what;
        // Decoding consumes a stream, so the band decode gets a fresh one over the same bytes.
        ZoTestMemStream stream(png);
        CollectedBands got;
        EXPECT_TRUE(ZoDecodePngInBands(&stream, UINT64_MAX, got)) << r.what;
        EXPECT_EQ(buf->GetWidth(), got.width) << r.what;
        EXPECT_EQ(buf->GetHeight(), got.height) << r.what;
        EXPECT_EQ(buf->mFormat.mFormat, got.format.mFormat) << r.what;
        EXPECT_EQ(r.bands, got.bands) << r.what;
        const uint8_t* data = buf->mData + buf->mOffsets[0];
        // Comparing vectors checks the length too, so a lost or repeated row fails as well as a
        // wrong byte.
        EXPECT_EQ(std::vector<uint8_t>(data, data + buf->GetLevelSize(0)), got.bytes) << r.what;
        buf->DeleteThis();
    }
}

// A stream cut in its pixel data fails after the bands before the cut; bands that stop the decode
// make it fail too.
TEST(ZoPngDecodeTest, BandsOfACutStreamOrAStoppedDecodeFail) {
    const std::vector<uint8_t> png = ZoEncodePng(Striped(PNG_COLOR_TYPE_RGB_ALPHA, 64, 4 * kPngBandRows, false));
    ZoTestMemStream cut(std::vector<uint8_t>(png.begin(), png.end() - png.size() / 3));
    CollectedBands before;
    EXPECT_FALSE(ZoDecodePngInBands(&cut, UINT64_MAX, before));
    // How many bands come out depends on where the compressed data breaks off, so the test asks
    // only that the image of four is not complete.
    EXPECT_LT(before.bands.size(), 4u);

    ZoTestMemStream stream(png);
    CollectedBands stopped;
    stopped.stopAtBand = 1;
    EXPECT_FALSE(ZoDecodePngInBands(&stream, UINT64_MAX, stopped));
    EXPECT_EQ(1u, stopped.bands.size());
}
