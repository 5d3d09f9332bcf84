/*
 * Holds what the format readers share: the limits on image size, the stream helpers and the
 * fallback that delivers a whole image as one band. The general limit is one atomic value for the
 * process, while a SideBound narrows it for its own thread and puts the earlier bound back when it
 * ends. Readers check a header's size first and then read fields through the helpers, which report
 * a short stream by returning false.
 */
#include "ZoImageReader.h"

#include <atomic>

#include "ZoFile.h"
#include "ZoPixelBuffer.h"
#include "ZoStream.h"
#include "ubxDebug.h"

namespace {

std::atomic<uint32_t> gMaxDimension{ZoImageReader::kMaxDimensionWithoutGL};
// The caller's bound on this thread (SideBound); 0 for none.
thread_local uint32_t tSideBound = 0;

}  // namespace

void ZoImageReader::SetMaxDimension(uint32_t size) { gMaxDimension = size != 0 ? size : kMaxDimensionWithoutGL; }

uint32_t ZoImageReader::GetMaxDimension() { return gMaxDimension; }

// The earlier bound is kept in the object itself, so bounds must end in the reverse order of their
// making, as scoped objects do. An inner bound replaces the outer one even when it is larger: 1024
// inside 256 allows 1024 until it ends.
ZoImageReader::SideBound::SideBound(uint32_t side) : mPrevious(tSideBound) { tSideBound = side; }

ZoImageReader::SideBound::~SideBound() { tSideBound = mPrevious; }

bool ZoImageReader::SizeAllowed(uint64_t width, uint64_t height) {
    uint64_t most = gMaxDimension;
    // The bound can only tighten the limit: with a maximum of 16384, a bound of 512 gives 512, and
    // one of 20000 leaves 16384. A side equal to the limit is allowed.
    if (tSideBound != 0 && tSideBound < most) most = tSideBound;
    return width != 0 && height != 0 && width <= most && height <= most;
}

bool ZoImageReader::SizeAccepted(const char* kind, uint64_t width, uint64_t height) {
    if (SizeAllowed(width, height)) {
        return true;
    }
    const unsigned long long w = width;
    const unsigned long long h = height;
    // The tests follow those of SizeAllowed, so that the line logged names the limit that applied.
    if (width == 0 || height == 0) {
        ubxLog("ZoImageReader: %s image of %llu x %llu refused: it has no pixels", kind, w, h);
    } else if (tSideBound != 0 && tSideBound < GetMaxDimension()) {
        ubxLog("ZoImageReader: %s image of %llu x %llu refused: where it is shown it is at most %u pixels a side", kind,
               w, h, tSideBound);
    } else {
        ubxLog("ZoImageReader: %s image of %llu x %llu refused: a texture is at most %u pixels a side", kind, w, h,
               GetMaxDimension());
    }
    return false;
}

uint64_t ZoImageReader::BytesLeft(ZoStream* stream) {
    ZoFile* file = dynamic_cast<ZoFile*>(stream);
    if (!file) {
        return UINT64_MAX;
    }
    const uint64_t size = file->Size();
    const uint64_t pos = file->Tell();
    // A position past the end counts as nothing left; the unsigned subtraction would otherwise
    // wrap to a huge number.
    return pos < size ? size - pos : 0;
}

bool ZoImageReader::ReadBytes(ZoStream* stream, void* buffer, uint64_t count) {
    uint8_t* out = static_cast<uint8_t*>(buffer);
    // Stream counts are unsigned long; read in pieces that surely fit it.
    constexpr uint64_t kChunk = 1u << 30;
    while (count > 0) {
        // A count of 2^30 + 5 is read as 2^30 bytes and then 5. A count of 0 succeeds without
        // touching the stream.
        const unsigned long n = static_cast<unsigned long>(count < kChunk ? count : kChunk);
        // On a short read the buffer may be partly filled and the stream has moved on, so the
        // caller must discard both.
        if (stream->Read(out, n) != n) {
            return false;
        }
        out += n;
        count -= n;
    }
    return true;
}

bool ZoImageReader::ReadU16(ZoStream* stream, uint16_t& value) {
    uint8_t b[2];
    if (!ReadBytes(stream, b, 2)) {
        return false;
    }
    // The bytes 34 12 give 0x1234. On failure value keeps what it held.
    value = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool ZoImageReader::ReadU32(ZoStream* stream, uint32_t& value) {
    uint8_t b[4];
    if (!ReadBytes(stream, b, 4)) {
        return false;
    }
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
            (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool ZoImageReader::ReadS32(ZoStream* stream, int32_t& value) {
    uint32_t u;
    if (!ReadU32(stream, u)) {
        return false;
    }
    // The same 32 bits read as signed: FE FF FF FF gives -2.
    value = static_cast<int32_t>(u);
    return true;
}

bool ZoImageReader::SkipBytes(ZoStream* stream, uint64_t count) {
    // Checked before anything is skipped, so a refused skip leaves a file where it was. For a
    // stream that cannot tell its length this test never refuses.
    if (count > BytesLeft(stream)) {
        return false;
    }
    constexpr uint64_t kChunk = 1u << 30;
    while (count > 0) {
        const unsigned long n = static_cast<unsigned long>(count < kChunk ? count : kChunk);
        stream->Skip(n);
        count -= n;
    }
    return true;
}

bool ZoImageReader::ReadFileInBands(ZoStream* stream, ZoImageBands& bands) {
    ZoPixelBuffer* pixels = ReadFile(stream);
    // As the loader does with a whole image: a reader that failed to refuse the size is refused here.
    const bool read = pixels && pixels->IsValid() && pixels->mData &&
                      SizeAllowed(pixels->GetWidth(0), pixels->GetHeight(0)) &&
                      bands.Begin(pixels->GetWidth(0), pixels->GetHeight(0), pixels->mFormat) &&
                      bands.Rows(0, pixels->GetHeight(0), pixels->mData + pixels->mOffsets[0]);
    // Reached on success and failure alike, so bands must copy any rows they want to keep beyond
    // the call.
    ZoDeleteThis(pixels);
    return read;
}
