// The level HUD page: banners, the animation-end handler and the labels that fly over the HUD.
//
// A flown label's state is its int tag; the table of tags sits in kTag* below. Flights run at
// constant speed (acceleration 0); the frame update advances them and reports arrivals through
// OnFlyTargetReach. A banner that belongs to an animation batch hands the batch id back with
// EVENT_PUZZLE_BATCH_ANIM_OVER when its animation ends.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "LevelPassConfig.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Game events of the banners and flights.
constexpr std::int32_t kLevelBalloonCollectedSound = 325;
constexpr std::int32_t kLevelRayShotSound = 357;
constexpr std::int32_t kLevelStepPrizeDone = 687;
constexpr std::int32_t kLevelWinBannerDone = 688;
constexpr std::int32_t kLevelLoseBannerDone = 689;
constexpr std::int32_t kLevelAddThreeStepsShine = 702;
constexpr std::int32_t kLevelBalloonFlying = 710;
constexpr std::int32_t kLevelSugarFlying = 712;
constexpr std::int32_t kLevelRayHit = 713;
constexpr std::int32_t kLevelRayShot = 714;
constexpr std::int32_t kLevelReadyGoSound = 726;
constexpr std::int32_t kLevelReadyGoDone = 728;
constexpr std::int32_t kLevelPlayStart = 729;
constexpr std::int32_t kWeeklyBossEnter = 730;
constexpr std::int32_t kLevelSugarCollectedSound = 757;
constexpr std::int32_t kLevelAddThreeStepsSound = 781;
constexpr std::int32_t kLevelGiftShotArrivedSound = 794;
constexpr std::int32_t kLevelTimeBonusFlySound = 799;
constexpr std::int32_t kLevelTimeBonusArrivedSound = 800;
constexpr std::int32_t kLevelStepBonusFlySound = 801;
constexpr std::int32_t kLevelStepBonusArrivedSound = 802;
constexpr std::int32_t kLevelTimeStageBeginSound = 803;
constexpr std::int32_t kLevelTimeBonusDone = 805;
constexpr std::int32_t kLevelStepBonusDone = 807;
constexpr std::int32_t kLevelUiBatchDone = 813;
constexpr std::int32_t kLevelSodaBottleFlySound = 816;
constexpr std::int32_t kLevelSodaBottleArrivedSound = 817;
constexpr std::int32_t kWeeklyReadyGoSound = 848;

// States of a flown label (its int tag).
constexpr std::int32_t kTagBalloonFirstLeg = 48;
// This state is entered in OnFlyTargetReach once the first leg lands. A label in it is on its way
// to the target picture, and its next arrival is the last one.
constexpr std::int32_t kTagBalloonSecondLeg = 49;
// Besides balloons, the +3 steps label takes this tag when it lands, so one branch of
// OnFlightAnimStop frees both records and tells them apart by the label's name.
constexpr std::int32_t kTagBalloonArrived = 50;
constexpr std::int32_t kTagRay = 51;
constexpr std::int32_t kTagAddThreeFlying = 52;
constexpr std::int32_t kTagSugarFirstLeg = 53;
constexpr std::int32_t kTagSugarSecondLeg = 54;
constexpr std::int32_t kTagSugarArrived = 55;
constexpr std::int32_t kTagTimeBonus = 57;
constexpr std::int32_t kTagGiftShine = 64;
constexpr std::int32_t kTagSodaArrived = 66;
constexpr std::int32_t kTagSodaFirstAnim = 67;
constexpr std::int32_t kTagSodaFlying = 68;
constexpr std::int32_t kTagStepBonus = 71;

// This is a duration, not a speed: a flight across the whole board and one to a near label both
// last half a second. Only rays work the other way round and derive their time from the distance.
constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondLegSeconds = 1.0f;
// Rays fly 1000 screen units per second.
constexpr float kRaySpeed = 1000.0f;
constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;
// Rays reach the cells of an 8 x 8 board.
constexpr std::int32_t kRayCells = 8;
// The +3 steps tool sits in slot 5 (tool kind 9); slot k holds tool kind k + 4.
constexpr std::size_t kAddThreeSlot = 5;
constexpr int kFirstToolKind = 4;

// OnFlyTargetReach chooses the sugar events by comparing this name with the label's mName, not by
// the tag. The name in the layout and this text therefore have to stay equal, or a landed sugar
// would be reported as a balloon.
const char* const kSugarLabel = "lab_Sugar_anim_5";
// The name tells the +3 steps label from a balloon once both carry kTagBalloonArrived. If it
// stopped matching, the end of the +3 flight would be counted as a collected balloon and its shine
// event would not be posted.
const char* const kAddThreeLabel = "lab_add3_anim_5";

// Posts an event without a payload. The win, lose and step prize ends use it and then hand back
// their batch separately with PostBatchDone.
void PostCommonToAI(std::int32_t id) {
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    PuzzlePost::ToAI(event);
}

