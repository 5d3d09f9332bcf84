#include "ZoGUIListBox.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIListBoxCol::sRTTI("ZoGUIListBoxCol", &ZoGUIListBoxBase::sRTTI);
const ZoRTTI ZoGUIListBoxRow::sRTTI("ZoGUIListBoxRow", &ZoGUIListBoxBase::sRTTI);

namespace {

const std::string kColCount("ColCount");
const std::string kRowCount("RowCount");
// The column list scrolls vertically, the row list horizontally; both share the base's geometry.
constexpr bool kListBoxColVert = true;
constexpr bool kListBoxRowVert = false;

}  // namespace

// ---- ListBoxCol ----

ZoGUIListBoxCol::ZoGUIListBoxCol() : mColCount(1) { mHScrollEnable = false; }

ZoGUIListBoxCol::ZoGUIListBoxCol(ZoGUIWindow* window) : ZoGUITemplated(window), mColCount(1) { mHScrollEnable = false; }

ZoGUIListBoxCol::~ZoGUIListBoxCol() = default;

const ZoRTTI* ZoGUIListBoxCol::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIListBoxCol::NewControl() { return new ZoGUIListBoxCol(); }

ZoGUITemplateStore& ZoGUIListBoxCol::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIListBoxCol", &ZoGUIListBoxCol::NewControl);
    return store;
}

void ZoGUIListBoxCol::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxBase::LoadXmlProperty(node);
    if (!mTemplateLink) {
        ZoXmlHelper::ImportValue(node, kColCount, mColCount);
    }
}

void ZoGUIListBoxCol::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxBase::SaveXmlProperty(node);
    if (!mTemplateLink) {
        ZoXmlHelper::ExportValue(node, kColCount, mColCount);
    }
}

bool ZoGUIListBoxCol::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIListBoxBase::LoadBinProperty(stream)) {
        return false;
    }
    return mTemplateLink || ZoBinHelper::ImportValue(stream, mColCount);
}

void ZoGUIListBoxCol::SaveBinProperty(ZoStream* stream) {
    ZoGUIListBoxBase::SaveBinProperty(stream);
    if (!mTemplateLink) {
        ZoBinHelper::ExportValue(stream, mColCount);
    }
}

void ZoGUIListBoxCol::CloningProperty(ZoGUIControl* control) {
    ZoGUIListBoxBase::CloningProperty(control);
    if (const ZoGUIListBoxCol* source = ZoDynamicCast<ZoGUIListBoxCol>(control)) {
        mColCount = source->mColCount;
    }
}

void ZoGUIListBoxCol::PerformLayout() { AxisLayout(MakeAxis(kListBoxColVert, mColCount)); }
void ZoGUIListBoxCol::OnChildAdd(ZoGUIEventArgs& args) { AxisChildAdd(kListBoxColVert, args); }
void ZoGUIListBoxCol::UpdateSelf(float seconds) { AxisUpdateSelf(kListBoxColVert, seconds); }
void ZoGUIListBoxCol::OnEventMouseRise(ZoGUIEventArgs&) { AxisMouseRise(kListBoxColVert); }

void ZoGUIListBoxCol::OnEventVScrollChanged(ZoGUIEventArgs& args) {
    ZoGUIListBoxBase::OnEventVScrollChanged(args);
    AxisHeadTail(kListBoxColVert, args);
}

void ZoGUIListBoxCol::UpdateScrollRange() { AxisUpdateRange(MakeAxis(kListBoxColVert, mColCount)); }
long ZoGUIListBoxCol::GetItemIndex(long pixel) const { return AxisItemIndex(MakeAxis(kListBoxColVert, mColCount), pixel); }
long ZoGUIListBoxCol::GetViewStart() const { return AxisViewStart(MakeAxis(kListBoxColVert, mColCount)); }
long ZoGUIListBoxCol::GetViewFinal() const { return AxisViewFinal(MakeAxis(kListBoxColVert, mColCount)); }
long ZoGUIListBoxCol::GetItemPixel() const { return AxisItemPixel(MakeAxis(kListBoxColVert, mColCount)); }

// ---- ListBoxRow ----

ZoGUIListBoxRow::ZoGUIListBoxRow() : mRowCount(1) { mVScrollEnable = false; }

ZoGUIListBoxRow::ZoGUIListBoxRow(ZoGUIWindow* window) : ZoGUITemplated(window), mRowCount(1) { mVScrollEnable = false; }

ZoGUIListBoxRow::~ZoGUIListBoxRow() = default;

const ZoRTTI* ZoGUIListBoxRow::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIListBoxRow::NewControl() { return new ZoGUIListBoxRow(); }

ZoGUITemplateStore& ZoGUIListBoxRow::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIListBoxRow", &ZoGUIListBoxRow::NewControl);
    return store;
}

void ZoGUIListBoxRow::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxBase::LoadXmlProperty(node);
    if (!mTemplateLink) {
        ZoXmlHelper::ImportValue(node, kRowCount, mRowCount);
    }
}

void ZoGUIListBoxRow::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxBase::SaveXmlProperty(node);
    if (!mTemplateLink) {
        ZoXmlHelper::ExportValue(node, kRowCount, mRowCount);
    }
}

bool ZoGUIListBoxRow::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIListBoxBase::LoadBinProperty(stream)) {
        return false;
    }
    return mTemplateLink || ZoBinHelper::ImportValue(stream, mRowCount);
}

void ZoGUIListBoxRow::SaveBinProperty(ZoStream* stream) {
    ZoGUIListBoxBase::SaveBinProperty(stream);
    if (!mTemplateLink) {
        ZoBinHelper::ExportValue(stream, mRowCount);
    }
}

void ZoGUIListBoxRow::CloningProperty(ZoGUIControl* control) {
    ZoGUIListBoxBase::CloningProperty(control);
    if (const ZoGUIListBoxRow* source = ZoDynamicCast<ZoGUIListBoxRow>(control)) {
        mRowCount = source->mRowCount;
    }
}

void ZoGUIListBoxRow::PerformLayout() { AxisLayout(MakeAxis(kListBoxRowVert, mRowCount)); }
void ZoGUIListBoxRow::OnChildAdd(ZoGUIEventArgs& args) { AxisChildAdd(kListBoxRowVert, args); }
void ZoGUIListBoxRow::UpdateSelf(float seconds) { AxisUpdateSelf(kListBoxRowVert, seconds); }
void ZoGUIListBoxRow::OnEventMouseRise(ZoGUIEventArgs&) { AxisMouseRise(kListBoxRowVert); }

void ZoGUIListBoxRow::OnEventHScrollChanged(ZoGUIEventArgs& args) {
    ZoGUIListBoxBase::OnEventHScrollChanged(args);
    AxisHeadTail(kListBoxRowVert, args);
}

void ZoGUIListBoxRow::UpdateScrollRange() { AxisUpdateRange(MakeAxis(kListBoxRowVert, mRowCount)); }
long ZoGUIListBoxRow::GetItemIndex(long pixel) const { return AxisItemIndex(MakeAxis(kListBoxRowVert, mRowCount), pixel); }
long ZoGUIListBoxRow::GetViewStart() const { return AxisViewStart(MakeAxis(kListBoxRowVert, mRowCount)); }
long ZoGUIListBoxRow::GetViewFinal() const { return AxisViewFinal(MakeAxis(kListBoxRowVert, mRowCount)); }
long ZoGUIListBoxRow::GetItemPixel() const { return AxisItemPixel(MakeAxis(kListBoxRowVert, mRowCount)); }
