#pragma once

namespace VeyGame {

class MarketingCenter;
struct ClientActivityHeadKey;
struct ClientActivityContent;

// What the game's logic asks of its pages, each only when the page concerned is built (the shop's
// diamonds view builds the shop): the UI layer implements it and registers it where it builds its
// pages, so that the logic includes no page. With none registered nothing happens. Main thread only.
class PageHooks {
public:
    virtual ~PageHooks() = default;

    // The shop brought to the front on its buy-diamonds view, built when it is not yet.
    virtual void OpenShopForDiamonds() = 0;
    // The shop's buy-hearts view.
    virtual void OpenShopForHearts() = 0;
    // The shop's diamond packages laid out again for the server's list of count products.
    virtual void ResetDiamondShop(int count) = 0;
    // The shop, when built, shows the store's prices that have just arrived (nothing by default).
    virtual void RefreshShop() {}
    // The news strip starts (new notices) or stops (log-out).
    virtual void StartNewsStrip() = 0;
    virtual void StopNewsStrip() = 0;
    // The mail box's loading mark goes.
    virtual void ClearMailLoading() = 0;
    // The activity centre: its heads after a new list, one activity's panel after a change, a
    // received reward, and its default page.
    virtual void ActivityHeadsChanged(MarketingCenter* center) = 0;
    virtual void ActivityChanged(const ClientActivityHeadKey& key, const ClientActivityContent& content) = 0;
    virtual void ActivityRewardReceived(const ClientActivityHeadKey& key, unsigned short index) = 0;
    virtual void ShowActivityDefaultPage(MarketingCenter* center) = 0;
    // A pet guide's stage is done: a built lobby runs its start-up prompts the next time it shows.
    virtual void RecheckLobbyPrompts() = 0;
    // The level stages' model goes: the friends' ranking strips forget when they last fetched.
    virtual void ForgetRankFetchTimes() = 0;

    // The registered hooks (not owned), or null for none.
    static void Register(PageHooks* hooks);
    static PageHooks* Get();
};

}  // namespace VeyGame
