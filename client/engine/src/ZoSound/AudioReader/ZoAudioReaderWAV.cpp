/*
 * Walks the chunks of a RIFF wave file to fill a sound description and, with loadAll, copies out
 * its sample bytes. Read takes the format from the "fmt " chunk and the position from the "data"
 * chunk, and judges them only after the walk, so their order does not matter. It then trims the
 * size to whole frames the file really holds, checks the byte rate and closes the file on every
 * path.
 */
#include "ZoAudioReaderWAV.h"

#include <cstring>
#include <new>

#include "ubxDebug.h"
#include "ubxSoundNew.h"

namespace {

// Size of the stack buffer in Read; a larger "fmt " chunk is skipped like an unknown one.
constexpr uint32_t kMaxFormatChunk = 40;
constexpr uint16_t kTagPCM = 1;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr uint32_t kMaskFrontCentre = 4;
// Front left is bit 1 and front right bit 2, together 3.
constexpr uint32_t kMaskFrontLeftRight = 3;

// Little-endian whatever the host: bytes 0x44 0xAC give 0xAC44, or 44100.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The OpenAL format of a channel layout; only 8 and 16 bits have one.
uint32_t FormatOf(bool stereo, uint32_t bits) {
    if (bits == 16) return stereo ? ubxSoundFormatStereo16 : ubxSoundFormatMono16;
    if (bits == 8) return stereo ? ubxSoundFormatStereo8 : ubxSoundFormatMono8;
    // Read refuses a sound whose format is still 0.
    return 0;
}

}  // namespace

bool ZoAudioReaderWAV::ReadFileSupport(const std::string& extension) {
    return extension == ".wav" || extension == ".WAV";
}

bool ZoAudioReaderWAV::Read(ubxFile* file, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency,
                            uint32_t& format, uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits,
                            uint8_t*& data, bool loadAll) {
    dataOffset = dataSize = frequency = format = byteRate = channels = codec = bits = 0;
    data = nullptr;
    uint8_t riff[12];
    if (ubxFileRead(riff, 1, sizeof riff, file) != sizeof riff || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        ubxFileClose(file);
        return false;
    }
    const long fileSize = ubxFileGetSize(file);

    uint8_t header[8];
    while (ubxFileRead(header, 1, sizeof header, file) == sizeof header) {
        const uint32_t size = U32(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0 && size <= kMaxFormatChunk) {
            // Zeroed, so fields beyond a short chunk read as 0.
            uint8_t fmt[kMaxFormatChunk] = {};
            ubxFileRead(fmt, 1, size, file);
            const uint16_t tag = U16(fmt);
            const uint16_t count = U16(fmt + 2);
            const uint16_t sampleBits = U16(fmt + 14);
            format = 0;
            if (tag == kTagPCM) {
                if (count == 1 || count == 2) format = FormatOf(count == 2, sampleBits);
                channels = count;
            } else if (tag == kTagExtensible) {
                const uint32_t mask = U32(fmt + 20);
                if (count == 1 && mask == kMaskFrontCentre) format = FormatOf(false, sampleBits);
                if (count == 2 && mask == kMaskFrontLeftRight) format = FormatOf(true, sampleBits);
            }
            if (tag == kTagPCM || tag == kTagExtensible) {
                frequency = U32(fmt + 4);
                byteRate = U32(fmt + 8);
                bits = sampleBits;
            }
        } else {
            if (std::memcmp(header, "data", 4) == 0) {
                dataSize = size;
                dataOffset = uint32_t(ubxFileTell(file));
            }
            // The samples are passed over for now, so that a "fmt " chunk after them is still
            // found.
            ubxFileSeek(file, long(size), ubxFileSeekCur);
        }
        // RIFF pads odd chunks to an even length without counting the pad: a 5-byte chunk takes 6.
        if (size & 1) ubxFileSeek(file, 1, ubxFileSeekCur);
    }

    // The header's size counts for nothing the file does not hold, and a part frame is no sound.
    const uint32_t available = fileSize > long(dataOffset) ? uint32_t(fileSize - long(dataOffset)) : 0;
    if (dataSize > available) dataSize = available;
    const uint32_t frame = ubxSoundFrameBytes(format);
    // With 4-byte frames, 1003 bytes become 1000. The test also avoids dividing by zero.
    if (frame) dataSize -= dataSize % frame;

    // Headers always precede the samples, so offset 0 means no "data" chunk was found.
    if (dataOffset == 0 || dataSize == 0 || frequency == 0 || format == 0) {
        ubxFileClose(file);
        return false;
    }
    // Streaming sizes its buffers by the byte rate: it must be what the format plays per second.
    if (uint64_t(byteRate) != uint64_t(frequency) * frame) {
        ubxLog("ZoAudioReaderWAV: sound refused: byte rate %u disagrees with %u Hz of %u-byte frames", byteRate,
               frequency, frame);
        ubxFileClose(file);
        return false;
    }
    if (loadAll) {
        data = new (std::nothrow) uint8_t[dataSize]();
        if (!data) {
            ubxFileClose(file);
            return false;
        }
        // The walk ended beyond the samples, so go back to them.
        ubxFileSeek(file, long(dataOffset), ubxFileSeekSet);
        ubxFileRead(data, 1, dataSize, file);
    }
    ubxFileClose(file);
    return true;
}
