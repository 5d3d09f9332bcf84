/*
 * Shows a list of entries through a small pool of row controls: mItemInfos holds one entry per
 * index, mItemPool the rows, and a row is tied to an entry only while that index is in view.
 * Scrolling, resizing and adding entries end in Recycle, which frees rows that left the view and
 * hands them to indices that entered it. The Axis functions do the geometry once for vertical and
 * horizontal lists, with MakeAxis picking the fields for the direction. Template names must be
 * resolved in OnLoadProperty before OnLoadChildren clones the head and tail.
 */
#include "ZoGUIListBoxBase.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

#include "Zo2DSRenderUtil.h"
#include "ZoBinHelper.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIListBoxAdvItem::sRTTI("ZoGUIListBoxAdvItem", &ZoGUIPanel::sRTTI);
const ZoRTTI ZoGUIListBoxBase::sRTTI("ZoGUIListBoxBase", &ZoGUIScrollable::sRTTI);

namespace {

const std::string kHorzGrap("HorzGrap");
const std::string kVertGrap("VertGrap");
const std::string kLightFrame("LightFrame");
const std::string kLightFrameShow("LightFrameShow");
const std::string kItemFreeSize("ItemFreeSize");
const std::string kItemTemplate("ItemTemplate");
const std::string kHeadTemplate("HeadTemplate");
const std::string kTailTemplate("TailTemplate");
const std::string kDebugCount("DebugCount");

// In seconds, the unit AxisUpdateSelf adds to mIdleTime. A release at or above this value starts
// no animation in AxisMouseRise.
constexpr float kIdleLimit = 0.1f;

// Strict on both axes, so an intersection of zero width or height, as when the head only touches
// the clip edge, counts as not visible.
bool Overlaps(const ZoRect& r) { return r.right > r.left && r.bottom > r.top; }

// An empty name means no template and skips the lookup. Callers test the result for null before
// use.
ZoGUIListBoxAdvItem* ListTemplate(const std::string& name) {
    return name.empty() ? nullptr : ZoDynamicCast<ZoGUIListBoxAdvItem>(ZoGUIListBoxAdvItem::sGetTemplate(name));
}

float Along(bool vert, const ZoVector2& v) { return vert ? v.y : v.x; }

// Inverse of Along: MakeVec(true, 30, 5) is (5, 30), and Along(true, ...) of that is 30 again.
// Along(!vert, ...) reads the cross part.
ZoVector2 MakeVec(bool vert, float main, float cross) { return vert ? ZoVector2(cross, main) : ZoVector2(main, cross); }

}  // namespace

// ---- List item ----

ZoGUIListBoxAdvItem::ZoGUIListBoxAdvItem() : mIndex(-1), mFree(true) {}

ZoGUIListBoxAdvItem::~ZoGUIListBoxAdvItem() = default;

const ZoRTTI* ZoGUIListBoxAdvItem::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIListBoxAdvItem::NewControl() { return new ZoGUIListBoxAdvItem(); }

// The store is a local static, built at the first call, so it does not depend on the order in
// which static objects of different source files are constructed.
ZoGUITemplateStore& ZoGUIListBoxAdvItem::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIListBoxAdvItem", &ZoGUIListBoxAdvItem::NewControl);
    return store;
}

ZoGUIControl::ControlList ZoGUIListBoxAdvItem::sGetTemplateList() { return sTemplateStore().mSPList; }

// ---- List box base ----

ZoGUIListBoxBase::ZoGUIListBoxBase() { Initialize(nullptr); }

ZoGUIListBoxBase::ZoGUIListBoxBase(ZoGUIWindow* window) : ZoGUIScrollable(window) { Initialize(window); }

// Sets the members that have no starting value of their own; the strings, the frame reference and
// the vectors rely on their constructors. The window argument is not used here, since the
// constructor has already handed it to ZoGUIScrollable.
void ZoGUIListBoxBase::Initialize(ZoGUIWindow*) {
    mHorzGrap = 0;
    mVertGrap = 0;
    mLightFrameShow = true;
    mItemFreeSize = false;
    mItemCount = 0;
    mItemCreator = nullptr;
    mItemTemplateCtrl = nullptr;
    mHeadTemplateCtrl = nullptr;
    mTailTemplateCtrl = nullptr;
    mHeadItem = nullptr;
    mTailItem = nullptr;
    mHeadShown = false;
    mTailShown = false;
    mAutoChildren = true;
}

// Nothing is deleted here: the pool, head and tail pointers refer to child controls, and the
// template pointers are borrowed.
ZoGUIListBoxBase::~ZoGUIListBoxBase() = default;

