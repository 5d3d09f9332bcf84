#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSAssetFile.h"

class Zo2DSSceneLayer;

// A file of scene layers, in file order. Layers are not assets: the asset table stays empty.
class Zo2DSSceneFile : public Zo2DSAssetFile {
public:
    static const ZoRTTI sRTTI;

    Zo2DSSceneFile(uint32_t id, const std::string& path);
    // Deletes the layers (and with them their objects).
    ~Zo2DSSceneFile() override;

    const ZoRTTI* GetRTTI() const override;

    // Both append the layers read; false when the document or file cannot be read.
    bool LoadXml(const std::string& path) override;
    bool LoadBin(const std::string& path) override;
    bool SaveXml(const std::string& path) override;
    bool SaveBin(const std::string& path) override;
    // Nothing to restore: the objects load their files on use.
    void Restore() override;

    // Owned, in file order.
    std::vector<Zo2DSSceneLayer*> mSceneLayers;
};
