#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoGUIPanel.h"
#include "ZoGUIScrollable.h"
#include "ZoGUITemplated.h"

class ZoGUITemplateStore;

// One row of a list box: a panel that remembers the item index it shows. Applications subclass it
// for rows with members of their own. The index and the free flag are run-time state only.
class ZoGUIListBoxAdvItem : public ZoGUITemplated<ZoGUIListBoxAdvItem, ZoGUIPanel> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIListBoxAdvItem();
    ~ZoGUIListBoxAdvItem() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();
    // A copy of the row templates, for applications that enumerate them.
    static ControlList sGetTemplateList();

    int32_t GetIndex() const { return mIndex; }

    // -1 for none.
    int32_t mIndex;
    // Free for reuse: shows nothing, is not drawn and takes no selection.
    bool mFree;
};

// A scrollable list whose rows are cloned from an item template and recycled as the list scrolls:
// only indices in view own a row control, which the application fills in ListBoxItemShow. Keeps a
// selection flag and an optional size per index, a highlight, and optional head and tail items.
// The geometry belongs to the column and row lists.
class ZoGUIListBoxBase : public ZoGUIScrollable {
public:
    static const ZoRTTI sRTTI;

    // Per index: the length along the list (0: the template's) and the selection flag.
    struct ItemInfo {
        int32_t mSize = 0;
        bool mSelected = false;
    };
    using ItemCreator = ZoGUIListBoxAdvItem* (*)();

    ZoGUIListBoxBase();
    explicit ZoGUIListBoxBase(ZoGUIWindow* window);
    ~ZoGUIListBoxBase() override;

    const ZoRTTI* GetRTTI() const override;

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnLoadProperty(ZoGUIEventArgs& args) override;
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void OnRenderSZChanged(ZoGUIEventArgs& args) override;
    void OnClientPDChanged(ZoGUIEventArgs& args) override;
    void RenderTail() override;
    void RenderList() override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventVScrollChanged(ZoGUIEventArgs& args) override;
    void OnEventHScrollChanged(ZoGUIEventArgs& args) override;

    // The index at a pixel along the list (view space); -1 for an empty list.
    virtual long GetItemIndex(long pixel) const = 0;
    // First and last index in view; -1 for an empty list.
    virtual long GetViewStart() const = 0;
    virtual long GetViewFinal() const = 0;
    // The content length in pixels.
    virtual long GetItemPixel() const = 0;

    // Inserts count entries before at (at <= the item count; larger values append).
    void AddItem(unsigned long at, unsigned long count = 1);
    // Deletes every row (not the head, the tail or other children) and every entry.
    void DelItemAll();
    // The live row showing index; null when it is not in view.
    ZoGUIListBoxAdvItem* GetItem(unsigned long index) const;
    // The list item (rows, head, tail) that contains control; null when none.
    ZoGUIListBoxAdvItem* GetItem(ZoGUIControl* control) const;
    // Selects index (clearing the others when exclusive); an index past the count is ignored.
    void SetSelectedItem(unsigned long index, bool exclusive);
    // Frees the live rows out of view.
    void ItemTackback();
    // Gives every index in view that has no row a row.
    void ItemAllocate();
    // Gives index a row, unless a live row shows it already or the list has no such index: a second
    // row of one index would lie over the first, blank where the caller filled the first.
    void ItemAllocate(unsigned long index);
    unsigned long GetItemCount() const { return mItemInfos.size(); }

    int32_t mHorzGrap;
    int32_t mVertGrap;
    ZoGUIFrameRef mLightFrame;
    bool mLightFrameShow;
    bool mItemFreeSize;
    std::string mItemTemplate;
    std::string mHeadTemplate;
    std::string mTailTemplate;
    // Design-time count, kept in the XML form only.
    uint32_t mItemCount;
    ItemCreator mItemCreator;
    ZoGUIListBoxAdvItem* mItemTemplateCtrl;  // not owned
    ZoGUIListBoxAdvItem* mHeadTemplateCtrl;  // not owned
    ZoGUIListBoxAdvItem* mTailTemplateCtrl;  // not owned
    ZoGUIListBoxAdvItem* mHeadItem;          // a child
    ZoGUIListBoxAdvItem* mTailItem;          // a child
    bool mHeadShown;
    bool mTailShown;
    std::vector<ZoGUIListBoxAdvItem*> mItemPool;  // children, live or free
    std::vector<ItemInfo> mItemInfos;

protected:
    // One list's geometry along its scrolling axis ("main") and across it ("cross"), in pixels.
    struct Axis {
        bool vert;
        long count;      // items per line across (C or R), at least 1
        long itemMain;   // the template's length along the list
        long itemCross;  // and across it
        long gap;
        long padLo;     // padding before the list start
        long padHi;     // after the view end
        long padCross;  // before the cross start
        long view;      // render length along
        long value;     // scroll value
    };
    // The axis of the concrete list; valid only when mItemTemplateCtrl is set.
    Axis MakeAxis(bool vert, uint32_t count) const;
    long AxisItemIndex(const Axis& a, long pixel) const;
    long AxisItemPixel(const Axis& a) const;
    long AxisViewStart(const Axis& a) const;
    long AxisViewFinal(const Axis& a) const;
    void AxisLayout(const Axis& a);
    void AxisUpdateRange(const Axis& a);
    // The pull bounds lo and hi (head and tail shown keep their items in view).
    void AxisBounds(bool vert, long& lo, long& hi) const;
    void AxisUpdateSelf(bool vert, float seconds);
    void AxisMouseRise(bool vert);
    void AxisHeadTail(bool vert, ZoGUIEventArgs& args);
    void AxisChildAdd(bool vert, ZoGUIEventArgs& args);
    // Recycling after a scroll, a resize or a count change.
    void Recycle();
    // The highlight frame, clipped to the inner area: over selected and held live rows, or, with
    // heldOnly, over every held list item at its layout position.
    void RenderHighlight(bool heldOnly);

private:
    void Initialize(ZoGUIWindow* window);
    // Size along the list of index i.
    long ItemSize(const Axis& a, size_t i) const;
    // Places child at pixel position and (when size is non-null) size, raising the change hooks.
    static void PlaceChild(ZoGUIControl* child, const ZoVector2& position, const ZoVector2* size);
};