const ZoRTTI* ZoGUIListBoxBase::GetRTTI() const { return &sRTTI; }

void ZoGUIListBoxBase::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIScrollable::LoadXmlProperty(node);
    // A linked control stops after the base properties. The three other load and save methods make
    // the same test, so a field is read under the same condition under which it was written.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kHorzGrap, mHorzGrap);
    ZoXmlHelper::ImportValue(node, kVertGrap, mVertGrap);
    ZoXmlHelper::ImportValue(node, kLightFrame, mLightFrame);
    ZoXmlHelper::ImportValue(node, kLightFrameShow, mLightFrameShow);
    ZoXmlHelper::ImportValue(node, kItemFreeSize, mItemFreeSize);
    ZoXmlHelper::ImportValue(node, kItemTemplate, mItemTemplate);
    ZoXmlHelper::ImportValue(node, kHeadTemplate, mHeadTemplate);
    ZoXmlHelper::ImportValue(node, kTailTemplate, mTailTemplate);
    ZoXmlHelper::ImportValue(node, kDebugCount, mItemCount);
}

void ZoGUIListBoxBase::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIScrollable::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kHorzGrap, mHorzGrap);
    ZoXmlHelper::ExportValue(node, kVertGrap, mVertGrap);
    ZoXmlHelper::ExportValue(node, kLightFrame, mLightFrame);
    ZoXmlHelper::ExportValue(node, kLightFrameShow, mLightFrameShow);
    ZoXmlHelper::ExportValue(node, kItemFreeSize, mItemFreeSize);
    ZoXmlHelper::ExportValue(node, kItemTemplate, mItemTemplate);
    ZoXmlHelper::ExportValue(node, kHeadTemplate, mHeadTemplate);
    ZoXmlHelper::ExportValue(node, kTailTemplate, mTailTemplate);
    ZoXmlHelper::ExportValue(node, kDebugCount, mItemCount);
}

bool ZoGUIListBoxBase::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIScrollable::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    // The values carry no names in the stream, so their order is the format and must match
    // SaveBinProperty exactly; a new field has to go in at the same place in both. The chain stops
    // at the first failed read and leaves the later members as they were.
    return ZoBinHelper::ImportValue(stream, mHorzGrap) && ZoBinHelper::ImportValue(stream, mVertGrap) &&
           ZoBinHelper::ImportValue(stream, mLightFrame) && ZoBinHelper::ImportValue(stream, mLightFrameShow) &&
           ZoBinHelper::ImportValue(stream, mItemFreeSize) && ZoBinHelper::ImportValue(stream, mItemTemplate) &&
           ZoBinHelper::ImportValue(stream, mHeadTemplate) && ZoBinHelper::ImportValue(stream, mTailTemplate);
}

void ZoGUIListBoxBase::SaveBinProperty(ZoStream* stream) {
    ZoGUIScrollable::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mHorzGrap);
    ZoBinHelper::ExportValue(stream, mVertGrap);
    ZoBinHelper::ExportValue(stream, mLightFrame);
    ZoBinHelper::ExportValue(stream, mLightFrameShow);
    ZoBinHelper::ExportValue(stream, mItemFreeSize);
    ZoBinHelper::ExportValue(stream, mItemTemplate);
    ZoBinHelper::ExportValue(stream, mHeadTemplate);
    ZoBinHelper::ExportValue(stream, mTailTemplate);
}

// Copies settings only. Entries, pool, creator and the resolved template pointers are not taken
// over; the pointers are found again from the copied names in OnLoadProperty. A source of another
// class gets no further than the base call.
void ZoGUIListBoxBase::CloningProperty(ZoGUIControl* control) {
    ZoGUIScrollable::CloningProperty(control);
    if (const ZoGUIListBoxBase* source = ZoDynamicCast<ZoGUIListBoxBase>(control)) {
        mHorzGrap = source->mHorzGrap;
        mVertGrap = source->mVertGrap;
        mLightFrame = source->mLightFrame;
        mLightFrameShow = source->mLightFrameShow;
        mItemFreeSize = source->mItemFreeSize;
        mItemTemplate = source->mItemTemplate;
        mHeadTemplate = source->mHeadTemplate;
        mTailTemplate = source->mTailTemplate;
    }
}

