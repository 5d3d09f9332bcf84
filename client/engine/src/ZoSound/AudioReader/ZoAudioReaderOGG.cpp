#include "ZoAudioReaderOGG.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "ubxDebug.h"
#include "ubxSoundNew.h"
#include "ubxVorbisFile.h"

namespace {

// Decoded at a time while a whole sound is read.
constexpr uint32_t kDecodeStep = 64 * 1024;

// Decodes up to limit bytes of PCM, growing the buffer by what actually decodes: the stream's
// stated length is only a claim. Returns the bytes decoded.
std::vector<uint8_t> DecodeUpTo(OggVorbis_File* vorbis, uint32_t limit) {
    std::vector<uint8_t> pcm;
    while (pcm.size() < limit) {
        const size_t at = pcm.size();
        const uint32_t step = std::min<uint32_t>(kDecodeStep, limit - uint32_t(at));
        pcm.resize(at + step);
        const uint32_t got = ubxVorbisRead(vorbis, pcm.data() + at, step);
        pcm.resize(at + got);
        if (got < step) break;
    }
    return pcm;
}

}  // namespace

bool ZoAudioReaderOGG::ReadFileSupport(const std::string& extension) {
    return extension == ".ogg" || extension == ".OGG";
}

bool ZoAudioReaderOGG::Read(ubxFile* file, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency,
                            uint32_t& format, uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits,
                            uint8_t*& data, bool loadAll) {
    dataOffset = dataSize = frequency = format = byteRate = channels = codec = bits = 0;
    data = nullptr;
    OggVorbis_File vorbis;
    if (ov_open_ubx(file, &vorbis, nullptr, 0) != 0) return false;
    const vorbis_info* info = ov_info(&vorbis, 0);
    const ogg_int64_t samples = ov_pcm_total(&vorbis, -1);
    // Only mono and stereo have a format; more channels would play as noise.
    const uint64_t bytes = samples >= 0 && info ? uint64_t(samples) * 2u * uint64_t(info->channels) : 0;
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0 || samples < 0 || bytes > 0xFFFFFFFFu) {
        ov_clear(&vorbis);
        return false;
    }
    codec = ubxSoundCodecOGG;
    frequency = uint32_t(info->rate);
    channels = uint32_t(info->channels);
    bits = 16;
    dataSize = uint32_t(bytes);
    format = channels == 1 ? ubxSoundFormatMono16 : ubxSoundFormatStereo16;
    byteRate = channels * frequency * 2;
    if (loadAll) {
        // One byte past the cap tells a sound that is too long from one that just fits.
        const uint32_t limit = std::min<uint64_t>(dataSize, uint64_t(kMaxWholeBytes) + 1);
        const std::vector<uint8_t> pcm = DecodeUpTo(&vorbis, limit);
        if (pcm.size() > kMaxWholeBytes) {
            ubxLog("ZoAudioReaderOGG: sound refused: it decodes to more than %u bytes", kMaxWholeBytes);
            ov_clear(&vorbis);
            return false;
        }
        if (pcm.size() < dataSize) {
            ubxLog("ZoAudioReaderOGG: sound states %u bytes but decodes to %zu", dataSize, pcm.size());
        }
        dataSize = uint32_t(pcm.size());
        data = new (std::nothrow) uint8_t[dataSize ? dataSize : 1]();
        if (!data) {
            ov_clear(&vorbis);
            return false;
        }
        if (dataSize) std::memcpy(data, pcm.data(), dataSize);
    }
    // Closes the file too.
    ov_clear(&vorbis);
    return true;
}
