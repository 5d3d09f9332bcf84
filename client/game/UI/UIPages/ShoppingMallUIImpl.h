#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ControllerLinks.h"
#include "ShoppingMallUIDesign.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace PkgCS {
struct CSStoreLotteryRes;
}  // namespace PkgCS
namespace Talum {
class Event;
}  // namespace Talum
namespace VeyGame {

class Player;

// The score shop (page type 173): shop score spent on goods and lottery draws, and bought with
// diamonds in score packages that also grant a name icon. The lobby's or the level map's controller
// owns it and hands it the shop's replies. Main thread only.
class ShoppingMallUIImpl : public ShoppingMallUIDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"ShoppingMallUIImpl", &ShoppingMallUIDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Binds the page's panels after the layout has loaded.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The base update, then the ten-draw reveal step.
    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    void SetHadEnterShoppingMall(bool entered) { RecordCall("SetHadEnterShoppingMall", entered); }
    // Fills the page on its first call only.
    void InitShoppingMall();
    // The opening animations, after the page is shown.
    void ShowInitAni();
    // Hides the page and goes back to where it was opened from.
    void HideShoppingMallWnd() { RecordCall("HideShoppingMallWnd"); }
    void HandleBuyGoodsWithScoreSuccess(Talum::Event*) { RecordCall("HandleBuyGoodsWithScoreSuccess"); }
    void HandleBuyGoodsWithScoreFail(Talum::Event*) { RecordCall("HandleBuyGoodsWithScoreFail"); }
    // Hands a shop reply (game events 745 to 750, in the order above) to its handler; the lobby's
    // and the level map's controllers both route them here.
    void HandleMallEvent(Talum::Event* event) {
        switch (event->mID) {
            case 745: HandleLotterySuccess(event); break;
            case 746: HandleLotteryFail(event); break;
            case 747: HandleBuyGoodsWithScoreSuccess(event); break;
            case 748: HandleBuyGoodsWithScoreFail(event); break;
            case 749: HandleBuyScoreWithDiamondSuccess(event); break;
            default: HandleBuyScoreWithDiamondFail(event); break;
        }
    }
    // The not-enough-score message (with a signed-in player only).
    void ShowNoEnoughScoreTips();
    // Opens the buy shop's diamond page and deactivates the score-package confirm button.
    void OnNoEnoughDiamond();
    // The buy tab the page opens when its hiding ends; -1 none.
    std::int32_t mBuyTab = -1;
    // The page has been filled (by the first InitShoppingMall).
    bool mFilled = false;

    // ---- Lottery draws and their reveals ----
    // Game events to the entity manager: a one-draw and a ten-draw reveal start.
    static constexpr std::int32_t kEventOneDrawReveal = 758;
    static constexpr std::int32_t kEventTenDrawReveal = 759;
    static constexpr std::int32_t kChouEntryCount = 10;
    // Seconds between two entries of the ten-draw reveal.
    static constexpr float kChouStep = 0.1f;

    // The one-draw panel "pan_once" and its controls, found inside it.
    struct OnceDesign {
        ZoGUIPanel* pan_once = nullptr;
        ZoGUIPictureCondition* picc_product = nullptr;
        ZoGUIPanel* pan_HavePet = nullptr;
        ZoGUILabel* lab_Attack = nullptr;
        ZoGUIPictureCondition* picc_Star = nullptr;
        ZoGUILabel* lab_productname = nullptr;
        ZoGUILabel* lab_AniPet = nullptr;
        ZoGUIButton* btn_SingleBack = nullptr;
        ZoGUILabel* lab_AniProductBirShow = nullptr;
    };

