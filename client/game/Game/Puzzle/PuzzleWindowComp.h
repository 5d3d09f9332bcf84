#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"
#include "LevelWorldPageHost.h"
#include "PanelType.h"
#include "PetWndInfo.h"
#include "PuzzleSystem.h"

class TiXmlNode;
class ZoGUIControl;

namespace Json {
class Value;
}  // namespace Json

namespace VeyGame {

class AboutUIImpl;
class CommonGiftBoxImpl;
class MailBoxWnd;
class MaxStarWindowImpl;
class PuzzleBigMapImpl;
class PuzzleCommonDownImpl;
class PuzzleCommonHeadImpl;
class PuzzleDetailImpl;
class PuzzleFeedBackImpl;
class PuzzleMapUnlockImpl;
class PuzzleMonsterMapImpl;
class PuzzlePropImpl;
class PuzzleScrollMapImpl;
class PuzzleSendHeartImpl;
class QAGuideImpl;
class ShoppingMallUIImpl;
class StatisticImpl;
class StyleSelectionUIImpl;
class VeyGameSettingUIImpl;

// How a map page or the level-start card is entered (0 from the lobby, 1 back after a level game
// or from the server list, 2 shown again after a roll-back, 3 back after a first pass, 4 after an
// unlock, 5 straight on to the item choice, 6 straight to the activity map, 7 and 8 on to the next
// stage's card); the pages decide what to do with it.
using CrossPuzzleWorldType = std::int32_t;

// The controller of level mode, the GUI component of the "PuzzleWindow" scene. When its entity is
// finalised it takes the level-mode pages from the page registry and makes itself their owner;
// then it moves the player between them with a stack of window types: every enter operation shows
// one page with the right top and bottom bars, and rolling back returns along the path, to the
// lobby when the stack runs empty. It starts stages, opens the shops and the mail, sends feedback,
// runs the unlock of the next small map and turns level mode's game events into calls on its pages.
//
// The pages belong to the registry and outlive the component, which only borrows them; a page the
// registry cannot give is skipped. When the component goes it clears itself from every page that
// still names it and from the queued message boxes. Main thread only.
class PuzzleWindowComp : public Talum::GUIComponent, public LevelWorldPageHost {
public:
    static const Talum::RTTI sRTTI;

    // The level-mode windows (WndType values).
    static constexpr WndType kWndBigMap = 11;
    static constexpr WndType kWndSmallMap = 12;
    static constexpr WndType kWndScrollMap = 13;
    static constexpr WndType kWndDetail = 14;
    static constexpr WndType kWndProp = 15;
    static constexpr WndType kWndGiveHeart = 17;
    static constexpr WndType kWndMail = 18;
    static constexpr WndType kWndPetHome = 23;
    static constexpr WndType kWndMapUnlock = 24;
    static constexpr WndType kWndSetting = 25;
    static constexpr WndType kWndQA = 26;
    static constexpr WndType kWndAbout = 27;
    static constexpr WndType kWndStyleSelect = 28;
    static constexpr WndType kWndFeedBack = 29;
    static constexpr WndType kWndNetData = 30;
    static constexpr WndType kWndActivityMap = 31;
    static constexpr WndType kWndShoppingMall = 32;
    static constexpr WndType kWndMaxStar = 34;

