/*
 * Draws one entry of a text list, chosen by index, in place of the label's single caption.
 * RenderFore passes the chosen text to the label's DrawText, which calls back into the font
 * getters overridden here and so picks up the same entry's drawing settings. Font face, size,
 * alignment and line mode still come from the label's own fields and are shared by the entries.
 */
#include "ZoGUILabelCondition.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIKey.h"
#include "ZoGUILanguage.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUILabelCondition::sRTTI("ZoGUILabelCondition", &ZoGUILabel::sRTTI);

// With no index chosen, nothing is drawn until SetIndex or loaded data supplies one.
ZoGUILabelCondition::ZoGUILabelCondition() : mIndex(kNoIndex) {}

ZoGUILabelCondition::~ZoGUILabelCondition() = default;

const ZoRTTI* ZoGUILabelCondition::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUILabelCondition::NewControl() { return new ZoGUILabelCondition(); }

ZoGUITemplateStore& ZoGUILabelCondition::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUILabelCondition", &ZoGUILabelCondition::NewControl);
    return store;
}

// The range is not checked here because the drawing code tests it; an index may therefore be set
// before its entry exists. Setting the current index again causes no redraw.
void ZoGUILabelCondition::SetIndex(unsigned long index) {
    if (index == mIndex) {
        return;
    }
    mIndex = uint32_t(index);
    Redraw();
}

void ZoGUILabelCondition::SetRenderText(unsigned long index, const RenderText& text) {
    if (index >= mRenderTextList.size()) {
        return;
    }
    mRenderTextList[index] = text;
    // The new entry may carry a key, in which case the table's text replaces the text passed in.
    // This call also does the redraw.
    Retext();
}

// Entries without a key keep their text. The label's own Retext is not called, as its caption is
// not drawn.
void ZoGUILabelCondition::Retext() {
    for (RenderText& entry : mRenderTextList) {
        if (!entry.mTextKey.empty()) {
            entry.mText = ZoGUILanguage::sInstance ? ZoGUILanguage::sInstance->GetText(entry.mTextKey) : std::wstring();
        }
    }
    Redraw();
}

// The reference may point into the list, so it must be used before the list changes.
const ZoFontDraw& ZoGUILabelCondition::ChosenDraw() const {
    return mIndex < mRenderTextList.size() ? mRenderTextList[mIndex].mTextDraw : ZoFontDraw::Default;
}

ZoFontInfo ZoGUILabelCondition::GetRealFontInfo() const { return FontFor(ChosenDraw()); }

ZoFontDraw ZoGUILabelCondition::GetRealFontDraw() const { return Tinted(ChosenDraw()); }

void ZoGUILabelCondition::RenderFore() {
    // With three entries, index 2 draws the last one, while 3 and kNoIndex both fail this test and
    // draw nothing.
    if (mIndex < mRenderTextList.size()) {
        DrawText(mRenderTextList[mIndex].mText, ClientRect());
    }
}

void ZoGUILabelCondition::LoadXmlProperty(TiXmlNode* node) {
    ZoGUILabel::LoadXmlProperty(node);
    // A template-linked control keeps neither index nor entries in its file, in XML or in binary
    // form.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Index, mIndex);
    if (TiXmlElement* list = ZoXmlHelper::ImportValue(node, ZoGUIKey::RenderTextList)) {
        // Each child element becomes one entry, whatever its tag, and file order decides the index
        // that selects it.
        for (TiXmlElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement()) {
            RenderText entry;
            ZoXmlHelper::ImportValue(item, ZoGUIKey::Text, entry.mText);
            ZoXmlHelper::ImportValue(item, ZoGUIKey::TextKey, entry.mTextKey);
            ZoXmlHelper::ImportValue(item, ZoGUIKey::TextDraw, entry.mTextDraw);
            mRenderTextList.push_back(entry);
        }
    }
}

void ZoGUILabelCondition::SaveXmlProperty(TiXmlNode* node) {
    ZoGUILabel::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Index, mIndex);
    TiXmlElement* list = ZoXmlHelper::ExportValue(node, ZoGUIKey::RenderTextList);
    for (const RenderText& entry : mRenderTextList) {
        TiXmlElement* item = ZoXmlHelper::ExportValue(list, ZoGUIKey::RenderText);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::Text, entry.mText);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::TextKey, entry.mTextKey);
        ZoXmlHelper::ExportValue(item, ZoGUIKey::TextDraw, entry.mTextDraw);
    }
}

bool ZoGUILabelCondition::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUILabel::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    uint32_t count = 0;
    if (!ZoBinHelper::ImportValue(stream, mIndex) || !ZoBinHelper::ImportValue(stream, count)) {
        return false;
    }
    // A failed read ends the load with false, and the complete entries before it stay in the list.
    for (uint32_t i = 0; i < count; ++i) {
        RenderText entry;
        if (!ZoBinHelper::ImportValue(stream, entry.mText) || !ZoBinHelper::ImportValue(stream, entry.mTextKey) ||
            !ZoBinHelper::ImportValue(stream, entry.mTextDraw)) {
            return false;
        }
        mRenderTextList.push_back(entry);
    }
    return true;
}

void ZoGUILabelCondition::SaveBinProperty(ZoStream* stream) {
    ZoGUILabel::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mIndex);
    // The count is written as 32 bits because the loader reads a uint32_t; another width would
    // shift everything after it.
    ZoBinHelper::ExportValue(stream, uint32_t(mRenderTextList.size()));
    for (const RenderText& entry : mRenderTextList) {
        ZoBinHelper::ExportValue(stream, entry.mText);
        ZoBinHelper::ExportValue(stream, entry.mTextKey);
        ZoBinHelper::ExportValue(stream, entry.mTextDraw);
    }
}

void ZoGUILabelCondition::CloningProperty(ZoGUIControl* control) {
    ZoGUILabel::CloningProperty(control);
    // Assignment replaces the whole list, whereas the loaders append to it. A source of another
    // class leaves index and list unchanged.
    if (const ZoGUILabelCondition* source = ZoDynamicCast<ZoGUILabelCondition>(control)) {
        mIndex = source->mIndex;
        mRenderTextList = source->mRenderTextList;
    }
}
