#pragma once

// The asking page of the request hub's requests for callers that include no hub header: the
// PageAsking guard, and one of the hub's services with its requests asked for a page, for callers
// that include that service's header only.

#include <cstdint>

namespace VeyGame {

// Names the page (its registry type; -1 or 0 none) that the hub's requests sent from now on are
// asked for, and returns the page named before: what a PageAsking guard does (the hub is made
// when there is none). Main thread only.
std::int32_t SwapAskingPage(std::int32_t pageType);

// Names the page (its registry type) for the requests sent while the guard lives, and gives the
// asker before it back at the end of the scope: a page sends as
//     const PageAsking asking(PanelType_ShoppingMall);
//     hub->ReqStoreScoreBuy(goodsId);
// Main thread only.
class PageAsking {
public:
    explicit PageAsking(std::int32_t pageType) : mPrevious(SwapAskingPage(pageType)) {}
    ~PageAsking() { SwapAskingPage(mPrevious); }
    PageAsking(const PageAsking&) = delete;
    PageAsking& operator=(const PageAsking&) = delete;

private:
    std::int32_t mPrevious;
};

// A service of the hub whose requests, sent through it, are asked for a page as under a PageAsking
// guard, for the length of the expression that uses it:
//     HubMail(PanelType_MailBox)->ReqOpenMail(ids, kOpenHearts);
// The service stays the hub's. Main thread only.
template <class Service>
class AskedService {
public:
    AskedService(Service& service, std::int32_t pageType) : mService(service), mPrevious(SwapAskingPage(pageType)) {}
    ~AskedService() { SwapAskingPage(mPrevious); }
    AskedService(const AskedService&) = delete;
    AskedService& operator=(const AskedService&) = delete;

    Service* operator->() const { return &mService; }

private:
    Service& mService;
    std::int32_t mPrevious;
};

}  // namespace VeyGame
