#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writers of sample sounds, made by our own code: RIFF WAVE files assembled chunk by chunk (so that
// tests can shape odd ones) and Ogg Vorbis files encoded through libvorbisenc.
namespace SoundWriter {

// One RIFF chunk. size is the size written in its header; when it is negative the size of bytes
// is written. An odd-sized chunk gets its pad byte.
struct Chunk {
    std::string id;
    std::vector<uint8_t> bytes;
    int64_t size = -1;
};

// A "fmt " chunk of the plain form (tag 1 for PCM, or any other tag).
Chunk FormatChunk(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits);
// A "fmt " chunk of the extensible form (tag 0xFFFE) with the PCM sub-format.
Chunk ExtensibleFormatChunk(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t channelMask);
// A "data" chunk of 16-bit little-endian samples.
Chunk DataChunk(const std::vector<int16_t>& samples);
// "RIFF", the RIFF size, "WAVE" and the chunks in order.
std::vector<uint8_t> Wav(const std::vector<Chunk>& chunks);
// A plain 16-bit PCM WAV of interleaved samples.
std::vector<uint8_t> Wav16(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate);

// frames of a sine of frequency Hz at rate, amplitude of full scale 0..1, the same in every one
// of channels (interleaved); the first and last 5 ms fade so that the sound does not click.
std::vector<int16_t> Sine(double frequency, uint32_t rate, uint32_t frames, uint16_t channels, double amplitude);

// Encodes interleaved 16-bit samples (a whole number of frames) as Ogg Vorbis at quality 0..1.
// An empty sample list gives a stream with no samples. Empty on failure.
std::vector<uint8_t> Ogg(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate, float quality = 0.4f);

// Writes bytes to path, creating nothing else. False on failure.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace SoundWriter
