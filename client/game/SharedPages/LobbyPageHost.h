#pragma once

#include "LobbyAction.h"
#include "PetInfoDesignHelper.h"

namespace Talum {
class Entity;
}  // namespace Talum

namespace VeyGame {

// What a shared page asks of the lobby that opened it: its back stack, its show state, the pages it
// hides under the buy shop and the scenes it enters. The lobby's controller implements it and links
// itself to the pages it opens; a page holds it without owning it. Main thread only.
class LobbyPageHost {
public:
    virtual ~LobbyPageHost() = default;

    // The lobby's entity, which takes the page's game events; null while it has none.
    virtual Talum::Entity* HostEntity() = 0;

    // ---- Show state ----
    virtual void ControlMainWin(bool show) = 0;
    virtual void SetPanelAnimPlay(bool play) = 0;
    virtual void SetMainWindowBGShow() = 0;
    virtual void SetShowCommonHeart(bool show) = 0;
    // Sets the lobby's deferred action (a LobbyAction).
    virtual void SetShowType(int action) = 0;
    virtual void PushUIStatus(UIStatus status) = 0;
    virtual void PopUIStatus() = 0;

    // ---- Back to the lobby ----
    virtual void BackMainWindow() = 0;
    // Back to the settings page from the page named by from.
    virtual void BackSetting(int from) = 0;
    virtual void BackPVPMatch() = 0;
    // The buy shop closed over the lobby: back to what its back stack shows under it.
    virtual void CloseBuyShop() = 0;
    virtual void CheckRewardChallenge() = 0;
    virtual int CheckWeekRankInfo() = 0;

    // ---- The buy shop over the lobby's pages (tab: the shop's tab) ----
    virtual void OnlyForShowBuy(int tab) = 0;
    virtual bool HideMailBoxForBuy(int tab) = 0;
    virtual bool HideCallBackWndForBuy(int tab) = 0;
    virtual bool HideChallengeForBuy(int tab) = 0;
    virtual bool HideShoppingMallForBuy(int tab) = 0;
    virtual bool HideMatchForBuy(int tab) = 0;
    virtual bool HideRandomItemPanelForBuy() = 0;
    virtual bool HidePetHomeForBuy(int tab) = 0;
    virtual void HidePvpMatch() = 0;
    virtual void HidePetHome() = 0;

    // ---- Scenes and pages the lobby enters ----
    // Enters level mode on the page named by page.
    virtual void EnterPuzzle(int page) = 0;
    virtual void EnterPetHome() = 0;
    virtual void EnterQA() = 0;
    virtual void ExitQA() = 0;
    virtual void EnterFeedBack() = 0;
    virtual void EnterStyleSelect() = 0;
    virtual void EnterAbout() = 0;
    virtual void EnterNetData() = 0;
    virtual void ChallengeAgain() = 0;
    virtual void RealStartGame() = 0;
};

}  // namespace VeyGame