// The payload is the address of this function's own parameter, so the pointer is valid only until
// the function returns.
void PostBatchDone(std::int32_t batchId) { PuzzlePost::AI(kLevelUiBatchDone, &batchId); }

// Starts fire animation index from its first frame unless it already plays.
void PlayFireAnim(ZoGUIControl* control, std::size_t index) {
    // A control for which FireAnim finds nothing at this index is left as it is, so callers may
    // ask for an animation without checking that the layout has it.
    if (ZoGUIActorRef* anim = FireAnim(control, index)) {
        ZoGUIAnimEventArgs args(control, anim, anim->mFireEvent);
        control->OnAnimPlay(args);
    }
}

void ShowAnimated(ZoGUIControl* control) { ShowControlIf(control, true, true); }

void HideAnimated(ZoGUIControl* control) { ShowControlIf(control, false, true); }

// The control's absolute render position plus half its rendered size, in screen units.
ZoVector2 CentreOf(const ZoGUIControl* control) {
    // The stored size is first resolved against mAcceptSZLS and then scaled, because the position
    // it is added to is already in screen units. A control at (100, 40) that renders 60 by 20 has
    // its centre at (130, 50). The control must not be null.
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS) * control->GetRenderRealScale();
    return control->GetRenderRealPTAbs() + size * 0.5f;
}

// Grid2Trans takes the row first and the column second, the order kept by GridPosition and all
// callers here. The configuration centre must exist by the time a flight starts.
ZoVector2 CellPoint(std::int32_t row, std::int32_t column) {
    const Talum::Vec2D<float> point = ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(row, column);
    return ZoVector2(point.x, point.y);
}

// A new label with the template's properties, appended as the last child of panel; null without
// either.
ZoGUIControl* CloneInto(ZoGUIControl* pattern, ZoGUIPanel* panel) {
    if (!pattern || !panel) {
        return nullptr;
    }
    // The copy is independent of its template, so several flights of one kind can be in the air
    // together, each with its own tag. Its parent becomes panel, and RetireLabel needs that same
    // panel later to recognise the label as a clone.
    ZoGUILabel* label = new ZoGUILabel();
    label->CloneFrom(pattern);
    panel->AddChild(label, true);
    return label;
}

// A label cloned for one flight leaves its panel and is freed once the toolkit has finished
// with it: the animation-end notice that led here still runs inside the label's own update.
// A label that is not the panel's child (the layout's own +3 steps label) stays where it is.
void RetireLabel(ZoGUIControl* label, ZoGUIPanel* panel) {
    if (!label || !panel || label->mParent != panel) {
        return;
    }
    // The label outlives this call only until the queued message is handled. The flight record
    // that points at it must therefore be dropped in the same step, as OnFlightAnimStop does, or a
    // later search of the list would compare against a freed label.
    panel->DelChild(label, false);
    if (ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(label, ZoGUIMsg::kDelete, 0, 0));
    }
}

// Puts label in the state tag and gives it a flight record of its own in list, with a cleared fly
// controller that reports to callback; the label is then shown, with its show animation when
// animated. Null (and nothing done) without a label.
FlyingUpBallon* AddFlight(std::vector<FlyingUpBallon*>& list, ZoGUIControl* label, std::int32_t tag,
                          const GridPosition& cell, GUIFlyControllerReachCallBack* callback, bool animated = true) {
    // Callers pass the result of CloneInto straight in, so a missing template or panel ends up
    // here and leaves the list untouched.
    if (!label) {
        return nullptr;
    }
    label->mUserValue = tag;
    FlyingUpBallon* flight = new FlyingUpBallon();
    flight->mRow = cell.mRow;
    flight->mCol = cell.mCol;
    flight->mLabel = label;
    flight->mFlyController = new GUIFlyController(label, callback);
    // The cleared controller has no destination yet. The caller gives it one next: SetTarget for a
    // flight that starts now, or PreSetTarget for one that waits for an animation.
    flight->mFlyController->Clear();
    // The list now holds the record, and whoever erases the entry must delete the record too. The
    // record does not own the label, which goes its own way through RetireLabel.
    list.push_back(flight);
    if (animated) {
        label->Show(true);
    } else {
        SetVisibleAtOnce(label, true);
    }
    return flight;
}

}  // namespace

// ---- Flights ----