    PuzzleWindowComp() = default;
    ~PuzzleWindowComp() override = default;
    PuzzleWindowComp(const PuzzleWindowComp&) = delete;
    PuzzleWindowComp& operator=(const PuzzleWindowComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    // A fresh component: no pages, no window, an empty stack.
    Talum::Component* Clone() const override { return new PuzzleWindowComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // With a player: takes the pages from the registry and becomes their owner.
    void OnFinalize() override;
    // Clears this component from every page that names it and from the queued message boxes.
    void OnDestroy() override;
    // Game events of kind 10, after the base handling.
    void OnEvent(Talum::Event* event) override;

    // ---- The stack ----
    void SwitchPuzzleWndType(WndType type, bool push);
    void RollBack() override;
    void RollBack(const WndType& target);
    bool IsWndInStack(WndType type) const;
    void LeaveWnd(WndType oldType, WndType newType);
    void ShowWndAfterRollBack();

    // ---- Entering windows (push: record the window on the stack) ----
    void EnterPuzzleScrollMap(CrossPuzzleWorldType worldType, bool push);
    void EnterPuzzleDetail(int stage, CrossPuzzleWorldType worldType, bool push);
    void EnterActivityMap(int activity, int map, CrossPuzzleWorldType worldType, bool show, bool push);
    void EnterPuzzleProp(bool push);
    void EnterGiveHeart(bool push);
    void EnterMail(bool push);
    void EnterBuyShop(WndType type, bool push) override;
    void EnterPuzzleMapUnlock(bool push);
    void EnterPuzzleSetting(bool push);
    void EnterPuzzleQA(bool push) override;
    void EnterPuzzleAbout(bool push) override;
    void EnterPuzzleStyleSelect(bool push) override;
    void EnterPuzzleFeedBack(bool push) override;
    void EnterPuzzleNetData(bool push) override;
    void EnterShoppingMall(bool push);
    void EnterMaxStarWindow(int activityId, int smallMapId, bool push);
    void EnterPetHome();
    void EnterPuzzleScrollMapAfterUnlock();

    // ---- The bars ----
    void SetShowCommonDown(bool show);
    void SetShowCommonHead(bool show, int unused = 0);
    void SetShowCommonDownButNotBringToFront(bool show);
    void SetShowCommonHeadButNotBringToFront(bool show, int unused = 0);
    void SetCommonHeadEnable(bool enable);

    // ---- Other operations ----
    // Removes the scene and enters the level game on the model's current stage.
    void StartPuzzleGame();
    void StartGame() { StartPuzzleGame(); }
    // Asks the server to start the model's current stage with the chosen items.
    void EnterPuzzleSelect(bool flag);
    // Unlocks the next small map when the stars or diamonds allow; false when it sent nothing.
    bool UnlockSmallMap();
    void SwipSmallMap(int map);
    void UpdateNewMailCount();
    void GetMailList(int start, int count, int type);
    void ReqAllFriendRank(int stage);
    void ReqSmallMapFriends(int first, int second);
    // Asks for the friends' ranks of a normal small map; false (nothing sent) for an activity map.
    bool ReqStageBestRank(const MapIDStruct& map);
    // An item discount of an operations-activity kind that runs now.
    bool GetPropDiscount(int type, int key1, int key2, int& discount);
    void PlayHeartExplode();
    void LockMonsterMap(bool lock);
    void StopScrollMap();
    void ShowAllPassPanel();
    void Feedback(std::string text);
    void OnSendMailSuccess(int button, void* data);
    void ShowNotEnoughMoney();
    void OnNoEnoughDiamond(int button, void* data);
    void OnBuyCoin(int button, void* data);

    // Pages, borrowed from the registry; null until taken or when the registry has none.
    PuzzleMonsterMapImpl* mMonsterMap = nullptr;
    PuzzleScrollMapImpl* mScrollMap = nullptr;
    PuzzleCommonHeadImpl* mCommonHead = nullptr;
    PuzzleCommonDownImpl* mCommonDown = nullptr;
    CommonGiftBoxImpl* mGiftBox = nullptr;
    PuzzleDetailImpl* mDetail = nullptr;
    PuzzlePropImpl* mProp = nullptr;
    MailBoxWnd* mMailBox = nullptr;
    PuzzleSendHeartImpl* mSendHeart = nullptr;
    ShoppingMallUIImpl* mShoppingMall = nullptr;
    PuzzleBigMapImpl* mBigMap = nullptr;
    PuzzleMapUnlockImpl* mMapUnlock = nullptr;
    VeyGameSettingUIImpl* mSetting = nullptr;
    StyleSelectionUIImpl* mStyleSelect = nullptr;
    StatisticImpl* mStatistic = nullptr;
    AboutUIImpl* mAbout = nullptr;
    QAGuideImpl* mQAGuide = nullptr;
    PuzzleFeedBackImpl* mFeedBack = nullptr;
    MaxStarWindowImpl* mMaxStar = nullptr;

    WndType mCurWndType = 0;
    // The path of windows; its last element is the top.
    std::vector<WndType> mWndStack;
    std::int32_t mNewMailCount = 0;
    std::int32_t mShownSmallMap = -1;

private:
    template <class T>
    static T* Panel(PanelType type, bool create = true);
    // The page of type, told that this component owns it; remembered for OnDestroy.
    template <class T>
    T* Own(PanelType type);
    void FetchPages();
    // A roll-back step: pops the top and leaves it for the window below; false when the stack was
    // empty. stopAtCard: true when the card was left for the small map (nothing is shown then).
    bool StepBack(bool& stopAtCard);
    // The bars fetched again from the registry and shown (in front or not) or hidden.
    void ShowBottomBar(bool show, bool toFront);
    void ShowTopBar(bool show, bool toFront);
    void HideBottomBar();
    void ShowBottomBarDark();
    bool OnPageEvent(Talum::Event* event);
    bool OnStageEvent(Talum::Event* event);
    // A stage start the server did not accept: the start controls work again (GameEvent_StageStartEnded).
    void StageStartNotAccepted();
    // A refused stage start: its message, the current stage cleared and back to the map, the item
    // page left with what it took given back (GameEvent_StageStartRefused).
    void StageStartRefused();

    // The pages this component named itself the owner of, by type, and how to clear it from each.
    std::vector<PanelType> mOwned;
    std::vector<void (*)(ZoGUIControl*, const PuzzleWindowComp*)> mUnlinkers;
};

}  // namespace VeyGame
