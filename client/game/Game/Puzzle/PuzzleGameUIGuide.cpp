// The level HUD page: the tutorial overlay and the move-hint hands.

#include <array>
#include <cstddef>
#include <string>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "DeviceAdaptor.h"
#include "LevelPassConfig.h"
#include "PuzzleGameUIImpl.h"
#include "Zo2DSActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// A null control is ignored, so the callers below can hand over a lookup's result without testing
// it first.
void ShowOrHide(ZoGUIControl* control, bool show, bool animated) {
    if (!control) return;
    if (show) {
        control->Show(animated);
    } else {
        control->Hide(animated);
    }
}

// Shows a control animated on top of its siblings.
void ShowInFront(ZoGUIControl* control) {
    if (!control) return;
    control->Show(true);
    control->BringToFront();
}

// Moves a control to the screen point of a design point (its handler runs only on a change).
void PlaceAtDesignPoint(ZoGUIControl* control, float x, float y) {
    // Without the config center or its adaptor nothing is moved and the control keeps the place it
    // had. The design coordinates lose their fraction before the conversion.
    const DeviceAdaptor* adaptor = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (!control || !adaptor) return;
    const AdaptorPoint point = adaptor->GetAdaptorPos(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    ControlAdaptor::SetRenderPosition(control, ZoVector2(point.x, point.y));
}

// A picture's rectangle on the screen: its absolute position and a size (render or client) scaled
// by its render scale, all truncated to whole units.
ZoRect PictureRect(const ZoGUIControl* picture, const ZoGUIUnitVec2& size) {
    // The size is resolved against mAcceptSZLS and truncated before the scale is applied, then
    // truncated once more. A width of 100.7 at scale 1.5 gives 100 * 1.5 = 150, not 151.
    const ZoVector2 real = size.ToReal(picture->mAcceptSZLS);
    const ZoVector2 scale = picture->GetRenderRealScale();
    const ZoVector2& abs = picture->GetRenderRealPTAbs();
    const std::int32_t left = static_cast<std::int32_t>(abs.x);
    const std::int32_t top = static_cast<std::int32_t>(abs.y);
    const std::int32_t width =
        static_cast<std::int32_t>(static_cast<float>(static_cast<std::int32_t>(real.x)) * scale.x);
    const std::int32_t height =
        static_cast<std::int32_t>(static_cast<float>(static_cast<std::int32_t>(real.y)) * scale.y);
    return ZoRect(left, top, left + width, top + height);
}

// The hand of a hint type of the level's hint (1 left, 4 right, 2 up, 8 down), -1 for others.
int HandOfType(int type) {
    // The result indexes mHandActors, which the constructor fills in the order of kHandNames, so
    // the cases here and that table must stay in step: type 4 gives 1, the actor "help_right".
    switch (type) {
        case 1:
            return 0;
        case 4:
            return 1;
        case 2:
            return 2;
        case 8:
            return 3;
        default:
            return -1;
    }
}

// The guide cover n (1 to 4) among the page's controls, or null.
const VeyUI_PuzzleBinder::pan_GuideCover1Shape* CoverOf(const VeyUI_PuzzleBinder& ui, int n) {
    // The table holds addresses inside the given binder, so the returned pointer is good only as
    // long as that binder lives.
    const VeyUI_PuzzleBinder::pan_GuideCover1Shape* covers[] = {
        &ui.pan_NewGuide.pan_GuideCover1, &ui.pan_NewGuide.pan_GuideCover2, &ui.pan_NewGuide.pan_GuideCover3,
        &ui.pan_NewGuide.pan_GuideCover4};
    return n >= 1 && n <= 4 ? covers[n - 1] : nullptr;
}

}  // namespace

// Null for n outside 1 to 4; the callers rely on that instead of checking n themselves.
ZoGUIPanel* PuzzleGameUIImpl::GuideCover(int n) const {
    const VeyUI_PuzzleBinder::pan_GuideCover1Shape* cover = CoverOf(mUi, n);
    return cover != nullptr ? cover->self : nullptr;
}

// Both numbers count from 1, and either one out of range gives null.
ZoGUIPicture* PuzzleGameUIImpl::CoverPicture(int n, int k) const {
    const VeyUI_PuzzleBinder::pan_GuideCover1Shape* cover = CoverOf(mUi, n);
    if (cover == nullptr || k < 1 || k > 4) return nullptr;
    const std::array<ZoGUIPicture*, 4> pictures{cover->pic_Cover1, cover->pic_Cover2, cover->pic_Cover3,
                                                cover->pic_Cover4};
    return pictures[static_cast<std::size_t>(k - 1)];
}

// The page's mouse handlers pass on only events sent by this picture, so it has to lie in front of
// its siblings while the tutorial waits for touches.
void PuzzleGameUIImpl::ShowTouchCover(bool show) {
    if (show) {
        mUi.pan_NewGuide.pic_Passuntouch->Show(false);
        mUi.pan_NewGuide.pic_Passuntouch->BringToFront();
    } else {
        mUi.pan_NewGuide.pic_Passuntouch->Hide(false);
    }
}

void PuzzleGameUIImpl::ShowAllUIShadow(bool show) { ShowOrHide(mUi.pan_NewGuide.pic_BlackBG, show, false); }

void PuzzleGameUIImpl::ShowNewGuidePanel() { ShowInFront(mUi.pan_NewGuide.self); }

void PuzzleGameUIImpl::HideNewGuidePanel() { ShowOrHide(mUi.pan_NewGuide.self, false, false); }

