#pragma once

#include <map>
#include <vector>

#include "SmallMapUI.h"
#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;
class ZoGUIScrollPanel;

// The layout binder of the level map pages: one small map of the normal world (page types 57 to
// 157, each with its own layout) or an activity world's map (158). The controls of the small map
// shown are found by name when the page builds it; the records only refer to controls the layout
// owns.
class PuzzleMonsterMapDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelMap.zoLayout";
    static constexpr const char* kActivityLayout = "UI/Layout/LevelActivity/LevelMapActivity30.zoLayout";

    // The controls of one stage (empty when the layout lacks one; the stage button is btn_Activity on
    // an activity map) and the road that leads to it.
    struct StageUI : VeyGame::StageUI {
        ZoGUIPicture* road = nullptr;
    };
    // The controls of a small map's lock.
    struct StageLockUI {
        ZoGUIPanel* panel = nullptr;
        ZoGUIButton* btn_puzzleft = nullptr;
        ZoGUIPicture* pic_lock = nullptr;
        ZoGUIPictureCondition* picc_starBG = nullptr;
        ZoGUIPicture* road = nullptr;
        ZoGUIPanel* pan_pMapAvatar = nullptr;
        ZoGUIButton* btn_giveheart = nullptr;
        ZoGUIPictureCondition* PicCon_giveheart = nullptr;
        ZoGUIRemotePicture* pic_User = nullptr;
        ZoGUIPicture* pic_Defaule = nullptr;
        ZoGUIPictureCondition* picc_AvatarBG = nullptr;
        ZoGUILabel* lab_AniMyShine = nullptr;
    };
    // One built small map.
    struct SmallMapUI {
        ZoGUIPanel* pan_Map = nullptr;
        ZoGUIPanel* pan_puzzlelock = nullptr;
        ZoGUIScrollPanel* SCP_Smallmap = nullptr;
        StageLockUI lock;
        std::map<int, StageUI> stages;
        std::vector<ZoGUIPicture*> clouds;
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout at path into the desktop, hidden, as an activity map when activity is set
    // (known while the layout loads); null when it cannot be loaded. Without arguments: the
    // normal small map's layout.
    static ZoGUIWindow* CreateInstance();
    static ZoGUIWindow* CreateInstance(const char* path, bool activity);
    // The desktop's factory: the page's behaviour class with the activity flag of the load.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name; the all-passed tip is hidden.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_levelMap = nullptr;
    ZoGUIButton* m_btn_NormalMode = nullptr;
    ZoGUIScrollPanel* m_SCP_Smallmap = nullptr;
    ZoGUIPicture* m_pic_BlackBG = nullptr;
    ZoGUIPicture* m_pic_Passuntouch = nullptr;
    ZoGUIButton* m_btn_Mapleft = nullptr;
    ZoGUIButton* m_btn_Mapright = nullptr;
    ZoGUIPicture* m_pic_AllPassTips = nullptr;
    ZoGUIPanel* m_pan_PuzzleGuide = nullptr;
    // Set for an activity map.
    bool mIsActivityMap = false;

private:
    // The flag of the layout being loaded, for the factory.
    static bool sLoadingActivity;
};
