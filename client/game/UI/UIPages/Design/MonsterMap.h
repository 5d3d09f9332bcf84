#pragma once

#include <map>
#include <vector>

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIScrollPanel;

// The layout binder of the pet monster map (page type 46): the scroll panel, the back button and
// the background, and the containers of roads, boss panels and falls that the page fills.
class MonsterMap : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Menu/PVE_Pet.zoLayout";

    // A boss panel and whether its fall was started during the current showing.
    struct MonsterPanelAnimInfo {
        ZoGUIPanel* panel;
        bool played;
    };

    MonsterMap();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIScrollPanel* m_ZoGUIScrollPanel;
    ZoGUIButton* m_btn_Back;
    ZoGUIPicture* m_BG_Picture;
    // Filled by the page: road pictures by road number, boss panels by boss number, and the boss
    // panels in boss order with their fall flags. Not owned.
    std::map<int, ZoGUIPicture*> mRoadPictures;
    std::map<int, ZoGUIPanel*> mMonsterPanels;
    std::vector<MonsterPanelAnimInfo> mPanelAnimInfos;
};
