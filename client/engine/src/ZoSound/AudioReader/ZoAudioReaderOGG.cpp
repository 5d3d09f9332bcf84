#include "ZoAudioReaderOGG.h"

#include <new>

#include "ubxSoundNew.h"
#include "ubxVorbisFile.h"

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
        data = new (std::nothrow) uint8_t[dataSize ? dataSize : 1]();
        if (!data) {
            ov_clear(&vorbis);
            return false;
        }
        ubxVorbisRead(&vorbis, data, dataSize);
    }
    // Closes the file too.
    ov_clear(&vorbis);
    return true;
}