void PuzzleGameUIImpl::ShootOneRay(GridPosition& cell) {
    // Rows and columns 0 to 7 pass. Anything else, such as row 8 or column -1, is dropped before
    // an event or a sound goes out.
    if (cell.mRow < 0 || cell.mRow >= kRayCells || cell.mCol < 0 || cell.mCol >= kRayCells) {
        return;
    }
    // The shot is announced before the label is cloned, so it goes out even if no ray can be
    // drawn. The matching hit comes from OnFlyTargetReach and needs a ray that lands.
    PuzzlePost::AI(kLevelRayShot, &cell);
    PuzzlePost::Entities(kLevelRayShotSound);
    FlyingUpBallon* flight = AddFlight(mRayFlights,
                                       CloneInto(mUi.fullScreenAnimationContainerUIModel.lab_Ray_anim,
                                                 mUi.fullScreenAnimationContainerUIModel.pan_Ray),
                                       kTagRay, cell, this);
    if (!flight) {
        return;
    }
    // The ray leaves from the render position of the shine label itself, not from its centre as
    // CentreOf would give.
    const ZoVector2 start = mUi.fullScreenAnimationContainerUIModel.lab_Shine_anim->GetRenderRealPTAbs();
    const ZoVector2 target = CellPoint(cell.mRow, cell.mCol);
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    // The ray art points right; it turns to face its cell in every direction.
    if (ZoGUIActorRef* ray = FireAnim(flight->mLabel, 0)) {
        // atan2 takes both signs into account, so cells to the left work as well: dx -100 with dy
        // 0 gives 180 degrees, and dx 100 with dy 100 gives 45. A plain dy / dx would lose the
        // direction and fail at dx 0.
        ray->LocalAngle = std::atan2(dy, dx) * kDegreesPerRadian;
        ray->mLocalChanged = true;
    }
    // The time follows from the distance so that near and far cells are reached at the same speed.
    // With dx 300 and dy 400 the distance is 500 units and the ray flies for 0.5 seconds.
    const float distance = std::sqrt(dx * dx + dy * dy);
    flight->mFlyController->SetTarget(start, target, distance / kRaySpeed, 0.0f);
}

// Starts a flight of two legs: a short move away from the cell, then a move to the target picture
// that OnFlyTargetReach adds when the first leg lands. After the second landing the label hides,
// and the end of that animation lets OnFlightAnimStop count the piece. Kind 0 is a balloon and any
// other kind a sugar. Both are cloned into pan_Ballon, the panel they are later retired from.
void PuzzleGameUIImpl::OnCollectReach(GridPosition* cell, int kind) {
    if (mGameMode == 2 || !cell) {
        return;
    }
    FlyingUpBallon* flight = AddFlight(mFlights,
                                       CloneInto(kind == 0 ? mUi.fullScreenAnimationContainerUIModel.lab_Ballon_anim_5
                                                           : mUi.fullScreenAnimationContainerUIModel.lab_Sugar_anim_5,
                                                 mUi.fullScreenAnimationContainerUIModel.pan_Ballon),
                                       kind == 0 ? kTagBalloonFirstLeg : kTagSugarFirstLeg, *cell, this);
    if (!flight) {
        return;
    }
    const ZoVector2 from = CellPoint(cell->mRow, cell->mCol);
    // The first leg adds 50 to y: from a cell at (200, 300) the label moves to (200, 350) in half
    // a second.
    flight->mFlyController->SetTarget(from, from + ZoVector2(0.0f, 50.0f), kFlightSeconds, 0.0f);
}

// The target picture is checked before anything is built, because the destination is fixed here at
// the start. A balloon looks up its picture only when its first leg has landed.
void PuzzleGameUIImpl::OnSodaBottleChessCrush(GridPosition* cell) {
    if (mGameMode == 2 || !cell || !mSodaTargetPic) {
        return;
    }
    FlyingUpBallon* flight = AddFlight(mFlights,
                                       CloneInto(mUi.fullScreenAnimationContainerUIModel.lab_Bubble_anim_5,
                                                 mUi.fullScreenAnimationContainerUIModel.pan_Bubble),
                                       kTagSodaFirstAnim, *cell, this, false);
    if (!flight) {
        return;
    }
    // In the state kTagSodaFirstAnim the end of any animation on this label starts the flight.
    // That is why the label was shown without its show animation, whose end would otherwise launch
    // the bottle before it had popped.
    PlayFireAnim(flight->mLabel, 1);
    // The bottle pops in place first; the flight starts when that animation ends.
    flight->mFlyController->PreSetTarget(CellPoint(cell->mRow, cell->mCol), CentreOf(mSodaTargetPic), kFlightSeconds,
                                         0.0f);
    PuzzlePost::Entities(kLevelSodaBottleFlySound);
}

// Flies in one leg from the cell to the time label. On landing OnFlyTargetReach switches the time
// display and hides the bonus, and OnFlightAnimStop then frees it and posts kLevelTimeBonusDone.
void PuzzleGameUIImpl::OnTimeBonusChessCrush(GridPosition* cell) {
    if (mGameMode == 2 || !cell) {
        return;
    }
    FlyingUpBallon* flight = AddFlight(mFlights,
                                       CloneInto(mUi.fullScreenAnimationContainerUIModel.lab_TimeBonus_anim_5,
                                                 mUi.fullScreenAnimationContainerUIModel.pan_TimeBonus),
                                       kTagTimeBonus, *cell, this);
    if (!flight) {
        return;
    }
    flight->mFlyController->SetTarget(CellPoint(cell->mRow, cell->mCol), CentreOf(mUi.pan_Up.lab_TimeNum),
                                      kFlightSeconds, 0.0f);
    PuzzlePost::Entities(kLevelTimeBonusFlySound);
}

