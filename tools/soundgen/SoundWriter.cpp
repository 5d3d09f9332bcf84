/*
 * Builds sound files in memory: samples from a sine generator are wrapped as RIFF WAVE chunks or
 * encoded as Ogg Vorbis, and the finished byte vector can then be written to disk in one go.
 * Samples travel as interleaved 16-bit values with no channel count attached, so the caller must
 * pass the same count to each step. No state is kept between calls. The Vorbis encoder reports
 * failure by an empty result, the file writer by false.
 */
#include "SoundWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <vorbis/vorbisenc.h>

namespace SoundWriter {
namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void PutId(std::vector<uint8_t>& out, const std::string& id) {
    for (size_t i = 0; i < 4; ++i) out.push_back(i < id.size() ? uint8_t(id[i]) : uint8_t(' '));
}

void FormatBody(std::vector<uint8_t>& out, uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    // One frame in bytes: 2 channels of 16 bits give 2 * 16 / 8 = 4, so at 22050 Hz the byte rate
    // below is 88200.
    const uint16_t align = uint16_t(channels * bits / 8);
    Put16(out, tag);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * align);
    Put16(out, align);
    Put16(out, bits);
}

void AppendPages(ogg_stream_state& stream, std::vector<uint8_t>& out, bool flush) {
    ogg_page page;
    // A flush forces out pages that are not yet full; pageout gives a page once enough data has
    // gathered or the stream has ended. The page points into the stream's own storage, so it is
    // copied before the next call.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

}  // namespace

Chunk FormatChunk(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Chunk chunk{"fmt ", {}, -1};
    FormatBody(chunk.bytes, tag, channels, rate, bits);
    return chunk;
}

Chunk ExtensibleFormatChunk(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t channelMask) {
    Chunk chunk{"fmt ", {}, -1};
    FormatBody(chunk.bytes, 0xFFFE, channels, rate, bits);
    // The 22 bytes are 2 of valid bits, 4 of channel mask and 16 of sub-format.
    Put16(chunk.bytes, 22);  // extension size
    Put16(chunk.bytes, bits);
    Put32(chunk.bytes, channelMask);
    // The PCM sub-format: tag 1 followed by the common tail of the sub-format identifiers.
    static const uint8_t kPcmSubFormat[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    chunk.bytes.insert(chunk.bytes.end(), kPcmSubFormat, kPcmSubFormat + 16);
    return chunk;
}

Chunk DataChunk(const std::vector<int16_t>& samples) {
    Chunk chunk{"data", {}, -1};
    for (int16_t s : samples) Put16(chunk.bytes, uint16_t(s));
    return chunk;
}

std::vector<uint8_t> Wav(const std::vector<Chunk>& chunks) {
    std::vector<uint8_t> body;
    PutId(body, "WAVE");
    for (const Chunk& chunk : chunks) {
        PutId(body, chunk.id);
        // An explicit size changes only this field; the bytes and the pad below still follow the
        // real length.
        Put32(body, chunk.size < 0 ? uint32_t(chunk.bytes.size()) : uint32_t(chunk.size));
        body.insert(body.end(), chunk.bytes.begin(), chunk.bytes.end());
        if (chunk.bytes.size() & 1) body.push_back(0);
    }
    std::vector<uint8_t> out;
    PutId(out, "RIFF");
    // Counts WAVE and the chunks with their pads, but not RIFF and this size field: two mono
    // samples through Wav16 give 4 + 24 + 12 = 40.
    Put32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Wav16(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate) {
    return Wav({FormatChunk(1, channels, rate, 16), DataChunk(samples)});
}

std::vector<int16_t> Sine(double frequency, uint32_t rate, uint32_t frames, uint16_t channels, double amplitude) {
    std::vector<int16_t> out;
    out.reserve(size_t(frames) * channels);
    const double fade = rate * 0.005;
    for (uint32_t i = 0; i < frames; ++i) {
        double gain = amplitude;
        // At 22050 Hz fade is 110.25, so frame 0 has gain 0 and frame 55 about half the amplitude.
        // The next line mirrors this at the end; where the two fades overlap in a very short
        // sound, both factors apply.
        if (i < fade) gain *= i / fade;
        if (frames - 1 - i < fade) gain *= (frames - 1 - i) / fade;
        const double value = std::sin(2.0 * M_PI * frequency * i / rate) * gain * 32767.0;
        for (uint16_t c = 0; c < channels; ++c) out.push_back(int16_t(std::lround(value)));
    }
    return out;
}

std::vector<uint8_t> Ogg(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate, float quality) {
    std::vector<uint8_t> out;
    if (channels == 0 || samples.size() % channels != 0) return out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, long(rate), quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the files the same from build to build.
    ogg_stream_init(&stream, 0x5665);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis requires audio to start on a fresh page, so the headers are flushed before any
    // samples go in.
    AppendPages(stream, out, true);

    const size_t frames = samples.size() / channels;
    constexpr size_t kStep = 1024;
    for (size_t done = 0;;) {
        const size_t n = frames - done < kStep ? frames - done : kStep;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i) {
                for (uint16_t c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c] / 32768.0f;
            }
        }
        // An n of 0 marks the end of the stream and lets the encoder give its last blocks, so the
        // loop runs once more after the samples: 2646 frames go in as 1024, 1024, 598 and 0.
        vorbis_analysis_wrote(&dsp, int(n));
        done += n;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                AppendPages(stream, out, false);
            }
        }
        if (n == 0) break;
    }
    AppendPages(stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first so that the file is closed after a short write too; it also reports data
    // that failed only when the buffer was flushed.
    return std::fclose(file) == 0 && written;
}

}  // namespace SoundWriter
