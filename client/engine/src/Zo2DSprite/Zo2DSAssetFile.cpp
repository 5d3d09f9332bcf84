/*
 * Keeps a file's assets in a table indexed by ID, with mIDList beside it for the file order. Both
 * loaders pass finished assets to AddAsset, which keeps the table, the list and the allocator's
 * used marks in step. Both savers walk mIDList rather than the table, so assets are written in the
 * order they were entered.
 */
#include "Zo2DSAssetFile.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSAsset.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoIDAllocator.h"
#include "ubxDebug.h"

const ZoRTTI Zo2DSAssetFile::sRTTI("Zo2DSAssetFile", &ZoObjectNEK::sRTTI);
const char* const Zo2DSAssetFile::kUpdatePrefix = "/Library/Application Support/Upgrade/";

Zo2DSAssetFile::Zo2DSAssetFile(uint32_t id, const std::string& path)
    : ZoObjectNEK(id, path), mIDAllocator(new ZoIDAllocator(kMaxAssets)) {}

Zo2DSAssetFile::~Zo2DSAssetFile() {
    delete mIDAllocator;
    mIDAllocator = nullptr;
    for (Zo2DSAsset*& asset : mAssets) {
        delete asset;
        // Slots turn null as their assets go, so a lookup from a later asset's destructor finds
        // null instead of a deleted object.
        asset = nullptr;
    }
    for (ZoObjectRef*& obj : mOwned) {
        delete obj;
        obj = nullptr;
    }
    mIDList.clear();
    mOwned.clear();
}

const ZoRTTI* Zo2DSAssetFile::GetRTTI() const { return &sRTTI; }

void Zo2DSAssetFile::Clone(Zo2DSAssetFile*) {}

int32_t Zo2DSAssetFile::GetAssetID(const std::string& name) const {
    for (uint32_t i = 0; i < mAssets.size(); ++i) {
        if (mAssets[i] && mAssets[i]->mName == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Takes ownership whatever the result: after false the asset is already deleted and must not be
// used. An asset already in the table must not be passed again, as the replacement step would
// delete it.
bool Zo2DSAssetFile::AddAsset(Zo2DSAsset* asset) {
    if (!asset) {
        return false;
    }
    const uint32_t id = asset->mID;
    // The table has 1024 slots; an asset outside it has no place and must not write past it.
    if (id >= kMaxAssets) {
        ubxLog("Zo2DSAssetFile: \"%s\": asset \"%s\" has the ID %u outside the table of %u; skipped", mName.c_str(),
               asset->mName.c_str(), id, kMaxAssets);
        delete asset;
        return false;
    }
    if (mAssets.size() <= id) {
        // Grows just far enough: ID 7 in an empty table makes 8 slots, with the unused ones null.
        mAssets.resize(id + 1, nullptr);
    }
    if (mAssets[id]) {
        // A second asset with a used ID replaces the first; the ID keeps its one place in the list.
        delete mAssets[id];
        // The old entry is removed because the ID is appended again below: a list of 3, 5, 8
        // becomes 5, 8, 3 when a new asset 3 arrives.
        mIDList.erase(std::remove(mIDList.begin(), mIDList.end(), id), mIDList.end());
    }
    mAssets[id] = asset;
    mIDList.push_back(id);
    if (mIDAllocator) {
        mIDAllocator->mSlots[id] = 1;
    }
    return true;
}

void Zo2DSAssetFile::LoadAssetList(TiXmlElement* list, const AssetMaker& make) {
    if (!list) {
        return;
    }
    for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
        Zo2DSAsset* asset = make();
        // Must come before AddAsset, which picks the slot by the ID read here.
        asset->LoadXml(child);
        AddAsset(asset);
    }
}

bool Zo2DSAssetFile::LoadAssetList(Zo2DSReadStream* stream, const AssetMaker& make) {
    // Assets read before the data ran out stay in the file even though false is returned.
    if (!stream->ReadList(make, [this](Zo2DSAsset* asset) { AddAsset(asset); })) {
        ubxLog("Zo2DSAssetFile: \"%s\": the data ends inside its asset list", mName.c_str());
        return false;
    }
    return true;
}

void Zo2DSAssetFile::SaveAssetList(TiXmlElement* list, const char* element) const {
    if (!list) {
        return;
    }
    for (uint32_t id : mIDList) {
        Zo2DSAsset* asset = GetAsset(id);
        if (!asset) {
            continue;
        }
        TiXmlElement child(element);
        // TinyXML inserts a copy of child, so the asset has to write into the returned node; the
        // local element is discarded.
        TiXmlNode* added = list->InsertEndChild(child);
        asset->SaveXml(added);
    }
}

void Zo2DSAssetFile::SaveAssetList(ZoStream* stream) const {
    // The count precedes the records, so it takes a pass of its own. Both passes must skip the
    // same empty IDs, or a reader would expect the wrong number of records.
    uint32_t count = 0;
    for (uint32_t id : mIDList) {
        if (GetAsset(id)) {
            ++count;
        }
    }
    ZoBinHelper::ExportValue(stream, count);
    for (uint32_t id : mIDList) {
        if (Zo2DSAsset* asset = GetAsset(id)) {
            asset->SaveBin(stream);
        }
    }
}
