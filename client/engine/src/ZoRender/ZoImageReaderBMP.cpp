/*
 * Turns an uncompressed BMP stream into a pixel buffer, top row first and red before blue. Both
 * entry points start with ReadDesc, which consumes the 54 header bytes and normalises the fields
 * that later steps rely on. ReadFile then follows the file's order: colour table, gap up to the
 * pixel offset, padded rows. Images of 24 and 32 bits are reordered in place, while palettised
 * ones stay as indices in a first buffer until a second, RGB888 one is filled from the table.
 */
#include "ZoImageReaderBMP.h"

#include <cstring>
#include <vector>

#include "ZoPixelBuffer.h"
#include "ZoStream.h"

namespace {

constexpr uint16_t kBmpType = 0x4D42;  // "BM"
constexpr uint32_t kHeadersSize = 54;
constexpr uint32_t kPaletteEntries = 256;

}  // namespace

// Only all-lower and all-upper spellings match, so ".Bmp" is refused.
bool ZoImageReaderBMP::ReadFileSupport(const std::string& ext) const { return ext == ".bmp" || ext == ".BMP"; }

bool ZoImageReaderBMP::ReadDesc(ZoStream* stream, ZoImageHeaderBMP& h, ZoPixelFormat& format, uint32_t& faceCount,
                                bool& bottomUp) {
    // Fields are read one by one because the struct has padding after mType and could not be
    // filled by one 54-byte read.
    if (!ReadU16(stream, h.mType) || !ReadU32(stream, h.mFileSize) || !ReadU32(stream, h.mReserved) ||
        !ReadU32(stream, h.mOffBits) || !ReadU32(stream, h.mSize) || !ReadS32(stream, h.mWidth) ||
        !ReadS32(stream, h.mHeight) || !ReadU16(stream, h.mPlanes) || !ReadU16(stream, h.mBitCount) ||
        !ReadU32(stream, h.mCompression) || !ReadU32(stream, h.mSizeImage) || !ReadS32(stream, h.mXPelsPerMeter) ||
        !ReadS32(stream, h.mYPelsPerMeter) || !ReadU32(stream, h.mClrUsed) || !ReadU32(stream, h.mClrImportant)) {
        return false;
    }
    if (h.mType != kBmpType) {
        return false;
    }
    switch (h.mBitCount) {
        case 4:
        case 8:
            format = ZoPixelFormat::L8;
            break;
        case 24:
            format = ZoPixelFormat::RGB888;
            break;
        case 32:
            format = ZoPixelFormat::RGBA8888;
            break;
        default:
            return false;
    }
    // Values 1 and 2 are the run-length encodings, whose rows have no fixed length, whereas
    // ReadFile needs one.
    if (h.mCompression == 1 || h.mCompression == 2) {
        return false;
    }
    // A negative width or an extreme height cannot be a real image.
    if (h.mWidth < 0 || h.mHeight == INT32_MIN) {
        return false;
    }
    // A zero count means a full table: 16 entries for 4 bits, 256 for 8. ReadFile sizes the table
    // from this value.
    if (h.mBitCount != 24 && h.mBitCount != 32 && h.mClrUsed == 0) {
        h.mClrUsed = 1u << h.mBitCount;
    }
    bottomUp = h.mHeight > 0;
    // INT32_MIN was refused above, so the negation cannot overflow.
    if (h.mHeight < 0) {
        h.mHeight = -h.mHeight;
    }
    faceCount = 1;
    return SizeAccepted("BMP", static_cast<uint32_t>(h.mWidth), static_cast<uint32_t>(h.mHeight));
}

