/*
 * Shows the star progress, the badges and the box, and runs the sequence that opens a box. The
 * Init methods read the signed-in player's WeekGameSystem afresh on each call and write to the
 * page's bound controls. Opening runs in steps: OpenBoxAndGetGift plays the first animation,
 * CheckAniOver notices its end and calls ShowWeelyRewardResult, and Update then turns the faded
 * gifts opaque. The frame counter mOpacityFrames links the last two steps.
 */
#include "WeekGameWeeklyRewardUIController.h"

#include <algorithm>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "Player.h"
#include "WeekGameRewardWindowImpl.h"
#include "WeekGameSystem.h"
#include "Zo2DSActor.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

namespace {

// Threshold of box i (0-5); 0 when the record holds no such box.
std::int32_t Threshold(const WeekGameSystem& week, std::size_t i) {
    // The size test lets callers use the fixed indexes 0 to 5 even while the list is still empty
    // or short.
    return i < week.mStarBoxes.size() ? static_cast<std::int32_t>(week.mStarBoxes[i].starThreshold) : 0;
}

// Opacity of the revealed gifts for their first two frames.
constexpr float kGiftFadedOpacity = 0.1f;
// Counted in Update calls, not in seconds.
constexpr int kGiftFadedFrames = 2;

// Equal values return early and save the recalculation. The exact float comparison is good enough
// because the callers here pass constants only.
void SetOpacity(ZoGUIControl* control, float opacity) {
    if (control == nullptr || control->mAlpha == opacity) return;
    control->mAlpha = opacity;
    control->RecalcRecur();
}

// The label's first sprite actor from its start, shown; once: it plays one round and stops.
void ReplayFirstActor(ZoGUILabel* label, bool once) {
    // The label is hidden before it is shown, so Show(true) always starts from a hidden label,
    // even if the previous round left it visible. With once set, looping is switched off on the
    // actor and not switched back on here.
    if (label == nullptr) return;
    label->Hide(false);
    if (!label->mFireAnimList.empty()) {
        ZoGUIActorRef* actor = label->mFireAnimList.front();
        actor->Reset();
        actor->mPlay = false;
        if (once && actor->GetActor() != nullptr) actor->GetActor()->mLoop = false;
    }
    label->Show(true);
}

// One entry of a gift record, in the decoding's order: 1 first, then 2, ...
void TakeGift(int& found, int& kind1, int& count1, int& kind2, int& count2, int kind, std::uint32_t count) {
    // The first two entries win and later ones are dropped: kinds 1, 2 and 3 in that order leave 1
    // and 2.
    if (found >= 2) return;
    (found == 0 ? kind1 : kind2) = kind;
    (found == 0 ? count1 : count2) = static_cast<int>(count);
    ++found;
}

}  // namespace

WeekGameWeeklyRewardUIController::WeekGameWeeklyRewardUIController(const WeeklyRankbeginBinder& ui,
                                                                   WeekGameUIComp* comp)
    : mUi(ui), mComp(comp) {}

// Leaves the box picture alone; InitBoxAnimation sets that separately.
void WeekGameWeeklyRewardUIController::InitWeeklyRewardUIItem() {
    HideUnusedUIItem();
    LoadDataToSetRewardLevel();
    InitBoxTips();
    InitProgressbar();
    InitProgressLabel();
    InitTicketTips();
}

// Hidden, but still needed: InitProgressbar reads the positions of lab_loc1, lab_loc2 and
// lab_PBNow2 to place the marker and its number.
void WeekGameWeeklyRewardUIController::HideUnusedUIItem() {
    SetVisibleAtOnce(mUi.lab_loc1, false);
    SetVisibleAtOnce(mUi.lab_loc2, false);
    SetVisibleAtOnce(mUi.lab_PBNow1, false);
    SetVisibleAtOnce(mUi.lab_PBNow2, false);
}

void WeekGameWeeklyRewardUIController::LoadDataToSetRewardLevel() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    // One threshold per arrow label; a label without a matching box shows 0.
    for (std::size_t i = 0; i < mUi.lab_ArrowScore.size(); ++i) {
        mUi.lab_ArrowScore[i]->SetTextA(std::to_string(Threshold(*week, i)));
    }
}

void WeekGameWeeklyRewardUIController::InitBoxTips() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    const int n = week != nullptr ? week->GetCurrentCanOpenWeeklyRewardBoxTotalNumber() : 0;
    // The text is written only for a positive count. At zero the badge is hidden, so its old
    // number does not matter. InitTicketTips follows the same pattern.
    if (n > 0) mUi.lab_boxTips->SetTextA(std::to_string(n));
    ShowControlIf(mUi.lab_boxTips, n > 0);
}

// Exactly one of three pictures is meant to show: pic_nobox when all boxes are taken, the animated
// box when one can be opened, and the plain box otherwise. "All taken" has priority over "can be
// opened".
void WeekGameWeeklyRewardUIController::InitBoxAnimation() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    const bool allTaken = week->IsAllBoxesHavenBeenGet();
    const bool openable = week->GetCurrentCanOpenWeeklyRewardBoxTotalNumber() > 0;
    ShowControlIf(mUi.pic_nobox, allTaken);
    if (!allTaken && openable) {
        PlayShowKeys(mUi.pic_AniBox);
    } else {
        HideControl(mUi.pic_AniBox);
    }
    ShowControlIf(mUi.pic_box, !allTaken && !openable);
}

