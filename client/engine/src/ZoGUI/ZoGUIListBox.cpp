/*
 * Implements the column and row lists as one template, ZoGUIListBoxLine, with the direction fixed
 * at compile time by kVert. Its overrides hand the work to the Axis functions of ZoGUIListBoxBase,
 * passing either the direction or an axis built from the direction and the cross count. The two
 * concrete classes add the count field, its property key, their run-time type and their template
 * store. Loading and saving must agree on when the count is present, which depends on
 * mTemplateLink.
 */
#include "ZoGUIListBox.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

// The parent is ZoGUIListBoxBase because the template layer between them declares no run-time type
// of its own.
const ZoRTTI ZoGUIListBoxCol::sRTTI("ZoGUIListBoxCol", &ZoGUIListBoxBase::sRTTI);
const ZoRTTI ZoGUIListBoxRow::sRTTI("ZoGUIListBoxRow", &ZoGUIListBoxBase::sRTTI);

// ---- The shared line ----

// A list scrolls along its own axis only.
template <class Self, bool kVert>
ZoGUIListBoxLine<Self, kVert>::ZoGUIListBoxLine() {
    (kVert ? this->mHScrollEnable : this->mVScrollEnable) = false;
}

// Runs before the derived class sets mColCount or mRowCount to 1, so Count() must not be read
// here.
template <class Self, bool kVert>
ZoGUIListBoxLine<Self, kVert>::ZoGUIListBoxLine(ZoGUIWindow* window) : ZoGUITemplated<Self, ZoGUIListBoxBase>(window) {
    (kVert ? this->mHScrollEnable : this->mVScrollEnable) = false;
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxBase::LoadXmlProperty(node);
    // Tested after the base has loaded, so the link state is the one the base leaves. A linked
    // list skips its own count and keeps the value it has.
    if (!this->mTemplateLink) {
        ZoXmlHelper::ImportValue(node, Self::CountKey(), Count());
    }
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIListBoxBase::SaveXmlProperty(node);
    if (!this->mTemplateLink) {
        ZoXmlHelper::ExportValue(node, Self::CountKey(), Count());
    }
}

// Fails if the base part fails or the count cannot be read. A linked list succeeds without reading
// further.
template <class Self, bool kVert>
bool ZoGUIListBoxLine<Self, kVert>::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIListBoxBase::LoadBinProperty(stream)) {
        return false;
    }
    return this->mTemplateLink || ZoBinHelper::ImportValue(stream, Count());
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::SaveBinProperty(ZoStream* stream) {
    ZoGUIListBoxBase::SaveBinProperty(stream);
    // Must stay the same condition as in LoadBinProperty: the binary form has no keys, so a count
    // written but not read would be taken for the start of the next value.
    if (!this->mTemplateLink) {
        ZoBinHelper::ExportValue(stream, Count());
    }
}

// The count is copied whether or not the list is linked to a template. A source of another class,
// such as a row list cloned into a column list, leaves the count unchanged.
template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::CloningProperty(ZoGUIControl* control) {
    ZoGUIListBoxBase::CloningProperty(control);
    if (const Self* source = ZoDynamicCast<Self>(control)) {
        Count() = source->CrossCount();
    }
}

// The axis is built anew on each call, so a changed count is picked up without any reset: with
// mColCount 3 a column list passes MakeAxis(true, 3).
template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::PerformLayout() {
    this->AxisLayout(LineAxis());
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::OnChildAdd(ZoGUIEventArgs& args) {
    this->AxisChildAdd(kVert, args);
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::UpdateSelf(float seconds) {
    this->AxisUpdateSelf(kVert, seconds);
}

// The event's arguments are dropped; the base helper needs only the direction.
template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::OnEventMouseRise(ZoGUIEventArgs&) {
    this->AxisMouseRise(kVert);
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::OnEventVScrollChanged(ZoGUIEventArgs& args) {
    // The base handler runs for both directions; only the head and tail step depends on kVert.
    ZoGUIListBoxBase::OnEventVScrollChanged(args);
    if (kVert) this->AxisHeadTail(kVert, args);
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::OnEventHScrollChanged(ZoGUIEventArgs& args) {
    ZoGUIListBoxBase::OnEventHScrollChanged(args);
    if (!kVert) this->AxisHeadTail(kVert, args);
}

template <class Self, bool kVert>
void ZoGUIListBoxLine<Self, kVert>::UpdateScrollRange() {
    this->AxisUpdateRange(LineAxis());
}

template <class Self, bool kVert>
long ZoGUIListBoxLine<Self, kVert>::GetItemIndex(long pixel) const {
    return this->AxisItemIndex(LineAxis(), pixel);
}

template <class Self, bool kVert>
long ZoGUIListBoxLine<Self, kVert>::GetViewStart() const {
    return this->AxisViewStart(LineAxis());
}

template <class Self, bool kVert>
long ZoGUIListBoxLine<Self, kVert>::GetViewFinal() const {
    return this->AxisViewFinal(LineAxis());
}

template <class Self, bool kVert>
long ZoGUIListBoxLine<Self, kVert>::GetItemPixel() const {
    return this->AxisItemPixel(LineAxis());
}

// The member definitions live in this source file, so other files can link only against the
// instances named here. A further list class built on the template needs its own line.
template class ZoGUIListBoxLine<ZoGUIListBoxCol, true>;
template class ZoGUIListBoxLine<ZoGUIListBoxRow, false>;

// ---- ListBoxCol ----

ZoGUIListBoxCol::ZoGUIListBoxCol() : mColCount(1) {}

ZoGUIListBoxCol::ZoGUIListBoxCol(ZoGUIWindow* window) : ZoGUIListBoxLine(window), mColCount(1) {}

ZoGUIListBoxCol::~ZoGUIListBoxCol() = default;

const ZoRTTI* ZoGUIListBoxCol::GetRTTI() const { return &sRTTI; }

// Matches the factory's function type and hands a new object to the caller; no pointer to it is
// kept here.
ZoGUIControl* ZoGUIListBoxCol::NewControl() { return new ZoGUIListBoxCol(); }

// Created at the first call, which lets other code ask for it at any time during start-up.
// ZoGUILib reads and writes it as section 20.
ZoGUITemplateStore& ZoGUIListBoxCol::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIListBoxCol", &ZoGUIListBoxCol::NewControl);
    return store;
}

// Loading and saving both take the key from here, so the two cannot drift apart. Changing the text
// would make existing XML layouts lose their count.
const std::string& ZoGUIListBoxCol::CountKey() {
    static const std::string key("ColCount");
    return key;
}

// ---- ListBoxRow ----

ZoGUIListBoxRow::ZoGUIListBoxRow() : mRowCount(1) {}

ZoGUIListBoxRow::ZoGUIListBoxRow(ZoGUIWindow* window) : ZoGUIListBoxLine(window), mRowCount(1) {}

ZoGUIListBoxRow::~ZoGUIListBoxRow() = default;

const ZoRTTI* ZoGUIListBoxRow::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIListBoxRow::NewControl() { return new ZoGUIListBoxRow(); }

// Section 19 of the binary template file, ahead of the column list.
ZoGUITemplateStore& ZoGUIListBoxRow::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIListBoxRow", &ZoGUIListBoxRow::NewControl);
    return store;
}

const std::string& ZoGUIListBoxRow::CountKey() {
    static const std::string key("RowCount");
    return key;
}
