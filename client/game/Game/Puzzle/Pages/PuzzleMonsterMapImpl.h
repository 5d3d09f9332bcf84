#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PanelType.h"
#include "PuzzleMonsterMapDesign.h"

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
class PuzzleMonsterMapImpl : public PuzzleMonsterMapDesign {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMonsterMapImpl", &VeyWindow::sRTTI};
    PuzzleMonsterMapImpl() = default;
    // Cancels the pass animation's pending timers, which would call into a freed page.
    ~PuzzleMonsterMapImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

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

protected:
    // Once the controls are bound: the small map current now is built; the all-passed tip starts hidden.
    void OnBound() override;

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
};

}  // namespace VeyGame
