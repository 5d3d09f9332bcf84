#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "PuzzleScrollMapDesign.h"
#include "ScrollMapHelper.h"
#include "SmallMapUI.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {

class PuzzleWindowComp;
struct CurPuzzleInfo;
struct LocalPlayerInfo;
class Player;
class PuzzleSystem;

// The scrolling level map (page type 159): the whole normal world as one strip of small maps. Its
// world-map helper places the stages, roads, locks, clouds and decorations near the view and enters
// them into the page's small-map records; the page fills them with the player's progress, the
// friends standing on the stages with their heart buttons, and plays the pass animation that moves
// the player's avatar on after a passed stage or an unlock. The level-mode window component drives
// it; clicks are ignored while it is not set. Main thread only.
class PuzzleScrollMapImpl : public PuzzleScrollMapDesign {
public:
    static const ZoRTTI sRTTI;
    // The one activity the scroll map hands on to the activity map.
    static constexpr int kActivityId = 6;

    // Where an awaited avatar goes: a stage (kind 0, stage id) or a lock (kind 1, small-map id).
    struct AvatarLocal {
        std::int32_t kind = 0;
        std::int32_t id = 0;
    };

    PuzzleScrollMapImpl() = default;
    // Cancels the pass animation's pending timers, which would call into a freed page.
    ~PuzzleScrollMapImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;

    // ---- The window component's orders ----
    // Shows the page for an entry type (a CrossPuzzleWorldType value).
    void ControlShow(int worldType);
    void ControlHide();
    void CheckShowNewbie();
    void LockMonsterMap(bool lock);
    void StopScrollMap();
    // Heart results (GameEvent_HeartStateChanged and GameEvent_HeartFailed).
    void UpdateRankStatus(const std::string& openId, int status);
    void UpdateRankStatusError(const std::string& openId);

    // ---- What the helper calls (virtual so that a test can watch them) ----
    // Records mapId as the current small map and has the window component follow it.
    virtual void SwipSmallMap(int mapId);
    // Refreshes the attached controls; onlyNew: only those attached since the last refresh.
    virtual void RefreshStageUI(bool onlyNew, bool skipRoadsAndClouds);
    // Has the window component ask for the friends' best ranks of the map.
    virtual void ReqMapStageBestReank(int mapId);

    // ---- Parts of the refresh ----
    void RefreshStageItem(bool onlyNew, bool unused = false);
    void RefreshStageRoad(bool onlyNew);
    void RefreshStageLock(bool onlyNew, bool unused = false);
    void RefreshStageCloud(bool onlyNew);
    void SetStageUI(StageUI& stage, bool locked, bool current, const std::string& number, int stars);
    void SetAvatarPanel(StageUI& stage, bool show, bool own, int heartState);
    void SetLockStageUI(SmallMapUI& map, bool locked, bool current);
    static void ChangePuzzleBtnBackFrame(ZoGUIButton* button, bool current);
    // Hides the cloud; with swap exchanges its show and hide animations; then shows or hides it
    // (show: the show animation plays).
    static void SetCloudAniPlay(ZoGUIPanel* cloud, bool show, bool swap);
    void UpdateSendHeartList();
    void UnAcceptHeartConform(int button, void* data);
    bool IsPassMaxPuzzle() const;
    // With every stage passed, scrolls the map so that the all-passed tip at the last lock stands on
    // the screen below the head bar.
    void KeepAllPassTipInView();

    // ---- Avatars ----
    static void UserImage_CallBack(const char* openId, int result);
    void SetUserImageContent(const char* openId);

    // ---- The pass animation ----
    void NewPassAniStep1();
    void NewPassAniStep2();
    void NewPassAniStep3();
    void NewPassAniStep4(unsigned timerId);
    void NewPassAniStep5(unsigned timerId);
    void NewPassAniStep6();
    void NewPassMaxPuzzleAniStep1();
    void NewPassMaxPuzzleAniStep2();
    void ShowNewPassMaxPuzzleUI(unsigned timerId);
    void ShowScrollMapAfterPass();

    ScrollMapHelper& GetScrollMapHelper() { return m_ScrollMapHelper; }
    std::map<int, SmallMapUI>& GetSmallMapUIs() { return mSmallMaps; }

    std::int32_t mWorldType = 0;
    // -1 idle; 0 a freshly unlocked map waits for its cloud; 1 to 5 the pass animation's steps.
    std::int32_t mPassAniStep = -1;
    bool mFriendAtLock = false;
    unsigned mStep4Timer = 0;
    unsigned mStep5Timer = 0;
    unsigned mAllPassTimer = 0;
    // The all-passed tip last shown on a lock; a click on it opens the all-passed panel.
    ZoGUIPicture* mAllPassTip = nullptr;
    std::map<std::string, AvatarLocal> mAvatarTargets;

    // The level-mode window component that drives the page (not owned); null while none does.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;

protected:
    // The helper over the map panel; the small-map records start empty.
    void OnBound() override;

private:
    // The small map in hand for the pass animation: M - 1 after an unlock, else the shown one.
    int PassMapId(const CurPuzzleInfo& record) const;
    // The unlocked map's cloud has faded: it is put back as it was and the avatar moves on.
    void CloudGone(SmallMapUI& map);
    // The touch blocker, the top bar and GameEvent_MapLock follow the lock.
    void LockMap(bool lock);
    SmallMapUI* FindMap(int mapId);
    // The stage record of a stage in whichever small map holds it, or null.
    StageUI* FindStage(int stageId);
    LocalPlayerInfo* FriendAtLock(int mapId) const;
    void HeartAction(LocalPlayerInfo* entry, ZoGUIButton* button);
    void RequestAvatar(const LocalPlayerInfo& entry, AvatarLocal target);

    // Declared before the helper: the helper's destructor may still look at the records.
    std::map<int, SmallMapUI> mSmallMaps;
    ScrollMapHelper m_ScrollMapHelper;
};

}  // namespace VeyGame
