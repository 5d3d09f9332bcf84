/*
 * Builds pages on demand and remembers them by type, while the desktop owns the controls
 * themselves. GetPanel is the main path: look up, build through the page table, store, take over a
 * waiting place holder, then run the creation hook. HoldPlace lets a caller settle the window
 * order of a page before it exists, and DelPanel undoes both the page and its holder. The maps
 * hold plain pointers, so a page must leave them before the desktop deletes it.
 */
#include "PanelCenter.h"

#include <iterator>
#include <utility>

#include "CommonPages.h"
#include "CvPlatformUtil.h"
#include "PageTable.h"
#include "World.h"
#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIWindow.h"

namespace VeyGame {

namespace {
// The platform bridge opens the purchase page over the registry's root view controller.
void* RegistryRootView() { return PanelCenter::self != nullptr ? PanelCenter::self->GetRootViewController() : nullptr; }
// The comma expression sets the hook during static initialisation and yields true; the constant
// exists only to run it. The function tests self at each call, since no registry need exist yet.
[[maybe_unused]] const bool sRegistryRootViewRegistered = (CvPlatformUtil::sRootViewSource = &RegistryRootView, true);
// A world reset hides every page.
void HideRegistryPages() {
    if (PanelCenter::self != nullptr) PanelCenter::self->HideAll();
}
[[maybe_unused]] const bool sRegistryHideRegistered = (World::sHidePages = &HideRegistryPages, true);
}  // namespace

PanelCenter::PanelCenter() { RegisterCommonPages(); }

PanelCenter::~PanelCenter() {
    mPanels.clear();
    mCreationHooks.clear();
    mPlaceHolders.clear();
}

PanelType PanelCenter::TypeOf(const ZoGUIControl* page) const {
    for (const auto& entry : mPanels) {
        if (entry.second == page) return entry.first;
    }
    return PanelType_None;
}

ZoGUIControl* PanelCenter::GetPanel(PanelType type, bool create) {
    auto found = mPanels.find(type);
    if (found != mPanels.end()) {
        return found->second;
    }
    if (!create) {
        return nullptr;
    }
    // Pages are built without their textures; they load when the page is shown.
    const bool ban = ZoConfig::mTexLoadFobbiden;
    // The former value is put back afterwards rather than false, so a build started while textures
    // are already banned leaves the ban in force.
    ZoConfig::mTexLoadFobbiden = true;
    ZoGUIControl* page = CreatePanel(type);
    ZoConfig::mTexLoadFobbiden = ban;
    if (page == nullptr) {
        return nullptr;
    }
    // Stored before the hook runs, so a hook that asks GetPanel for the same type gets this page
    // instead of building a second one.
    mPanels.emplace(type, page);
    auto held = mPlaceHolders.find(type);
    if (held != mPlaceHolders.end()) {
        ZoGUIControl* holder = held->second;
        // The entry goes first, so HoldsPlace is already false when the hook runs.
        mPlaceHolders.erase(held);
        if (ZoGUIDesktop::sInstance != nullptr) ZoGUIDesktop::sInstance->TakePlace(holder, page);
    }
    auto hooked = mCreationHooks.find(type);
    if (hooked != mCreationHooks.end()) {
        // A copy: the hook may set or drop hooks.
        const CreationHook hook = hooked->second.hook;
        hook(page);
    }
    return page;
}

ZoGUIControl* PanelCenter::HoldPlace(PanelType type) {
    if (ZoGUIControl* page = GetPanel(type, false)) return page;
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    if (desktop == nullptr) return nullptr;
    auto held = mPlaceHolders.find(type);
    if (held != mPlaceHolders.end()) {
        if (desktop->IsPlaceHolder(held->second)) return held->second;
        // A desktop that went took its holders along.
        mPlaceHolders.erase(held);
    }
    // The registry's pages load as top windows (VeyWindow::LoadTopWindow), always on top.
    ZoGUIControl* holder = desktop->AddPlaceHolder(true);
    mPlaceHolders.emplace(type, holder);
    return holder;
}

void PanelCenter::SetCreationHook(PanelType type, const void* owner, CreationHook hook) {
    // A page already built is not passed to the hook; a controller that arrives late has to fetch
    // it with GetPanel and set it up itself.
    mCreationHooks[type] = OwnedHook{owner, std::move(hook)};
}

void PanelCenter::ForgetCreationHooks(const void* owner) {
    for (auto it = mCreationHooks.begin(); it != mCreationHooks.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = it->second.owner == owner ? mCreationHooks.erase(it) : std::next(it);
    }
}

ZoGUIControl* PanelCenter::CreatePanel(PanelType type) {
    // A type without a row, and every value outside 1 to 180, builds nothing.
    const PageRow* row = FindPageRow(type);
    ZoGUIControl* page = row != nullptr ? row->make(type) : nullptr;
    if (page != nullptr && !page->GetRTTI()->IsKindOf(&ZoGUIWindow::sRTTI)) {
        return nullptr;
    }
    return page;
}

void PanelCenter::DelPanel(PanelType type) {
    // Done before the page lookup, because a type may have a holder and no page.
    auto held = mPlaceHolders.find(type);
    if (held != mPlaceHolders.end()) {
        if (ZoGUIDesktop::sInstance != nullptr) ZoGUIDesktop::sInstance->DelPlaceHolder(held->second);
        mPlaceHolders.erase(held);
    }
    auto found = mPanels.find(type);
    if (found == mPanels.end()) {
        return;
    }
    if (ZoGUIDesktop::sInstance != nullptr) {
        // Deletion is posted, not done here, so a page can be dropped from within its own event
        // handler.
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(found->second, ZoGUIMsg::kDelete, 0, 0));
    }
    // From here GetPanel can build a new page of this type, even while the old one awaits its
    // deletion.
    mPanels.erase(found);
}

void PanelCenter::HideAll() {
    for (auto& entry : mPanels) {
        entry.second->Hide(false);
    }
}

void PanelCenter::Notify(KestrelCtrlMsg msg, void* data) {
    for (auto& entry : mPanels) {
        if (!entry.second->mVisible) {
            continue;
        }
        // The registry accepts any ZoGUIWindow, so pages that aren't a KestrelWindow give null
        // here and are passed over.
        if (KestrelWindow* page = ZoDynamicCast<KestrelWindow>(entry.second)) {
            page->Notify(msg, data);
        }
    }
}

std::string PanelCenter::LevelMapLayoutPath(PanelType type) { return PageLayoutPath(type); }

}  // namespace VeyGame
