/*
 * Brings up the introduction page for the scene and links the two through the page's mOwner and
 * this component's mPage. The link is made in OnFinalize and undone in OnDestroy, because the page
 * belongs to the registry.
 */
#include "WorldIntruductionComp.h"

#include "PanelCenter.h"
#include "WorldIntruductionImpl.h"
#include "ubxDebug.h"

namespace VeyGame {

const Talum::RTTI WorldIntruductionComp::sRTTI("WorldIntruductionComp", &Talum::GUIComponent::sRTTI);

void WorldIntruductionComp::OnFinalize() {
    GUIComponent::OnFinalize();
    PanelCenter* pages = PanelCenter::self;
    mPage = pages != nullptr ? ZoDynamicCast<WorldIntruductionImpl>(pages->GetPanel(PanelType_WorldIntruduction, true))
                             : nullptr;
    if (mPage == nullptr) {
        ubxLog("WorldIntruductionComp: the introduction page is missing\n");
        return;
    }
    mPage->mOwner = this;
    mPage->Show(true);
    mPage->BringToFront();
}

void WorldIntruductionComp::OnDestroy() {
    // The world switch may have had the registry let go of the page already: ask it again.
    ZoGUIControl* held =
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_WorldIntruduction, false) : nullptr;
    // mPage is only compared, not followed, until the registry proves to hold that page. A page
    // that has another owner by now keeps it.
    if (mPage != nullptr && held == mPage && mPage->mOwner == this) mPage->mOwner = nullptr;
    mPage = nullptr;
}

}  // namespace VeyGame
