#pragma once

#include <cstdint>
#include <string>

#include "ZoGUIListBoxBase.h"
#include "ZoGUITemplated.h"

// Items stacked downwards, scrolled vertically; with mColCount above 1 each row fills left to
// right (a grid). Pulling past the start by the head item's height raises ListBoxHeadShow, past
// the end by the tail's ListBoxTailShow; the list then holds that item open until the flag clears.
class ZoGUIListBoxCol : public ZoGUITemplated<ZoGUIListBoxCol, ZoGUIListBoxBase> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIListBoxCol();
    explicit ZoGUIListBoxCol(ZoGUIWindow* window);
    ~ZoGUIListBoxCol() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnChildAdd(ZoGUIEventArgs& args) override;
    void UpdateSelf(float seconds) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventVScrollChanged(ZoGUIEventArgs& args) override;
    void UpdateScrollRange() override;
    long GetItemIndex(long pixel) const override;
    long GetViewStart() const override;
    long GetViewFinal() const override;
    long GetItemPixel() const override;

    // Items per row.
    uint32_t mColCount;
};

// The mirror image: items lined up to the right, scrolled horizontally; with mRowCount above 1
// each column fills top to bottom.
class ZoGUIListBoxRow : public ZoGUITemplated<ZoGUIListBoxRow, ZoGUIListBoxBase> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIListBoxRow();
    explicit ZoGUIListBoxRow(ZoGUIWindow* window);
    ~ZoGUIListBoxRow() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnChildAdd(ZoGUIEventArgs& args) override;
    void UpdateSelf(float seconds) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventHScrollChanged(ZoGUIEventArgs& args) override;
    void UpdateScrollRange() override;
    long GetItemIndex(long pixel) const override;
    long GetViewStart() const override;
    long GetViewFinal() const override;
    long GetItemPixel() const override;

    // Items per column.
    uint32_t mRowCount;
};
