// The audio loader and its WAV and Ogg Vorbis readers, over files written by our own writers.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoAudioLoader.h"
#include "ZoSoundTestSupport.h"
#include "ubxSoundNew.h"
#include "ubxVorbisFile.h"

using namespace zo_sound_test;
using SoundWriter::Chunk;

namespace {

// Carries one read's outcome by value, but info.data is only borrowed: the fixture's mData owns
// the buffer and frees it at the next Read.
struct ReadResult {
    bool ok = false;
    _ubxSoundInfo info;
};

class ZoAudioReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ZoAudioLoader::Init(); }
    void TearDown() override { ZoAudioLoader::ShutDown(); }

    // Writes the bytes to a real file and reads it back through the loader, so the extension in
    // name decides which reader is tested. The loader fills the fields of r.info by reference.
    ReadResult Read(const std::string& name, const std::vector<uint8_t>& bytes, bool loadAll) {
        ReadResult r;
        const std::string path = mFolder.Write(name, bytes);
        _ubxSoundInfo& i = r.info;
        r.ok = ZoAudioLoader::sInstance->Read(path, i.dataOffset, i.dataSize, i.frequency, i.format, i.byteRate,
                                              i.channels, i.codec, i.bits, i.data, loadAll);
        // Takes over whatever buffer came back, on failure too, and frees that of the previous
        // call. The unique_ptr releases with delete[], so the reader has to allocate with new[].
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
    // Only the text after the last dot counts, and it has to be there: "wav" has no extension at
    // all, and "a.ogg.bak" ends in another one.
    const Row rows[] = {{"a.wav", true},  {"a.WAV", true},       {"a.Wav", false},
                        {"a.ogg", true},  {"Sound/a.OGG", true}, {"a.oGG", false},
                        {"a.mp3", false}, {"wav", false},        {"a.ogg.bak", false}};
    for (const Row& row : rows) {
        EXPECT_EQ(row.supported, ZoAudioLoader::sInstance->ReadAudioFileSupport(row.path)) << row.path;
    }
}

// One WAV file and what the reader makes of it.
struct WavRow {
    const char* name;
    std::vector<Chunk> chunks;
    // When this is false the expected values after it are not compared; the test only checks that
    // no buffer was handed back.
    bool ok;
    uint32_t format;
    uint32_t channels;
    uint32_t dataSize;
};

