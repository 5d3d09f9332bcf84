#include "ubxVorbisFile.h"

#include <cstdio>

namespace {

size_t ReadCallback(void* buffer, size_t size, size_t count, void* source) {
    return ubxFileRead(buffer, size, count, static_cast<ubxFile*>(source));
}

int SeekCallback(void* source, ogg_int64_t offset, int whence) {
    ubxFile* file = static_cast<ubxFile*>(source);
    if (!file) return -1;
    return ubxFileSeek(file, long(offset), ubxFileSeekOrigin(whence));
}

int CloseCallback(void* source) { return ubxFileClose(static_cast<ubxFile*>(source)); }

long TellCallback(void* source) { return ubxFileTell(static_cast<ubxFile*>(source)); }

}  // namespace

int ov_open_ubx(ubxFile* file, OggVorbis_File* vorbis, const char* initial, long initialBytes) {
    const ov_callbacks callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
    const int result = ov_open_callbacks(file, vorbis, initial, initialBytes, callbacks);
    // On failure the decoder leaves the file to its caller.
    if (result != 0) ubxFileClose(file);
    return result;
}

int ov_ubxFileOpen(const char* path, OggVorbis_File* vorbis) {
    ubxFile* file = ubxFileOpen(path, "rb", ubxUpgradePrefix);
    if (!file) return -1;
    return ov_open_ubx(file, vorbis, nullptr, 0);
}

uint32_t ubxVorbisRead(OggVorbis_File* vorbis, uint8_t* out, uint32_t size) {
    // vorbisfile reports one hole per gap; more in a row than this means the stream is broken.
    constexpr int kMaxHolesInARow = 64;
    uint32_t filled = 0;
    int holes = 0;
    while (filled < size) {
        int bitstream = 0;
        const long got = ov_read(vorbis, reinterpret_cast<char*>(out + filled), int(size - filled), 0, 2, 1, &bitstream);
        if (got == 0) break;
        if (got == OV_HOLE && ++holes <= kMaxHolesInARow) continue;
        if (got < 0) break;
        holes = 0;
        filled += uint32_t(got);
    }
    return filled;
}
