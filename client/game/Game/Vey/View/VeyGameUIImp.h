#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "RoundPage.h"
#include "VeyGameUIDesign.h"

class Zo2DSActorRef;

namespace VeyGame {

class FlyActorRef;
class VeyGameUI;

// Kinds of item flying between the board and the page.
enum FlyItemType : std::int32_t {
    FlyTimeIcon = 1,
    FlyCoin = 2,
    FlyMissileTool = 3,
    FlySpecialItem = 4,
    FlySlippers = 5,
    FlyBonusGold = 6,
};

// Told by the page when a flown item lands; the round's page glue is one.
class FlyItemLandedListener {
public:
    virtual ~FlyItemLandedListener() = default;
    virtual void OnFlyItemAnimOver(FlyItemType kind) = 0;
};

// The timed round's head-up display (page type 2). It shows what the page glue, the round timers
// and the rules (these two through RoundPage) hand it and answers with game events: 29 at the end
// of ready-go, 30 after time over (at the end of its animation or after 3 s), 33 and 34 from the
// keep-life offer, 73 on a power step, 74 around the pause panel, 81 from the cross bomb, 223
// after a chess marker.
class VeyGameUIImp : public VeyGameUIDesign, public RoundPage {
public:
    static const ZoRTTI sRTTI;
    // Flying items the page owns; at most this many fly at once.
    static constexpr int kFlyItems = 49;

    struct FlyItem {
        FlyItemType mType = static_cast<FlyItemType>(0);
        FlyActorRef* mActor = nullptr;
    };

    VeyGameUIImp();
    ~VeyGameUIImp() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void Render() override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventRenderBack(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // ---- Counters ----
    virtual void SetScore(int score);
    virtual void SetCoin(int coins);
    virtual void SetGoldCoinInBonusStage(int gold);
    virtual void SetGameNO(int number);
    // The power step check; the argument is not used.
    virtual void SetPower(int power);
    // remaining in seconds, fraction of the round left (0 to 1).
    virtual void RefreshTime(float remaining, float fraction);
    void RefreshComboTime(float remaining, float fraction) override;
    void RefreshSuperTime(float remaining, float fraction) override;
    void RefreshPromptTime(float remaining, float fraction) override;

    // ---- Super mode ----
    void InitSuperModeLight() override;
    virtual void TurnOnSMLight(int n);
    virtual void ShowSuperModel(float bonus);
    virtual void HideSuperModel();

    // ---- Pause, hints, cross bomb ----
    virtual void ShowPause();
    virtual void HidePause();
    virtual void SetPauseVisible(bool visible);
    // A hint arrow over a board cell; direction 1 left, 2 top, 4 right, 8 down.
    virtual void ShowHandTips(int row, int column, int direction);
    virtual void HideHandTips();
    virtual void ShowCrossBomb();
    virtual void HideCrossBomb();
    virtual void EnableCrossBomb(bool enable);

    // ---- Phases ----
    virtual void PlayReadyGo();
    virtual void PlayTimeOver();
    virtual void PlayLastBlik();
    virtual void ShowAddTime();
    // To the result scene (the log-in scene without a player).
    virtual void GameOut();
    // To the lobby (the log-in scene without a player).
    virtual void InGameOut();

    // ---- Flying items ----
    virtual void AddFlyActorRef(FlyItemType type, int row, int column);
    static void PlayFlyAnim(Zo2DSActorRef* actor, int fileId, const std::string& actorName, bool loop);

    // ---- Keep-life offer ----
    void ShowChangeFaceTips(bool free, int price) override;
    void ShowAddTimeTips(int price, int seconds) override;
    void HideKeepLifeTips() override;
    void ShowShopGuide() override;
    void ShowDiamondWarning() override;
    void PlayLifeKeepedAni() override;
    void CbOnLifePanelShown(ZoGUIEventArgs& args);
    void CbDoKeepLife(ZoGUIEventArgs& args);
    void CbDoDiscardLife(ZoGUIEventArgs& args);
    void CbDoGoShop(ZoGUIEventArgs& args);
    void CbDoGiveupShop(ZoGUIEventArgs& args);
    void CbOnShopGuideOver(ZoGUIEventArgs& args);
    void CbOnDmdWarningOver(ZoGUIEventArgs& args);

    // ---- Pet skills and skill effects ----
    void setPetSkillPics();
    void setEnePetSkillPics();
    void HideSkillGridAni(int skillId);
    virtual void PlaySlowTime(int percent);
    virtual void HideSlowTime();
    virtual void PlayChessUIAnim(int rowNumber);
    virtual void HideChessUIAnim();
    void ShowChangeColorToolsUIEffect() override;

    // ---- Developer controls ----
    void SetDebugIsPause(bool pause);

    // The round's page glue (not owned; null while no round runs).
    VeyGameUI* mGameUI = nullptr;
    bool mLastFiveOn = false;
    int mPowerStep = 0;
    int mSpeedDivisor = 1;
    int mHiddenArrow = -1;
    std::list<FlyItem*> mFlyPool;
    std::list<FlyItem*> mFlying;
    Zo2DSActorRef* mTimeOverLight = nullptr;
    // Left, right, top, down.
    Zo2DSActorRef* mHandArrows[4] = {nullptr, nullptr, nullptr, nullptr};
    bool mTimeOverWait = false;
    float mTimeOverDelay = 3.0f;
    bool mGoShop = false;
    float mKeepLifeElapsed = 0.0f;
    float mKeepLifeTime = 0.0f;
    bool mSlowTimeOn = false;
    // Flights started while every item was in the air; they land at the next update.
    std::vector<FlyItemType> mOverflowLandings;

protected:
    // The offer's handlers, the glyphs the counters need and the states the description cannot
    // say.
    void OnBound() override;

    // A game event (kind 10) to the round entity (the glue's entity), to the AI manager or to the
    // entity manager.
    void PostToRound(std::int32_t id, void* data = nullptr);
    static void PostToAI(std::int32_t id, void* data = nullptr);
    static void PostToEntities(std::int32_t id, void* data = nullptr);

private:
    static Zo2DSActorRef* CreateActor(const char* folder, const char* file, const char* actor);
    void HidePhasePanels();
    void HideArrows();
    void RefreshBar(ZoGUIProgressBar* bar, float remaining, float fraction);
    void UpdateKeepLifeCountdown(float seconds);
    void UpdateFlights(float seconds);
    void OnDeveloperButton(ZoGUIControl* sender);
    // The seven controls that go with the offer's decision.
    void FinishOffer(std::int32_t event);
    // The keep-life offer: price and seconds of an added-seconds offer into its sentence, label
    // and button; the face-change offer's price (or free); the buttons once the offer panel's
    // animation is over; every panel of the offer hidden with its animation.
    void SetAddTimeParams(const std::string& price, const std::string& seconds);
    void SetChangeFaceParams(bool free, int price);
    void SetButtonsForAddTime();
    void SetButtonsForChangeFace();
    void HideKeepLifePanels();
    void EnableKeepLifeButton(bool on);

    // The face-change offer on show is free.
    bool mOfferFree = false;
};

}  // namespace VeyGame
