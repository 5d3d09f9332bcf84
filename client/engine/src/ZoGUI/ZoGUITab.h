#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ZoGUIPanel.h"
#include "ZoGUITemplated.h"

class ZoGUIToggle;
class ZoGUITemplateStore;

// One page of a tab: a panel carrying its button's caption (a text or a language key) and
// optionally a toggle template of its own. Showing a page hides its sibling pages.
class ZoGUITabPage : public ZoGUIPanel {
public:
    static const ZoRTTI sRTTI;

    ZoGUITabPage();
    ~ZoGUITabPage() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    void Retext() override;
    void Convert() override;
    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnLoadProperty(ZoGUIEventArgs& args) override;
    void OnShow(ZoGUIEventArgs& args) override;

    std::wstring mToggleText;
    std::string mToggleTextKey;
    std::string mToggleTemplate;
    ZoGUIToggle* mToggleTemplateCtrl;  // not owned
    // Old layouts: the toggle child of the tab that held the caption.
    std::string mToggleName;
};

// A tabbed container: its pages fill the area beside a strip of tab buttons docked on one edge.
// The buttons are not controls: they are drawn from a toggle template and hit-tested by the same
// rectangles. Children that are not pages are skipped by the strip.
class ZoGUITab : public ZoGUITemplated<ZoGUITab, ZoGUIControl> {
public:
    static const ZoRTTI sRTTI;

    ZoGUITab();
    ~ZoGUITab() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void Convert() override;
    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void PerformLayout() override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnLoadProperty(ZoGUIEventArgs& args) override;
    void OnRenderSZChanged(ZoGUIEventArgs& args) override;
    void OnMouseDown(ZoGUIMouseEventArgs& args) override;
    void RenderTail() override;

    // Draws page's button over rect (the tab's own pixels).
    void TabToggleRender(ZoGUITabPage* page, const ZoRect& rect);
    // The buttons of the pages in child order, in the tab's own pixels; empty without a template.
    std::vector<std::pair<ZoGUITabPage*, ZoRect>> GetStrip() const;
    // The page's toggle template, else the tab's.
    ZoGUIToggle* ToggleFor(const ZoGUITabPage* page) const;

    // 0 top, 1 left, 2 right, 3 bottom.
    uint8_t mToggleDockStyle;
    ZoGUIUnitVec2 mToggleGrap;
    ZoGUIUnitVec2 mToggleRela;
    std::string mToggleTemplate;
    ZoGUIToggle* mToggleTemplateCtrl;  // not owned
};
