#pragma once

#include <cstdint>
#include <string>

#include "ZoGUIListBoxBase.h"
#include "ZoGUITemplated.h"

// What the column and row lists share: the base's geometry along one axis (kVert: items stacked
// downwards and scrolled vertically, else lined up to the right and scrolled horizontally), the
// number of items across the axis as their one property, and their class template members. Self
// names that property's key (CountKey) and field (CrossCount).
template <class Self, bool kVert>
class ZoGUIListBoxLine : public ZoGUITemplated<Self, ZoGUIListBoxBase> {
public:
    ZoGUIListBoxLine();
    explicit ZoGUIListBoxLine(ZoGUIWindow* window);

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnChildAdd(ZoGUIEventArgs& args) override;
    void UpdateSelf(float seconds) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    // The head and tail follow the scroll of the list's own axis only.
    void OnEventVScrollChanged(ZoGUIEventArgs& args) override;
    void OnEventHScrollChanged(ZoGUIEventArgs& args) override;
    void UpdateScrollRange() override;
    long GetItemIndex(long pixel) const override;
    long GetViewStart() const override;
    long GetViewFinal() const override;
    long GetItemPixel() const override;

private:
    uint32_t& Count() { return static_cast<Self*>(this)->CrossCount(); }
    uint32_t Count() const { return static_cast<const Self*>(this)->CrossCount(); }
    ZoGUIListBoxBase::Axis LineAxis() const { return this->MakeAxis(kVert, Count()); }
};

// Items stacked downwards, scrolled vertically; with mColCount above 1 each row fills left to
// right (a grid). Pulling past the start by the head item's height raises ListBoxHeadShow, past
// the end by the tail's ListBoxTailShow; the list then holds that item open until the flag clears.
class ZoGUIListBoxCol : public ZoGUIListBoxLine<ZoGUIListBoxCol, true> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIListBoxCol();
    explicit ZoGUIListBoxCol(ZoGUIWindow* window);
    ~ZoGUIListBoxCol() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    static const std::string& CountKey();
    uint32_t& CrossCount() { return mColCount; }
    uint32_t CrossCount() const { return mColCount; }

    // Items per row.
    uint32_t mColCount;
};

// The mirror image: items lined up to the right, scrolled horizontally; with mRowCount above 1
// each column fills top to bottom.
class ZoGUIListBoxRow : public ZoGUIListBoxLine<ZoGUIListBoxRow, false> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIListBoxRow();
    explicit ZoGUIListBoxRow(ZoGUIWindow* window);
    ~ZoGUIListBoxRow() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    static const std::string& CountKey();
    uint32_t& CrossCount() { return mRowCount; }
    uint32_t CrossCount() const { return mRowCount; }

    // Items per column.
    uint32_t mRowCount;
};
