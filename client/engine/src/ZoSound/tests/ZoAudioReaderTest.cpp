// The audio loader and its WAV and Ogg Vorbis readers, over files written by our own writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ZoAudioLoader.h"
#include "ZoSoundTestSupport.h"
#include "ubxSoundNew.h"
#include "ubxVorbisFile.h"

using namespace zo_sound_test;
using SoundWriter::Chunk;

namespace {

struct ReadResult {
    bool ok = false;
    _ubxSoundInfo info;
};

class ZoAudioReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ZoAudioLoader::Init(); }
    void TearDown() override { ZoAudioLoader::ShutDown(); }

    ReadResult Read(const std::string& name, const std::vector<uint8_t>& bytes, bool loadAll) {
        ReadResult r;
        const std::string path = mFolder.Write(name, bytes);
        _ubxSoundInfo& i = r.info;
        r.ok = ZoAudioLoader::sInstance->Read(path, i.dataOffset, i.dataSize, i.frequency, i.format, i.byteRate,
                                              i.channels, i.codec, i.bits, i.data, loadAll);
        mData.reset(i.data);
        return r;
    }

    TempFolder mFolder;
    std::unique_ptr<uint8_t[]> mData;
};

TEST_F(ZoAudioReaderTest, ExtensionsMatchInAllLowerOrAllUpperCaseOnly) {
    struct Row {
        const char* path;
        bool supported;
    };
    const Row rows[] = {{"a.wav", true},  {"a.WAV", true},  {"a.Wav", false}, {"a.ogg", true},
                        {"Sound/a.OGG", true}, {"a.oGG", false}, {"a.mp3", false}, {"wav", false},
                        {"a.ogg.bak", false}};
    for (const Row& row : rows) {
        EXPECT_EQ(row.supported, ZoAudioLoader::sInstance->ReadAudioFileSupport(row.path)) << row.path;
    }
}

// One WAV file and what the reader makes of it.
struct WavRow {
    const char* name;
    std::vector<Chunk> chunks;
    bool ok;
    uint32_t format;
    uint32_t channels;
    uint32_t dataSize;
};

TEST_F(ZoAudioReaderTest, WavFilesThroughTheirChunks) {
    const std::vector<int16_t> samples = Triangle(100);
    const Chunk data = SoundWriter::DataChunk(samples);
    const Chunk pcm16 = SoundWriter::FormatChunk(1, 1, 8000, 16);
    Chunk oddJunk{"junk", {1, 2, 3}, -1};
    Chunk longData = data;
    longData.size = 100000;
    Chunk oddData = data;
    oddData.bytes.push_back(9);
    Chunk bigFormat = pcm16;
    bigFormat.bytes.resize(44, 0);
    Chunk trailer{"LIST", std::vector<uint8_t>(64, 0x55), -1};
    const std::vector<WavRow> rows = {
        {"plain mono 16", {pcm16, data}, true, ubxSoundFormatMono16, 1, 200},
        {"odd-sized chunk before data", {pcm16, oddJunk, data}, true, ubxSoundFormatMono16, 1, 200},
        {"chunk after data", {pcm16, data, trailer}, true, ubxSoundFormatMono16, 1, 200},
        {"mono 8", {SoundWriter::FormatChunk(1, 1, 8000, 8), data}, true, ubxSoundFormatMono8, 1, 200},
        {"stereo 16", {SoundWriter::FormatChunk(1, 2, 8000, 16), data}, true, ubxSoundFormatStereo16, 2, 200},
        {"stereo 8", {SoundWriter::FormatChunk(1, 2, 8000, 8), data}, true, ubxSoundFormatStereo8, 2, 200},
        {"extensible mono mask 4", {SoundWriter::ExtensibleFormatChunk(1, 8000, 16, 4), data}, true,
         ubxSoundFormatMono16, 0, 200},
        {"extensible stereo mask 3", {SoundWriter::ExtensibleFormatChunk(2, 8000, 8, 3), data}, true,
         ubxSoundFormatStereo8, 0, 200},
        {"extensible mono mask 3", {SoundWriter::ExtensibleFormatChunk(1, 8000, 16, 3), data}, false, 0, 0, 0},
        {"three channels", {SoundWriter::FormatChunk(1, 3, 8000, 16), data}, false, 0, 0, 0},
        {"24 bits", {SoundWriter::FormatChunk(1, 1, 8000, 24), data}, false, 0, 0, 0},
        {"float samples", {SoundWriter::FormatChunk(3, 1, 8000, 32), data}, false, 0, 0, 0},
        {"format chunk over 40 bytes", {bigFormat, data}, false, 0, 0, 0},
        {"no data", {pcm16}, false, 0, 0, 0},
        {"size beyond the file", {pcm16, longData}, true, ubxSoundFormatMono16, 1, 200},
        {"data of a part frame", {pcm16, oddData}, true, ubxSoundFormatMono16, 1, 200},
    };
    for (const WavRow& row : rows) {
        SCOPED_TRACE(row.name);
        const ReadResult r = Read("case.wav", SoundWriter::Wav(row.chunks), true);
        EXPECT_EQ(row.ok, r.ok);
        if (!row.ok) {
            EXPECT_EQ(nullptr, r.info.data);
            continue;
        }
        EXPECT_EQ(row.format, r.info.format);
        EXPECT_EQ(row.channels, r.info.channels);
        EXPECT_EQ(row.dataSize, r.info.dataSize);
        EXPECT_EQ(ubxSoundCodecWAV, r.info.codec);
        EXPECT_EQ(8000u, r.info.frequency);
        // The data offset is right after the "data" chunk's header, wherever it lies.
        size_t offset = 12;
        for (const Chunk& chunk : row.chunks) {
            offset += 8;
            if (chunk.id == "data") break;
            offset += chunk.bytes.size() + (chunk.bytes.size() & 1);
        }
        EXPECT_EQ(offset, r.info.dataOffset);
        ASSERT_NE(nullptr, r.info.data);
        EXPECT_EQ(0, std::memcmp(r.info.data, samples.data(), r.info.dataSize));
    }
}