ZoPixelBuffer* ZoImageReaderBMP::ReadFile(ZoStream* stream) {
    ZoImageHeaderBMP h;
    ZoPixelFormat format;
    uint32_t faceCount = 0;
    bool bottomUp = false;
    if (!ReadDesc(stream, h, format, faceCount, bottomUp)) {
        return nullptr;
    }
    const uint32_t width = static_cast<uint32_t>(h.mWidth);
    const uint32_t height = static_cast<uint32_t>(h.mHeight);
    const bool palettised = format == ZoPixelFormat::L8;
    // Widened before multiplying, since a colour count from the file times 4 can exceed 32 bits.
    const uint64_t tableBytes = static_cast<uint64_t>(h.mClrUsed) * 4;

    // Everything the headers promise must lie in the file before anything is allocated: rows are
    // padded to 4 bytes, and a 4-bit row holds two pixels a byte (a last odd pixel in a byte of its own).
    const uint64_t rowBytes =
        h.mBitCount == 4 ? (static_cast<uint64_t>(width) + 1) / 2 : static_cast<uint64_t>(h.mBitCount / 8) * width;
    // Rounds up to a multiple of 4: a 24-bit row 5 pixels wide has 15 bytes and takes 16 in the
    // file.
    const uint64_t paddedRow = (rowBytes + 3) & ~static_cast<uint64_t>(3);
    // Bytes between the table and the pixels. With 256 entries and an offset of 1078 it is 1078 -
    // 1024 - 54 = 0. It is signed because a small offset makes it negative; the pixels are then
    // read straight after the table.
    const int64_t gap = static_cast<int64_t>(h.mOffBits) - static_cast<int64_t>(tableBytes) - kHeadersSize;
    const uint64_t needed = tableBytes + (gap > 0 ? static_cast<uint64_t>(gap) : 0) + paddedRow * height;
    if (needed > BytesLeft(stream)) {
        return nullptr;
    }

    ZoPixelBuffer* buffer = new ZoPixelBuffer(width, height, format, 1, 1);
    if (!buffer->IsValid()) {
        buffer->DeleteThis();
        return nullptr;
    }

    bool ok = true;
    if (palettised) {
        // The table has 256 entries; entries past them are read and dropped.
        ZoColorPalette::Entry table[kPaletteEntries];
        // Entries the file does not supply stay black, so an index beyond a short table still
        // finds a defined colour.
        std::memset(table, 0, sizeof(table));
        // With 300 colours, 1024 bytes are kept and the other 176 skipped, which leaves the stream
        // at the end of the table.
        const uint32_t kept = h.mClrUsed < kPaletteEntries ? h.mClrUsed : kPaletteEntries;
        ok = ReadBytes(stream, table, static_cast<uint64_t>(kept) * 4) &&
             SkipBytes(stream, tableBytes - static_cast<uint64_t>(kept) * 4);
        if (ok) {
            buffer->mPalette = new ZoColorPalette(false, kPaletteEntries, table);
        }
    } else {
        // True-colour files may carry a table too; it has no use here but must be passed to reach
        // the pixels.
        ok = SkipBytes(stream, tableBytes);
    }
    if (ok && gap > 0) {
        ok = SkipBytes(stream, static_cast<uint64_t>(gap));
    }

    std::vector<uint8_t> row(paddedRow);
    const uint64_t bufferRow = static_cast<uint64_t>(buffer->mPixelSize) * width;
    for (uint32_t y = 0; ok && y < height; ++y) {
        ok = ReadBytes(stream, row.data(), paddedRow);
        if (ok) {
            // Bottom-up files store the last row first: with height 3, file row 0 goes to buffer
            // row 2.
            const uint32_t target = bottomUp ? height - 1 - y : y;
            std::memcpy((*buffer)(0, target, 0, 0), row.data(), rowBytes < bufferRow ? rowBytes : bufferRow);
        }
    }
    if (!ok) {
        buffer->DeleteThis();
        return nullptr;
    }

    // File pixels lie blue, green, red, so the outer two bytes are swapped. The fourth byte of
    // 32-bit pixels is replaced by full opacity.
    if (h.mBitCount == 24 || h.mBitCount == 32) {
        const uint32_t ps = buffer->mPixelSize;
        uint8_t* p = buffer->mData;
        const uint64_t count = static_cast<uint64_t>(width) * height;
        for (uint64_t i = 0; i < count; ++i, p += ps) {
            const uint8_t blue = p[0];
            p[0] = p[2];
            p[2] = blue;
            if (ps == 4) {
                p[3] = 255;
            }
        }
        return buffer;
    }

    // Palettised: look every index up in the table.
    ZoPixelBuffer* rgb = new ZoPixelBuffer(width, height, ZoPixelFormat::RGB888, 1, 1);
    if (!rgb->IsValid()) {
        rgb->DeleteThis();
        buffer->DeleteThis();
        return nullptr;
    }
    const ZoColorPalette::Entry* table = buffer->mPalette->mEntries;
    if (!table) {
        rgb->DeleteThis();
        buffer->DeleteThis();
        return nullptr;
    }
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* src = (*buffer)(0, y, 0, 0);
        uint8_t* dst = (*rgb)(0, y, 0, 0);
        for (uint32_t x = 0; x < width; ++x, dst += 3) {
            uint8_t index;
            if (h.mBitCount == 4) {
                // The left pixel of a pair is in the high half: byte 0xA3 gives index 10 for even
                // x and 3 for odd x.
                const uint8_t pair = src[x / 2];
                index = (x & 1) ? (pair & 0x0F) : (pair >> 4);
            } else {
                index = src[x];
            }
            // An 8-bit index cannot pass the end of the 256-entry table, so no range check is
            // needed.
            const ZoColorPalette::Entry& e = table[index];
            dst[0] = e.c[2];
            dst[1] = e.c[1];
            dst[2] = e.c[0];
        }
    }
    // Released only now because both the indices and the table are read through this buffer.
    buffer->DeleteThis();
    return rgb;
}

bool ZoImageReaderBMP::ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format,
                                uint32_t& faceCount, bool& hasMipmaps) {
    ZoImageHeaderBMP h;
    bool bottomUp = false;
    if (!ReadDesc(stream, h, format, faceCount, bottomUp)) {
        return false;
    }
    width = static_cast<uint32_t>(h.mWidth);
    height = static_cast<uint32_t>(h.mHeight);
    hasMipmaps = false;
    return true;
}
