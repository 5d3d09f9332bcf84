#pragma once

// How the lobby's controller takes, links and unlinks its pages; included by its sources only.

#include <type_traits>

#include "BuyShopImpl.h"
#include "GetMedalImpl.h"
#include "MainWindow.h"
#include "MainWindowBG.h"
#include "MainWindowComp.h"
#include "MainWindowLBSRank.h"
#include "MonsterMapImpl.h"
#include "PanelCenter.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace lobby_links {

// How each kind of page holds the lobby's controller: most keep it in mMainWindowComp, the lobby
// page and the nearby rank page take it through SetComponent, the medal page through
// AttachMainWindow, the monster map as its owner.
template <class T>
void SetLobbyLink(T* page, MainWindowComp* lobby) {
    page->mMainWindowComp = lobby;
}
inline void SetLobbyLink(MainWindow* page, MainWindowComp* lobby) { page->SetComponent(lobby); }
inline void SetLobbyLink(MainWindowLBSRank* page, MainWindowComp* lobby) { page->SetComponent(lobby); }
inline void SetLobbyLink(GetMedalImpl* page, MainWindowComp* lobby) { page->AttachMainWindow(lobby); }
// The shop returns to one owner: the lobby taking it clears the others.
inline void SetLobbyLink(BuyShopImpl* page, MainWindowComp* lobby) {
    if (lobby != nullptr) {
        page->mPuzzleWindowComp = nullptr;
        page->mPetHomeWindowComp = nullptr;
        page->mAccountsComp = nullptr;
    }
    page->mMainWindowComp = lobby;
}
// In the lobby world the pet pages' controller, which starts after the lobby's, owns the map: the
// lobby takes it only from no owner or another.
inline void SetLobbyLink(MonsterMapImpl* page, MainWindowComp* lobby) {
    if (lobby != nullptr && page->OwnerOf(MonsterMapOwner::kPetPages) != nullptr) return;
    page->SetOwner(lobby, MonsterMapOwner::kLobby);
}

// A shared page keeps the lobby as its host; it still names this lobby when the pointers match.
template <class T>
const LobbyPageHost* LobbyLinkOf(const T* page) {
    return page->mMainWindowComp;
}
inline const MainWindowComp* LobbyLinkOf(const MainWindow* page) { return page->GetComponent(); }
inline const MainWindowComp* LobbyLinkOf(const MainWindowLBSRank* page) { return page->GetComponent(); }
inline const MainWindowComp* LobbyLinkOf(const MonsterMapImpl* page) {
    return static_cast<const MainWindowComp*>(page->OwnerOf(MonsterMapOwner::kLobby));
}

// Clears the link when it still names this lobby; the buy shop also forgets where it returns to
// and the background goes to the back.
template <class T>
void Unlink(ZoGUIControl* control, const MainWindowComp* lobby) {
    T* page = ZoDynamicCast<T>(control);
    if (page == nullptr || LobbyLinkOf(page) != lobby) return;
    SetLobbyLink(page, nullptr);
    if constexpr (std::is_same_v<T, BuyShopImpl>) page->mOpenPage = BuyShopImpl::kPageNone;
    if constexpr (std::is_same_v<T, MainWindowBG>) page->BringToBack();
}

}  // namespace lobby_links

template <class T>
T* MainWindowComp::Panel(PanelType type, bool create) {
    PanelCenter* pages = PanelCenter::self;
    T* page = pages != nullptr ? ZoDynamicCast<T>(pages->GetPanel(type, create)) : nullptr;
    if (page == nullptr && create) ubxLog("MainWindowComp: page type %d is missing; skipped\n", int(type));
    return page;
}

template <class T>
T* MainWindowComp::Link(PanelType type) {
    T* page = Panel<T>(type);
    if (page == nullptr) return nullptr;
    lobby_links::SetLobbyLink(page, this);
    Remember(type, &lobby_links::Unlink<T>);
    return page;
}

template <class T>
T* MainWindowComp::LinkFrontHidden(PanelType type) {
    T* page = Link<T>(type);
    if (page == nullptr) return nullptr;
    page->mPuzzleWindowComp = nullptr;
    page->BringToFront();
    page->Hide(true);
    return page;
}

template <class T, PanelType type>
T* MainWindowComp::LinkHidden(MainWindowComp& lobby) {
    T* page = lobby.Link<T>(type);
    if (page != nullptr) page->Hide(true);
    return page;
}

template <class T>
void MainWindowComp::SetUpOnFirstUse(LobbyPage<T>& page, PanelType type, typename LobbyPage<T>::SetUp setUp) {
    if (PanelCenter::self != nullptr && PanelCenter::self->GetPanel(type, false) != nullptr) {
        page = setUp(*this);
    } else {
        page.Defer(this, setUp);
    }
}

template <class T>
void MainWindowComp::SetUpInPlace(LobbyPage<T>& page, PanelType type, typename LobbyPage<T>::SetUp setUp) {
    HoldPlaceAtFront(type);
    SetUpOnFirstUse(page, type, setUp);
}

template <class T>
void MainWindowComp::SetUpWhenBuilt(PanelType type, void (*setUp)(T& page)) {
    PanelCenter* pages = PanelCenter::self;
    if (pages == nullptr) return;
    auto link = [this, type, setUp](ZoGUIControl* control) {
        T* page = ZoDynamicCast<T>(control);
        if (page == nullptr) return;
        lobby_links::SetLobbyLink(page, this);
        Remember(type, &lobby_links::Unlink<T>);
        setUp(*page);
    };
    pages->SetCreationHook(type, this, link);
    if (ZoGUIControl* built = pages->GetPanel(type, false)) link(built);
}

}  // namespace VeyGame
