#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "ShoppingMallUIDesign.h"

namespace VeyGame {

}  // namespace VeyGame
namespace Talum {
class Event;
}  // namespace Talum
namespace VeyGame {

// The score shop (page type 173). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class ShoppingMallUIImpl : public ShoppingMallUIDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"ShoppingMallUIImpl", &ShoppingMallUIDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void SetHadEnterShoppingMall(bool entered) { RecordCall("SetHadEnterShoppingMall", entered); }
    void InitShoppingMall() { RecordCall("InitShoppingMall"); }
    void ShowInitAni() { RecordCall("ShowInitAni"); }
    // Hides the page and goes back to where it was opened from.
    void HideShoppingMallWnd() { RecordCall("HideShoppingMallWnd"); }
    // The shop's replies; the event is not owned.
    void HandleLotterySuccess(Talum::Event*) { RecordCall("HandleLotterySuccess"); }
    void HandleLotteryFail(Talum::Event*) { RecordCall("HandleLotteryFail"); }
    void HandleBuyGoodsWithScoreSuccess(Talum::Event*) { RecordCall("HandleBuyGoodsWithScoreSuccess"); }
    void HandleBuyGoodsWithScoreFail(Talum::Event*) { RecordCall("HandleBuyGoodsWithScoreFail"); }
    void HandleBuyScoreWithDiamondSuccess(Talum::Event*) { RecordCall("HandleBuyScoreWithDiamondSuccess"); }
    void HandleBuyScoreWithDiamondFail(Talum::Event*) { RecordCall("HandleBuyScoreWithDiamondFail"); }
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
    // The buy tab the page opens when its hiding ends; -1 none.
    std::int32_t mBuyTab = -1;
};

}  // namespace VeyGame
