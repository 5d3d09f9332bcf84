#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PanelType.h"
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

class PuzzleWindowComp;
struct CurPuzzleInfo;
struct LocalPlayerInfo;
struct MapIDStruct;

// A level map page: the small map that was current when its layout loaded, one button per stage,
// the roads, the lock and the clouds of a normal map, the friends standing on the stages with their
// heart buttons and the player's own avatar, and after a passed stage the animation that moves the
// avatar on and opens the next page. Page type 158 shows an activity world's map; 57 to 157 the
// normal world's small maps. The level-mode window component drives it;
// clicks are ignored while it is not set. Main thread only.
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

class PuzzleMonsterMapImpl : public VeyWindow {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMonsterMapImpl", &VeyWindow::sRTTI};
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

    PuzzleMonsterMapImpl() = default;
    // Cancels the pass animation's pending timers, which would call into a freed page.
    ~PuzzleMonsterMapImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The binding through the layout's binder (the load fails when it misses a control), then the
    // small map current now is built; the all-passed tip starts hidden.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;

    // Shows the page for the shown small map; centre: scroll to the player's top stage.
    void ControlShow(bool centre, int worldType);
    void ControlHide();
    void LockMonsterMap(bool lock);

    void RefreshStageUI();
    void RefreshStageItem();
    void RefreshSwitchMap();
    void RefreshStageLock();
    void SetStageUI(StageUI& stage, bool locked, bool current, const std::string& number, int stars);
    void SetLockStageUI(StageLockUI& lock, bool locked, bool current);
    void SetAvatarPanel(StageUI& stage, bool show, bool own, int heartState);
    void SetCloudAniPlay(bool show, bool animate);
    // Swaps a stage or lock button's pressed frame between its normal and current frame.
    static void ChangePuzzleBtnBackFrame(ZoGUIButton* button, bool current);

    void AddSmallMap(const MapIDStruct& map);
    void AddStage(std::map<int, StageUI>& stages, ZoGUIPanel* map, int smallMapId);
    void AddStageLock(StageLockUI& lock, ZoGUIPanel* lockPanel, int smallMapId);
    void AddStageClound(std::vector<ZoGUIPicture*>& clouds);
    void AddActivityStage(std::map<int, StageUI>& stages, ZoGUIPanel* map, int activityId, int unused);
    // The stage ids of a normal small map, ascending; empty for an unknown id.
    static std::vector<int> GetStageIdsBySmallMapId(int smallMapId);
    static int GetMaxSmallmapCount();
    bool IsPassMaxPuzzle() const;

    void NewPassAniStep1();
    void NewPassAniStep2();
    void NewPassAniStep3();
    void NewPassAniStep4(unsigned timerId);
    void NewPassAniStep5(unsigned timerId);
    void NewPassAniStep6();
    void NewPassMaxPuzzleAniStep1();
    void NewPassMaxPuzzleAniStep2();
    void ShowNewPassMaxPuzzleUI(unsigned timerId);

    static void UserImage_CallBack(const char* openId, int result);
    void SetUserImageContent(const char* openId);
    void UpdateSendHeartList();
    void UnAcceptHeartConform(int button, void* data);

    std::int32_t mWorldType = 0;
    std::map<int, SmallMapUI> mSmallMaps;
    // -1 idle, 1 to 5 while the pass animation runs.
    std::int32_t mPassAniStep = -1;
    bool mFriendAtLock = false;
    unsigned mStep4Timer = 0;
    unsigned mStep5Timer = 0;
    unsigned mAllPassTimer = 0;

    // The level-mode window component that drives the page (not owned); null while none does.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;
    // Set for an activity map.
    bool mIsActivityMap = false;

protected:
    LevelMapControls mUi;

private:
    // The shown small map's record, or null when it is not built.
    SmallMapUI* Shown();
    StageUI* StageOf(int stage);
    // The player's progress in the world of the shown map.
    static bool Record(CurPuzzleInfo& out);
    StageUI BindStage(ZoGUIPanel* panel, int id, const char* button);
    void HeartAction(LocalPlayerInfo* entry, ZoGUIButton* button);
    // The registry type this page is shown as: the activity map or the numbered map it draws.
    PanelType OwnType() const;
    void RequestAvatar(const LocalPlayerInfo& entry);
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
