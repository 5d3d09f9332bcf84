#pragma once

#include <cstdint>
#include <string>

#include "ZoObjectNEK.h"

class TiXmlNode;
class ZoStream;
class Zo2DSAssetFile;

// One sprite asset (image, frame, actor, collider). The object's ID is the asset ID (its slot in
// the owning file's table, 0 to 1023) and its name the asset name. The owning file owns the asset.
class Zo2DSAsset : public ZoObjectNEK {
public:
    static const ZoRTTI sRTTI;

    // ID unset, name empty. file is the owner, not owned by the asset.
    explicit Zo2DSAsset(Zo2DSAssetFile* file);
    Zo2DSAsset(uint32_t id, const std::string& name, Zo2DSAssetFile* file);
    ~Zo2DSAsset() override;

    const ZoRTTI* GetRTTI() const override;

    // The asset's element of its file (not owned); a null element reads and writes nothing.
    virtual void LoadXml(TiXmlNode* element) = 0;
    virtual void SaveXml(TiXmlNode* element) = 0;
    // The asset's record in its file's binary form.
    virtual void LoadBin(ZoStream* stream) = 0;
    virtual void SaveBin(ZoStream* stream) = 0;
    // Copies the content of source, an asset of the same kind.
    virtual void Clone(Zo2DSAsset* source) = 0;

    Zo2DSAssetFile* GetFile() const { return mFile; }

    Zo2DSAssetFile* mFile;  // not owned
};