// Turns the three template names into pointers, so it has to run after the names are loaded or
// cloned. While mItemTemplateCtrl is null, no row is created and the layout does nothing.
void ZoGUIListBoxBase::OnLoadProperty(ZoGUIEventArgs& args) {
    ZoGUIScrollable::OnLoadProperty(args);
    mItemTemplateCtrl = ListTemplate(mItemTemplate);
    mHeadTemplateCtrl = ListTemplate(mHeadTemplate);
    mTailTemplateCtrl = ListTemplate(mTailTemplate);
}

// Gives the list its own copies of the head and tail. They become children but do not enter
// mItemPool, so recycling never frees or reuses them.
void ZoGUIListBoxBase::OnLoadChildren(ZoGUIEventArgs& args) {
    ZoGUIScrollable::OnLoadChildren(args);
    if (mHeadTemplateCtrl) {
        ZoGUIControl* clone = mHeadTemplateCtrl->Clone(mWindow);
        mHeadItem = ZoDynamicCast<ZoGUIListBoxAdvItem>(clone);
        if (mHeadItem) {
            AddChild(mHeadItem, true);
        } else {
            // The clone is not a list item and was not added as a child, so no one else would
            // delete it.
            delete clone;
        }
    }
    if (mTailTemplateCtrl) {
        ZoGUIControl* clone = mTailTemplateCtrl->Clone(mWindow);
        mTailItem = ZoDynamicCast<ZoGUIListBoxAdvItem>(clone);
        if (mTailItem) {
            AddChild(mTailItem, true);
        } else {
            delete clone;
        }
    }
}

// Rows are freed before any are allocated so that they can be reused at once. When the view moves
// from 10..14 to 11..15, the row of 10 becomes free and can then take 15, without a new control.
void ZoGUIListBoxBase::Recycle() {
    ItemTackback();
    ItemAllocate();
    Refresh();
}

void ZoGUIListBoxBase::OnRenderSZChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnRenderSZChanged(args);
    // The range depends on the view length and so is computed again before the rows are matched to
    // the view.
    UpdateScrollRange();
    Recycle();
}

void ZoGUIListBoxBase::OnClientPDChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnClientPDChanged(args);
    // Padding moves both the list start and the view end, so it changes the scroll range as well
    // as the indices in view.
    UpdateScrollRange();
    Recycle();
}

void ZoGUIListBoxBase::OnEventVScrollChanged(ZoGUIEventArgs& args) {
    ZoGUIScrollable::OnEventVScrollChanged(args);
    // Only this list's own scroll value decides which indices are in view; an event sent by
    // another control leaves the rows alone.
    if (args.mSender == this) {
        Recycle();
    }
}

void ZoGUIListBoxBase::OnEventHScrollChanged(ZoGUIEventArgs& args) {
    ZoGUIScrollable::OnEventHScrollChanged(args);
    if (args.mSender == this) {
        Recycle();
    }
}

void ZoGUIListBoxBase::AddItem(unsigned long at, unsigned long count) {
    // Clamped because an iterator past the end of the vector must not be used for the insertion.
    at = std::min<unsigned long>(at, mItemInfos.size());
    mItemInfos.insert(mItemInfos.begin() + long(at), count, ItemInfo());
    // Live rows follow their entries, so they keep their content and get no new ListBoxItemShow.
    // With rows on 2, 3 and 4, AddItem(3, 2) moves the last two to 5 and 6; the new entries 3 and
    // 4 get rows in Recycle if they are in view.
    for (ZoGUIListBoxAdvItem* item : mItemPool) {
        if (!item->mFree && item->mIndex >= 0 && static_cast<unsigned long>(item->mIndex) >= at) {
            item->mIndex += int32_t(count);
        }
    }
    UpdateScrollRange();
    Recycle();
}

void ZoGUIListBoxBase::DelItemAll() {
    // Works on a copy, as DelChild changes mChildren during the loop.
    const ControlList children = mChildren;
    for (ZoGUIControl* child : children) {
        if (child != mHeadItem && child != mTailItem && ZoIsKindOf<ZoGUIListBoxAdvItem>(child)) {
            DelChild(child, true);
        }
    }
    // The pool still points to the deleted rows and must be emptied before anything walks it
    // again. Refresh is enough afterwards, since an empty list has no rows to allocate.
    mItemPool.clear();
    mItemInfos.clear();
    UpdateScrollRange();
    Refresh();
}

ZoGUIListBoxAdvItem* ZoGUIListBoxBase::GetItem(unsigned long index) const {
    if (index == 0xFFFFFFFFul) {
        return nullptr;
    }
    for (ZoGUIListBoxAdvItem* item : mItemPool) {
        // Free rows keep the index they last showed, so mFree has to be tested too. The sign test
        // comes before the cast, which would turn -1 into a huge index.
        if (!item->mFree && item->mIndex >= 0 && static_cast<unsigned long>(item->mIndex) == index) {
            return item;
        }
    }
    return nullptr;
}

