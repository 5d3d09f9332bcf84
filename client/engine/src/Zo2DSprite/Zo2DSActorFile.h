#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSSubfileAssetFile.h"

class Zo2DSActor;

// A file of actors. It lists the frame files its key frames show (its sub-files) and makes them
// resident whenever it is loaded or restored.
class Zo2DSActorFile : public Zo2DSSubfileAssetFile {
public:
    static const ZoRTTI sRTTI;

    Zo2DSActorFile(uint32_t id, const std::string& path);
    ~Zo2DSActorFile() override;

    const ZoRTTI* GetRTTI() const override;

    // The actor with that ID, or null.
    Zo2DSActor* GetActor(uint32_t id) const;

protected:
    Zo2DSAsset* NewAsset() override;
    // The frame files of the actor's key frames, layer by layer.
    void AddSubfiles(Zo2DSAsset* asset, std::vector<uint32_t>& files) const override;
    Zo2DSAssetFileMgr* GetSubfileMgr() const override;
};