// The same single leg as the time bonus, aimed at the step label and not held back in mode 2.
// Landing plays the sound and hides the label; kLevelStepBonusDone follows from OnFlightAnimStop.
void PuzzleGameUIImpl::OnStepBonusChessCrush(GridPosition* cell) {
    if (!cell) {
        return;
    }
    FlyingUpBallon* flight = AddFlight(mFlights,
                                       CloneInto(mUi.fullScreenAnimationContainerUIModel.lab_StepBonus_anim_5,
                                                 mUi.fullScreenAnimationContainerUIModel.pan_StepBonus),
                                       kTagStepBonus, *cell, this);
    if (!flight) {
        return;
    }
    flight->mFlyController->SetTarget(CellPoint(cell->mRow, cell->mCol), CentreOf(mUi.pan_Up.lab_StepNum),
                                      kFlightSeconds, 0.0f);
    PuzzlePost::Entities(kLevelStepBonusFlySound);
}

void PuzzleGameUIImpl::PlayGiftShexianAnim(int row, int column, int toolKind) {
    // Tool kind 9 gives slot 5, and kind 3 gives -1 and is refused. A slot without an icon is
    // refused as well, since the icon's centre is the destination.
    const int slot = toolKind - kFirstToolKind;
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_Tools.size() ||
        !m_Tools[static_cast<std::size_t>(slot)].toolIcon) {
        return;
    }
    // The shine starts on the board, but its record keeps no cell.
    FlyingUpBallon* flight = AddFlight(mFlights,
                                       CloneInto(mUi.fullScreenAnimationContainerUIModel.lab_HelpBoxShine,
                                                 mUi.fullScreenAnimationContainerUIModel.pan_HelpBoxShine),
                                       kTagGiftShine, GridPosition(), this);
    if (!flight) {
        return;
    }
    flight->mFlyController->SetTarget(CellPoint(row, column),
                                      CentreOf(m_Tools[static_cast<std::size_t>(slot)].toolIcon), kFlightSeconds, 0.0f);
}

// Stores the batch and flies the layout's +3 label from the tool slot to the step counter. Landing
// posts kLevelAddThreeStepsShine. The batch is handed back later, when the animation of
// lab_ShineNumber ends, so the id has to stay in mAddThreeBatchId until then.
void PuzzleGameUIImpl::PlayAddThreeStepAnim(bool show, int batchId) {
    // The id is stored even when nothing is shown, so a call with show false replaces the batch
    // that a later shine would report.
    mAddThreeBatchId = batchId;
    if (!show) {
        return;
    }
    OnDisableTool(9);
    PuzzlePost::Entities(kLevelAddThreeStepsSound);
    ZoGUIControl* label = mUi.fullScreenAnimationContainerUIModel.lab_add3_anim_5;
    // Without a +3 slot the label flies from where it stands, so the batch still ends.
    const ZoVector2 start = kAddThreeSlot < m_Tools.size() && m_Tools[kAddThreeSlot].toolIcon
                                ? CentreOf(m_Tools[kAddThreeSlot].toolIcon)
                                : CentreOf(label);
    // Mode 2 has a step counter of its own in the weekly panel. If the counter is missing, the
    // target falls back to the start and the label spends its flight time in place.
    ZoGUIControl* stepLabel = mGameMode == 2 ? mUi.pan_WeeklyRankUp.lab_StepNum : mUi.pan_Up.lab_StepNum;
    const ZoVector2 target = stepLabel ? CentreOf(stepLabel) : start;
    FlyingUpBallon* flight = AddFlight(mFlights, label, kTagAddThreeFlying, GridPosition(), this);
    flight->mFlyController->SetTarget(start, target, kFlightSeconds, 0.0f);
}