// The bar's full length lies beyond the last threshold by the gap between the last two. With
// thresholds 80 and 100 the span is 2 * 100 - 80 = 120, so 60 stars give 0.5 and 100 stars about
// 0.83. The clamp holds the bar at full from 120 stars on.
float WeekGameWeeklyRewardUIController::GetStarCollectionProgress() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return 0.0f;
    const std::int32_t span = 2 * Threshold(*week, 5) - Threshold(*week, 4);
    // Thresholds not yet sent make no span: the bar stays empty.
    if (span <= 0) return 0.0f;
    const float p = static_cast<float>(week->GetStarTotal()) / static_cast<float>(span);
    return std::clamp(p, 0.0f, 1.0f);
}

// Positions are interpolated between the two end markers: with start.x = 100, end.x = 500 and p =
// 0.25 the marker stands at x = 200. The number label follows the same path, shifted left by a
// fifth of its width, so a 50 wide label is placed at 190. Its height comes from lab_PBNow2.
void WeekGameWeeklyRewardUIController::InitProgressbar() {
    const float p = GetStarCollectionProgress();
    mUi.PB_box->SetProgress(p);
    // The marker rides along the track between the two invisible end markers.
    const ZoVector2 start = mUi.lab_loc1->mRenderPT.ToReal(mUi.lab_loc1->mAcceptPTLS);
    const ZoVector2 end = mUi.lab_loc2->mRenderPT.ToReal(mUi.lab_loc2->mAcceptPTLS);
    ControlAdaptor::SetRenderPosition(mUi.lab_keypos, ZoVector2(start.x + p * (end.x - start.x), end.y));
    const float width = mUi.lab_keyposnum->mRenderSZ.ToReal(mUi.lab_keyposnum->mAcceptSZLS).x;
    const ZoVector2 number = mUi.lab_PBNow2->mRenderPT.ToReal(mUi.lab_PBNow2->mAcceptPTLS);
    ControlAdaptor::SetRenderPosition(mUi.lab_keyposnum,
                                      ZoVector2(start.x - width / 5.0f + p * (end.x - start.x), number.y));
}

// Shows the stars against the first threshold not yet reached. With thresholds starting 10, 20, a
// total of 9 reads "9/10" and a total of 10 already reads "10/20", because the comparison is
// strict. When all are reached, the last threshold stays as the goal, as in "130/100".
void WeekGameWeeklyRewardUIController::InitProgressLabel() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    const std::int32_t stars = week->GetStarTotal();
    std::int32_t next = Threshold(*week, 5);
    for (std::size_t i = 0; i < 6; ++i) {
        if (stars < Threshold(*week, i)) {
            next = Threshold(*week, i);
            break;
        }
    }
    mUi.lab_keyposnum->SetTextA(std::to_string(stars) + "/" + std::to_string(next));
}

void WeekGameWeeklyRewardUIController::InitTicketTips() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    const int tickets = week != nullptr ? week->mTicketCount : 0;
    if (tickets > 0) mUi.lab_timesTips->SetTextA(std::to_string(tickets));
    ShowControlIf(mUi.lab_timesTips, tickets > 0);
}

// The gap between the last two thresholds, the same amount GetStarCollectionProgress adds beyond
// the last one; 0 without a player.
int WeekGameWeeklyRewardUIController::GetMaxStarCountOffset() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? Threshold(*week, 5) - Threshold(*week, 4) : 0;
}

// Returns 1 once the request was passed on and 0 without a player. It starts no animation itself;
// OpenBoxAndGetGift does that.
int WeekGameWeeklyRewardUIController::ReqOpenGiftBox() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return 0;
    week->ReqOpenWeeklyReward();
    return 1;
}

void WeekGameWeeklyRewardUIController::OpenBoxAndGetGift() {
    PostPetEntityEvent(GameEvent_BoxOpenedSound);
    // Must come before the animation: it hides the gift panels, which would otherwise still show
    // the previous box's gifts during the opening.
    RefreshWeelyReward();
    PlayBoxOpenAnimation();
}

void WeekGameWeeklyRewardUIController::PlayBoxOpenAnimation() {
    ShowControlIf(mUi.pan_stargiftanim, true);
    ShowControlIf(mUi.pan_stargiftanim_pic_BG, true);
    // The opening plays once: a looping one would never end, and its end reveals the gifts.
    ReplayFirstActor(mUi.lab_gift_anim_first, true);
    HideControl(mUi.lab_gift_anim_second);
}

