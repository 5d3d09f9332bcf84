/*
 * Lets sound tests render audio by hand and measure what the mixer produced. A test opens the
 * loopback device, pulls frames from it, and compares the left channel with a known input such as
 * the triangle wave. The null driver is chosen during static initialisation, ahead of the tests.
 */
#include "ZoSoundTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ubxSoundNew.h"

namespace zo_sound_test {

void UseNullAudioDriver() { setenv("ALSOFT_DRIVERS", "null", 0); }

namespace {
// The audio library reads its driver list once, at its first use: choose it before any test runs.
const bool sNullDriver = (UseNullAudioDriver(), true);
}  // namespace

LoopbackAudio::LoopbackAudio(uint32_t rate) : mRate(rate), mOpen(ubxSoundInitializeLoopback(rate) == 0) {}

LoopbackAudio::~LoopbackAudio() { ubxSoundTerminate(); }

std::vector<int16_t> LoopbackAudio::Render(size_t frames) {
    std::vector<int16_t> out(frames * 2, 0);
    ubxSoundRenderLoopback(out.data(), frames);
    return out;
}

void LoopbackAudio::Advance(double seconds) { Render(size_t(seconds * mRate)); }

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zosound.XXXXXX").string();
    // mkdtemp writes the created name over the X's in pattern, so the path is taken from pattern
    // afterwards; on failure mPath stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) mPath = pattern + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!mPath.empty()) std::filesystem::remove_all(mPath, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = mPath + name;
    return SoundWriter::WriteFile(path, bytes) ? path : std::string();
}

std::vector<int16_t> Triangle(uint32_t frames) {
    std::vector<int16_t> out(frames);
    constexpr uint32_t half = kTrianglePeriod / 2;
    for (uint32_t i = 0; i < frames; ++i) {
        const uint32_t phase = i % kTrianglePeriod;
        const uint32_t rise = phase < half ? phase : kTrianglePeriod - phase;
        // Multiplying before dividing keeps the slope exact: phase 50 gives 2000 + 50 * 18000 /
        // 100 = 11000, phase 100 gives 20000, and phase 150 is back at 11000.
        out[i] = int16_t(2000 + rise * 18000 / half);
    }
    return out;
}

double MixError(const std::vector<int16_t>& mixed, const std::vector<int16_t>& expected, size_t from) {
    // The mixer hands out its first frames a few frames late.
    constexpr size_t kMaxLatency = 32;
    double best = -1;
    for (size_t latency = 0; latency <= kMaxLatency; ++latency) {
        // The inner min keeps the unsigned subtraction from wrapping when mixed holds fewer frames
        // than latency.
        const size_t frames = std::min(mixed.size() / 2 - std::min(mixed.size() / 2, latency), expected.size());
        double dot = 0, norm = 0;
        for (size_t i = from; i < frames; ++i) {
            dot += double(mixed[2 * (i + latency)]) * expected[i];
            norm += double(expected[i]) * expected[i];
        }
        // Least-squares gain: expected 2000, 4000 against mixed 1000, 2000 gives 0.5 and a
        // difference of 0.
        const double gain = norm > 0 ? dot / norm : 0;
        double worst = 0;
        for (size_t i = from; i < frames; ++i) {
            worst = std::max(worst, std::abs(mixed[2 * (i + latency)] - gain * expected[i]));
        }
        if (best < 0 || worst < best) best = worst;
    }
    return best;
}

}  // namespace zo_sound_test
