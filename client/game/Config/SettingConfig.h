#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// The player's settings in "Setting.sav" (Documents folder, 12 bytes: first switch, second switch,
// music volume, sound-effect volume, server-set switch, further switch) and the developer switches
// read from marker files at start-up.
class SettingConfig {
public:
    static constexpr const char kFileName[] = "Setting.sav";
    static constexpr const char kGMCmdMarker[] = "EnableGMCmd";
    static constexpr const char kFaceToFaceMarker[] = "EnablePVPF2F";

    SettingConfig();

    // Reads the file; a missing one gives the defaults and is written at once. A short file leaves
    // the values it does not reach as they were.
    void LoadSetting();
    // Writes the six values; a file that cannot be opened is skipped.
    void SaveSetting();
    // Sets the command console flag when the developer marker "EnableGMCmd" is on.
    void CheckGMCmd();
    // The face-to-face value from the marker "EnablePVPF2F": its first line as a number, 1 when
    // that gives 0; 0 without the marker.
    void CheckPvpFaceToFace();

    // Read and written directly by the settings page, the audio components and the log-in flow.
    std::uint8_t mFirstSwitch;
    std::uint8_t mSecondSwitch;
    std::int32_t mMusicVolume;
    std::int32_t mSfxVolume;
    std::uint8_t mServerSetSwitch;
    std::uint8_t mGMCmd;  // never saved
    std::uint8_t mFurtherSwitch;
    std::string mFolder;       // the Documents folder with a trailing "/"
    std::int32_t mFaceToFace;  // never saved

private:
    std::string FilePath() const;
};

}  // namespace VeyGame
