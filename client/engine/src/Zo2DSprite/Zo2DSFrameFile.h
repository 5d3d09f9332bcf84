#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSSubfileAssetFile.h"

class Zo2DSFrame;

// A file of frames. It lists the image files its frames draw from (its sub-files) and makes them
// resident whenever it is loaded or restored.
class Zo2DSFrameFile : public Zo2DSSubfileAssetFile {
public:
    static const ZoRTTI sRTTI;

    Zo2DSFrameFile(uint32_t id, const std::string& path);
    ~Zo2DSFrameFile() override;

    const ZoRTTI* GetRTTI() const override;

    // The frame with that ID, or null.
    Zo2DSFrame* GetFrame(uint32_t id) const;

protected:
    Zo2DSAsset* NewAsset() override;
    // The image files of the frame's image references.
    void AddSubfiles(Zo2DSAsset* asset, std::vector<uint32_t>& files) const override;
    Zo2DSAssetFileMgr* GetSubfileMgr() const override;
};