TEST_F(ZoAudioReaderTest, WavHeaderMustBeRiffWave) {
    std::vector<uint8_t> good = SoundWriter::Wav16(Triangle(100), 1, 8000);
    std::vector<uint8_t> notRiff = good;
    std::memcpy(notRiff.data(), "RIFX", 4);
    std::vector<uint8_t> notWave = good;
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    const std::vector<uint8_t> shortFile(good.begin(), good.begin() + 10);
    for (const std::vector<uint8_t>* bytes : std::vector<const std::vector<uint8_t>*>{&notRiff, &notWave, &shortFile}) {
        EXPECT_FALSE(Read("bad.wav", *bytes, true).ok);
    }
    // Without loadAll nothing is allocated.
    const ReadResult r = Read("good.wav", good, false);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(nullptr, r.info.data);
    EXPECT_EQ(16000u, r.info.byteRate);
    EXPECT_EQ(16u, r.info.bits);
    // The type comes from the extension: a WAV named .ogg is refused by the Ogg reader.
    EXPECT_FALSE(Read("wav.ogg", good, true).ok);
    uint8_t* data = nullptr;
    uint32_t v[8];
    EXPECT_FALSE(ZoAudioLoader::sInstance->Read(mFolder.Path() + "missing.wav", v[0], v[1], v[2], v[3], v[4], v[5],
                                                v[6], v[7], data, true));
}

// Decodes path in steps of one second, as a stream is refilled.
std::vector<uint8_t> Stream(const std::string& path, uint32_t chunk) {
    OggVorbis_File vorbis;
    std::vector<uint8_t> out;
    if (ov_ubxFileOpen(path.c_str(), &vorbis) != 0) return out;
    std::vector<uint8_t> buffer(chunk);
    while (uint32_t got = ubxVorbisRead(&vorbis, buffer.data(), chunk)) out.insert(out.end(), buffer.begin(), buffer.begin() + got);
    ov_clear(&vorbis);
    return out;
}

TEST_F(ZoAudioReaderTest, OggMonoAndStereoDecodeWholeAndStreamedToTheSameSamples) {
    constexpr uint32_t kRate = 8000;
    for (uint16_t channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const uint32_t frames = kRate * 5 / 2;
        const std::string path = mFolder.Write(
            "tone.ogg", SoundWriter::Ogg(SoundWriter::Sine(440, kRate, frames, channels, 0.5), channels, kRate));
        uint8_t* data = nullptr;
        _ubxSoundInfo i;
        ASSERT_TRUE(ZoAudioLoader::sInstance->Read(path, i.dataOffset, i.dataSize, i.frequency, i.format, i.byteRate,
                                                   i.channels, i.codec, i.bits, data, true));
        std::unique_ptr<uint8_t[]> owned(data);
        EXPECT_EQ(ubxSoundCodecOGG, i.codec);
        EXPECT_EQ(kRate, i.frequency);
        EXPECT_EQ(channels, i.channels);
        EXPECT_EQ(16u, i.bits);
        EXPECT_EQ(0u, i.dataOffset);
        EXPECT_EQ(channels == 1 ? ubxSoundFormatMono16 : ubxSoundFormatStereo16, i.format);
        EXPECT_EQ(frames * 2u * channels, i.dataSize);
        EXPECT_EQ(channels * kRate * 2u, i.byteRate);
        const std::vector<uint8_t> streamed = Stream(path, i.byteRate);
        ASSERT_EQ(i.dataSize, streamed.size());
        EXPECT_EQ(0, std::memcmp(data, streamed.data(), streamed.size()));
        // It is the tone, not silence.
        int16_t loudest = 0;
        for (size_t k = 0; k + 1 < streamed.size(); k += 2) {
            loudest = std::max<int16_t>(loudest, int16_t(streamed[k] | (streamed[k + 1] << 8)));
        }
        EXPECT_GT(loudest, 10000);
    }
}

TEST_F(ZoAudioReaderTest, OggOfMoreThanTwoChannelsOrNotOggIsRefusedAndAnEmptyStreamIsRead) {
    EXPECT_FALSE(Read("three.ogg", SoundWriter::Ogg(SoundWriter::Sine(440, 8000, 800, 3, 0.5), 3, 8000), true).ok);
    EXPECT_FALSE(Read("garbage.ogg", std::vector<uint8_t>(500, 0x4F), true).ok);
    const ReadResult empty = Read("empty.ogg", SoundWriter::Ogg({}, 1, 8000), true);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(0u, empty.info.dataSize);
    EXPECT_EQ(8000u, empty.info.frequency);
    const ReadResult unloaded = Read("tone.ogg", SoundWriter::Ogg(SoundWriter::Sine(440, 8000, 800, 1, 0.5), 1, 8000), false);
    EXPECT_TRUE(unloaded.ok);
    EXPECT_EQ(nullptr, unloaded.info.data);
    EXPECT_EQ(1600u, unloaded.info.dataSize);
}

}  // namespace