// Climbs the parents until it reaches a direct child of this list, so a control nested deep in a
// row leads to that row. A direct child that is not a list item gives null, as does a control
// outside the list.
ZoGUIListBoxAdvItem* ZoGUIListBoxBase::GetItem(ZoGUIControl* control) const {
    for (ZoGUIControl* c = control; c; c = c->mParent) {
        if (c->mParent == this) {
            return ZoDynamicCast<ZoGUIListBoxAdvItem>(c);
        }
    }
    return nullptr;
}

void ZoGUIListBoxBase::SetSelectedItem(unsigned long index, bool exclusive) {
    if (index >= mItemInfos.size() || mItemInfos[index].mSelected == exclusive) {
        return;
    }
    if (exclusive) {
        for (ItemInfo& info : mItemInfos) {
            info.mSelected = false;
        }
    }
    mItemInfos[index].mSelected = true;
    Redraw();
    // Raised after the flags are set, so a handler that reads mItemInfos sees the new selection.
    ZoGUIEventArgs args(this, index, 0);
    HandleEvent(ZoGUIEvent_ListBoxSelection, args);
}

// Both ends of the view are inclusive. For an empty list both are -1, which becomes the largest
// unsigned long, so every live row with a real index lies below start and is freed. A freed row
// remains a child and stays in the pool.
void ZoGUIListBoxBase::ItemTackback() {
    const unsigned long start = static_cast<unsigned long>(GetViewStart());
    const unsigned long final = static_cast<unsigned long>(GetViewFinal());
    for (ZoGUIListBoxAdvItem* item : mItemPool) {
        const unsigned long index = static_cast<unsigned long>(long(item->mIndex));
        if (!item->mFree && (index < start || index > final)) {
            item->mFree = true;
        }
    }
}

void ZoGUIListBoxBase::ItemAllocate() {
    if (mItemInfos.empty()) {
        return;
    }
    const long start = GetViewStart();
    const long final = GetViewFinal();
    // Keeps the vector size below valid: a final before start could make the difference negative,
    // and as a size_t that would be enormous.
    if (start < 0 || final < start) {
        return;
    }
    // One bit per index in view: the indices already shown.
    std::vector<bool> shown(size_t(final - start + 1), false);
    // Marking the shown indices first takes one pass over the pool. With a view of 4..8 there are
    // five flags, and a row on index 6 sets the one at position 2.
    for (const ZoGUIListBoxAdvItem* item : mItemPool) {
        if (!item->mFree && item->mIndex >= start && item->mIndex <= final) {
            shown[size_t(item->mIndex - start)] = true;
        }
    }
    // The view is read once, but the ListBoxItemShow handler runs inside this loop and may change
    // the entries. The overload for one index therefore checks the index against the count again.
    for (long i = start; i <= final; ++i) {
        if (!shown[size_t(i - start)]) {
            ItemAllocate(static_cast<unsigned long>(i));
        }
    }
}

void ZoGUIListBoxBase::ItemAllocate(unsigned long index) {
    if (!mItemTemplateCtrl || index >= mItemInfos.size() || GetItem(index) != nullptr) {
        return;
    }
    ZoGUIListBoxAdvItem* item = nullptr;
    // Takes the first free row. It still has the content of the index it showed before, because
    // reuse changes only mIndex and mFree; the ListBoxItemShow handler has to fill it completely.
    for (ZoGUIListBoxAdvItem* candidate : mItemPool) {
        if (candidate->mFree) {
            item = candidate;
            break;
        }
    }
    if (!item) {
        // The creator lets an application supply its own row class. If it returns null, the index
        // simply stays without a row.
        item = mItemCreator ? mItemCreator() : new ZoGUIListBoxAdvItem();
        if (!item) {
            return;
        }
        item->CloneFrom(mItemTemplateCtrl);
        AddChild(item, true);
        mItemPool.push_back(item);
    }
    // Set before the event so that a handler calling GetItem(index) already finds this row.
    item->mIndex = int32_t(index);
    item->mFree = false;
    // The row is cast to ZoGUIControl before it becomes an integer, so a receiver must cast it
    // back to ZoGUIControl first; a direct cast to the row class would rely on both having the
    // same address.
    ZoGUIEventArgs args(this, index, reinterpret_cast<uintptr_t>(static_cast<ZoGUIControl*>(item)));
    HandleEvent(ZoGUIEvent_ListBoxItemShow, args);
}