    // The end of a ten-draw entry's reveal animation.
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    // The result panels hidden: their reveal controls hide with them.
    void OnEventHide(ZoGUIEventArgs& args) override;
    // Binds "pan_10pet" with "btn_OK" and its ten entries (their controls hidden), then "pan_once".
    void BindLotteryPanels();
    // The draw prices, when the shop holds exactly two lottery costs (part of the first fill).
    void FillLotteryPrices();
    // Draws once (1) or ten times (10): the local score check, then one request for the click.
    void DoLottery(int drawKind);
    // Game event 745: the accepted draw (the reply record is the event's data, valid only while
    // the event is handled); event 746: the refusal code in value 1.
    void HandleLotterySuccess(Talum::Event* event);
    void HandleLotteryFail(Talum::Event* event);
    // The ten-draw reveal step of one frame of that many seconds.
    void UpdateChou10Ani(float seconds);
    // "btn_SingleBack" or "btn_OK": closes the one-draw or the ten-draw panel (the currency bar
    // shows again); another control closes nothing.
    void CloseLotteryPanel(ZoGUIControl* button);
    // The number of entries the current ten-draw fills and reveals (at most 10).
    std::int32_t Chou10Count() const { return mChou10Count; }

    ZoGUIPanel* m_pan_10pet = nullptr;
    ZoGUIButton* m_btn_OK = nullptr;
    std::vector<ProductChouDesign> mChouEntries;
    OnceDesign mOnce;
    bool mChou10Playing = false;
    float mChou10Time = 0.0f;

    // ---- Score packages and name icons ----
    static constexpr std::int32_t kTextBought = 100023;
    static constexpr std::int32_t kTextBuyFailed = 530339;
    static constexpr std::int32_t kIconCount = 2;

    // The controls of the score-package panel ("pan_BuyScore", bound with its confirm button by the
    // binder): one set per package and icon, index 0 for package and icon 1.
    struct BuyScoreDesign {
        ZoGUIPicture* pic_SelectTouch[kIconCount] = {};
        ZoGUILabel* Lab_Score[kIconCount] = {};
        ZoGUIButton* btn_buy[kIconCount] = {};
        ZoGUILabel* Lab_songjifen[kIconCount] = {};
        ZoGUILabel* lab_Actiontips[kIconCount] = {};
        ZoGUIPicture* pic_SelectScore[kIconCount] = {};
        ZoGUILabel* lab_On[kIconCount] = {};
    };

    // The selection of a name icon.
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void BindBuyScorePanel();
    // The package texts, the icon durations and the marks of the current icon (part of the first fill).
    void FillBuyScoreUI();
    // Opens the score-package panel over a hidden currency bar.
    void ShowBuyScoreUI();
    // Buys package 1 or 2 with diamonds; a package the shop does not hold is not bought.
    void DoBuyScoreWithDiamond(int n);
    // Game event 749: value 1 the granted icon; event 750: value 1 the refusal code.
    void HandleBuyScoreWithDiamondSuccess(Talum::Event* event);
    void HandleBuyScoreWithDiamondFail(Talum::Event* event);
    // "btn_Confirm" of the panel: closes it and makes the selected icon current.
    void ConfirmNameIcon();
    // Whether the player's name icon 1 or 2 is still valid (the seconds since its record arrived
    // within its remaining seconds).
    static bool IsNameIconValid(const Player& player, int icon);

    BuyScoreDesign mBuyScore;
    // The name icon selected in the panel; -1 until the first fill.
    std::int32_t mSelectedIcon = -1;

private:
    // The shared currency bar (page 160) shown or hidden; the showing only with an owner.
    void ShowCurrencyBar();
    void HideCurrencyBar();
    // The lottery's reveals.
    void ShowOnceReveal(const PkgCS::CSStoreLotteryRes& reply);
    void ShowChou10Reveal(const PkgCS::CSStoreLotteryRes& reply);
    void RevealChouEntry(std::size_t index);
    // The end of an entry's reveal animation; false when sender is no reveal control.
    bool OnChouRevealEnd(ZoGUIControl* sender);
    // Marks icon n (1 or 2) as selected.
    void SelectIcon(int n);

    std::int32_t mChou10Count = 0;
};

}  // namespace VeyGame
