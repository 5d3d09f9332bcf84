#pragma once

#include <cstdint>
#include <string>

#include "Zo2DSAssetFileMgr.h"

class Zo2DSActorFile;

// The manager of every actor file (section "Action" of the resource meta file).
class Zo2DSActorFileMgr : public Zo2DSAssetFileMgr {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static Zo2DSActorFileMgr* sInstance;

    // Creates the manager unless it exists.
    static void Init();
    static void ShutDown();

    Zo2DSActorFileMgr();
    ~Zo2DSActorFileMgr() override;

    const ZoRTTI* GetRTTI() const override;

    Zo2DSAssetFile* NewFile(uint32_t index, const std::string& path) override;

    // The actor file at index, loaded first when needed; null when it cannot be loaded, is not a
    // actor file or the index is past the table.
    Zo2DSActorFile* GetFile(uint32_t index);
};
