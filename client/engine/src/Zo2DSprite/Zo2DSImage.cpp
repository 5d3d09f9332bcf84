/*
 * Stores, loads and copies the description of one rectangle in a texture. The XML and binary forms
 * each have a matching pair of load and save methods, and Clone carries the same description from
 * image to image. None of them touches mTexture: the image file that creates the images passes the
 * index in or sets it, so it has to be kept in step there.
 */
#include "Zo2DSImage.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

const ZoRTTI Zo2DSImage::sRTTI("Zo2DSImage", &Zo2DSAsset::sRTTI);

// The source size stays 0 by 0 until a load, Clone or the caller fills it in.
Zo2DSImage::Zo2DSImage(uint32_t id, const std::string& name, Zo2DSAssetFile* file)
    : Zo2DSAsset(id, name, file), mAlphaBlend(true), mTexture(kNoTexture), mSrcX(0), mSrcY(0), mSrcW(0), mSrcH(0) {}

Zo2DSImage::Zo2DSImage(uint32_t texture, Zo2DSAssetFile* file)
    : Zo2DSAsset(file), mAlphaBlend(true), mTexture(texture), mSrcX(0), mSrcY(0), mSrcW(0), mSrcH(0) {}

Zo2DSImage::Zo2DSImage(uint32_t id, const std::string& name, uint32_t texture, int16_t srcX, int16_t srcY, int16_t srcW,
                       int16_t srcH, bool alphaBlend, Zo2DSAssetFile* file)
    : Zo2DSAsset(id, name, file),
      mAlphaBlend(alphaBlend),
      mTexture(texture),
      mSrcX(srcX),
      mSrcY(srcY),
      mSrcW(srcW),
      mSrcH(srcH) {}

Zo2DSImage::~Zo2DSImage() {}

const ZoRTTI* Zo2DSImage::GetRTTI() const { return &sRTTI; }

void Zo2DSImage::LoadXml(TiXmlNode* node) {
    // ToElement gives null for nodes such as comments or text, so these leave the image unchanged.
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ImportAttri(element, "ID", mID);
    ZoXmlHelper::ImportAttri(element, "Name", mName);
    ZoXmlHelper::ImportAttri(element, "SrcX", mSrcX);
    ZoXmlHelper::ImportAttri(element, "SrcY", mSrcY);
    ZoXmlHelper::ImportAttri(element, "SrcW", mSrcW);
    ZoXmlHelper::ImportAttri(element, "SrcH", mSrcH);
    ZoXmlHelper::ImportValue(element, "Rect", mRect);
    ZoXmlHelper::ImportAttri(element, "Alphablend", mAlphaBlend);
}

void Zo2DSImage::SaveXml(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportAttri(element, "ID", mID);
    ZoXmlHelper::ExportAttri(element, "Name", mName);
    ZoXmlHelper::ExportAttri(element, "SrcX", mSrcX);
    ZoXmlHelper::ExportAttri(element, "SrcY", mSrcY);
    ZoXmlHelper::ExportAttri(element, "SrcW", mSrcW);
    ZoXmlHelper::ExportAttri(element, "SrcH", mSrcH);
    ZoXmlHelper::ExportValue(element, "Rect", mRect);
    ZoXmlHelper::ExportAttri(element, "Alphablend", mAlphaBlend);
}

// Values are told apart by position only, so a field added or moved here needs the same change in
// SaveBin. mRect is not among them and keeps its earlier value.
void Zo2DSImage::LoadBin(ZoStream* stream) {
    ZoBinHelper::ImportValue(stream, mID);
    ZoBinHelper::ImportValue(stream, mName);
    ZoBinHelper::ImportValue(stream, mSrcX);
    ZoBinHelper::ImportValue(stream, mSrcY);
    ZoBinHelper::ImportValue(stream, mSrcW);
    ZoBinHelper::ImportValue(stream, mSrcH);
    ZoBinHelper::ImportValue(stream, mAlphaBlend);
}

void Zo2DSImage::SaveBin(ZoStream* stream) {
    ZoBinHelper::ExportValue(stream, mID);
    ZoBinHelper::ExportValue(stream, mName);
    ZoBinHelper::ExportValue(stream, mSrcX);
    ZoBinHelper::ExportValue(stream, mSrcY);
    ZoBinHelper::ExportValue(stream, mSrcW);
    ZoBinHelper::ExportValue(stream, mSrcH);
    ZoBinHelper::ExportValue(stream, mAlphaBlend);
}

// The ID is left alone because it identifies the image within its own file, and the texture
// because that follows the file's current choice. A caller making a full copy sets both itself, as
// the image file's Clone does.
void Zo2DSImage::Clone(Zo2DSAsset* source) {
    const Zo2DSImage* image = ZoDynamicCast<Zo2DSImage>(source);
    if (!image) {
        return;
    }
    mName = image->mName;
    mSrcX = image->mSrcX;
    mSrcY = image->mSrcY;
    mSrcW = image->mSrcW;
    mSrcH = image->mSrcH;
    mRect = image->mRect;
    mAlphaBlend = image->mAlphaBlend;
}
