#pragma once

#include <cstdint>
#include <string>

#include "Zo2DSAssetFileMgr.h"

class Zo2DSFrameFile;

// The manager of every frame file (section "Sprite" of the resource meta file).
class Zo2DSFrameFileMgr : public Zo2DSAssetFileMgr {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static Zo2DSFrameFileMgr* sInstance;

    // Creates the manager unless it exists.
    static void Init();
    static void ShutDown();

    Zo2DSFrameFileMgr();
    ~Zo2DSFrameFileMgr() override;

    const ZoRTTI* GetRTTI() const override;

    Zo2DSAssetFile* NewFile(uint32_t index, const std::string& path) override;

    // The frame file at index, loaded first when needed; null when it cannot be loaded, is not a
    // frame file or the index is past the table.
    Zo2DSFrameFile* GetFile(uint32_t index);
};
