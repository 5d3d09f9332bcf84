/*
 * Keeps a list of owned key frames and moves it between XML, binary data and other layers. The
 * loaders and Clone build frames through NewKey, so a frame is marked as a key and tied to this
 * layer's file before its content arrives. They append in the order given and neither sort nor
 * clear, so ascending time must already hold in the source.
 */
#include "Zo2DSLayer.h"

#include <tinyxml.h>

#include "Zo2DSFrameRef.h"
#include "Zo2DSReadStream.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

const ZoRTTI Zo2DSLayer::sRTTI("Zo2DSLayer", &Zo2DSAsset::sRTTI);

Zo2DSLayer::Zo2DSLayer(Zo2DSAssetFile* file) : Zo2DSAsset(file), mLead(false) {}

Zo2DSLayer::~Zo2DSLayer() {
    for (Zo2DSFrameRef* key : mKeyFrames) {
        delete key;
    }
    mKeyFrames.clear();
}

const ZoRTTI* Zo2DSLayer::GetRTTI() const { return &sRTTI; }

Zo2DSFrameRef* Zo2DSLayer::NewKey() const {
    Zo2DSFrameRef* key = new Zo2DSFrameRef(mFile);
    key->MarkAsKey();
    return key;
}

void Zo2DSLayer::LoadXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ImportAttri(element, "Name", mName);
    ZoXmlHelper::ImportAttri(element, "Lead", mLead);
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        Zo2DSFrameRef* key = NewKey();
        key->LoadXml(child);
        mKeyFrames.push_back(key);
    }
}

void Zo2DSLayer::SaveXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportAttri(element, "Name", mName);
    ZoXmlHelper::ExportAttri(element, "Lead", mLead);
    for (Zo2DSFrameRef* key : mKeyFrames) {
        key->SaveXml(ZoXmlHelper::ExportValue(element, "FrameRef"));
    }
}

void Zo2DSLayer::LoadBin(ZoStream* source) {
    Zo2DSReadStream stream(source);
    ZoBinHelper::ImportValue(&stream, mName);
    ZoBinHelper::ImportValue(&stream, mLead);
    // A count of 5 with data for only 3 keeps three frames and deletes the fourth. The short read
    // passes through source as well, so a Zo2DSReadStream handed in by the caller records it too.
    stream.ReadList([this]() { return NewKey(); }, [this](Zo2DSFrameRef* key) { mKeyFrames.push_back(key); });
}

void Zo2DSLayer::SaveBin(ZoStream* stream) {
    ZoBinHelper::ExportValue(stream, mName);
    ZoBinHelper::ExportValue(stream, mLead);
    ZoBinHelper::ExportValue(stream, uint32_t(mKeyFrames.size()));
    for (Zo2DSFrameRef* key : mKeyFrames) {
        key->SaveBin(stream);
    }
}

void Zo2DSLayer::Clone(Zo2DSAsset* sourceAsset) {
    Zo2DSLayer* source = ZoDynamicCast<Zo2DSLayer>(sourceAsset);
    // Cloning a layer onto itself would push into the vector being walked and invalidate the
    // loop's iterators.
    if (!source || source == this) {
        return;
    }
    mName = source->mName;
    mLead = source->mLead;
    for (Zo2DSFrameRef* from : source->mKeyFrames) {
        Zo2DSFrameRef* key = NewKey();
        key->Clone(from);
        mKeyFrames.push_back(key);
    }
}