void ZoGUIListBoxBase::OnEventMouseClick(ZoGUIEventArgs& args) {
    if (!args.mSender || !WasDescendant(args.mSender)) {
        return;
    }
    ZoGUIListBoxAdvItem* item = GetItem(args.mSender);
    // The head and tail are list items as well but have no entry, so a click on them selects
    // nothing. The index tests protect the access to mItemInfos.
    if (!item || item == mHeadItem || item == mTailItem || item->mFree || item->mIndex < 0 ||
        size_t(item->mIndex) >= mItemInfos.size()) {
        return;
    }
    SetSelectedItem(static_cast<unsigned long>(item->mIndex), !mItemInfos[size_t(item->mIndex)].mSelected);
}

// Draws the head and tail first, so live rows lie over them where they meet. Free rows are still
// children but must be skipped, as they hold old content.
void ZoGUIListBoxBase::RenderList() {
    for (ZoGUIListBoxAdvItem* end : {mHeadItem, mTailItem}) {
        if (end && end->mVisible && Overlaps(Intersect(end->GetOwnRealRTAbs(), end->GetClipedRealRTAbs()))) {
            end->Render();
        }
    }
    for (ZoGUIListBoxAdvItem* item : mItemPool) {
        if (!item->mFree) {
            item->Render();
        }
    }
}

void ZoGUIListBoxBase::RenderTail() {
    ZoGUIScrollable::RenderTail();
    RenderHighlight(false);
}

// Narrows the clip rectangle to the area inside the padding, draws the frames and puts the old
// clip back. All early returns come before the clip is changed.
void ZoGUIListBoxBase::RenderHighlight(bool heldOnly) {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (!mLightFrameShow || !mLightFrame.GetFrame() || !util) {
        return;
    }
    const ZoRect saved = util->GetClipRT();
    const ZoVector2 render = mRenderSZ.ToReal(mAcceptSZLS);
    const ZoVector2 scale = GetRenderRealScale();
    const ZoVector2& abs = GetRenderRealPTAbs();
    // Scaled pixels plus the absolute position. With width 200, padding 10 on both sides, scale 2
    // and an absolute x of 100, the area runs from 10 * 2 + 100 = 120 to 190 * 2 + 100 = 480.
    const ZoRect inner(int32_t(float(mClientPD.left) * scale.x + abs.x),
                       int32_t(float(mClientPD.top) * scale.y + abs.y),
                       int32_t((render.x - float(mClientPD.right)) * scale.x + abs.x),
                       int32_t((render.y - float(mClientPD.bottom)) * scale.y + abs.y));
    util->SetClipRT(Intersect(GetClipedRealRTAbs(), inner));
    const ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    const ZoGUIControl* caught = desktop ? desktop->GetCatchCtrl() : nullptr;
    for (ZoGUIControl* child : mChildren) {
        ZoGUIListBoxAdvItem* item = ZoDynamicCast<ZoGUIListBoxAdvItem>(child);
        if (!item) {
            continue;
        }
        // A press on a control inside the row counts as a press on the row.
        const bool pressed = caught && (caught == item || item->WasDescendant(caught));
        ZoVector2 pt = item->mRenderPT.ToReal(item->mAcceptPTLS);
        if (heldOnly) {
            // Every list item the finger holds, placed without its scroll offset.
            if (!pressed) {
                continue;
            }
        } else {
            // Must be evaluated before mItemInfos is indexed below. The head, the tail and free
            // rows fail here, so they get a frame only with heldOnly.
            const bool live = !item->mFree && item->mIndex >= 0 && size_t(item->mIndex) < mItemInfos.size();
            if (!live || (!mItemInfos[size_t(item->mIndex)].mSelected && !pressed)) {
                continue;
            }
            pt = pt - item->mScrollOffset;
        }
        const ZoVector2 sz = item->mRenderSZ.ToReal(item->mAcceptSZLS);
        // Position and size are truncated separately so the frame keeps its width while scrolling:
        // x 10.7 and width 50.9 give 10 to 60, whereas truncating the sum would give 61.
        DrawFrame(ZoRect(int32_t(pt.x), int32_t(pt.y), int32_t(pt.x) + int32_t(sz.x), int32_t(pt.y) + int32_t(sz.y)),
                  ZoColor::White, mLightFrame, 0);
    }
    util->SetClipRT(saved);
}

// ---- Geometry shared by the column and row lists ----

