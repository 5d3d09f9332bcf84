#pragma once

#include <cstdint>
#include <string>

#include "Zo2DSAssetFileMgr.h"

// The manager of scene files. No section of the resource meta file fills its table; scene files
// come in through the generic operations (GetFileID with loading, ResFile, Clone).
class Zo2DSSceneFileMgr : public Zo2DSAssetFileMgr {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static Zo2DSSceneFileMgr* sInstance;

    // Creates the manager unless it exists.
    static void Init();
    static void ShutDown();

    Zo2DSSceneFileMgr();
    ~Zo2DSSceneFileMgr() override;

    const ZoRTTI* GetRTTI() const override;

    Zo2DSAssetFile* NewFile(uint32_t index, const std::string& path) override;
};