// Moves a flight to its next state when it lands. The tag decides what happens: a second leg is
// added, a fire animation is played or the label is hidden. Records are not erased here; that
// waits for the animation that follows the landing, whose end reaches OnFlightAnimStop through
// OnEventAnimStop.
void PuzzleGameUIImpl::OnFlyTargetReach(ZoGUIControl* label) {
    if (!label) {
        return;
    }
    const bool sugar = label->mName == kSugarLabel;
    switch (label->mUserValue) {
        case kTagBalloonFirstLeg:
        case kTagSugarFirstLeg: {
            const bool balloon = label->mUserValue == kTagBalloonFirstLeg;
            ZoGUIControl* target = balloon ? mBalloonTargetPic : mSugarTargetPic;
            if (!target) {
                return;
            }
            const ZoVector2 centre = CentreOf(target);
            // The record is looked up by its label because the callback passes nothing else. It
            // still holds the cell the piece came from, which the event needs although the label
            // has already left that cell.
            for (FlyingUpBallon* flight : mFlights) {
                if (flight->mLabel != label) continue;
                flight->mFlyController->SetTarget(centre, kSecondLegSeconds, 0.0f);
                GridPosition cell(flight->mRow, flight->mCol);
                PuzzlePost::AI(sugar ? kLevelSugarFlying : kLevelBalloonFlying, &cell);
            }
            // The tag moves on only after the new target is set. Without this step the next
            // landing would be taken for the first leg again and the label would be sent to the
            // same picture once more.
            label->mUserValue = balloon ? kTagBalloonSecondLeg : kTagSugarSecondLeg;
            break;
        }
        case kTagBalloonSecondLeg:
        case kTagSugarSecondLeg:
            label->Hide(true);
            // The block is lifted at the landing and once more when the label is retired in
            // OnFlightAnimStop.
            mRollbackBlocked = false;
            if (sugar) {
                label->mUserValue = kTagSugarArrived;
                PuzzlePost::Entities(kLevelSugarCollectedSound);
            } else {
                label->mUserValue = kTagBalloonArrived;
                PuzzlePost::Entities(kLevelBalloonCollectedSound);
            }
            break;
        case kTagRay:
            label->Hide(true);
            // Rays have a list of their own. OnFlightAnimStop searches only mFlights, so the end
            // of a ray's hide animation does not touch a balloon or bonus record.
            for (FlyingUpBallon* flight : mRayFlights) {
                if (flight->mLabel != label) continue;
                GridPosition cell(flight->mRow, flight->mCol);
                PuzzlePost::AI(kLevelRayHit, &cell);
            }
            break;
        case kTagAddThreeFlying:
            label->Hide(true);
            // Reusing the balloon's last state lets OnFlightAnimStop free the record after the
            // hide. There the name keeps this label from being added to the collected balloons.
            label->mUserValue = kTagBalloonArrived;
            if (label->mName == kAddThreeLabel) {
                PuzzlePost::AI(kLevelAddThreeStepsShine);
            }
            break;
        case kTagTimeBonus:
            label->Hide(true);
            // Display 2 is switched in and held until the animation of lab_TimeNum_2 ends.
            // OnEventAnimStop then clears the hold and returns to the display noted in
            // mTimeLabelIndex.
            SwipTimeNumLab(2);
            mTimeLabelHeld = true;
            PuzzlePost::Entities(kLevelTimeBonusArrivedSound);
            break;
        case kTagGiftShine:
            label->Hide(true);
            PuzzlePost::Entities(kLevelGiftShotArrivedSound);
            break;
        case kTagSodaFlying:
            // The bottle is not hidden on landing. It plays fire animation 2 first, and the end of
            // that animation, met in the state kTagSodaArrived, removes it.
            PlayFireAnim(label, 2);
            label->mUserValue = kTagSodaArrived;
            PuzzlePost::Entities(kLevelSodaBottleArrivedSound);
            break;
        case kTagStepBonus:
            label->Hide(true);
            PuzzlePost::Entities(kLevelStepBonusArrivedSound);
            break;
        default:
            break;
    }
}

// ---- Animation ends ----

// The end of a flown label's animation; false when the label has no record in mFlights.
bool PuzzleGameUIImpl::OnFlightAnimStop(ZoGUIControl* label) {
    // The search compares label pointers, so any control may be passed in. One that has no record
    // gives false, and OnEventAnimStop goes on to its remaining checks.
    auto it = mFlights.begin();
    while (it != mFlights.end() && (*it)->mLabel != label) ++it;
    if (it == mFlights.end()) {
        return false;
    }
    FlyingUpBallon* flight = *it;
    switch (label->mUserValue) {
        case kTagBalloonArrived:
        case kTagSugarArrived: {
            // Both answers are taken from the label before RetireLabel gives it up, since they are
            // needed after the record is gone.
            const bool sugar = label->mUserValue == kTagSugarArrived;
            const bool addThree = label->mName == kAddThreeLabel;
            RetireLabel(label, mUi.fullScreenAnimationContainerUIModel.pan_Ballon);
            mFlights.erase(it);
            delete flight;
            if (!addThree) {
                // A piece counts towards the level's goal only now, when its label has finished,
                // and not when it was crushed or landed. The second argument is 0 for a balloon
                // and 1 for a sugar.
                PuzzleGameData::GetInstance()->AddPassConditionInfo(8, sugar ? 1 : 0, 1, false);
            }
            mRollbackBlocked = false;
            return true;
        }
        case kTagTimeBonus:
            RetireLabel(label, mUi.fullScreenAnimationContainerUIModel.pan_TimeBonus);
            mFlights.erase(it);
            delete flight;
            PuzzlePost::Entities(kLevelTimeBonusDone);
            return true;
        case kTagSodaFirstAnim:
            PlayFireAnim(label, 0);
            label->mUserValue = kTagSodaFlying;
            // The destination was stored by PreSetTarget when the bottle was crushed and is read
            // back here, so the picture need not be looked up again. The tag has already changed,
            // so the next landing is handled as kTagSodaFlying.
            flight->mFlyController->SetTarget(flight->mFlyController->mTargetPoint, kFlightSeconds, 0.0f);
            return true;
        case kTagSodaArrived:
            RetireLabel(label, mUi.fullScreenAnimationContainerUIModel.pan_Bubble);
            mFlights.erase(it);
            delete flight;
            return true;
        case kTagStepBonus:
            RetireLabel(label, mUi.fullScreenAnimationContainerUIModel.pan_StepBonus);
            mFlights.erase(it);
            delete flight;
            PuzzlePost::Entities(kLevelStepBonusDone);
            return true;
        // A record in any other state is left in the list. The end of a balloon's show animation
        // during its first leg comes here, for example, and must not end the flight.
        default:
            return false;
    }
}