ZoGUIListBoxBase::Axis ZoGUIListBoxBase::MakeAxis(bool vert, uint32_t count) const {
    Axis a{};
    a.vert = vert;
    // The index and layout functions divide by count, so 0 is raised to 1.
    a.count = std::max<long>(1, long(count));
    const ZoVector2 render = mRenderSZ.ToReal(mAcceptSZLS);
    ZoVector2 item(0, 0);
    if (mItemTemplateCtrl) {
        item = mItemTemplateCtrl->mRenderSZ.ToReal(mItemTemplateCtrl->mAcceptSZLS);
    }
    a.itemMain = long(Along(vert, item));
    a.itemCross = long(Along(!vert, item));
    a.gap = vert ? mVertGrap : mHorzGrap;
    a.padLo = vert ? mClientPD.top : mClientPD.left;
    a.padHi = vert ? mClientPD.bottom : mClientPD.right;
    a.padCross = vert ? mClientPD.left : mClientPD.top;
    a.view = long(Along(vert, render));
    a.value = vert ? mVScrollValue : mHScrollValue;
    return a;
}

long ZoGUIListBoxBase::ItemSize(const Axis& a, size_t i) const {
    const int32_t size = mItemInfos[i].mSize;
    return size != 0 ? size : a.itemMain;
}

// Converts a view pixel to an index by adding the scroll value back. With several items per line
// it returns the first index of the line, not the one under the pointer across it.
long ZoGUIListBoxBase::AxisItemIndex(const Axis& a, long pixel) const {
    const long n = long(mItemInfos.size());
    if (n == 0) {
        return -1;
    }
    if (!mItemTemplateCtrl) {
        return 0;
    }
    long index = n;
    if (a.count == 1 && mItemFreeSize) {
        // Own sizes count only with one item per line. acc is the end of entry i including its
        // gap, in view pixels: sizes 30 and 50, gap 5, no padding and value 40 give -5 and 50, so
        // pixel 0 belongs to entry 1.
        long acc = a.padLo - a.value;
        for (long i = 0; i < n; ++i) {
            acc += a.gap + ItemSize(a, size_t(i));
            if (acc >= pixel) {
                index = i;
                break;
            }
        }
    } else {
        // With length 20, gap 5, padding 10, value 60 and 3 per line, pixel 10 gives 60 / 25 = 2,
        // the third line, and so index 6.
        const long step = a.itemMain + a.gap;
        // A template without length along the list puts every index at the start.
        index = step > 0 ? ((pixel - a.padLo + a.value) / step) * a.count : 0;
    }
    // A pull before the start gives a negative index and a pixel past the end gives n or more;
    // both are brought to the nearest entry.
    return std::max(0L, std::min(index, n - 1));
}

long ZoGUIListBoxBase::AxisItemPixel(const Axis& a) const {
    if (!mItemTemplateCtrl) {
        return 0;
    }
    const long n = long(mItemInfos.size());
    if (a.count == 1 && mItemFreeSize) {
        long sum = 0;
        for (long i = 0; i < n; ++i) {
            sum += a.gap + ItemSize(a, size_t(i));
        }
        return sum;
    }
    // Rounds up to whole lines: 7 entries at 3 per line are (7 + 2) / 3 = 3 lines. Each line
    // includes its gap, the last one too.
    return (a.itemMain + a.gap) * ((n + a.count - 1) / a.count);
}

long ZoGUIListBoxBase::AxisViewStart(const Axis& a) const {
    const long n = long(mItemInfos.size());
    const long start = AxisItemIndex(a, a.padLo);
    // For an empty list both sides are -1 and so equal, and -1 is returned.
    return static_cast<unsigned long>(start) > static_cast<unsigned long>(n - 1) ? n - 1 : start;
}

long ZoGUIListBoxBase::AxisViewFinal(const Axis& a) const {
    const long n = long(mItemInfos.size());
    if (n == 0) {
        return -1;
    }
    // AxisItemIndex gives the first index of the last line, so count - 1 extends it to the line's
    // end. With 8 entries at 3 per line, 6 becomes 8 and is then cut to 7.
    const long final = AxisItemIndex(a, a.view - a.padHi) + a.count - 1;
    return static_cast<unsigned long>(final) > static_cast<unsigned long>(n - 1) ? n - 1 : final;
}

void ZoGUIListBoxBase::AxisUpdateRange(const Axis& a) {
    // The view length includes the padding, so both paddings are added to the content: 500 + 10 +
    // 10 - 200 leaves 320 to scroll. Content that fits gives 0, and the other direction is fixed
    // at 0.
    const long range = std::max(0L, AxisItemPixel(a) + a.padLo + a.padHi - a.view);
    mVMaxScrollValue = a.vert ? int32_t(range) : 0;
    mHMaxScrollValue = a.vert ? 0 : int32_t(range);
}

