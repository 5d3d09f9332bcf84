/*
 * Registers sound-effect files under integer IDs and records which ones were asked to play. An ID
 * is the path's index in mPaths, and Play accepts only such indices.
 */
#include "ZoSFXManagerNew.h"

#include "ubxFile.h"

const ZoRTTI ZoSFXManagerNew::sRTTI("ZoSFXManagerNew", &ZoObjectRef::sRTTI);

ZoSFXManagerNew::ZoSFXManagerNew() = default;
ZoSFXManagerNew::~ZoSFXManagerNew() = default;

const ZoRTTI* ZoSFXManagerNew::GetRTTI() const { return &sRTTI; }

namespace {
bool EndsWith(const std::string& text, const char* tail) {
    const std::string t(tail);
    // The size test comes first, as the unsigned subtraction would wrap for a text shorter than
    // the tail. The match is case-sensitive.
    return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}
}  // namespace

int32_t ZoSFXManagerNew::AddSFX(const std::string& path, uint32_t /*mode*/) {
    for (size_t i = 0; i < mPaths.size(); ++i) {
        if (mPaths[i] == path) {
            return int32_t(i);
        }
    }
    if (!EndsWith(path, ".ogg") && !EndsWith(path, ".wav")) {
        return -1;
    }
    // Opened only to confirm that the file can be read.
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
    if (!file) {
        return -1;
    }
    ubxFileClose(file);
    mPaths.push_back(path);
    return int32_t(mPaths.size() - 1);
}

void ZoSFXManagerNew::Play(int32_t id, bool /*loop*/) {
    // Also drops the -1 that a failed AddSFX returns.
    if (id < 0 || size_t(id) >= mPaths.size()) {
        return;
    }
    mPlayLog.push_back(id);
}
