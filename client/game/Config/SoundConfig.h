#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VeyGame {

// The built-in file names of the music and sound-effect numbers.
class SoundConfig {
public:
    static constexpr int kBgmCount = 7;
    static constexpr int kSfxCount = 210;

    // Fills both lists; calling it again writes the same names.
    static void InitCfg();
    // The file of music number n (6 is the holiday version of 1); empty outside 1 to 6.
    static const std::string& GetBgmSound(int n);
    // The file of sound effect n; empty outside 1 to 209.
    static const std::string& GetSfxSound(int n);

    static std::string sBgmSounds[kBgmCount];
    static std::string sSfxSounds[kSfxCount];
};

// Delays of some sound effects for the timed round ("SoundDataConfig.bin"), by file name.
class SFXConfig {
public:
    // Replaces the delays by the file's; the first record of a name wins.
    void LoadCfg(const char* path);
    // The delay of the file name in milliseconds, 0 when it has none.
    std::int32_t GetSoundDelayConfig(const std::string& name) const;

private:
    std::map<std::string, std::int32_t> mDelays;
};

}  // namespace VeyGame