void ZoGUIListBoxBase::PlaceChild(ZoGUIControl* child, const ZoVector2& position, const ZoVector2* size) {
    // Compared in pixels with a tolerance: the unit form of a pixel value does not round-trip exactly.
    const auto differs = [](const ZoVector2& p, const ZoVector2& q) {
        return std::fabs(p.x - q.x) > 0.01f || std::fabs(p.y - q.y) > 0.01f;
    };
    // A child already in place gets no write and no hook, so laying out unchanged rows again costs
    // only the comparison.
    if (differs(child->mRenderPT.ToReal(child->mAcceptPTLS), position)) {
        child->mRenderPT.ToUnit(child->mAcceptPTLS, position);
        ZoGUIEventArgs args(child, 0, 0);
        child->OnRenderPTChanged(args);
    }
    if (size && differs(child->mRenderSZ.ToReal(child->mAcceptSZLS), *size)) {
        child->mRenderSZ.ToUnit(child->mAcceptSZLS, *size);
        ZoGUIEventArgs args(child, 0, 0);
        child->OnRenderSZChanged(args);
    }
}

// Positions are those of the unscrolled list; the scroll value is not subtracted here but carried
// in each child's mScrollOffset.
void ZoGUIListBoxBase::AxisLayout(const Axis& a) {
    if (!mItemTemplateCtrl) {
        return;
    }
    const bool v = a.vert;
    if (mHeadItem) {
        const float headMain = Along(v, mHeadItem->mRenderSZ.ToReal(mHeadItem->mAcceptSZLS));
        // The head ends where the list starts: a head of 40 with padding 10 is placed at -30, out
        // of the way until the list is pulled past its start.
        PlaceChild(mHeadItem, MakeVec(v, float(a.padLo) - headMain, float(a.padCross)), nullptr);
    }
    if (mTailItem) {
        PlaceChild(mTailItem, MakeVec(v, float(a.padLo + AxisItemPixel(a)), float(a.padCross)), nullptr);
    }
    if (a.count == 1 && mItemFreeSize) {
        long pos = a.padLo;
        // Walks all entries, not just the rows, because each position depends on the sizes before
        // it. Sizes 30 and 50 with gap 5 and padding 10 put the entries at 10 and 45.
        for (size_t i = 0; i < mItemInfos.size(); ++i) {
            const long size = ItemSize(a, i);
            if (ZoGUIListBoxAdvItem* item = GetItem(i)) {
                const ZoVector2 sz = MakeVec(v, float(size), float(a.itemCross));
                PlaceChild(item, MakeVec(v, float(pos), float(a.padCross)), &sz);
            }
            pos += size + a.gap;
        }
        return;
    }
    for (ZoGUIListBoxAdvItem* item : mItemPool) {
        if (item->mFree || item->mIndex < 0) {
            continue;
        }
        const long q = item->mIndex / a.count;
        const long r = item->mIndex % a.count;
        PlaceChild(item, MakeVec(v, float(a.padLo + (a.itemMain + a.gap) * q), float(a.padCross + a.itemCross * r)),
                   nullptr);
    }
}

// With a range of 320, a shown head of 40 and a shown tail of 30, the list may rest anywhere from
// -40 to 350 instead of 0 to 320.
void ZoGUIListBoxBase::AxisBounds(bool vert, long& lo, long& hi) const {
    lo = 0;
    hi = vert ? mVMaxScrollValue : mHMaxScrollValue;
    if (mHeadItem && mHeadShown) {
        lo = -long(Along(vert, mHeadItem->mRenderSZ.ToReal(mHeadItem->mAcceptSZLS)));
    }
    if (mTailItem && mTailShown) {
        hi += long(Along(vert, mTailItem->mRenderSZ.ToReal(mTailItem->mAcceptSZLS)));
    }
}

