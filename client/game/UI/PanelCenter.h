#pragma once

#include <functional>
#include <map>
#include <string>

#include "Core/Singleton.h"
#include "KestrelWindow.h"
#include "PanelType.h"

class ZoGUIControl;

namespace VeyGame {

// The one place pages come from: each page type is built once from its layout, hidden, with its
// textures held off, and kept for the run unless a world switch deletes it. Main thread only.
class PanelCenter : public Talum::Singleton<PanelCenter> {
public:
    // Registers the framework's own pages with the page table.
    PanelCenter();
    // Forgets the pages; the desktop owns and deletes them.
    ~PanelCenter() override;
    PanelCenter(const PanelCenter&) = delete;
    PanelCenter& operator=(const PanelCenter&) = delete;

    void Initialize() {}
    // The page of type, built when missing and create is set; null when the type builds nothing
    // or its layout cannot be had. A failure is not remembered, so a later call tries again.
    ZoGUIControl* GetPanel(PanelType type, bool create);
    // Builds the page of type by its row of the page table; null for a type without a row.
    ZoGUIControl* CreatePanel(PanelType type);
    // Has the desktop destroy the page at its next update and forgets it now.
    void DelPanel(PanelType type);

    // What a page's controller does to a page of its type that GetPanel builds while the
    // controller is there: links the page to itself and puts it in its starting state.
    using CreationHook = std::function<void(ZoGUIControl* page)>;
    // From now on every page of type that GetPanel builds is passed to hook right after it is
    // stored, until owner forgets its hooks; a later hook for type replaces the earlier one. owner
    // only names the hook's holder and is not owned.
    void SetCreationHook(PanelType type, const void* owner, CreationHook hook);
    // Drops every hook owner set; the hooks others set stay.
    void ForgetCreationHooks(const void* owner);
    // The control that stands for the page of type in the desktop's window order: the page when
    // it is built, else a place holder the desktop keeps for it (made at the back, where a built
    // page lands, the first time). The page GetPanel builds later takes the holder's place, so
    // that what the caller did to the holder (BringToFront, BringToBack) holds for the page. Null
    // without a desktop. The holder is not owned by the caller and goes when the page takes its
    // place or DelPanel forgets the type.
    ZoGUIControl* HoldPlace(PanelType type);
    // Whether a place holder waits for the page of type.
    bool HoldsPlace(PanelType type) const { return mPlaceHolders.count(type) != 0; }
    // Hides every page at once, without animation, in ascending type order.
    void HideAll();
    // Passes msg to every visible page, in ascending type order.
    void Notify(KestrelCtrlMsg msg, void* data);

    // The layout of level map page type (58 is map 1, 157 map 100).
    static std::string LevelMapLayoutPath(PanelType type);

    const std::map<PanelType, ZoGUIControl*>& GetPanels() const { return mPanels; }
    // The type under which page is registered; PanelType_None for a control that is no page.
    PanelType TypeOf(const ZoGUIControl* page) const;

    // The platform's root view controller, stored by the launch handler once the first load is
    // done; opaque to the game and not owned.
    void SetRootViewController(void* controller) { mRootViewController = controller; }
    void* GetRootViewController() const { return mRootViewController; }

protected:
    struct OwnedHook {
        const void* owner = nullptr;
        CreationHook hook;
    };

    // Not owned: the desktop owns the windows.
    std::map<PanelType, ZoGUIControl*> mPanels;
    std::map<PanelType, OwnedHook> mCreationHooks;
    // Owned by the desktop; each one a child of it.
    std::map<PanelType, ZoGUIControl*> mPlaceHolders;
    void* mRootViewController = nullptr;
};

}  // namespace VeyGame