TEST_F(ZoAudioReaderTest, WavFilesThroughTheirChunks) {
    // 100 samples of two bytes make the 200 bytes that all accepted rows expect. 200 divides
    // evenly into frames of 1, 2 and 4 bytes, so the same payload serves 8 and 16 bits, mono and
    // stereo.
    const std::vector<int16_t> samples = Triangle(100);
    const Chunk data = SoundWriter::DataChunk(samples);
    const Chunk pcm16 = SoundWriter::FormatChunk(1, 1, 8000, 16);
    // RIFF chunks are padded to an even length, so these 3 bytes take 4 in the file. A reader that
    // skips only 3 would look for the next chunk header one byte too early.
    Chunk oddJunk{"junk", {1, 2, 3}, -1};
    Chunk longData = data;
    // Only the size stated in the chunk header grows. The payload is still 200 bytes, and the
    // reader is expected to settle for those.
    longData.size = 100000;
    Chunk oddData = data;
    // 201 bytes hold 100 whole two-byte frames and one byte over; the expected size of 200 shows
    // that the remainder is dropped.
    oddData.bytes.push_back(9);
    Chunk bigFormat = pcm16;
    // The leading fields still describe plain mono 16-bit sound, so the length of the chunk is the
    // only ground for refusing it.
    bigFormat.bytes.resize(44, 0);
    Chunk trailer{"LIST", std::vector<uint8_t>(64, 0x55), -1};
    // The extensible rows expect a channel count of 0 although the format still says mono or
    // stereo. The speaker mask has to suit the channel count: 4 passes with one channel and 3 with
    // two, while 3 with one channel is refused.
    const std::vector<WavRow> rows = {
        {"plain mono 16", {pcm16, data}, true, ubxSoundFormatMono16, 1, 200},
        {"odd-sized chunk before data", {pcm16, oddJunk, data}, true, ubxSoundFormatMono16, 1, 200},
        {"chunk after data", {pcm16, data, trailer}, true, ubxSoundFormatMono16, 1, 200},
        {"mono 8", {SoundWriter::FormatChunk(1, 1, 8000, 8), data}, true, ubxSoundFormatMono8, 1, 200},
        {"stereo 16", {SoundWriter::FormatChunk(1, 2, 8000, 16), data}, true, ubxSoundFormatStereo16, 2, 200},
        {"stereo 8", {SoundWriter::FormatChunk(1, 2, 8000, 8), data}, true, ubxSoundFormatStereo8, 2, 200},
        {"extensible mono mask 4",
         {SoundWriter::ExtensibleFormatChunk(1, 8000, 16, 4), data},
         true,
         ubxSoundFormatMono16,
         0,
         200},
        {"extensible stereo mask 3",
         {SoundWriter::ExtensibleFormatChunk(2, 8000, 8, 3), data},
         true,
         ubxSoundFormatStereo8,
         0,
         200},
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
        // Starts behind the 12 bytes of "RIFF", size and "WAVE", and adds 8 for each chunk header
        // before testing for "data". With a 16-byte format chunk that gives 12 + 8 + 16 + 8 = 44;
        // the 3-byte junk chunk in between adds 8 + 3 + 1, making 56.
        for (const Chunk& chunk : row.chunks) {
            offset += 8;
            if (chunk.id == "data") break;
            offset += chunk.bytes.size() + (chunk.bytes.size() & 1);
        }
        EXPECT_EQ(offset, r.info.dataOffset);
        // An ASSERT, because the comparison below would read through a null pointer.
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
    // Ten bytes end inside the 12-byte file header, before the "WAVE" mark is complete.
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
    // Calls the loader directly, since the fixture's Read would create the file first. The eight
    // slots of v only take the place of the reference parameters.
    EXPECT_FALSE(ZoAudioLoader::sInstance->Read(mFolder.Path() + "missing.wav", v[0], v[1], v[2], v[3], v[4], v[5],
                                                v[6], v[7], data, true));
}

// Decodes path in steps of one second, as a stream is refilled.
std::vector<uint8_t> Stream(const std::string& path, uint32_t chunk) {
    OggVorbis_File vorbis;
    std::vector<uint8_t> out;
    // A failed open gives an empty result, which the callers notice as a wrong size.
    if (ov_ubxFileOpen(path.c_str(), &vorbis) != 0) return out;
    std::vector<uint8_t> buffer(chunk);
    // A return of 0 ends the loop, and a short read appends only the bytes it delivered. With full
    // reads, 40000 bytes in chunks of 16000 come as 16000, 16000 and 8000.
    while (uint32_t got = ubxVorbisRead(&vorbis, buffer.data(), chunk))
        out.insert(out.end(), buffer.begin(), buffer.begin() + got);
    ov_clear(&vorbis);
    return out;
}

TEST_F(ZoAudioReaderTest, OggMonoAndStereoDecodeWholeAndStreamedToTheSameSamples) {
    constexpr uint32_t kRate = 8000;
    for (uint16_t channels : {1, 2}) {
        SCOPED_TRACE(channels);
        // Two and a half seconds, 20000 frames, so that the last one-second step of the streamed
        // decode is only partly filled.
        const uint32_t frames = kRate * 5 / 2;
        const std::string path = mFolder.Write(
            "tone.ogg", SoundWriter::Ogg(SoundWriter::Sine(440, kRate, frames, channels, 0.5), channels, kRate));
        uint8_t* data = nullptr;
        _ubxSoundInfo i;
        ASSERT_TRUE(ZoAudioLoader::sInstance->Read(path, i.dataOffset, i.dataSize, i.frequency, i.format, i.byteRate,
                                                   i.channels, i.codec, i.bits, data, true));
        // Owns the buffer from here on, so a later ASSERT that leaves the test does not leak it.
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
            // Joins the low and high byte of each sample; the cast restores the sign, so negative
            // samples never raise the maximum above its start of 0.
            loudest = std::max<int16_t>(loudest, int16_t(streamed[k] | (streamed[k + 1] << 8)));
        }
        EXPECT_GT(loudest, 10000);
    }
}

