#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "ZoObjectNEK.h"

class TiXmlElement;
class ZoIDAllocator;
class ZoStream;
class Zo2DSAsset;
class Zo2DSReadStream;

// A file of sprite assets of one kind, loaded from XML or from its ".bin" twin. The ID is the
// file's index in its manager's table, the name the path it was created with. The file owns its
// assets: an asset is found by ID in the 1024-slot table.
class Zo2DSAssetFile : public ZoObjectNEK {
public:
    static const ZoRTTI sRTTI;
    // Slots of the asset table and of the ID allocator; asset IDs lie below it.
    static constexpr uint32_t kMaxAssets = 1024;
    // Update folder tried first when a file of the game's resources is opened.
    static const char* const kUpdatePrefix;

    Zo2DSAssetFile(uint32_t id, const std::string& path);
    // Deletes the allocator, every asset (slot order) and every owned object.
    ~Zo2DSAssetFile() override;

    const ZoRTTI* GetRTTI() const override;

    // Each returns false when the file cannot be opened, read or written.
    virtual bool LoadXml(const std::string& path) = 0;
    virtual bool SaveXml(const std::string& path) = 0;
    virtual bool LoadBin(const std::string& path) = 0;
    virtual bool SaveBin(const std::string& path) = 0;
    // Makes what the file refers to resident again; called when a loaded file is asked for again.
    virtual void Restore() = 0;
    // Copies source's content into this file; the base does nothing. source may be null.
    virtual void Clone(Zo2DSAssetFile* source);

    // The lowest slot holding an asset named exactly name; -1 when there is none.
    int32_t GetAssetID(const std::string& name) const;
    // The asset of slot id, or null (also for ids past the table).
    Zo2DSAsset* GetAsset(uint32_t id) const { return id < mAssets.size() ? mAssets[id] : nullptr; }

    // Enters asset (now owned by the file) in the table at its ID, appends the ID to the ID list
    // and marks it used. An asset already in that slot is deleted and replaced; its ID stays once in
    // the list. An asset without a slot (ID unset or past the table) is logged, deleted and false
    // is returned.
    bool AddAsset(Zo2DSAsset* asset);

    // Creates one empty asset of the file's kind, owned by the file.
    using AssetMaker = std::function<Zo2DSAsset*()>;
    // Reads the common asset list: every child element of list (null reads nothing), or a count and
    // that many records. A count larger than what the stream still holds stops at the first record
    // that comes short (that record is dropped) and returns false.
    void LoadAssetList(TiXmlElement* list, const AssetMaker& make);
    bool LoadAssetList(Zo2DSReadStream* stream, const AssetMaker& make);
    // Writes the assets in ID-list order as children named element of list, or as a count and
    // records.
    void SaveAssetList(TiXmlElement* list, const char* element) const;
    void SaveAssetList(ZoStream* stream) const;

    ZoIDAllocator* mIDAllocator;  // owned
    // IDs of the file's assets in file order.
    std::vector<uint32_t> mIDList;
    // Slot i holds the asset whose ID is i (null for an unused ID); owned. The table reaches as far as
    // the highest ID entered, below kMaxAssets: most files hold a few assets.
    std::vector<Zo2DSAsset*> mAssets;
    // Further objects deleted with the file; owned.
    std::list<ZoObjectRef*> mOwned;
};
