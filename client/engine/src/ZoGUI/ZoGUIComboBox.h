#pragma once

#include <cstdint>
#include <string>

#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUITemplated.h"

class ZoGUIToggle;
class ZoGUITemplateStore;

// The drop list of a combo box: a column list, unclipped by its owner, starting hidden; a click
// selects and sends the focus away so the combo box closes it. Only the held item is highlighted.
class ZoGUIComboBoxDropList : public ZoGUITemplated<ZoGUIComboBoxDropList, ZoGUIListBoxCol> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIComboBoxDropList();
    explicit ZoGUIComboBoxDropList(ZoGUIWindow* window);
    ~ZoGUIComboBoxDropList() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnLoadProperty(ZoGUIEventArgs& args) override;
    void RenderTail() override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;

    // Stored only.
    uint32_t mMaxDropItem;
};

// A label showing the text of the item last chosen from its drop list, with a push button at its
// right edge that opens the list below it (above when there is no room below).
class ZoGUIComboBox : public ZoGUITemplated<ZoGUIComboBox, ZoGUILabel> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIComboBox();
    ~ZoGUIComboBox() override;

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
    void OnLoadProperty(ZoGUIEventArgs& args) override;
    void OnRenderSZChanged(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventLostFocus(ZoGUIEventArgs& args) override;
    void OnEventToggleClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxSelection(ZoGUIEventArgs& args) override;

    ZoGUIComboBoxDropList* mDropList;  // a child
    ZoGUIToggle* mDropPushBtn;         // a child
    std::string mDropListBoxTemplate;
    std::string mDropPushBtnTemplate;
};