TEST_F(ZoAudioReaderTest, OggOfMoreThanTwoChannelsOrNotOggIsRefusedAndAnEmptyStreamIsRead) {
    EXPECT_FALSE(Read("three.ogg", SoundWriter::Ogg(SoundWriter::Sine(440, 8000, 800, 3, 0.5), 3, 8000), true).ok);
    // 0x4F is the letter O: the file begins like "OggS" but never contains the whole page mark.
    EXPECT_FALSE(Read("garbage.ogg", std::vector<uint8_t>(500, 0x4F), true).ok);
    const ReadResult empty = Read("empty.ogg", SoundWriter::Ogg({}, 1, 8000), true);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(0u, empty.info.dataSize);
    EXPECT_EQ(8000u, empty.info.frequency);
    const ReadResult unloaded =
        Read("tone.ogg", SoundWriter::Ogg(SoundWriter::Sine(440, 8000, 800, 1, 0.5), 1, 8000), false);
    EXPECT_TRUE(unloaded.ok);
    EXPECT_EQ(nullptr, unloaded.info.data);
    // 800 mono frames of two bytes: the size is reported even though no samples were handed back.
    EXPECT_EQ(1600u, unloaded.info.dataSize);
}

TEST_F(ZoAudioReaderTest, OggHoleIsSkippedAndNeverCountedAsBytes) {
    constexpr uint32_t kRate = 8000;
    constexpr uint32_t kFrames = kRate * 50;
    std::vector<uint8_t> bytes = SoundWriter::Ogg(SoundWriter::Sine(440, kRate, kFrames, 1, 0.5), 1, kRate);
    // Drop a page from the middle: the decoder reports a hole there and goes on after it.
    std::vector<size_t> pages;
    for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
        if (std::memcmp(&bytes[i], "OggS", 4) == 0) pages.push_back(i);
    }
    // Enough pages that the middle one lies well behind the header pages and has a successor,
    // which the erase below needs as its end.
    ASSERT_GT(pages.size(), 6u);
    const size_t middle = pages.size() / 2;
    // Cuts from one page start to the next, so the neighbouring pages stay whole and their
    // checksums still hold.
    bytes.erase(bytes.begin() + long(pages[middle]), bytes.begin() + long(pages[middle + 1]));
    const std::string path = mFolder.Write("holed.ogg", bytes);
    OggVorbis_File vorbis;
    ASSERT_EQ(0, ov_ubxFileOpen(path.c_str(), &vorbis));
    const uint32_t size = kFrames * 2;
    // The 64 extra bytes are a guard zone with a known pattern, to reveal writes beyond size.
    std::vector<uint8_t> out(size + 64, 0xEE);
    const uint32_t got = ubxVorbisRead(&vorbis, out.data(), size);
    ov_clear(&vorbis);
    // The lost page must make the result shorter than the full 800000 bytes, yet more than 600000
    // must remain. vorbisfile reports a hole as a negative code, which would spoil an unsigned
    // byte count if it were added.
    EXPECT_LT(got, size);
    EXPECT_GT(got, size * 3 / 4);
    // Nothing is written past what was asked for.
    for (uint32_t i = size; i < out.size(); ++i) ASSERT_EQ(0xEE, out[i]);
}

}  // namespace