// The text, icon and place are set before the panel is shown, so its show animation starts with
// the new content. A negative icon becomes 0, since the cast to unsigned long would turn it into a
// huge index.
void PuzzleGameUIImpl::ShowNewGuideDialog(int icon, float x, float y, const std::string& text) {
    mUi.pan_NewGuide.picc_NewGuideicon->SetIndex(static_cast<unsigned long>(icon < 0 ? 0 : icon));
    mUi.pan_NewGuide.lab_NewGuide->SetTextA(text);
    PlaceAtDesignPoint(mUi.pan_NewGuide.pan_NewGuideText, x, y);
    ShowInFront(mUi.pan_NewGuide.pan_NewGuideText);
}

void PuzzleGameUIImpl::HideNewGuideDialog() { ShowOrHide(mUi.pan_NewGuide.pan_NewGuideText, false, false); }

// Only the first touch mark is used. The list is empty until OnBound has filled it, and a null
// label then passes harmlessly through both helpers.
void PuzzleGameUIImpl::ShowNewGuideTouchAnim(float x, float y) {
    ZoGUILabel* label = m_lab_AniGuide.empty() ? nullptr : m_lab_AniGuide[0];
    PlaceAtDesignPoint(label, x, y);
    ShowInFront(label);
}

void PuzzleGameUIImpl::HideNewGuideTouchAnim() {
    ShowOrHide(m_lab_AniGuide.empty() ? nullptr : m_lab_AniGuide[0], false, false);
}

void PuzzleGameUIImpl::ShowHollowShadow(int n) { ShowOrHide(GuideCover(n), true, true); }

void PuzzleGameUIImpl::HideHollowShadow(int n) { ShowOrHide(GuideCover(n), false, true); }

// Gives 1 when the cover is visible and the point lies in none of its four pictures, which counts
// as the hollow. A hidden cover or an n outside 1 to 4 gives 0, the same answer as a touch on a
// picture.
int PuzzleGameUIImpl::CheckTouchinHLRect(int x, int y, int n) {
    const ZoGUIControl* cover = GuideCover(n);
    if (!cover || !cover->mVisible) return 0;
    for (int k = 1; k <= 4; ++k) {
        const ZoGUIControl* picture = CoverPicture(n, k);
        const ZoRect rect = PictureRect(picture, picture->mRenderSZ);
        // Left and top belong to the rectangle, right and bottom do not: one from 10 to 20 holds
        // 10 but not 20, so pictures that meet at an edge never both claim a point.
        if (rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom) return 0;
    }
    return 1;
}

// The centre is worked out from two of the four pictures: the hollow spans from the right edge of
// picture 2 to the left edge of picture 4, and from the top of 2 to the bottom of 4. With no
// visible cover the result is (0, 0), which a caller can't tell from a real point there.
ZoVector2 PuzzleGameUIImpl::GetMaskPanelHLCenter(int n) {
    const ZoGUIControl* cover = GuideCover(n);
    if (!cover || !cover->mVisible) return ZoVector2(0.0f, 0.0f);
    const ZoGUIControl* right = CoverPicture(n, 2);
    const ZoGUIControl* left = CoverPicture(n, 4);
    // These rectangles use the client size, unlike the render size of the touch test above.
    const ZoRect a = PictureRect(right, right->mClientSZ);
    const ZoRect b = PictureRect(left, left->mClientSZ);
    // Halved as whole numbers: edges at 100 and 201 give 150.
    return ZoVector2(static_cast<float>((a.right + b.left) / 2), static_cast<float>((a.top + b.bottom) / 2));
}

// A click let through by the tutorial takes the same path as an ordinary button click of the page.
void PuzzleGameUIImpl::AcceptPassedButtonClick(ZoGUIEventArgs& args) { OnEventButtonClick(args); }

void PuzzleGameUIImpl::ShowHandTips(GridPosition cell, int type) {
    // This also records a hand that is still visible, and the record wins over the type below:
    // with "help_left" on screen, a call with type 4 shows "help_left" again, at the new cell.
    HideHandTips(false);
    int hand = -1;
    if (mHandTipIndex != -1) {
        hand = mHandTipIndex;
        // The record is used up by one call, so the next one goes by its type unless a hand is
        // visible or recorded again.
        mHandTipIndex = -1;
    } else {
        hand = HandOfType(type);
    }
    // Type 0 names no hand, so with no record it ends here and nothing is shown.
    if (hand < 0 || hand > 3 || !mHandActors[hand]) return;
    Zo2DSActorRef* actor = mHandActors[hand];
    // With type 0 a recorded hand comes back where it stood; other types move it to the cell.
    // mLocalChanged has to be set along with LocalTrans, as CreateActor does too.
    if (type != 0) {
        const LevelPassConfig* geometry = ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr;
        if (geometry) {
            const Talum::Vec2D<float> point = geometry->Grid2Trans(cell.mRow, cell.mCol);
            actor->LocalTrans = ZoVector3(point.x, point.y, 0.0f);
            actor->mLocalChanged = true;
        }
    }
    actor->SetVisible(true);
    actor->mPlay = true;
}

// With forget false the hidden hand's index is kept for the next ShowHandTips; if none was
// visible, an earlier record stays as it is. With forget true the record is cleared.
void PuzzleGameUIImpl::HideHandTips(bool forget) {
    for (int i = 0; i < 4; ++i) {
        Zo2DSActorRef* actor = mHandActors[i];
        if (!actor || !actor->IsVisible()) continue;
        actor->SetVisible(false);
        if (!forget) mHandTipIndex = i;
    }
    if (forget) mHandTipIndex = -1;
}

bool PuzzleGameUIImpl::isHandTipRecord() const { return mHandTipIndex != -1; }

}  // namespace VeyGame
