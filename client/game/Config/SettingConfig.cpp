/*
 * Keeps the player's settings in a fixed 12-byte file and reads two developer markers into fields
 * that are not stored. LoadSetting finds the folder if none is set, then reads the file or creates
 * it with first-run values. SaveSetting uses the same byte offsets, so a change to the layout has
 * to be made in both.
 */
#include "SettingConfig.h"

#include <cstring>

#include "DecimalText.h"
#include "DeveloperSwitch.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// 1 + 1 + 4 + 4 + 1 + 1 bytes: two switches, two volumes, two switches.
constexpr std::size_t kFileSize = 12;

void PutI32(std::uint8_t* at, std::int32_t value) {
    // The lowest byte goes first whatever the processor's byte order: 100 is stored as 100, 0, 0,
    // 0. GetI32 reverses this, starting from the highest byte.
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

std::int32_t GetI32(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | at[i];
    }
    return static_cast<std::int32_t>(bits);
}

}  // namespace

SettingConfig::SettingConfig()
    : mFirstSwitch(0),
      mSecondSwitch(0),
      mMusicVolume(100),
      mSfxVolume(100),
      mServerSetSwitch(0),
      mGMCmd(0),
      mFurtherSwitch(0),
      mFaceToFace(0) {}

std::string SettingConfig::FilePath() const { return mFolder + "/" + kFileName; }

void SettingConfig::LoadSetting() {
    // A folder set beforehand is kept; the user directory is asked for only when there is none.
    if (mFolder.empty()) {
        char home[250];
        if (ubxGetUserDirectory(nullptr, home, sizeof home) == 0) {
            mFolder = std::string(home) + "/Documents/";
        }
    }
    ubxFile* file = ubxFileOpen(FilePath().c_str(), "rb", nullptr);
    if (file == nullptr) {
        mFirstSwitch = 1;
        mSecondSwitch = 1;
        mMusicVolume = 100;
        mSfxVolume = 100;
        mServerSetSwitch = 1;
        mFurtherSwitch = 1;
        SaveSetting();
        return;
    }
    std::uint8_t bytes[kFileSize];
    const std::size_t got = ubxFileRead(bytes, 1, kFileSize, file);
    ubxFileClose(file);
    // Each value is taken only when the file holds all of its bytes.
    if (got >= 1) mFirstSwitch = bytes[0];
    // With an 8-byte file, for example, both switches and the music volume are read, while the
    // effect volume and the last two switches keep their values.
    if (got >= 2) mSecondSwitch = bytes[1];
    if (got >= 6) mMusicVolume = GetI32(bytes + 2);
    if (got >= 10) mSfxVolume = GetI32(bytes + 6);
    if (got >= 11) mServerSetSwitch = bytes[10];
    if (got >= 12) mFurtherSwitch = bytes[11];
}

void SettingConfig::SaveSetting() {
    ubxFile* file = ubxFileOpen(FilePath().c_str(), "wb", nullptr);
    if (file == nullptr) {
        return;
    }
    std::uint8_t bytes[kFileSize];
    bytes[0] = mFirstSwitch;
    bytes[1] = mSecondSwitch;
    PutI32(bytes + 2, mMusicVolume);
    PutI32(bytes + 6, mSfxVolume);
    bytes[10] = mServerSetSwitch;
    bytes[11] = mFurtherSwitch;
    ubxFileWrite(bytes, 1, kFileSize, file);
    ubxFileClose(file);
}

void SettingConfig::CheckGMCmd() {
    if (IsDeveloperMarkerOn(kGMCmdMarker)) {
        // Only ever sets the flag; unlike the face-to-face value, it is not reset when the marker
        // is off.
        mGMCmd = 1;
    }
}

void SettingConfig::CheckPvpFaceToFace() {
    mFaceToFace = 0;
    const std::string path = DeveloperMarkerPath(kFaceToFaceMarker);
    if (path.empty()) {
        return;
    }
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    if (file == nullptr) {
        return;
    }
    char line[64] = {};
    if (ubxFileGetS(line, sizeof line, file) == nullptr) {
        // An empty marker file counts as "0" and so ends up as 1 below, which leaves 0 to mean
        // that no marker was found.
        std::strcpy(line, "0");
    }
    ubxFileClose(file);
    const std::int32_t value = DecimalToInt(line);
    mFaceToFace = value == 0 ? 1 : value;
}

}  // namespace VeyGame
