#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZoFile.h"
#include "ZoPixelBuffer.h"
#include "ZoStream.h"

// Image files made by the tests themselves: little-endian byte builders for the simple formats and
// small encoders (libpng, libjpeg, giflib) for the compressed ones.

// Appends little-endian fields.
class ZoByteWriter {
public:
    ZoByteWriter& U8(uint8_t v) {
        mBytes.push_back(v);
        return *this;
    }
    ZoByteWriter& U16(uint16_t v) { return U8(uint8_t(v)).U8(uint8_t(v >> 8)); }
    ZoByteWriter& U32(uint32_t v) { return U16(uint16_t(v)).U16(uint16_t(v >> 16)); }
    ZoByteWriter& Bytes(const std::vector<uint8_t>& v) {
        mBytes.insert(mBytes.end(), v.begin(), v.end());
        return *this;
    }
    ZoByteWriter& Zeros(size_t n) {
        mBytes.insert(mBytes.end(), n, 0);
        return *this;
    }
    std::vector<uint8_t> mBytes;
};

// A stream over bytes in memory that cannot tell its length (unlike a file).
class ZoTestMemStream : public ZoStream {
public:
    explicit ZoTestMemStream(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}
    using ZoStream::Read;
    using ZoStream::Write;
    unsigned long Read(void* buffer, unsigned long count) override {
        const unsigned long left = mBytes.size() - mPos;
        const unsigned long n = count < left ? count : left;
        if (n) std::memcpy(buffer, mBytes.data() + mPos, n);
        mPos += n;
        return n;
    }
    unsigned long Write(void*, unsigned long) override { return 0; }
    unsigned long Skip(unsigned long count) override {
        const unsigned long left = mBytes.size() - mPos;
        mPos += count < left ? count : left;
        return 0;
    }

private:
    std::vector<uint8_t> mBytes;
    size_t mPos = 0;
};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ZoTempFolder {
public:
    ZoTempFolder();
    ~ZoTempFolder();
    ZoTempFolder(const ZoTempFolder&) = delete;
    ZoTempFolder& operator=(const ZoTempFolder&) = delete;

    std::string Path(const std::string& name) const { return mPath + "/" + name; }
    // Writes bytes to the named file and returns its path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

private:
    std::string mPath;
};

// Reads bytes with reader through a real file of that name in folder, so that the reader can bound
// sizes by the file's length. Null when the file cannot be opened or the reader refuses it.
template <class Reader>
ZoPixelBuffer* ZoReadImageFile(Reader& reader, const ZoTempFolder& folder, const std::string& name,
                               const std::vector<uint8_t>& bytes) {
    ZoFile file;
    if (!file.Open(folder.Write(name, bytes), ZoFile::kRead | ZoFile::kBinary, nullptr)) return nullptr;
    return reader.ReadFile(&file);
}

// The bytes of the pixel at (x, y) of the first level and face.
inline std::vector<uint8_t> ZoPixelBytes(ZoPixelBuffer* b, uint32_t x, uint32_t y) {
    const uint8_t* p = (*b)(x, y, 0, 0);
    return std::vector<uint8_t>(p, p + b->mPixelSize);
}

// A reader of one image kind under test, each image read through a file of the given name in a fresh
// folder.
template <class Reader>
class ZoImageReaderTest : public ::testing::Test {
protected:
    explicit ZoImageReaderTest(std::string fileName) : mFileName(std::move(fileName)) {}

    ZoPixelBuffer* Read(const std::vector<uint8_t>& bytes) {
        return ZoReadImageFile(mReader, mFolder, mFileName, bytes);
    }
    static std::vector<uint8_t> Pixel(ZoPixelBuffer* b, uint32_t x, uint32_t y) { return ZoPixelBytes(b, x, y); }

    ZoTempFolder mFolder;
    Reader mReader;

private:
    std::string mFileName;
};

// PNG encoding of rows (top first, already packed at the given depth). palette holds RGB triples;
// trns is the raw tRNS chunk content (empty for none).
struct ZoTestPng {
    uint32_t width = 1;
    uint32_t height = 1;
    int colorType = 0;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<std::vector<uint8_t>> rows;
    std::vector<uint8_t> palette;
    std::vector<uint8_t> trns;
};
std::vector<uint8_t> ZoEncodePng(const ZoTestPng& png);

// JPEG encoding of width x height pixels with components bytes each (1 grey, 3 RGB, 4 CMYK),
// at the highest quality.
std::vector<uint8_t> ZoEncodeJpeg(uint32_t width, uint32_t height, int components, const std::vector<uint8_t>& pixels);

// GIF encoding: a logical screen with a global colour table (RGB triples, may be empty) and one
// image placed at (left, top) with its own raster and an optional local table.
struct ZoTestGif {
    int screenWidth = 1;
    int screenHeight = 1;
    int background = 0;
    std::vector<uint8_t> globalColors;
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    std::vector<uint8_t> localColors;
    std::vector<uint8_t> raster;
    // Rows stored in the four interlace passes (raster stays in screen order).
    bool interlaced = false;
};
std::vector<uint8_t> ZoEncodeGif(const ZoTestGif& gif);

// The CRC-32 of PNG chunks (over type and data), for tests that patch a chunk.
uint32_t ZoTestCrc32(const uint8_t* data, size_t size);