namespace {

// Ogg pages carry a CRC-32 (polynomial 0x04C11DB7, no reflection) over the page with the checksum
// field zeroed; an edited page needs a new one, or the demuxer drops it before the decoder sees it.
void FixOggChecksums(std::vector<uint8_t>& bytes) {
    size_t at = 0;
    // Walks pages that lie back to back from the first byte and stops at anything else.
    while (at + 27 <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0) {
        const size_t segments = bytes[at + 26];
        // A page is its 27-byte header, the segment table and the segments, whose lengths the
        // table lists. Two segments of 255 and 10 bytes give 27 + 2 + 265 = 294.
        size_t length = 27 + segments;
        for (size_t i = 0; i < segments && at + 27 + i < bytes.size(); ++i) length += bytes[at + 27 + i];
        if (at + length > bytes.size()) break;
        // The checksum covers its own field as zeros, so the old value has to be cleared before
        // the sum is taken.
        std::memset(&bytes[at + 22], 0, 4);
        uint32_t crc = 0;
        for (size_t i = 0; i < length; ++i) {
            crc ^= uint32_t(bytes[at + i]) << 24;
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
        // Stored lowest byte first, although the sum itself runs from the highest bit.
        for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = uint8_t(crc >> (8 * i));
        at += length;
    }
}

// Returns bytes.size() when the text is not found, so callers can use the result as an end
// position or a loop limit.
size_t FindText(const std::vector<uint8_t>& bytes, const std::string& text, size_t from = 0) {
    for (size_t i = from; i + text.size() <= bytes.size(); ++i) {
        if (std::memcmp(&bytes[i], text.data(), text.size()) == 0) return i;
    }
    return bytes.size();
}

}  // namespace

// Bit flips across the setup header, with correct page checksums: the decoder accepts some while
// reading the headers and refuses them only when it builds the decoder; a rewind after that once
// divided by zero inside it. Each stream is opened and read the way a looping channel does.
TEST_F(ZoAudioReaderTest, OggWhoseSetupHeaderTheDecoderRefusesIsRefusedAtOpen) {
    const std::vector<uint8_t> good = SoundWriter::Ogg(SoundWriter::Sine(440, 8000, 8000, 1, 0.5), 1, 8000);
    // The byte 5 before "vorbis" marks the setup header among the three Vorbis headers.
    const size_t setup = FindText(good, std::string("\x05vorbis", 7));
    const size_t end = FindText(good, "OggS", setup);
    // If no setup header is found, both positions equal the size of the file and this stops the
    // test.
    ASSERT_LT(setup, end);
    int refused = 0;
    int played = 0;
    // Starts behind the 7-byte signature and one more byte. The step of 37 is odd, so successive
    // flips pass through all eight bit positions: 0, 5, 2, 7, 4, 1, 6, 3.
    for (size_t bit = (setup + 8) * 8; bit < end * 8; bit += 37) {
        std::vector<uint8_t> bytes = good;
        bytes[bit / 8] ^= uint8_t(1u << (bit % 8));
        FixOggChecksums(bytes);
        const std::string path = mFolder.Write("flipped.ogg", bytes);
        OggVorbis_File vorbis;
        testing::internal::CaptureStderr();
        const int opened = ov_ubxFileOpen(path.c_str(), &vorbis);
        const std::string log = testing::internal::GetCapturedStderr();
        if (log == "ubxVorbis: stream refused: the decoder rejects its setup header\n") {
            EXPECT_EQ(OV_EBADHEADER, opened);
            ++refused;
            continue;
        }
        EXPECT_EQ("", log) << bit;
        // Refused while the headers were read, without a message: counted neither as refused nor
        // as played.
        if (opened != 0) continue;
        std::vector<uint8_t> chunk(16000);
        ubxVorbisRead(&vorbis, chunk.data(), uint32_t(chunk.size()));
        // Rewinds between two reads, as a loop does. The results are not compared, because a
        // damaged stream that is still accepted may decode to anything.
        ov_pcm_seek(&vorbis, 0);
        ubxVorbisRead(&vorbis, chunk.data(), uint32_t(chunk.size()));
        ov_clear(&vorbis);
        ++played;
    }
    // Both counts guard the test itself: without them it could pass while never reaching one of
    // the two outcomes.
    EXPECT_GT(refused, 10);
    EXPECT_GT(played, 0);
    // The unflipped stream opens and plays.
    EXPECT_EQ(16000u, Stream(mFolder.Write("good.ogg", good), 16000).size());
}

// A stream whose last page claims a billion samples (two gigabytes) for the twenty seconds it
// holds: the whole read holds what decodes.
TEST_F(ZoAudioReaderTest, OggWholeReadHoldsWhatDecodesNotWhatTheStreamClaims) {
    std::vector<uint8_t> bytes = SoundWriter::Ogg(SoundWriter::Sine(440, 8000, 160000, 1, 0.5), 1, 8000);
    size_t last = 0;
    // Steps from page mark to page mark; last keeps the final one when the search runs out.
    for (size_t at = FindText(bytes, "OggS"); at < bytes.size(); at = FindText(bytes, "OggS", at + 4)) last = at;
    const uint64_t claimed = 1000000000;
    // Bytes 6 to 13 of a page header hold its granule position, lowest byte first. On the last
    // Vorbis page this is the stream's total sample count.
    for (int i = 0; i < 8; ++i) bytes[last + 6 + i] = uint8_t(claimed >> (8 * i));
    FixOggChecksums(bytes);
    const std::string path = mFolder.Write("liar.ogg", bytes);
    // Streamed, the claim costs nothing: buffers are one second each.
    const ReadResult streamed = Read("liar.ogg", bytes, false);
    ASSERT_TRUE(streamed.ok);
    // A billion mono frames of two bytes, which still fits in 32 bits.
    EXPECT_EQ(2000000000u, streamed.info.dataSize);
    const std::vector<uint8_t> decoded = Stream(path, streamed.info.byteRate);
    // The last block is no longer cut at the claimed end.
    ASSERT_GE(decoded.size(), 320000u);
    // The allowance of 4096 bytes is 2048 mono frames beyond the 160000 that were encoded.
    ASSERT_LE(decoded.size(), 320000u + 4096u);

    testing::internal::CaptureStderr();
    const ReadResult whole = Read("liar.ogg", bytes, true);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(whole.ok);
    ASSERT_EQ(decoded.size(), whole.info.dataSize);
    EXPECT_EQ(0, std::memcmp(whole.info.data, decoded.data(), decoded.size()));
    EXPECT_EQ("ZoAudioReaderOGG: sound states 2000000000 bytes but decodes to " + std::to_string(decoded.size()) + "\n",
              log);
}

TEST_F(ZoAudioReaderTest, WavByteRateMustAgreeWithTheFormat) {
    const Chunk data = SoundWriter::DataChunk(Triangle(400));
    struct Row {
        uint32_t byteRate;
        bool ok;
    };
    // 8000 Hz mono 16-bit plays 16000 bytes a second.
    const Row rows[] = {{16000, true},        {0, false},     {0xFFFFFFFFu, false},
                        {0x80000000u, false}, {16001, false}, {8000, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.byteRate);
        Chunk format = SoundWriter::FormatChunk(1, 1, 8000, 16);
        // Overwrites the byte rate, which follows the format tag, channel count and sample rate (2
        // + 2 + 4 bytes) in the chunk, lowest byte first.
        for (int i = 0; i < 4; ++i) format.bytes[8 + i] = uint8_t(row.byteRate >> (8 * i));
        // The check has to hold for streams as well, where no samples are loaded.
        for (bool loadAll : {true, false}) {
            testing::internal::CaptureStderr();
            const ReadResult r = Read("rate.wav", SoundWriter::Wav({format, data}), loadAll);
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(row.ok, r.ok);
            if (row.ok) {
                EXPECT_EQ("", log);
                EXPECT_EQ(16000u, r.info.byteRate);
                EXPECT_EQ(800u, r.info.dataSize);
            } else {
                EXPECT_EQ("ZoAudioReaderWAV: sound refused: byte rate " + std::to_string(row.byteRate) +
                              " disagrees with 8000 Hz of 2-byte frames\n",
                          log);
                EXPECT_EQ(nullptr, r.info.data);
            }
        }
    }
}
