#include "Zo2DSFrameFile.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSFrame.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoFile.h"
#include "ZoIDAllocator.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

const ZoRTTI Zo2DSFrameFile::sRTTI("Zo2DSFrameFile", &Zo2DSAssetFile::sRTTI);

Zo2DSFrameFile::Zo2DSFrameFile(uint32_t id, const std::string& path) : Zo2DSAssetFile(id, path) {}

Zo2DSFrameFile::~Zo2DSFrameFile() = default;

const ZoRTTI* Zo2DSFrameFile::GetRTTI() const { return &sRTTI; }

Zo2DSFrame* Zo2DSFrameFile::GetFrame(uint32_t id) const { return ZoDynamicCast<Zo2DSFrame>(GetAsset(id)); }

std::vector<uint32_t> Zo2DSFrameFile::CollectSubfile() const {
    std::vector<uint32_t> files;
    for (uint32_t id : mIDList) {
        Zo2DSFrame* frame = GetFrame(id);
        if (!frame) {
            continue;
        }
        for (Zo2DSImageRef* ref : frame->mImageRefs) {
            if (std::find(files.begin(), files.end(), ref->mImageFile) == files.end()) {
                files.push_back(ref->mImageFile);
            }
        }
    }
    return files;
}

void Zo2DSFrameFile::Restore() {
    if (mSubfiles.empty()) {
        mSubfiles = CollectSubfile();
    }
    Zo2DSImageFileMgr* images = Zo2DSImageFileMgr::sInstance;
    if (!images) {
        return;
    }
    for (uint32_t index : mSubfiles) {
        if (index != Zo2DSAssetFileMgr::kInvalidIndex && index < images->GetFileCount()) {
            images->ResFile(index);
        }
    }
}

bool Zo2DSFrameFile::LoadXml(const std::string& path) {
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        ubxLog("Zo2DSFrameFile: \"%s\" cannot be read", path.c_str());
        return false;
    }
    if (TiXmlElement* list = document.FirstChildElement("ImageFile")) {
        for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
            uint32_t index = Zo2DSAssetFileMgr::kInvalidIndex;
            ZoXmlHelper::ImportImage(child, "Resfile", index);
            mSubfiles.push_back(index);
        }
    }
    LoadAssetList(document.FirstChildElement("FrameList"), [this]() { return new Zo2DSFrame(this); });
    if (mSubfiles.empty()) {
        mSubfiles = CollectSubfile();
    }
    Restore();
    return true;
}

bool Zo2DSFrameFile::SaveXml(const std::string& path) {
    mSubfiles = CollectSubfile();
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* files = ZoXmlHelper::ExportValue(&document, "ImageFile");
    for (uint32_t index : mSubfiles) {
        ZoXmlHelper::ExportImage(ZoXmlHelper::ExportValue(files, "File"), "Resfile", index);
    }
    SaveAssetList(ZoXmlHelper::ExportValue(&document, "FrameList"), "Frame");
    return ZoXmlSaveFile(document, path);
}

bool Zo2DSFrameFile::LoadBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSFrameFile: \"%s\" cannot be opened", path.c_str());
        return false;
    }
    Zo2DSReadStream in(&file);
    uint32_t count = 0;
    if (ZoBinHelper::ImportValue(&in, count)) {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t index = Zo2DSAssetFileMgr::kInvalidIndex;
            if (!ZoBinHelper::ImportImage(&in, index)) {
                break;
            }
            mSubfiles.push_back(index);
        }
    }
    if (!in.WasShort()) {
        LoadAssetList(&in, [this]() { return new Zo2DSFrame(this); });
    }
    if (in.WasShort()) {
        ubxLog("Zo2DSFrameFile: \"%s\" ends before its counts say", path.c_str());
    }
    Restore();
    file.Close();
    return true;
}

bool Zo2DSFrameFile::SaveBin(const std::string& path) {
    mSubfiles = CollectSubfile();
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSFrameFile: \"%s\" cannot be written", path.c_str());
        return false;
    }
    ZoBinHelper::ExportValue(&file, uint32_t(mSubfiles.size()));
    for (uint32_t index : mSubfiles) {
        ZoBinHelper::ExportImage(&file, index);
    }
    SaveAssetList(&file);
    file.Close();
    return true;
}

void Zo2DSFrameFile::Clone(Zo2DSAssetFile* source) {
    if (!source || source == this) {
        return;
    }
    for (uint32_t id : source->mIDList) {
        Zo2DSAsset* from = source->GetAsset(id);
        if (!from) {
            continue;
        }
        Zo2DSFrame* frame = new Zo2DSFrame(id, std::string(), this);
        frame->Clone(from);
        AddAsset(frame);
    }
}
