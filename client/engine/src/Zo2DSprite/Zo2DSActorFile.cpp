#include "Zo2DSActorFile.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSActor.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoFile.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

const ZoRTTI Zo2DSActorFile::sRTTI("Zo2DSActorFile", &Zo2DSAssetFile::sRTTI);

Zo2DSActorFile::Zo2DSActorFile(uint32_t id, const std::string& path) : Zo2DSAssetFile(id, path) {}

Zo2DSActorFile::~Zo2DSActorFile() = default;

const ZoRTTI* Zo2DSActorFile::GetRTTI() const { return &sRTTI; }

Zo2DSActor* Zo2DSActorFile::GetActor(uint32_t id) const { return ZoDynamicCast<Zo2DSActor>(GetAsset(id)); }

std::vector<uint32_t> Zo2DSActorFile::CollectSubfile() const {
    std::vector<uint32_t> files;
    for (uint32_t id : mIDList) {
        Zo2DSActor* actor = GetActor(id);
        if (!actor) {
            continue;
        }
        for (Zo2DSLayer* layer : actor->mLayers) {
            for (Zo2DSFrameRef* key : layer->mKeyFrames) {
                if (std::find(files.begin(), files.end(), key->mFrameFile) == files.end()) {
                    files.push_back(key->mFrameFile);
                }
            }
        }
    }
    return files;
}

void Zo2DSActorFile::Restore() {
    if (mSubfiles.empty()) {
        mSubfiles = CollectSubfile();
    }
    Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
    if (!frames) {
        return;
    }
    for (uint32_t index : mSubfiles) {
        if (index != Zo2DSAssetFileMgr::kInvalidIndex && index < frames->GetFileCount()) {
            frames->ResFile(index);
        }
    }
}

bool Zo2DSActorFile::LoadXml(const std::string& path) {
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        ubxLog("Zo2DSActorFile: \"%s\" cannot be read", path.c_str());
        return false;
    }
    if (TiXmlElement* list = document.FirstChildElement("FrameFile")) {
        for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
            uint32_t index = Zo2DSAssetFileMgr::kInvalidIndex;
            ZoXmlHelper::ImportFrame(child, "Resfile", index);
            mSubfiles.push_back(index);
        }
    }
    LoadAssetList(document.FirstChildElement("ActorList"), [this]() { return new Zo2DSActor(this); });
    if (mSubfiles.empty()) {
        mSubfiles = CollectSubfile();
    }
    Restore();
    return true;
}

bool Zo2DSActorFile::SaveXml(const std::string& path) {
    mSubfiles = CollectSubfile();
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* files = ZoXmlHelper::ExportValue(&document, "FrameFile");
    for (uint32_t index : mSubfiles) {
        ZoXmlHelper::ExportFrame(ZoXmlHelper::ExportValue(files, "File"), "Resfile", index);
    }
    SaveAssetList(ZoXmlHelper::ExportValue(&document, "ActorList"), "Actor");
    return ZoXmlSaveFile(document, path);
}

bool Zo2DSActorFile::LoadBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSActorFile: \"%s\" cannot be opened", path.c_str());
        return false;
    }
    Zo2DSReadStream in(&file);
    uint32_t count = 0;
    if (ZoBinHelper::ImportValue(&in, count)) {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t index = Zo2DSAssetFileMgr::kInvalidIndex;
            if (!ZoBinHelper::ImportFrame(&in, index)) {
                break;
            }
            mSubfiles.push_back(index);
        }
    }
    if (!in.WasShort()) {
        LoadAssetList(&in, [this]() { return new Zo2DSActor(this); });
    }
    if (in.WasShort()) {
        ubxLog("Zo2DSActorFile: \"%s\" ends before its counts say", path.c_str());
    }
    Restore();
    file.Close();
    return true;
}

bool Zo2DSActorFile::SaveBin(const std::string& path) {
    mSubfiles = CollectSubfile();
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSActorFile: \"%s\" cannot be written", path.c_str());
        return false;
    }
    ZoBinHelper::ExportValue(&file, uint32_t(mSubfiles.size()));
    for (uint32_t index : mSubfiles) {
        ZoBinHelper::ExportFrame(&file, index);
    }
    SaveAssetList(&file);
    file.Close();
    return true;
}

void Zo2DSActorFile::Clone(Zo2DSAssetFile* source) {
    if (!source || source == this) {
        return;
    }
    for (uint32_t id : source->mIDList) {
        Zo2DSAsset* from = source->GetAsset(id);
        if (!from) {
            continue;
        }
        Zo2DSActor* actor = new Zo2DSActor(id, std::string(), this);
        actor->Clone(from);
        AddAsset(actor);
    }
}