// Takes the end of each animation on the page and finds its meaning by comparing the sender.
// Banners and panels come first, then flown labels, then the counters. Each match returns, because
// a handler may hide the sender or bring the page down.
void PuzzleGameUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    // Offline play of a stored stage has nobody signed in and still needs its ready-go, banners
    // and flights to end; what follows reads the player only where it checks for one.
    ZoGUIControl* sender = args.mSender;
    if (!sender) {
        return;
    }
    // The toolkit raises animation ends with animation arguments; their event id tells a show
    // animation's end from a hide animation's end.
    const ZoGUIAnimEventArgs* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // Arguments of another type leave kind at 0. The branches that test for the end of a show
    // animation depend on this value, as does hideEnd.
    const std::uint32_t kind = anim ? anim->mEventID : 0;
    // The banners hide themselves when they end; the end of that hide must not report them again.
    const bool hideEnd = kind == ZoGUIEvent_Hide;

    // A tool slot's flash of what it was given ("+1") goes once it has played: the slot's count
    // shows what is held.
    if (kind == ZoGUIEvent_Show) {
        // The two arrays run in parallel: label i sits in effect panel i. The loop stops at the
        // shorter one, so a layout with unequal counts is not read past its end.
        for (std::size_t i = 0; i < mUi.lab_Shinenumber.size() && i < mUi.pan_Effect.size(); ++i) {
            if (sender != mUi.lab_Shinenumber[i]) continue;
            HideAnimated(mUi.pan_Effect[i]);
            return;
        }
    }

    if (sender == mUi.fullScreenAnimationContainerUIModel.lab_Win_anim ||
        sender == mUi.fullScreenAnimationContainerUIModel.lab_Lost_anim) {
        if (hideEnd) return;
        HideAnimated(sender);
        PostCommonToAI(sender == mUi.fullScreenAnimationContainerUIModel.lab_Win_anim ? kLevelWinBannerDone
                                                                                      : kLevelLoseBannerDone);
        // Win and lose share one batch id, as a level ends with one or the other. The banner's own
        // event goes out first and the batch afterwards.
        PostBatchDone(mPassBatchId);
        HideAnimated(mUi.pan_PauseBG);
        HideAnimated(mUi.pic_PauseBG);
        return;
    }
    if (sender == mUi.panel_Pause.self || sender == mUi.panel_WeeklyPause.self) {
        // The tag is spent before the stage ends or restarts, which may take the page with it.
        const std::string tag = sender->mUserText;
        sender->mUserText = "0";
        if (!mGameUIComp) return;
        // The texts are set by the buttons: "1" quits, "2" replays, and "0" does nothing, which is
        // also what the end of the panel's show animation finds. Replay is accepted from the
        // normal pause panel only.
        if (tag == "1") {
            mGameUIComp->EndGame();
        } else if (tag == "2" && sender == mUi.panel_Pause.self) {
            mGameUIComp->ReStartGame();
        }
        return;
    }
    if (sender == mUi.fullScreenAnimationContainerUIModel.lab_Return_anim) {
        if (kind != ZoGUIEvent_Show) return;
        // The id must be posted before PlayRollBackAnim is called, because that call overwrites
        // mRollbackBatchId with -1.
        PostBatchDone(mRollbackBatchId);
        PlayRollBackAnim(false, -1);
        return;
    }
    if (sender == mUi.fullScreenAnimationContainerUIModel.lab_Change_anim) {
        if (hideEnd) return;
        if (mGameUIComp) mGameUIComp->SetBackupOperateUnableFlag(false);
        OnDisableTool(8);
        // As with the rollback, the batch goes out before PlayChangeAnim sets the stored id to -1.
        PostBatchDone(mChangeBatchId);
        PlayChangeAnim(false, -1);
        return;
    }
    if (sender == mUi.fullScreenAnimationContainerUIModel.panel_ReadyAni) {
        if (hideEnd) return;
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.pan_Readygo);
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.panel_ReadyAni);
        PuzzlePost::Entities(kLevelReadyGoDone);
        // Play begins only here, at the end of the banner that PlayReadyGo started. A banner that
        // never ended would leave the level waiting.
        PuzzlePost::AI(kLevelPlayStart);
        return;
    }
    if (sender == mUi.fullScreenAnimationContainerUIModel.panel_WeeklyReadyAni) {
        if (hideEnd) return;
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.pan_WeeklyReadygo);
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.panel_WeeklyReadyAni);
        PuzzlePost::Entities(kLevelReadyGoDone);
        PuzzlePost::AI(kLevelPlayStart);
        PuzzlePost::AI(kWeeklyBossEnter);
        return;
    }
    if (sender == mUi.fullScreenAnimationContainerUIModel.pan_TimeStageBegin) {
        if (hideEnd) return;
        SetVisibleAtOnce(mUi.fullScreenAnimationContainerUIModel.pan_TimeStageBegin, false);
        mTimeLabelSwap = true;
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.lab_TimeNumAct);
        PuzzlePost::Entities(kLevelReadyGoDone);
        PuzzlePost::AI(kLevelPlayStart);
        // PlayReadyGo hid the time labels of the HUD for the length of this banner. The full limit
        // is passed on last, after mTimeLabelSwap is set.
        SetTimeNum(mTimeLimit);
        return;
    }
    if (sender == mUi.fullScreenAnimationContainerUIModel.panel_Tenstep ||
        sender == mUi.fullScreenAnimationContainerUIModel.panel_Fivestep) {
        // No test for the hide's own end is needed: these reminders report nothing, so a second
        // pass only asks for the hide again.
        HideAnimated(sender);
        return;
    }
    if (OnFlightAnimStop(sender)) {
        return;
    }
    if (sender == mUi.fullScreenAnimationContainerUIModel.lab_Stepreward_anim) {
        if (hideEnd) return;
        PostCommonToAI(kLevelStepPrizeDone);
        PostBatchDone(mStepPrizeBatchId);
        SetVisibleAtOnce(mUi.fullScreenAnimationContainerUIModel.lab_Stepreward_anim, false);
        return;
    }
    if (OnTargetTipAnimStop(args)) {
        return;
    }
    if (sender == mUi.pan_Up.lab_TimeNum_2) {
        // Ends the hold that a landed time bonus began. The flag is cleared first, then the
        // display goes back to the one in mTimeLabelIndex.
        mTimeLabelHeld = false;
        SwipTimeNumLab(mTimeLabelIndex);
        return;
    }
    // This is the single label of the +3 steps, found by its own and its parent's name. It differs
    // from the per-slot lab_Shinenumber array above in one letter's case, so the two are easily
    // mixed up.
    if (sender->mName == "lab_ShineNumber" && sender->mParent && sender->mParent->mName == "pan_ShineNumberPanel") {
        if (hideEnd) return;
        PostBatchDone(mAddThreeBatchId);
        return;
    }
}

