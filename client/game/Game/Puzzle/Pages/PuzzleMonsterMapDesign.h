#pragma once

#include <array>
#include <map>
#include <string>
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

namespace VeyGame {

class PuzzleMonsterMapImpl;

// The controls a level map layout names outside its stages, taken from the binder written for the
// layout the page loaded; null where that layout has none.
struct LevelMapControls {
    ZoGUIPicture* pic_Passuntouch = nullptr;
    ZoGUIPicture* pic_BlackBG = nullptr;
    ZoGUIButton* btn_NormalMode = nullptr;
    ZoGUIPanel* pan_PuzzleGuide = nullptr;
    ZoGUIPanel* pan_Map = nullptr;
    ZoGUIScrollPanel* SCP_Smallmap = nullptr;
    // The normal world's maps only.
    ZoGUIButton* btn_Mapleft = nullptr;
    ZoGUIButton* btn_Mapright = nullptr;
    ZoGUIButton* btn_levelMap = nullptr;
    ZoGUIPicture* pic_AllPassTips = nullptr;
    // The small maps that hold stages only: the lock and its controls.
    ZoGUIPanel* pan_puzzlelock = nullptr;
    ZoGUIButton* lock_btn_puzzleft = nullptr;
    ZoGUIPicture* lock_pic_lock = nullptr;
    ZoGUIPictureCondition* lock_picc_starBG = nullptr;
    ZoGUIPanel* lock_pan_pMapAvatar = nullptr;
    ZoGUIButton* lock_btn_giveheart = nullptr;
    ZoGUIPictureCondition* lock_PicCon_giveheart = nullptr;
    ZoGUIRemotePicture* lock_pic_User = nullptr;
    ZoGUIPicture* lock_pic_Defaule = nullptr;
    ZoGUIPictureCondition* lock_picc_AvatarBG = nullptr;
    ZoGUILabel* lock_lab_AniMyShine = nullptr;
    std::array<ZoGUIPicture*, 9> clouds{};
    // The activity map only.
    ZoGUIPicture* beijing = nullptr;
    ZoGUIPanel* panel_beijing_ani = nullptr;
};

// The binder of the level map pages (57 to 158): CreateInstance loads the layout it is given with
// Create, which makes a PuzzleMonsterMapImpl, as the window's factory, and keeps the activity flag;
// once the layout is loaded, the binder written for that layout finds the controls (mUi) and the page
// derives from it. One class for every level map layout: they differ only in their layout.
class PuzzleMonsterMapDesign : public VeyWindow {
public:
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

    // Loads the layout at path into the desktop, hidden, as an activity map when activity is set
    // (known while the layout loads); null when it cannot be loaded or its binder misses a control.
    // Without arguments: the normal small map's layout.
    static ZoGUIWindow* CreateInstance();
    static ZoGUIWindow* CreateInstance(const char* path, bool activity);
    // The desktop's factory: the page with the layout and the activity flag of the load.
    static ZoGUIWindow* Create();

    // The window base's loading and fitting, the binding through the layout's binder (the load fails,
    // with one log line, when it misses a control), then the page's own OnBound.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // Set for an activity map.
    bool mIsActivityMap = false;

protected:
    // What the page does once its controls are bound; not called when the binding failed.
    virtual void OnBound() {}

    LevelMapControls mUi;

private:
    // Binds mUi through the binder of the layout the page loaded; false (with a log line) when the
    // layout has no binder or lacks one of its controls.
    bool BindLayout();

    // The layout the page was loaded from.
    std::string mLayout;
    // The layout and activity flag of the load in progress, for the factory.
    static const char* sLoadingLayout;
    static bool sLoadingActivity;
};

}  // namespace VeyGame