void ZoGUIListBoxBase::AxisUpdateSelf(bool vert, float seconds) {
    ZoGUIControl::UpdateSelf(seconds);
    ZoGUIActorKeyCtrlScroll* ctrl = vert ? static_cast<ZoGUIActorKeyCtrlScroll*>(mVScrollCtrl)
                                         : static_cast<ZoGUIActorKeyCtrlScroll*>(mHScrollCtrl);
    ctrl->Update(seconds);
    // While held, the list follows the finger and must not bounce; only the times that
    // AxisMouseRise needs are gathered.
    if (WasHeld()) {
        mIdleTime += seconds;
        mDragTime += seconds;
        return;
    }
    // A running fling or bounce finishes before the bounds are checked, otherwise each update
    // would start the animation again.
    if (ctrl->WasPlay()) {
        return;
    }
    long lo = 0;
    long hi = 0;
    AxisBounds(vert, lo, hi);
    const long value = vert ? mVScrollValue : mHScrollValue;
    const auto anim = [&](long target) {
        if (vert) {
            SetVScrollValueAnim(target, mBounceSteps, lo, hi);
        } else {
            SetHScrollValueAnim(target, mBounceSteps, lo, hi);
        }
    };
    if (value < lo) {
        anim(lo);
        if ((vert ? mVScrollValue : mHScrollValue) > hi) {
            anim(hi);
        }
    } else if (value > hi) {
        anim(hi);
    } else if (vert ? (mVScrollAutoHide && mVScrollAlpha != 0.0f) : (mHScrollAutoHide && mHScrollAlpha != 0.0f)) {
        if (vert) {
            SetVScrollAlphaAnim();
        } else {
            SetHScrollAlphaAnim();
        }
    }
}

void ZoGUIListBoxBase::AxisMouseRise(bool vert) {
    Redraw();
    // The test of mDragTime also protects the division below.
    if (mIdleTime < kIdleLimit && mDragTime > 0.0f && (vert ? mVScrollEnable : mHScrollEnable)) {
        long lo = 0;
        long hi = 0;
        AxisBounds(vert, lo, hi);
        const long value = vert ? mVScrollValue : mHScrollValue;
        const auto anim = [&](long target, long steps) {
            if (vert) {
                SetVScrollValueAnim(target, steps, lo, hi);
            } else {
                SetHScrollValueAnim(target, steps, lo, hi);
            }
        };
        if (value < lo) {
            anim(lo, mBounceSteps);
            if ((vert ? mVScrollValue : mHScrollValue) > hi) {
                anim(hi, mBounceSteps);
            }
        } else if (value > hi) {
            anim(hi, mBounceSteps);
        } else {
            // Pixels per second, subtracted because a drag towards higher coordinates lowers the
            // scroll value. A drag of 100 in 0.25 s is 400; with a divisor of 4, a value of 500
            // heads for 400, with lo and hi passed as limits.
            const long speed = long(Along(vert, mDragSum) / mDragTime);
            anim(value - speed / mFlingDivisor, mFlingSteps);
        }
    }
    // Reset even when no fling started, so the next drag does not inherit this one's time or
    // distance.
    mDragTime = 0.0f;
    mIdleTime = 0.0f;
    mDragSum = ZoVector2(0, 0);
}

void ZoGUIListBoxBase::AxisHeadTail(bool vert, ZoGUIEventArgs& args) {
    if (args.mSender != this) {
        return;
    }
    const long value = vert ? mVScrollValue : mHScrollValue;
    const long max = vert ? mVMaxScrollValue : mHMaxScrollValue;
    // The pull must go beyond the full length: a head of 40 reacts at -41, not at -40. The flag is
    // set before the event, so a handler that scrolls does not raise it twice, and AxisBounds then
    // keeps the head in view.
    if (mHeadItem && mHeadItem->mVisible && !mHeadShown &&
        value < -long(Along(vert, mHeadItem->mRenderSZ.ToReal(mHeadItem->mAcceptSZLS)))) {
        mHeadShown = true;
        HandleEvent(ZoGUIEvent_ListBoxHeadShow, args);
    }
    if (mTailItem && mTailItem->mVisible && !mTailShown &&
        value > max + long(Along(vert, mTailItem->mRenderSZ.ToReal(mTailItem->mAcceptSZLS)))) {
        mTailShown = true;
        HandleEvent(ZoGUIEvent_ListBoxTailShow, args);
    }
}

// A row created after scrolling takes over the current scroll value here; otherwise it would
// appear at its unscrolled position. mParam1 carries the new child, and null leaves only the base
// handling.
void ZoGUIListBoxBase::AxisChildAdd(bool vert, ZoGUIEventArgs& args) {
    if (ZoGUIControl* child = reinterpret_cast<ZoGUIControl*>(args.mParam1)) {
        const float value = float(vert ? mVScrollValue : mHScrollValue);
        float& offset = vert ? child->mScrollOffset.y : child->mScrollOffset.x;
        if (offset != value) {
            offset = value;
            child->RecalcRecur();
        }
    }
    ZoGUIControl::OnChildAdd(args);
}
