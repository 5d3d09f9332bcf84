/*
 * Looks a page up in PanelCenter, checks its type with a dynamic cast and points its
 * mPuzzleWindowComp at this component. Own builds on Panel and TakeOver, and for a panel type it
 * has not seen yet it also stores a function that can undo the link later. It appends to mOwned
 * and mUnlinkers together, one entry each.
 */
#pragma once

// How the level-mode window component takes its pages from the registry and owns them: shared by
// its sources only.

#include <algorithm>
#include <type_traits>
#include <utility>

#include "PanelCenter.h"
#include "PuzzleWindowComp.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace puzzle_window {

// Clears an owner pointer of another driver, when the page has that member.
template <class T, class = void>
struct HasMainOwner : std::false_type {};
// Chosen only when the expression naming the member compiles; otherwise void_t drops this
// specialization and the false primary stands.
template <class T>
struct HasMainOwner<T, std::void_t<decltype(std::declval<T&>().mMainWindowComp)>> : std::true_type {};
template <class T, class = void>
struct HasPetOwner : std::false_type {};
template <class T>
struct HasPetOwner<T, std::void_t<decltype(std::declval<T&>().mPetHomeWindowComp)>> : std::true_type {};
template <class T, class = void>
struct HasAccountsOwner : std::false_type {};
template <class T>
struct HasAccountsOwner<T, std::void_t<decltype(std::declval<T&>().mAccountsComp)>> : std::true_type {};

template <class T>
void TakeOver(T* page, PuzzleWindowComp* owner) {
    page->mPuzzleWindowComp = owner;
    // A page type without the member discards the statement, so one template serves them all.
    if constexpr (HasMainOwner<T>::value) page->mMainWindowComp = nullptr;
    if constexpr (HasPetOwner<T>::value) page->mPetHomeWindowComp = nullptr;
    if constexpr (HasAccountsOwner<T>::value) page->mAccountsComp = nullptr;
}

}  // namespace puzzle_window

template <class T>
T* PuzzleWindowComp::Panel(PanelType type, bool create) {
    if (PanelCenter::self == nullptr) return nullptr;
    // A page of another type ends up null here, just like a missing one.
    T* page = ZoDynamicCast<T>(PanelCenter::self->GetPanel(type, create));
    if (page == nullptr && create) ubxLog("PuzzleWindowComp: no page of type %d; skipped\n", static_cast<int>(type));
    return page;
}

template <class T>
T* PuzzleWindowComp::Own(PanelType type) {
    T* page = Panel<T>(type);
    if (page == nullptr) return nullptr;
    puzzle_window::TakeOver(page, this);
    // Owning a type again relinks its page but adds no second entry.
    if (std::find(mOwned.begin(), mOwned.end(), type) == mOwned.end()) {
        mOwned.push_back(type);
        // Captures nothing, since T already fixes the cast. The owner test spares a page that
        // another component has taken over meanwhile.
        mUnlinkers.push_back([](ZoGUIControl* control, const PuzzleWindowComp* owner) {
            if (T* linked = ZoDynamicCast<T>(control); linked != nullptr && linked->mPuzzleWindowComp == owner) {
                linked->mPuzzleWindowComp = nullptr;
            }
        });
    }
    return page;
}

}  // namespace VeyGame
