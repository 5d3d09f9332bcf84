/*
 * Implements a plain picture, which adds only a type, a creator and a template store to the
 * control, and a picture that draws one entry of a list over its background. The index and the
 * list arrive by XML, by binary stream or by cloning, and SetIndex changes the index later.
 * RenderBack reads both at each drawing, so a changed index needs nothing more than a redraw.
 */
#include "ZoGUIPicture.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIKey.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIPicture::sRTTI("ZoGUIPicture", &ZoGUIControl::sRTTI);
const ZoRTTI ZoGUIPictureCondition::sRTTI("ZoGUIPictureCondition", &ZoGUIPicture::sRTTI);

ZoGUIPicture::ZoGUIPicture() = default;

ZoGUIPicture::~ZoGUIPicture() = default;

const ZoRTTI* ZoGUIPicture::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIPicture::NewControl() { return new ZoGUIPicture(); }

ZoGUITemplateStore& ZoGUIPicture::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIPicture", &ZoGUIPicture::NewControl);
    return store;
}

// Starting at kNoIndex leaves just the background showing until an index is loaded, cloned or set.
ZoGUIPictureCondition::ZoGUIPictureCondition() : mIndex(kNoIndex) {}

ZoGUIPictureCondition::~ZoGUIPictureCondition() = default;

const ZoRTTI* ZoGUIPictureCondition::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIPictureCondition::NewControl() { return new ZoGUIPictureCondition(); }

ZoGUITemplateStore& ZoGUIPictureCondition::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIPictureCondition", &ZoGUIPictureCondition::NewControl);
    return store;
}

void ZoGUIPictureCondition::SetIndex(unsigned long index) {
    if (index == mIndex) {
        return;
    }
    mIndex = uint32_t(index);
    Redraw();
}

void ZoGUIPictureCondition::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIPicture::LoadXmlProperty(node);
    // A control linked to a template neither reads nor writes the fields below. The four load and
    // save methods make the same test, and the binary pair must agree on it or the reader would
    // take the following bytes for an index.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Index, mIndex);
    if (TiXmlElement* list = ZoXmlHelper::ImportValue(node, ZoGUIKey::RenderDataList)) {
        // Every child element makes an entry, whatever its name is, and the position in the list
        // is the number mIndex refers to. Reordering the elements therefore changes which frame an
        // index picks.
        for (TiXmlElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement()) {
            RenderData entry;
            ZoXmlHelper::ImportValue(item, ZoGUIKey::Frame, entry.mFrame);
            ZoXmlHelper::ImportValue(item, ZoGUIKey::Color, entry.mColor);
            mRenderDataList.push_back(entry);
        }
    }
}

void ZoGUIPictureCondition::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIPicture::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Index, mIndex);
    TiXmlElement* list = ZoXmlHelper::ExportValue(node, ZoGUIKey::RenderDataList);
    for (const RenderData& entry : mRenderDataList) {
        TiXmlElement* item = ZoXmlHelper::ExportValue(list, ZoGUIKey::RenderData);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::Frame, entry.mFrame);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::Color, entry.mColor);
    }
}

bool ZoGUIPictureCondition::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIPicture::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    uint32_t count = 0;
    // The stream holds the index, the entry count, then frame and colour for each entry;
    // SaveBinProperty writes the same order with the same widths.
    if (!ZoBinHelper::ImportValue(stream, mIndex) || !ZoBinHelper::ImportValue(stream, count)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        RenderData entry;
        if (!ZoBinHelper::ImportValue(stream, entry.mFrame) || !ZoBinHelper::ImportValue(stream, entry.mColor)) {
            // A short stream fails the whole load, though the entries completed before it stay in
            // the list.
            return false;
        }
        mRenderDataList.push_back(entry);
    }
    return true;
}

void ZoGUIPictureCondition::SaveBinProperty(ZoStream* stream) {
    ZoGUIPicture::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mIndex);
    ZoBinHelper::ExportValue(stream, uint32_t(mRenderDataList.size()));
    for (const RenderData& entry : mRenderDataList) {
        ZoBinHelper::ExportValue(stream, entry.mFrame);
        ZoBinHelper::ExportValue(stream, entry.mColor);
    }
}

void ZoGUIPictureCondition::CloningProperty(ZoGUIControl* control) {
    ZoGUIPicture::CloningProperty(control);
    if (const ZoGUIPictureCondition* source = ZoDynamicCast<ZoGUIPictureCondition>(control)) {
        mIndex = source->mIndex;
        mRenderDataList = source->mRenderDataList;
    }
}

void ZoGUIPictureCondition::RenderBack() {
    ZoGUIPicture::RenderBack();
    // This one test covers an empty list, kNoIndex and any index past the end.
    if (mIndex >= mRenderDataList.size()) {
        return;
    }
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const int32_t w = int32_t(size.x);
    const int32_t h = int32_t(size.y);
    // With mDrawInner the entry keeps inside the client padding: a 100 by 40 control with a
    // padding of 10 on every side gives (10, 10, 90, 30).
    const ZoRect rect = mDrawInner ? ZoRect(mClientPD.left, mClientPD.top, w - mClientPD.right, h - mClientPD.bottom)
                                   : ZoRect(0, 0, w, h);
    const RenderData& entry = mRenderDataList[mIndex];
    DrawFrame(rect, entry.mColor, entry.mFrame, 0);
}
