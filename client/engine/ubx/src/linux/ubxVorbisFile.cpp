#include "ubxVorbisFile.h"

#include <climits>
#include <cstdio>

#include "ubxDebug.h"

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

// vorbisfile builds the decoder of a link only at its first read, and a setup header it accepted
// while reading may still be refused then; a rewind after that refusal divides by zero inside the
// library. Building each link's decoder once here refuses such a stream before anything decodes.
bool DecodersBuild(OggVorbis_File* vorbis) {
    const long links = ov_streams(vorbis);
    for (long link = 0; link < links; ++link) {
        vorbis_info* info = ov_info(vorbis, int(link));
        if (!info || info->channels < 1 || info->rate < 1) return false;
        vorbis_dsp_state decoder;
        // On failure the library clears the half-built decoder itself.
        if (vorbis_synthesis_init(&decoder, info) != 0) return false;
        vorbis_dsp_clear(&decoder);
    }
    return links > 0;
}

}  // namespace

int ov_open_ubx(ubxFile* file, OggVorbis_File* vorbis, const char* initial, long initialBytes) {
    const ov_callbacks callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
    const int result = ov_open_callbacks(file, vorbis, initial, initialBytes, callbacks);
    // On failure the decoder leaves the file to its caller.
    if (result != 0) {
        ubxFileClose(file);
        return result;
    }
    if (!DecodersBuild(vorbis)) {
        ubxLog("ubxVorbis: stream refused: the decoder rejects its setup header");
        // Closes the file too.
        ov_clear(vorbis);
        return OV_EBADHEADER;
    }
    return 0;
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
        // The decoder takes an int length; a larger request would turn negative.
        const uint32_t left = size - filled;
        const int ask = left > uint32_t(INT_MAX) ? INT_MAX : int(left);
        const long got = ov_read(vorbis, reinterpret_cast<char*>(out + filled), ask, 0, 2, 1, &bitstream);
        if (got == 0) break;
        if (got == OV_HOLE && ++holes <= kMaxHolesInARow) continue;
        // Never count more than was asked for, whatever the decoder answers.
        if (got < 0 || got > ask) break;
        holes = 0;
        filled += uint32_t(got);
    }
    return filled;
}
