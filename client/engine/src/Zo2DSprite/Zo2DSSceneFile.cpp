/*
 * Reads and writes a file's list of scene layers, as XML or as binary. In both forms this code
 * handles a layer's name, type and grid, then hands the same element or stream to the layer, which
 * goes on with its position and objects. Loaded layers are appended to mSceneLayers, and the
 * destructor deletes them. The binary form has no tags, so LoadBin must read the fields in the
 * very order in which SaveBin writes them.
 */
#include "Zo2DSSceneFile.h"

#include <tinyxml.h>

#include "Zo2DSReadStream.h"
#include "Zo2DSSceneLayer.h"
#include "ZoBinHelper.h"
#include "ZoFile.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

const ZoRTTI Zo2DSSceneFile::sRTTI("Zo2DSSceneFile", &Zo2DSAssetFile::sRTTI);

Zo2DSSceneFile::Zo2DSSceneFile(uint32_t id, const std::string& path) : Zo2DSAssetFile(id, path) {}

Zo2DSSceneFile::~Zo2DSSceneFile() {
    // The list holds raw pointers, so code that takes a layer out of it must delete that layer or
    // pass it to another owner.
    for (Zo2DSSceneLayer* layer : mSceneLayers) {
        delete layer;
    }
    mSceneLayers.clear();
}

const ZoRTTI* Zo2DSSceneFile::GetRTTI() const { return &sRTTI; }

void Zo2DSSceneFile::Restore() {}

bool Zo2DSSceneFile::LoadXml(const std::string& path) {
    TiXmlDocument document;
    if (!ZoXmlLoadFile(document, path)) {
        ubxLog("Zo2DSSceneFile: \"%s\" cannot be read", path.c_str());
        return false;
    }
    TiXmlElement* list = document.FirstChildElement("SceneLayerList");
    // A document without the list counts as a scene file with no layers, not as a failure.
    if (!list) {
        return true;
    }
    // The tag of the child is not checked: whatever element stands in the list becomes a layer.
    for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // Missing grid attributes give 0.
        std::string name;
        uint8_t type = 0;
        uint16_t cellR = 0;
        uint16_t cellC = 0;
        uint16_t cellW = 0;
        uint16_t cellH = 0;
        ZoXmlHelper::ImportAttri(child, "Name", name);
        ZoXmlHelper::ImportAttri(child, "Type", type);
        ZoXmlHelper::ImportAttri(child, "CellR", cellR);
        ZoXmlHelper::ImportAttri(child, "CellC", cellC);
        ZoXmlHelper::ImportAttri(child, "CellW", cellW);
        ZoXmlHelper::ImportAttri(child, "CellH", cellH);
        Zo2DSSceneLayer* layer = new Zo2DSSceneLayer(type, cellR, cellC, cellW, cellH, this);
        layer->mName = name;
        layer->LoadXml(child);
        mSceneLayers.push_back(layer);
    }
    return true;
}

bool Zo2DSSceneFile::SaveXml(const std::string& path) {
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* list = ZoXmlHelper::ExportValue(&document, "SceneLayerList");
    for (Zo2DSSceneLayer* layer : mSceneLayers) {
        TiXmlElement* e = ZoXmlHelper::ExportValue(list, "SceneLayer");
        ZoXmlHelper::ExportAttri(e, "Name", layer->mName);
        ZoXmlHelper::ExportAttri(e, "Type", layer->mType);
        ZoXmlHelper::ExportAttri(e, "CellR", layer->mCellR);
        ZoXmlHelper::ExportAttri(e, "CellC", layer->mCellC);
        ZoXmlHelper::ExportAttri(e, "CellW", layer->mCellW);
        ZoXmlHelper::ExportAttri(e, "CellH", layer->mCellH);
        layer->SaveXml(e);
    }
    return ZoXmlSaveFile(document, path);
}

bool Zo2DSSceneFile::LoadBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSSceneFile: \"%s\" cannot be opened", path.c_str());
        return false;
    }
    Zo2DSReadStream in(&file);
    uint32_t count = 0;
    if (ZoBinHelper::ImportValue(&in, count)) {
        // The count is not used to reserve memory. One that is larger than the data merely ends
        // the loop at the first short read.
        for (uint32_t i = 0; i < count; ++i) {
            std::string name;
            uint8_t type = 0;
            uint16_t cellR = 0;
            uint16_t cellC = 0;
            uint16_t cellW = 0;
            uint16_t cellH = 0;
            ZoBinHelper::ImportValue(&in, name);
            ZoBinHelper::ImportValue(&in, type);
            ZoBinHelper::ImportValue(&in, cellR);
            ZoBinHelper::ImportValue(&in, cellC);
            ZoBinHelper::ImportValue(&in, cellW);
            ZoBinHelper::ImportValue(&in, cellH);
            // A layer whose leading fields were cut off is not created at all.
            if (in.WasShort()) {
                break;
            }
            Zo2DSSceneLayer* layer = new Zo2DSSceneLayer(type, cellR, cellC, cellW, cellH, this);
            layer->mName = name;
            layer->LoadBin(&in);
            // Stored before the check below, so a layer cut off among its objects stays in the
            // list with what it had read.
            mSceneLayers.push_back(layer);
            if (in.WasShort()) {
                break;
            }
        }
    }
    // This also catches a count that is too small: with two layers stored and a count of 1, data
    // is left over. Layers appended by then remain in mSceneLayers although the result is false.
    if (!in.EndedExactly()) {
        ubxLog("Zo2DSSceneFile: \"%s\" does not end where its counts say", path.c_str());
        return false;
    }
    file.Close();
    return true;
}

bool Zo2DSSceneFile::SaveBin(const std::string& path) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite | ZoFile::kBinary, kUpdatePrefix)) {
        ubxLog("Zo2DSSceneFile: \"%s\" cannot be written", path.c_str());
        return false;
    }
    // LoadBin relies on this count to know how many layer records follow, so the loop below must
    // write one record for each entry.
    ZoBinHelper::ExportValue(&file, uint32_t(mSceneLayers.size()));
    for (Zo2DSSceneLayer* layer : mSceneLayers) {
        ZoBinHelper::ExportValue(&file, layer->mName);
        ZoBinHelper::ExportValue(&file, layer->mType);
        ZoBinHelper::ExportValue(&file, layer->mCellR);
        ZoBinHelper::ExportValue(&file, layer->mCellC);
        ZoBinHelper::ExportValue(&file, layer->mCellW);
        ZoBinHelper::ExportValue(&file, layer->mCellH);
        layer->SaveBin(&file);
    }
    file.Close();
    return true;
}
