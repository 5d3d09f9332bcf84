#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoObjectRef.h"

// The sound-effect registry: the part the sprite actor references use. Sound files are registered
// under ids by path; until the audio system brings its channels, playing records the id in the
// play log instead of producing sound.
class ZoSFXManagerNew : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    ZoSFXManagerNew();
    ~ZoSFXManagerNew() override;

    const ZoRTTI* GetRTTI() const override;

    // The id already registered under path; otherwise registers a readable file (opened through
    // the update overlay) of a supported type (".ogg" or ".wav") under the first free id. -1 when
    // the type is not supported or the file cannot be read. mode is kept for the audio loader.
    int32_t AddSFX(const std::string& path, uint32_t mode);
    // Plays a registered id once or looping; nothing for -1 or an unregistered id.
    void Play(int32_t id, bool loop);

    // Registered paths, by id.
    const std::vector<std::string>& GetPaths() const { return mPaths; }
    // The ids played, in order.
    const std::vector<int32_t>& GetPlayLog() const { return mPlayLog; }
    void ClearPlayLog() { mPlayLog.clear(); }

private:
    std::vector<std::string> mPaths;
    std::vector<int32_t> mPlayLog;
};
