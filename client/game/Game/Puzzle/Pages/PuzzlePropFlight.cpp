// The item choice page's heart (or flower) flight into the start button.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "ControlLookup.h"
#include "PanelCenter.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzlePropParts.h"
#include "PuzzleWindowComp.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

using namespace PuzzlePropParts;

// ---- The heart flight ----

ZoGUIPanel* PuzzlePropImpl::FlightPanel() const { return InActivity() ? mUi.pan_AnistartFlower : mUi.pan_Anistart; }
ZoGUIPicture* PuzzlePropImpl::FlightPicture() const { return InActivity() ? mUi.pic_AniFlower : mUi.pic_AniHeart; }
ZoGUIPanel* PuzzlePropImpl::FlightBurst() const { return InActivity() ? mUi.pan_AniFlowerbreak : mUi.pan_Anibreak; }

ZoVector2 PuzzlePropImpl::FlightPoint(const ZoVector2& from, const ZoVector2& to, float t) {
    const float dy = to.y - from.y;
    if (dy == 0.0f) return ZoVector2(from.x + t * (to.x - from.x), from.y);
    const float yoff = dy * (2.0f * t - t * t);
    // Over |dy|, so that an end above the start is reached on the same side as one below.
    const float xoff = std::sqrt(std::max(0.0f, yoff * (2.0f * dy - yoff))) * (to.x - from.x) / std::fabs(dy);
    return ZoVector2(from.x + xoff, from.y + yoff);
}

void PuzzlePropImpl::PlaySubHeartAct() {
    mFlying = true;
    mStartPending = true;
    ZoGUIPanel* panel = FlightPanel();
    ZoGUIPicture* picture = FlightPicture();
    ZoGUIPanel* burst = FlightBurst();
    SetVisibleAtOnce(panel, true);
    SetVisibleAtOnce(picture, true);
    SetVisibleAtOnce(burst, false);
    // A control's place is its top left corner: the burst's box is centred on the start button's middle,
    // and the heart (or flower) flies until its own box is centred on the burst.
    const ZoVector2& at = mUi.btn_start->GetRenderRealPTAbs();
    const ZoRect own = mUi.btn_start->GetOwnRealRTAbs();
    const ZoRect ring = burst->GetOwnRealRTAbs();
    PlaceAt(burst, ZoVector2(at.x + static_cast<float>(own.Width() - ring.Width()) / 2.0f,
                             at.y + static_cast<float>(own.Height() - ring.Height()) / 2.0f));
    auto* head =
        PanelCenter::self != nullptr
            ? ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true))
            : nullptr;
    if (head != nullptr && head->mVisible) {
        mFlightFrom = head->GetHeartPos();
    } else {
        mFlightFrom = mUi.lab_title->GetRenderRealPTAbs();
    }
    const ZoRect flier = picture->GetOwnRealRTAbs();
    const ZoVector2& burstAt = burst->GetRenderRealPTAbs();
    mFlightTo = ZoVector2(burstAt.x + static_cast<float>(ring.Width() - flier.Width()) / 2.0f,
                          burstAt.y + static_cast<float>(ring.Height() - flier.Height()) / 2.0f);
    PlaceAt(picture, mFlightFrom);
    mFlightProgress = 0.0f;
    mFlightElapsed = 0.0f;
}

void PuzzlePropImpl::UpdateDropHeart(float seconds) {
    if (!mFlying || Model() == nullptr) return;
    mFlightProgress += seconds;
    mFlightElapsed += seconds;
    if (mFlightElapsed >= kFlightFailSafeSeconds) {
        mFlying = false;
        SetVisibleAtOnce(FlightPanel(), false);
        StartLevel();
        return;
    }
    ZoGUIPicture* picture = FlightPicture();
    PlaceAt(picture, FlightPoint(mFlightFrom, mFlightTo, std::min(mFlightProgress, 1.0f)));
    if (mFlightProgress < 1.0f) return;
    PlaceAt(picture, mFlightTo);
    mFlying = false;
    SetVisibleAtOnce(picture, false);
    ZoGUIPanel* burst = FlightBurst();
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->PlayHeartExplode();
    // Only the burst's animation stop starts the level: a burst without one starts it at once.
    if (!std::as_const(burst->mAnimData)[ZoGUIControl::kAnimShow].mFrame.empty()) {
        PlayShowKeys(burst);
    } else {
        SetVisibleAtOnce(burst, true);
        SetVisibleAtOnce(FlightPanel(), false);
        StartLevel();
    }
}

void PuzzlePropImpl::StartLevel() {
    if (!mStartPending) return;
    mStartPending = false;
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->StartGame();
}

}  // namespace VeyGame
