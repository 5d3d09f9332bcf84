#pragma once

#include <cstdint>
#include <string>

#include "ZoBase.h"
#include "ZoPixelFormat.h"

class ZoPixelBuffer;
class ZoStream;

// Takes an image a band of rows at a time, so that its pixels need not all be held at once.
class ZoImageBands {
public:
    virtual ~ZoImageBands() {}
    // The image's size and format, before its first row; false stops the read.
    virtual bool Begin(uint32_t width, uint32_t height, const ZoPixelFormat& format) = 0;
    // Rows first to first + count - 1, top to bottom and one after the other, each its width in
    // pixels of its format, without padding; false stops the read.
    virtual bool Rows(uint32_t first, uint32_t count, const uint8_t* data) = 0;
};

// One image file format. Readers keep no state between calls, so one reader serves the main thread
// and the streaming workers at once.
class ZoImageReader : public ZoBase {
public:
    // True for the extensions this reader handles (dot included, all lower or all upper case).
    virtual bool ReadFileSupport(const std::string& ext) const = 0;
    // Decodes the image at the stream's position. Returns a new buffer owned by the caller, or null
    // when the data is rejected or ends early.
    virtual ZoPixelBuffer* ReadFile(ZoStream* stream) = 0;
    // Decodes the image at the stream's position into bands: the first level of what ReadFile
    // gives, handed over whole unless the format decodes row by row. False when the data is
    // rejected or ends early, or bands stopped the read; bands may have had rows by then.
    virtual bool ReadFileInBands(ZoStream* stream, ZoImageBands& bands);
    // Reads only the header. False when the format gives no header or the header is rejected.
    virtual bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format,
                          uint32_t& faceCount, bool& hasMipmaps) = 0;
    // The loader deletes its readers through this base.
    virtual ~ZoImageReader() {}

    // The largest width or height of an image when no GL context has told the renderer's own.
    static constexpr uint32_t kMaxDimensionWithoutGL = 16384;
    // The largest width or height an image may have: the GL's maximum texture size (the renderer
    // sets it at start-up), 0 for the fixed ceiling. Any thread may read it.
    static void SetMaxDimension(uint32_t size);
    static uint32_t GetMaxDimension();
    // Whether an image of that size may be decoded: neither side 0 nor above GetMaxDimension, nor
    // above the bound of a SideBound in scope on this thread. Readers ask before allocating, since
    // a header may claim any size.
    static bool SizeAllowed(uint64_t width, uint64_t height);
    // SizeAllowed, with one log line naming the kind of image ("BMP", "PNG", ...) when the size is
    // refused. Every reader asks it of the size its header claims before anything is allocated.
    static bool SizeAccepted(const char* kind, uint64_t width, uint64_t height);

    // While one lives, images decoded on its thread may be at most side pixels a side (0: no bound
    // of its own): a caller that knows how large it draws a picture from outside bounds what the
    // file's header may claim before anything is allocated. Bounds nest; the innermost holds.
    class SideBound {
    public:
        explicit SideBound(uint32_t side);
        ~SideBound();
        SideBound(const SideBound&) = delete;
        SideBound& operator=(const SideBound&) = delete;

    private:
        uint32_t mPrevious;
    };

protected:
    // Bytes left in the stream when it can tell (a file); UINT64_MAX when it cannot. Readers check
    // sizes taken from a header against it before allocating, since a resource update may replace
    // the file with anything.
    static uint64_t BytesLeft(ZoStream* stream);
    // Exactly count bytes, or false.
    static bool ReadBytes(ZoStream* stream, void* buffer, uint64_t count);
    // Little-endian fields; false when the stream ends first.
    static bool ReadU16(ZoStream* stream, uint16_t& value);
    static bool ReadU32(ZoStream* stream, uint32_t& value);
    static bool ReadS32(ZoStream* stream, int32_t& value);
    // Skips count bytes; false when the stream is known to end first.
    static bool SkipBytes(ZoStream* stream, uint64_t count);
};