// Swaps the opening animation for the second one and fills both gift slots before the gift panels
// appear. A box with a single gift leaves kind2 at 0, so the lower slot reads "None".
void WeekGameWeeklyRewardUIController::ShowWeelyRewardResult() {
    ShowControlIf(mUi.pan_stargiftanim, true);
    mUi.pan_stargiftanim->BringToFront();
    ShowControlIf(mUi.pan_stargiftanim_pic_BG, true);
    ReplayFirstActor(mUi.lab_gift_anim_second, false);
    HideControl(mUi.lab_gift_anim_first);
    if (WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer()) {
        int kind1 = 0;
        int count1 = 0;
        int kind2 = 0;
        int count2 = 0;
        ConfigWeeklyRewardStarBoxDetail(week->GetCurWeeklyRewardStarBoxDetail(), kind1, count1, kind2, count2);
        SetGiftPictureIndexAndNum(mUi.picc_gifttype_up, mUi.lab_giftnumber_up, kind1, count1);
        SetGiftPictureIndexAndNum(mUi.picc_gifttype_down, mUi.lab_giftnumber_down, kind2, count2);
    }
    // The gifts come in nearly transparent and are opaque two frames later.
    for (ZoGUIPanel* gift : {mUi.pan_gifttype_up, mUi.pan_gifttype_down}) {
        // Opacity is lowered before the panel is shown, so no fully opaque frame appears first.
        SetOpacity(gift, kGiftFadedOpacity);
        mOpacityFrames = kGiftFadedFrames;
        gift->SetShowAnimPlay();
        gift->Show(true);
    }
}

// Returns 1 when the finished animation belongs to the box sequence. Only the end of the first one
// triggers a step; the second is merely recognised.
int WeekGameWeeklyRewardUIController::CheckAniOver(ZoGUIControl* control) {
    if (control == nullptr) return 0;
    if (control == mUi.lab_gift_anim_first) {
        ShowWeelyRewardResult();
        return 1;
    }
    return control == mUi.lab_gift_anim_second ? 1 : 0;
}

// Counts down once per call and ignores the elapsed time. Starting from 2, the first call leaves 1
// and the second reaches 0 and restores full opacity. At 0 the method returns at once, so idle
// frames cost nothing.
void WeekGameWeeklyRewardUIController::Update(float) {
    if (mOpacityFrames <= 0) return;
    if (--mOpacityFrames == 0) {
        SetOpacity(mUi.pan_gifttype_up, 1.0f);
        SetOpacity(mUi.pan_gifttype_down, 1.0f);
    }
}

// Clears all four outputs first, so unused slots come back as kind 0, and returns 1 only when two
// gifts were found. For example, amountKind1 = 50, itemType1 = 2 with itemAmount1 = 1, and value4
// = 3 give gift 1 as kind 1, count 50 and gift 2 as kind 7, count 1; value4 finds both slots
// taken.
int WeekGameWeeklyRewardUIController::ConfigWeeklyRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig& c, int& kind1,
                                                                      int& count1, int& kind2, int& count2) {
    kind1 = count1 = kind2 = count2 = 0;
    int found = 0;
    const auto take = [&](bool applies, int kind, std::uint32_t count) {
        if (applies) TakeGift(found, kind1, count1, kind2, count2, kind, count);
    };
    take(c.amountKind1 > 0, 1, c.amountKind1);
    take(c.amountKind2 > 0, 2, c.amountKind2);
    take(c.amountKind3 > 0, 3, c.amountKind3);
    take(c.amountKind4 > 0, 4, c.amountKind4);
    take(c.amountKind5 > 0, 5, c.amountKind5);
    take(c.itemType1 >= 1 && c.itemType1 <= 7, 5 + static_cast<int>(c.itemType1), c.itemAmount1);
    take(c.itemType2 >= 1 && c.itemType2 <= 9, 12 + static_cast<int>(c.itemType2), c.itemAmount2);
    // The extra gift counts only beside a first one.
    take(c.value4 > 0 && found >= 1, 22, c.value4);
    return found == 2 ? 1 : 0;
}

void WeekGameWeeklyRewardUIController::RefreshWeelyReward() {
    if (WeekGameSystem::OfSignedInPlayer() == nullptr) return;
    // Hidden first, so the show keys start from a hidden panel even if the last result is still
    // open.
    HideControl(mUi.pan_stargiftanim);
    PlayShowKeys(mUi.pan_stargiftanim);
    HideControl(mUi.pan_gifttype_up);
    HideControl(mUi.pan_gifttype_down);
}

void WeekGameWeeklyRewardUIController::SetGiftPictureIndexAndNum(ZoGUIPictureCondition* picture, ZoGUILabel* label,
                                                                 int kind, int count) {
    const std::int32_t frame = WeekGiftFrame(kind);
    // Without a gift the picture falls back to frame 0, which is also kind 1's frame, so the
    // "None" text is what marks the slot as empty.
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(frame >= 0 ? frame : 0));
    if (label != nullptr) label->SetTextA(frame >= 0 ? "x" + std::to_string(count) : std::string("None"));
}

void WeekGameWeeklyRewardUIController::HideWeelyRewardResult() { HideControl(mUi.pan_stargiftanim); }

// Tests the upper gift's panel, not the surrounding one, which is already visible while the
// opening animation plays.
bool WeekGameWeeklyRewardUIController::IsResultShown() const { return mUi.pan_gifttype_up->mVisible; }

}  // namespace VeyGame