// ---- Banners ----

void PuzzleGameUIImpl::PlayReadyGo() {
    SetVisibleAtOnce(mUi.fullScreenAnimationContainerUIModel.pan_Stepreward, false);
    ShowAnimated(mUi.fullScreenAnimationContainerUIModel.pan_Readygo);
    // Mode 1 shows the time banner, mode 2 the weekly one and any other mode the plain one. Each
    // branch hides the banners of the other two, and the end of the chosen banner reaches
    // OnEventAnimStop, which starts play.
    if (mGameMode == 1) {
        const int seconds = mTimeLimit;
        const int minutes = seconds / 60;
        // A limit of 125 seconds gives 2 minutes and 5 seconds and is written as 2:05. The
        // remainder is kept from going below zero, so a limit of -30 reads 0:00.
        int rest = seconds - 60 * minutes;
        if (rest < 0) rest = 0;
        char text[32];
        std::snprintf(text, sizeof(text), "%d:%02d", minutes, rest);
        ZoGUIControl* parts[] = {mUi.fullScreenAnimationContainerUIModel.pan_TimeStageBegin,
                                 mUi.fullScreenAnimationContainerUIModel.lab_TimeNumAct,
                                 mUi.fullScreenAnimationContainerUIModel.pic_TimeLOGO,
                                 mUi.fullScreenAnimationContainerUIModel.lab_TimeWordAct};
        for (ZoGUIControl* part : parts) {
            // Parts missing from the layout are skipped. The others are made visible and given
            // their text before their show animation is started, so the right time is seen from
            // the first frame.
            if (!part) continue;
            SetVisibleAtOnce(part, true);
            if (part == mUi.fullScreenAnimationContainerUIModel.lab_TimeNumAct)
                mUi.fullScreenAnimationContainerUIModel.lab_TimeNumAct->SetTextA(text);
            part->SetShowAnimPlay();
        }
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.panel_ReadyAni);
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.panel_WeeklyReadyAni);
        SetVisibleAtOnce(mUi.pan_Up.lab_TimeNum, false);
        SetVisibleAtOnce(mUi.pan_Up.lab_TimeNum_1, false);
        SetVisibleAtOnce(mUi.pan_Up.lab_TimeNum_2, false);
        PuzzlePost::Entities(kLevelTimeStageBeginSound);
    } else if (mGameMode == 2) {
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.pan_TimeStageBegin);
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.panel_ReadyAni);
        ShowAnimated(mUi.fullScreenAnimationContainerUIModel.pan_WeeklyReadygo);
        ShowAnimated(mUi.fullScreenAnimationContainerUIModel.panel_WeeklyReadyAni);
        PlayFireAnim(mUi.fullScreenAnimationContainerUIModel.panel_WeeklyReadyAni, 0);
        PuzzlePost::Entities(kWeeklyReadyGoSound);
    } else {
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.pan_TimeStageBegin);
        HideAnimated(mUi.fullScreenAnimationContainerUIModel.panel_WeeklyReadyAni);
        ShowAnimated(mUi.fullScreenAnimationContainerUIModel.panel_ReadyAni);
        PlayFireAnim(mUi.fullScreenAnimationContainerUIModel.panel_ReadyAni, 0);
        PuzzlePost::Entities(kLevelReadyGoSound);
    }
}

