#pragma once

#include <cstdint>
#include <string>

#include "Zo2DSAssetFileMgr.h"

class Zo2DSImageFile;

// The manager of every sprite image file (section "Module" of the resource meta file).
class Zo2DSImageFileMgr : public Zo2DSAssetFileMgr {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static Zo2DSImageFileMgr* sInstance;

    // Creates the manager unless it exists.
    static void Init();
    // Deletes the manager (its files and every texture of the sprite texture cache).
    static void ShutDown();

    Zo2DSImageFileMgr();
    // Deletes every texture of Zo2DSTextureCache, then the files.
    ~Zo2DSImageFileMgr() override;

    const ZoRTTI* GetRTTI() const override;

    Zo2DSAssetFile* NewFile(uint32_t index, const std::string& path) override;

    // The image file at index, loaded first when needed; null when it cannot be loaded, is not an
    // image file or the index is past the table.
    Zo2DSImageFile* GetFile(uint32_t index);
    // Deletes the file at index; with releaseTextures its textures go first.
    void DelFile(uint32_t index, bool releaseTextures);
    using Zo2DSAssetFileMgr::DelFile;
};
