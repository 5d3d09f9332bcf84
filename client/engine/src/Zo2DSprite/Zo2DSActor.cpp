/*
 * Loads, saves, copies and frees an actor together with its layers. The XML and binary forms carry
 * the same four values followed by the layers, and each layer reads or writes its own part. Layers
 * are held as raw pointers, so ClearLayers must delete them before the list is dropped or
 * refilled, as the destructor and Clone do. Loading does not clear the list first.
 */
#include "Zo2DSActor.h"

#include <tinyxml.h>

#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

const ZoRTTI Zo2DSActor::sRTTI("Zo2DSActor", &Zo2DSAsset::sRTTI);

Zo2DSActor::Zo2DSActor(Zo2DSAssetFile* file) : Zo2DSAsset(file), mLoop(false), mLoopStart(0) {}

Zo2DSActor::Zo2DSActor(uint32_t id, const std::string& name, Zo2DSAssetFile* file)
    : Zo2DSAsset(id, name, file), mLoop(false), mLoopStart(0) {}

Zo2DSActor::~Zo2DSActor() { ClearLayers(); }

const ZoRTTI* Zo2DSActor::GetRTTI() const { return &sRTTI; }

void Zo2DSActor::ClearLayers() {
    for (Zo2DSLayer* layer : mLayers) {
        delete layer;
    }
    mLayers.clear();
}

// Looks only at the last key frame of each layer, so it relies on key frames standing in ascending
// time order. Layers ending at 12 and 30 give 30; a layer without key frames is skipped, since
// back() needs an element.
uint16_t Zo2DSActor::GetTimeTotal() const {
    uint16_t total = 0;
    for (const Zo2DSLayer* layer : mLayers) {
        if (!layer->mKeyFrames.empty() && layer->mKeyFrames.back()->mTime > total) {
            total = layer->mKeyFrames.back()->mTime;
        }
    }
    return total;
}

void Zo2DSActor::LoadXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ImportAttri(element, "ID", mID);
    ZoXmlHelper::ImportAttri(element, "Name", mName);
    ZoXmlHelper::ImportValue(element, "Loop", mLoop);
    ZoXmlHelper::ImportValue(element, "LoopStart", mLoopStart);
    if (TiXmlElement* list = element->FirstChildElement("LayerList")) {
        // Each child element becomes a layer whatever its tag is called, in document order, which
        // is also the drawing order.
        for (TiXmlElement* child = list->FirstChildElement(); child; child = child->NextSiblingElement()) {
            Zo2DSLayer* layer = new Zo2DSLayer(mFile);
            layer->LoadXml(child);
            mLayers.push_back(layer);
        }
    }
}

void Zo2DSActor::SaveXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportAttri(element, "ID", mID);
    ZoXmlHelper::ExportAttri(element, "Name", mName);
    ZoXmlHelper::ExportValue(element, "Loop", mLoop);
    ZoXmlHelper::ExportValue(element, "LoopStart", mLoopStart);
    TiXmlElement* list = ZoXmlHelper::ExportValue(element, "LayerList");
    for (Zo2DSLayer* layer : mLayers) {
        layer->SaveXml(ZoXmlHelper::ExportValue(list, "Layer"));
    }
}

void Zo2DSActor::LoadBin(ZoStream* source) {
    Zo2DSReadStream stream(source);
    // Binary values carry no names, so these reads must keep the order and types of the writes in
    // SaveBin.
    ZoBinHelper::ImportValue(&stream, mID);
    ZoBinHelper::ImportValue(&stream, mName);
    ZoBinHelper::ImportValue(&stream, mLoop);
    ZoBinHelper::ImportValue(&stream, mLoopStart);
    stream.ReadList([this]() { return new Zo2DSLayer(mFile); },
                    [this](Zo2DSLayer* layer) { mLayers.push_back(layer); });
}

void Zo2DSActor::SaveBin(ZoStream* stream) {
    ZoBinHelper::ExportValue(stream, mID);
    ZoBinHelper::ExportValue(stream, mName);
    ZoBinHelper::ExportValue(stream, mLoop);
    ZoBinHelper::ExportValue(stream, mLoopStart);
    // The cast fixes the count at 32 bits in the file, as size_t differs in width between
    // platforms.
    ZoBinHelper::ExportValue(stream, uint32_t(mLayers.size()));
    for (Zo2DSLayer* layer : mLayers) {
        layer->SaveBin(stream);
    }
}

void Zo2DSActor::Clone(Zo2DSAsset* sourceAsset) {
    Zo2DSActor* source = ZoDynamicCast<Zo2DSActor>(sourceAsset);
    // Cloning an actor onto itself must stop here, because ClearLayers would delete the very
    // layers about to be copied.
    if (!source || source == this) {
        return;
    }
    mName = source->mName;
    mLoop = source->mLoop;
    mLoopStart = source->mLoopStart;
    ClearLayers();
    for (Zo2DSLayer* from : source->mLayers) {
        // The copy is created with this actor's file, not the source's, so cloning across files
        // leaves no layer tied to the other file.
        Zo2DSLayer* layer = new Zo2DSLayer(mFile);
        layer->Clone(from);
        mLayers.push_back(layer);
    }
}