void PuzzleGameUIImpl::PlayRollBackAnim(bool show, int batchId) {
    // The end of lab_Return_anim posts this id and then calls back with show false and -1, which
    // hides the parts again. The dark backdrop is shared with the change animation, the pause
    // panel and the buy pages.
    mRollbackBatchId = batchId;
    ZoGUIControl* parts[] = {mUi.pic_PauseBG, mUi.fullScreenAnimationContainerUIModel.lab_Return_anim,
                             mUi.fullScreenAnimationContainerUIModel.pan_Return};
    for (ZoGUIControl* part : parts) {
        if (show) {
            ShowAnimated(part);
        } else {
            HideAnimated(part);
        }
    }
    if (show) PlayFireAnim(mUi.fullScreenAnimationContainerUIModel.lab_Return_anim, 0);
}

void PuzzleGameUIImpl::PlayChangeAnim(bool show, int batchId) {
    mChangeBatchId = batchId;
    ZoGUIControl* parts[] = {mUi.pic_PauseBG, mUi.fullScreenAnimationContainerUIModel.lab_Change_anim,
                             mUi.fullScreenAnimationContainerUIModel.pan_Change};
    for (ZoGUIControl* part : parts) {
        if (show) {
            ShowAnimated(part);
        } else {
            HideAnimated(part);
        }
    }
    if (show) PlayFireAnim(mUi.fullScreenAnimationContainerUIModel.lab_Change_anim, 0);
}

void PuzzleGameUIImpl::PlayRemain10StepsAnim() {
    // Hiding without an animation first makes the following Show start over even if the reminder
    // is still up. OnEventAnimStop hides the panel again when it has played.
    mUi.fullScreenAnimationContainerUIModel.panel_Tenstep->Hide(false);
    mUi.fullScreenAnimationContainerUIModel.panel_Tenstep->Show(true);
}

void PuzzleGameUIImpl::PlayRemain5StepsAnim() {
    mUi.fullScreenAnimationContainerUIModel.panel_Fivestep->Hide(false);
    mUi.fullScreenAnimationContainerUIModel.panel_Fivestep->Show(true);
}

void PuzzleGameUIImpl::ShowStepPrize(int batchId) {
    // The id is returned when lab_Stepreward_anim ends. That handler hides the label alone; the
    // panel around it is put away by PlayReadyGo.
    mStepPrizeBatchId = batchId;
    ShowAnimated(mUi.fullScreenAnimationContainerUIModel.pan_Stepreward);
    ShowAnimated(mUi.fullScreenAnimationContainerUIModel.lab_Stepreward_anim);
}

void PuzzleGameUIImpl::ShowBombWarning() {
    // The warning lies over the HUD and must not take clicks meant for what is below it.
    mUi.fullScreenAnimationContainerUIModel.lab_TimeWarn->mAcceptHits = false;
    SetVisibleAtOnce(mUi.fullScreenAnimationContainerUIModel.lab_TimeWarn, true);
    // PlayFireAnim would leave a running animation alone. A second warning that comes soon after
    // the first has to start over, hence the restart.
    RestartFireAnim(mUi.fullScreenAnimationContainerUIModel.lab_TimeWarn, 0);
}

void PuzzleGameUIImpl::ShowAddThreeStepShine() {
    mUi.pan_ShineNumberPanel->Show(true);
    // The end of this animation is what hands back mAddThreeBatchId in OnEventAnimStop, so
    // skipping the shine would leave that batch open.
    mUi.lab_ShineNumber->SetShowAnimPlay();
}

}  // namespace VeyGame
