#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "VeyWindow.h"

namespace Talum {
class Component;
}

namespace VeyGame {

// Kinds of item flying from the board to the page.
enum FlyItemType : std::int32_t {
    FlyTimeIcon = 1,
    FlyCoin = 2,
    FlyMissileTool = 3,
    FlySpecialItem = 4,
    FlySlippers = 5,
    FlyBonusGold = 6,
};

// Told by the page when a flown item lands; the round component that the page serves is one.
class FlyItemLandedListener {
public:
    virtual ~FlyItemLandedListener() = default;
    virtual void OnFlyItemAnimOver(FlyItemType kind) = 0;
};

// The timed round's page (page type 2). It draws nothing of its own yet: it keeps the time-bar
// refreshes and the super-mode light calls the round's timers make, in order, and the name of every
// other call in mCalls. So that a round runs to its end, its ready-go and time-over displays answer
// with TimedRoundGo (29) and TimedRoundTryLastBlik (30), and a flown item lands at the round
// component, each on the page's next update, never inside the call.
class VeyGameUIImp : public VeyWindow {
public:
    static const ZoRTTI sRTTI;
    // The places the round's layers ask for ("pan_Pet", "pan_Boss", "pan_Block", ...).
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_GameUI.zoLayout";

    // Loads the layout into the desktop; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory.
    static ZoGUIWindow* Create() { return new VeyGameUIImp(); }

    enum class Refresh { ComboTime, SuperTime, PromptTime, SuperModeLight };
    struct RefreshCall {
        Refresh what;
        float remaining;
        float fraction;
    };

    VeyGameUIImp() = default;
    ~VeyGameUIImp() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // remaining in seconds, fraction of the full time left (0 to 1).
    void RefreshComboTime(float remaining, float fraction) {
        mRefreshCalls.push_back({Refresh::ComboTime, remaining, fraction});
    }
    void RefreshSuperTime(float remaining, float fraction) {
        mRefreshCalls.push_back({Refresh::SuperTime, remaining, fraction});
    }
    void RefreshPromptTime(float remaining, float fraction) {
        mRefreshCalls.push_back({Refresh::PromptTime, remaining, fraction});
    }
    // The combo time ran out.
    void InitSuperModeLight() { mRefreshCalls.push_back({Refresh::SuperModeLight, 0.0f, 0.0f}); }

    void SetGameNO(int number) { Note("SetGameNO " + std::to_string(number)); }
    void ShowCrossBomb() { Note("ShowCrossBomb"); }
    void HideCrossBomb() { Note("HideCrossBomb"); }
    void EnableCrossBomb(bool enable) { Note(std::string("EnableCrossBomb ") + (enable ? "1" : "0")); }
    void SetPower(int power) { Note("SetPower " + std::to_string(power)); }
    void SetScore(int score) { Note("SetScore " + std::to_string(score)); }
    void SetCoin(int coins) { Note("SetCoin " + std::to_string(coins)); }
    void SetGoldCoinInBonusStage(int coins) { Note("SetGoldCoinInBonusStage " + std::to_string(coins)); }
    void SetPauseVisible(bool visible) { Note(std::string("SetPauseVisible ") + (visible ? "1" : "0")); }
    void ShowPause() { Note("ShowPause"); }
    void HidePause() { Note("HidePause"); }
    void InGameOut() { Note("InGameOut"); }
    void GameOut() { Note("GameOut"); }
    // remaining in seconds, fraction of the round left (0 to 1).
    void RefreshTime(float remaining, float fraction) {
        (void)fraction;
        Note("RefreshTime " + std::to_string(static_cast<int>(remaining)));
    }
    void AddFlyActorRef(FlyItemType kind, int row, int column) {
        Note("AddFlyActorRef " + std::to_string(kind) + " " + std::to_string(row) + " " + std::to_string(column));
        mLandings.push_back(kind);
    }
    void ShowSuperModel(float seconds) { Note("ShowSuperModel " + std::to_string(static_cast<int>(seconds * 10))); }
    void HideSuperModel() { Note("HideSuperModel"); }
    void TurnOnSMLight(int count) { Note("TurnOnSMLight " + std::to_string(count)); }
    void ShowAddTime() { Note("ShowAddTime"); }
    void PlayReadyGo() {
        Note("PlayReadyGo");
        mAnswers.push_back(29);
    }
    void PlayTimeOver() {
        Note("PlayTimeOver");
        mAnswers.push_back(30);
    }
    void PlayLastBlik() { Note("PlayLastBlik"); }
    void PlayChessUIAnim(int rows) { Note("PlayChessUIAnim " + std::to_string(rows)); }
    void HideChessUIAnim() { Note("HideChessUIAnim"); }
    void PlaySlowTime(int seconds) { Note("PlaySlowTime " + std::to_string(seconds)); }
    void HideSlowTime() { Note("HideSlowTime"); }
    void ShowHandTips(int row, int column, int direction) {
        Note("ShowHandTips " + std::to_string(row) + " " + std::to_string(column) + " " + std::to_string(direction));
    }
    void HideHandTips() { Note("HideHandTips"); }
    void ShowAddTimeTips(int price, int seconds) {
        Note("ShowAddTimeTips " + std::to_string(price) + " " + std::to_string(seconds));
    }
    void ShowChangeFaceTips(bool free, int price) {
        Note(std::string("ShowChangeFaceTips ") + (free ? "1 " : "0 ") + std::to_string(price));
    }
    void HideKeepLifeTips() { Note("HideKeepLifeTips"); }
    void ShowShopGuide() { Note("ShowShopGuide"); }
    void ShowDiamondWarning() { Note("ShowDiamondWarning"); }
    void PlayLifeKeepedAni() { Note("PlayLifeKeepedAni"); }
    void ShowChangeColorToolsUIEffect() { Note("ShowChangeColorToolsUIEffect"); }

    // What the page's own controls post (kind 10, to the AI manager): 29 at the end of ready-go,
    // 30 after time over, 33 and 34 from the keep-life panel, 47 restart, 48 save, 73 power bar
    // full, 74 pause panel shown (payload: board visible).
    void PostPageEvent(std::int32_t id, void* data = nullptr);

    // Gives the answers and landings queued before this update.
    void Update(float seconds) override;

    std::vector<RefreshCall> mRefreshCalls;
    // The other calls, in order, each as its name and its int arguments.
    std::vector<std::string> mCalls;
    // The round component the page serves (not owned; null while no round runs).
    Talum::Component* mRoundComponent = nullptr;

private:
    void Note(std::string call) { mCalls.push_back(std::move(call)); }

    // Page events (29, 30) and flown items waiting for the next update.
    std::vector<std::int32_t> mAnswers;
    std::vector<FlyItemType> mLandings;
};

}  // namespace VeyGame
