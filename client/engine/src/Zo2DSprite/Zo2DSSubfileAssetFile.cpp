/*
 * Loads, saves and copies an asset file together with the list of sub-files its assets draw from.
 * What differs between kinds comes from the codec in mKind and from the virtual hooks. Loading
 * reads the sub-file references, then the assets, and ends in Restore, which asks the sub-file
 * manager for each usable index. Saving first rebuilds mSubfiles from the assets, so the stored
 * list matches what they use at that moment.
 */
#include "Zo2DSSubfileAssetFile.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSAsset.h"
#include "Zo2DSAssetFileMgr.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoFile.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

Zo2DSSubfileAssetFile::Zo2DSSubfileAssetFile(uint32_t id, const std::string& path, const Kind& kind)
    : Zo2DSAssetFile(id, path), mKind(kind) {}

Zo2DSSubfileAssetFile::~Zo2DSSubfileAssetFile() = default;

void Zo2DSSubfileAssetFile::AddOnce(std::vector<uint32_t>& files, uint32_t index) {
    if (std::find(files.begin(), files.end(), index) == files.end()) {
        files.push_back(index);
    }
}

// Follows mIDList and skips IDs that have no asset. Assets using files 4, 7 and then 7, 2 give 4,
// 7, 2.
std::vector<uint32_t> Zo2DSSubfileAssetFile::CollectSubfile() const {
    std::vector<uint32_t> files;
    for (uint32_t id : mIDList) {
        if (Zo2DSAsset* asset = GetAsset(id)) {
            AddSubfiles(asset, files);
        }
    }
    return files;
}

void Zo2DSSubfileAssetFile::Restore() {
    // Only an empty list is rebuilt; one that was loaded or collected earlier is used as it
    // stands.
    if (mSubfiles.empty()) {
        mSubfiles = CollectSubfile();
    }
    Zo2DSAssetFileMgr* mgr = GetSubfileMgr();
    if (!mgr) {
        return;
    }
    for (uint32_t index : mSubfiles) {
        // The list may hold kInvalidIndex, or an index beyond the manager's table; such entries
        // stay in the list but request nothing.
        if (index != Zo2DSAssetFileMgr::kInvalidIndex && index < mgr->GetFileCount()) {
            mgr->ResFile(index);
        }
    }
}

bool Zo2DSSubfileAssetFile::LoadXml(const std::string& path) {
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        ubxLog("%s: \"%s\" cannot be read", GetRTTI()->GetName(), path.c_str());
        return false;
    }
    if (TiXmlElement* list = document.FirstChildElement(mKind.mSubfileList)) {
        for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
            // Preset so that a reference the codec leaves untouched is stored as kInvalidIndex,
            // which Restore passes over.
            uint32_t index = Zo2DSAssetFileMgr::kInvalidIndex;
            mKind.mImportXml(child, "Resfile", index);
            mSubfiles.push_back(index);
        }
    }
    LoadAssetList(document.FirstChildElement(mKind.mAssetList), [this]() { return NewAsset(); });
    // Has to follow LoadAssetList, since a document without sub-file entries gets its list from
    // the assets.
    if (mSubfiles.empty()) {
        mSubfiles = CollectSubfile();
    }
    Restore();
    return true;
}

bool Zo2DSSubfileAssetFile::SaveXml(const std::string& path) {
    mSubfiles = CollectSubfile();
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* files = ZoXmlHelper::ExportValue(&document, mKind.mSubfileList);
    for (uint32_t index : mSubfiles) {
        mKind.mExportXml(ZoXmlHelper::ExportValue(files, "File"), "Resfile", index);
    }
    SaveAssetList(ZoXmlHelper::ExportValue(&document, mKind.mAssetList), mKind.mAssetElement);
    return ZoXmlSaveFile(document, path);
}

bool Zo2DSSubfileAssetFile::LoadBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("%s: \"%s\" cannot be opened", GetRTTI()->GetName(), path.c_str());
        return false;
    }
    Zo2DSReadStream in(&file);
    uint32_t count = 0;
    if (ZoBinHelper::ImportValue(&in, count)) {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t index = Zo2DSAssetFileMgr::kInvalidIndex;
            // The count comes from the file, so the first failed reference ends the loop however
            // large the count is.
            if (!mKind.mImportBin(&in, index)) {
                break;
            }
            mSubfiles.push_back(index);
        }
    }
    // After a short read the position no longer marks the start of the assets, so they are not
    // attempted.
    if (!in.WasShort()) {
        LoadAssetList(&in, [this]() { return NewAsset(); });
    }
    if (!in.EndedExactly()) {
        // Refused, so that the manager drops the file and asks again next time.
        ubxLog("%s: \"%s\" does not end where its counts say", GetRTTI()->GetName(), path.c_str());
        return false;
    }
    Restore();
    file.Close();
    return true;
}

bool Zo2DSSubfileAssetFile::SaveBin(const std::string& path) {
    mSubfiles = CollectSubfile();
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("%s: \"%s\" cannot be written", GetRTTI()->GetName(), path.c_str());
        return false;
    }
    // Count, references, assets: LoadBin reads them in this order, with nothing else between them
    // to tell them apart.
    ZoBinHelper::ExportValue(&file, uint32_t(mSubfiles.size()));
    for (uint32_t index : mSubfiles) {
        mKind.mExportBin(&file, index);
    }
    SaveAssetList(&file);
    file.Close();
    return true;
}

// Copies are made by this file's NewAsset, so they are of its own kind even when source is of
// another. mSubfiles is left alone; if it is empty, the next Restore collects it from the copied
// assets.
void Zo2DSSubfileAssetFile::Clone(Zo2DSAssetFile* source) {
    if (!source || source == this) {
        return;
    }
    for (uint32_t id : source->mIDList) {
        Zo2DSAsset* from = source->GetAsset(id);
        if (!from) {
            continue;
        }
        Zo2DSAsset* asset = NewAsset();
        asset->mID = id;
        asset->Clone(from);
        AddAsset(asset);
    }
}
