#pragma once

// Audio for tests: the null output driver, a loopback device that a test renders by hand (audio
// time advances only as far as it renders), a temporary folder, and sound files written by our own
// writers.

#include <cstdint>
#include <string>
#include <vector>

#include "SoundWriter.h"

namespace zo_sound_test {

// Makes the audio library open its null output unless the environment chose a driver.
void UseNullAudioDriver();

// Opens the loopback device at rate in place of the default device; closes it (and whatever audio
// is still started) at the end.
class LoopbackAudio {
public:
    explicit LoopbackAudio(uint32_t rate);
    ~LoopbackAudio();
    LoopbackAudio(const LoopbackAudio&) = delete;
    LoopbackAudio& operator=(const LoopbackAudio&) = delete;

    bool IsOpen() const { return mOpen; }
    uint32_t Rate() const { return mRate; }
    // Mixes the next frames; interleaved 16-bit stereo.
    std::vector<int16_t> Render(size_t frames);
    // Mixes seconds of audio and drops it.
    void Advance(double seconds);

private:
    uint32_t mRate;
    bool mOpen;
};

// A temporary folder removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends with "/".
    const std::string& Path() const { return mPath; }
    // Writes bytes as name inside the folder; the full path, empty on failure.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

private:
    std::string mPath;
};

// A mono 16-bit triangle between 2000 and 20000 with a period of 200 frames: it never crosses zero
// and has no jump, so that a gap or a skip shows in mixed samples.
std::vector<int16_t> Triangle(uint32_t frames);
constexpr uint32_t kTrianglePeriod = 200;

// How far mixed audio (the left channel of a loopback render) strays from expected mono input
// played from its first frame: the input is scaled by the gain fitted over the frames from
// `from` on, at the mixer's latency (a few frames) that fits best, and the largest difference
// from there on is returned.
double MixError(const std::vector<int16_t>& mixed, const std::vector<int16_t>& expected, size_t from);

}  // namespace zo_sound_test
