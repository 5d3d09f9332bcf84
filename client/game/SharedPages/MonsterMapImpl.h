#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "MonsterMap.h"
#include "MonterAnimUtil.h"
#include "ZoRectangle.h"

class ZoGUIControl;
class ZoGUIPanel;

namespace Talum {
class GUIComponent;
}

namespace VeyGame {

// The map's resources: the boss frames' sprite file and the boss actor file with its fall and
// standing animations.
extern const char* const SPRITE_PATH;
extern const char* const ACTION_PATH;
extern const char* const BOSS_ACTION_FILE;
extern const char* const BOSS_GETDOWN_ANIM;
extern const char* const BOSS_STAND_ANIM;

// Which controller owns the map in the current scene.
enum class MonsterMapOwner { kNone, kResult, kLobby, kPetPages };

// The pet monster map (page type 46): 31 bosses on a tall scrolling road. Browsing (show type 0)
// shows the player's boss progress with the friends standing at each boss; the replay (show type
// 1) climbs from the first boss to the one the timed round reached, lets each boss passed fall with
// its sound and prize, and then hands over to the result flow.
class MonsterMapImpl : public MonsterMap {
public:
    static const ZoRTTI sRTTI;

    // A boss panel's controls.
    using BossPanel = PVE_PetBinder::PetPanel1Shape;
    // A boss panel and whether its fall was started during the current showing.
    struct MonsterPanelAnimInfo {
        const BossPanel* panel;
        bool played;
    };
    // Game events: Back on the pet pages; a boss falls (data: its number).
    static constexpr int kBossCount = 31;
    static constexpr int kRoadCount = 32;
    // The scroll speed that marks a snapped view: no scroll step moves it any more.
    static constexpr float kSnapped = -100000.0f;

    // The shape of the replay scroll: seconds of deceleration and of acceleration.
    struct SpeedInfo {
        float decelerationTime;
        float accelerationTime;
    };

    MonsterMapImpl();
    // Forgets the reward box's callback into this page.
    ~MonsterMapImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The owner of the current scene (null and kNone: none).
    void SetOwner(Talum::GUIComponent* owner, MonsterMapOwner kind);
    // The owner when it is of that kind, else null.
    Talum::GUIComponent* OwnerOf(MonsterMapOwner kind) const { return mOwnerKind == kind ? mOwner : nullptr; }

    // Shows the map in a show type and rebuilds everything on it.
    void ControlShow(MonsterMapShowType type);
    // Stops the replay scroll and hides the map.
    void ControlHide();
    // Renders the map off screen into the photo creator, the band around the boss after the one
    // reached: frame's proportions (the score page's polaroid, in screen pixels), else 469 pixels
    // high when frame has no width; false without a photo creator or when nothing was captured.
    bool Screenshot(const ZoRect& frame = ZoRect());

    // Leave step: in the replay the round's reward box first (kind 20) when the round earned one,
    // then the result controller leaves the map; nothing further for other owners.
    void OutPetAccountsPage(bool flag);
    // The avatar manager's completion: the page, when built, shows the friend's picture.
    static void SetUserImage_CallBack(const char* openId, int);
    void SetUserImageContent(const std::string& openId);

    // Whether the first count battle bosses carry a reward; false for count 0 or less.
    static bool IsHaveMonsterReward(int count);
    // The boss record of boss n (from 1) for a show type: its id and name; id -1 and an empty name
    // when the list lacks it or the show type is neither.
    static void BossRecord(int n, MonsterMapShowType type, int& id, std::string& name);
    // The frame index of a boss id's normal frame and silhouette in PET01; -1 when none.
    static int GetNormalFrameId(int bossId);
    static int GetShadowFrameId(int bossId);
    // The band's top for a screen height, the boss's y and the band's height.
    static int ScreenshotTop(int screenHeight, int bossY, int bandHeight);

    void Update(float dt) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // The controller that owns the page, not owned; its kind.
    Talum::GUIComponent* mOwner = nullptr;
    MonsterMapOwner mOwnerKind = MonsterMapOwner::kNone;
    // Shown by ControlShow, cleared by ControlHide.
    bool mShown = false;
    std::int32_t mBossActorFile = -1;
    int mCurMonster = 0;
    int mShowType = -1;
    bool mScrolling = false;
    bool mWaiting = false;
    bool mSettling = false;
    float mWaitTimer = 0.0f;
    float mSettleTimer = 0.0f;
    float mScrollSpeed = 0.0f;
    std::map<int, SpeedInfo> mSpeedTable;
    float mScrollDistance = 0.0f;
    float mAccelerationStep = 0.0f;
    float mAccelerationTime = 0.0f;
    float mDecelerationStep = 0.0f;
    float mDecelerationTime = 0.0f;
    float mCurrentStep = 0.0f;
    bool mDecelerating = false;
    float mStartScrollValue = 0.0f;
    float mSnapTarget = 0.0f;
    // Seconds before the replay scroll moves, since the last scroll step, and since the climb
    // passed three quarters of its distance.
    float mStartDelay = 0.0f;
    float mStepTimer = 0.0f;
    float mDecelerationTimer = 0.0f;
    // The leave step ran in this showing: the round is handed over once.
    bool mLeft = false;
    // A fall of the boss reached (or beyond) was shown in this showing: its end leaves.
    bool mReachedFallShown = false;
    // The band the last screenshot captured, in screen pixels.
    ZoRect mLastShotRect;
    // Road pictures by road number, boss panels by boss number, and the boss panels in boss order
    // with their fall flags, found by the numbers the map has. Not owned.
    std::map<int, ZoGUIPicture*> mRoadPictures;
    std::map<int, const BossPanel*> mMonsterPanels;
    std::vector<MonsterPanelAnimInfo> mPanelAnimInfos;

protected:
    // The boss panels and roads by their numbers, the boss pictures and prizes as a showing
    // starts them.
    void OnBound() override;

private:
    const BossPanel* MonsterPanel(int n) const;
    void HideAllAnim();
    void HideAllRoad();
    void HideAllUserImage();
    void ShowReachRoads();
    void ShowRoad(int n);
    void RefreshAllMonster();
    void RefreshOneMonsterInfo(int n);
    void SetAcceptHitsRecursion(ZoGUIControl* control, bool accept);
    // The replay scroll ended: settling, the closing falls and the next road, and at boss 0 the
    // leave step.
    void EndScroll();
    void StartClosingFalls();
    void UpdateMonsterAnim();
    void StartPlayAnim(int n);
    void SetMaxMonsterPos();
    void PopFriendInfo(int n);
    // A touch is for the page only with an owner while shown; in the replay it snaps to the end.
    // True when the touch goes no further.
    bool TouchTakenByReplay();
    void DiamondRewardConfirm(int button, void* data);
    void __OutPetAccountsPage();
    // The round's boss count (at least 0).
    static int RoundBossCount();
    int GetMaxBossRenderPosY() const;
};

}  // namespace VeyGame
