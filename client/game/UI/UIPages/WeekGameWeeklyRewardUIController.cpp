/*
 * Drives the weekly star box panel: the progress bar with its marker, the counts of openable boxes
 * and tickets, and the reveal of an opened box's gifts. The constructor looks the controls up
 * once, while the figures are read from the signed-in player's WeekGameSystem on each call.
 * ReqOpenGiftBox sends the request and OpenBoxAndGetGift plays the opening animation. When
 * CheckAniOver is told that this animation has ended, ShowWeelyRewardResult decodes the box and
 * shows its gifts nearly transparent. Update must then be called once a frame, as it counts down
 * to full opacity.
 */
#include "WeekGameWeeklyRewardUIController.h"

#include <algorithm>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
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
    return i < week.mStarBoxes.size() ? static_cast<std::int32_t>(week.mStarBoxes[i].starThreshold) : 0;
}

// Opacity of the revealed gifts for their first two frames.
constexpr float kGiftFadedOpacity = 0.1f;
constexpr int kGiftFadedFrames = 2;

void SetOpacity(ZoGUIControl* control, float opacity) {
    // The recalculation runs only when the value changes, so setting the same opacity again costs
    // nothing.
    if (control == nullptr || control->mAlpha == opacity) return;
    control->mAlpha = opacity;
    control->RecalcRecur();
}

// The label's first sprite actor from its start, shown; once: it plays one round and stops.
void ReplayFirstActor(ZoGUILabel* label, bool once) {
    if (label == nullptr) return;
    // The label is off while its actor is rewound, and it comes back on even when it has no actor.
    label->Hide(false);
    if (!label->mFireAnimList.empty()) {
        ZoGUIActorRef* actor = label->mFireAnimList.front();
        actor->Reset();
        actor->mPlay = false;
        // Looping is only switched off here; a call with once false leaves mLoop as it stands.
        if (once && actor->GetActor() != nullptr) actor->GetActor()->mLoop = false;
    }
    label->Show(true);
}

// One entry of a gift record, in the decoding's order: 1 first, then 2, ...
void TakeGift(int& found, int& kind1, int& count1, int& kind2, int& count2, int kind, std::uint32_t count) {
    // The first two entries win and later ones are dropped, so with kinds 1, 3 and 5 applying, 1
    // and 3 are kept. The reward window's decoders differ: there a later entry replaces the second
    // gift.
    if (found >= 2) return;
    (found == 0 ? kind1 : kind2) = kind;
    (found == 0 ? count1 : count2) = static_cast<int>(count);
    ++found;
}

}  // namespace

WeekGameWeeklyRewardUIController::WeekGameWeeklyRewardUIController(ZoGUIControl* window, WeekGameUIComp* comp)
    : mPanAni(FindControl<ZoGUIPanel>(window, "pan_Ani")), mComp(comp) {
    // Lookups go from the outer panel inwards, so a panel has to be found before the controls
    // inside it. A control may be missing, which is why the methods below test pointers before
    // using them directly.
    WeeklyRewardUIModel& m = mModel;
    m.pan_WeeklyBox = FindControl<ZoGUIPanel>(mPanAni, "pan_WeeklyBox");
    m.lab_keypos = FindControl<ZoGUILabel>(m.pan_WeeklyBox, "lab_keypos");
    m.lab_keyposnum = FindControl<ZoGUILabel>(m.pan_WeeklyBox, "lab_keyposnum");
    m.lab_PBNow2 = FindControl<ZoGUILabel>(m.pan_WeeklyBox, "lab_PBNow2");
    m.lab_PBNow1 = FindControl<ZoGUILabel>(m.pan_WeeklyBox, "lab_PBNow1");
    m.lab_loc1 = FindControl<ZoGUILabel>(m.pan_WeeklyBox, "lab_loc1");
    m.lab_loc2 = FindControl<ZoGUILabel>(m.pan_WeeklyBox, "lab_loc2");
    m.btn_box = FindControl<ZoGUIButton>(m.pan_WeeklyBox, "btn_box");
    m.PB_box = FindControl<ZoGUIProgressBar>(m.pan_WeeklyBox, "PB_box");
    m.lab_boxTips = FindControl<ZoGUILabel>(m.pan_WeeklyBox, "lab_boxTips");
    m.pic_nobox = FindControl<ZoGUIPicture>(m.pan_WeeklyBox, "pic_nobox");
    m.pic_AniBox = FindControl<ZoGUIPicture>(m.pan_WeeklyBox, "pic_AniBox");
    m.pic_box = FindControl<ZoGUIPicture>(m.pan_WeeklyBox, "pic_box");
    m.pic_BG = FindControl<ZoGUIPicture>(m.pan_WeeklyBox, "pic_BG");
    m.lab_timesTips = FindControl<ZoGUILabel>(mPanAni, "lab_timesTips");
    // The labels count from 1 and the array from 0, so lab_ArrowScore1 is mArrowScores[0] and
    // shows the first threshold.
    for (int i = 0; i < 6; ++i)
        mArrowScores[i] = FindControl<ZoGUILabel>(mPanAni, "lab_ArrowScore" + std::to_string(i + 1));
    mGiftPanel = FindControl<ZoGUIPanel>(mPanAni, "pan_stargiftanim");
    mGiftUp = FindControl<ZoGUIPanel>(mGiftPanel, "pan_gifttype_up");
    mGiftDown = FindControl<ZoGUIPanel>(mGiftPanel, "pan_gifttype_down");
    mGiftUpPicture = FindControl<ZoGUIPictureCondition>(mGiftUp, "picc_gifttype_up");
    mGiftDownPicture = FindControl<ZoGUIPictureCondition>(mGiftDown, "picc_gifttype_down");
    mGiftUpNumber = FindControl<ZoGUILabel>(mGiftUp, "lab_giftnumber_up");
    mGiftDownNumber = FindControl<ZoGUILabel>(mGiftDown, "lab_giftnumber_down");
    mGiftPetUp = FindControl<ZoGUIPicture>(mGiftUp, "pic_petall_up");
    mGiftPetDown = FindControl<ZoGUIPicture>(mGiftDown, "pic_petall_down");
    mGiftButton = FindControl<ZoGUIButton>(mGiftPanel, "btn_giftanim");
    mGiftAnimFirst = FindControl<ZoGUILabel>(mGiftPanel, "lab_gift_anim_first");
    mGiftAnimSecond = FindControl<ZoGUILabel>(mGiftPanel, "lab_gift_anim_second");
    mGiftBG = FindControl<ZoGUIPicture>(mGiftPanel, "pic_BG");
}

// Fills the panel from the current figures. The box picture is not part of this: InitBoxAnimation
// chooses it and has to be called separately.
void WeekGameWeeklyRewardUIController::InitWeeklyRewardUIItem() {
    HideUnusedUIItem();
    LoadDataToSetRewardLevel();
    InitBoxTips();
    InitProgressbar();
    InitProgressLabel();
    InitTicketTips();
}

// These labels are hidden but still in use: InitProgressbar reads the positions of lab_loc1 and
// lab_loc2 as the ends of the track, and the height of lab_PBNow2 for the number. Removing them
// from the layout would stop the marker or its number from moving.
void WeekGameWeeklyRewardUIController::HideUnusedUIItem() {
    SetVisibleAtOnce(mModel.lab_loc1, false);
    SetVisibleAtOnce(mModel.lab_loc2, false);
    SetVisibleAtOnce(mModel.lab_PBNow1, false);
    SetVisibleAtOnce(mModel.lab_PBNow2, false);
}

void WeekGameWeeklyRewardUIController::LoadDataToSetRewardLevel() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    for (std::size_t i = 0; i < 6; ++i) {
        if (mArrowScores[i] != nullptr) mArrowScores[i]->SetTextA(std::to_string(Threshold(*week, i)));
    }
}

void WeekGameWeeklyRewardUIController::InitBoxTips() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    // No signed-in player counts as zero boxes, which hides the label instead of leaving an old
    // number on view.
    const int n = week != nullptr ? week->GetCurrentCanOpenWeeklyRewardBoxTotalNumber() : 0;
    if (mModel.lab_boxTips != nullptr && n > 0) mModel.lab_boxTips->SetTextA(std::to_string(n));
    ShowControlIf(mModel.lab_boxTips, n > 0);
}

// Picks one of three pictures: pic_nobox once all boxes are taken, the animated box while one can
// be opened, and the plain box otherwise. The taken state wins over an openable count. Without a
// player the pictures stay as they are.
void WeekGameWeeklyRewardUIController::InitBoxAnimation() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    const bool allTaken = week->IsAllBoxesHavenBeenGet();
    const bool openable = week->GetCurrentCanOpenWeeklyRewardBoxTotalNumber() > 0;
    ShowControlIf(mModel.pic_nobox, allTaken);
    if (!allTaken && openable) {
        PlayShowKeys(mModel.pic_AniBox);
    } else {
        HideControl(mModel.pic_AniBox);
    }
    ShowControlIf(mModel.pic_box, !allTaken && !openable);
}

float WeekGameWeeklyRewardUIController::GetStarCollectionProgress() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return 0.0f;
    // The full bar reaches one more step past the last threshold, the step being the gap between
    // the last two. With 50 and 60 the span is 70, so 35 stars fill half, 60 stars about 0.86, and
    // 80 stars are clamped to 1.
    const std::int32_t span = 2 * Threshold(*week, 5) - Threshold(*week, 4);
    // Thresholds not yet sent make no span: the bar stays empty.
    if (span <= 0) return 0.0f;
    const float p = static_cast<float>(week->GetStarTotal()) / static_cast<float>(span);
    return std::clamp(p, 0.0f, 1.0f);
}

void WeekGameWeeklyRewardUIController::InitProgressbar() {
    const float p = GetStarCollectionProgress();
    // The bar is set before the marker's controls are checked, so it still works when one of them
    // is missing.
    if (mModel.PB_box != nullptr) mModel.PB_box->SetProgress(p);
    // The marker rides along the track between the two invisible end markers.
    if (mModel.lab_keypos == nullptr || mModel.lab_loc1 == nullptr || mModel.lab_loc2 == nullptr) return;
    const ZoVector2 start = mModel.lab_loc1->mRenderPT.ToReal(mModel.lab_loc1->mAcceptPTLS);
    const ZoVector2 end = mModel.lab_loc2->mRenderPT.ToReal(mModel.lab_loc2->mAcceptPTLS);
    // A straight blend between the ends: from x 100 to x 300, a progress of 0.5 puts the marker at
    // 200. The height comes from the end marker alone.
    ControlAdaptor::SetRenderPosition(mModel.lab_keypos, ZoVector2(start.x + p * (end.x - start.x), end.y));
    if (mModel.lab_keyposnum != nullptr && mModel.lab_PBNow2 != nullptr) {
        const float width = mModel.lab_keyposnum->mRenderSZ.ToReal(mModel.lab_keyposnum->mAcceptSZLS).x;
        const ZoVector2 number = mModel.lab_PBNow2->mRenderPT.ToReal(mModel.lab_PBNow2->mAcceptPTLS);
        // The number follows the marker's x, shifted left by a fifth of its own width: with a
        // width of 50 and the marker at 200 it sits at 190. Its height is that of lab_PBNow2.
        ControlAdaptor::SetRenderPosition(mModel.lab_keyposnum,
                                          ZoVector2(start.x - width / 5.0f + p * (end.x - start.x), number.y));
    }
}

void WeekGameWeeklyRewardUIController::InitProgressLabel() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr || mModel.lab_keyposnum == nullptr) return;
    const std::int32_t stars = week->GetStarTotal();
    // The target is the first threshold above the star count, so reaching one moves on to the
    // next: with steps of 10 up to 60, 20 stars read 20/30. Past them all the last threshold
    // stays, and 75 stars read 75/60.
    std::int32_t next = Threshold(*week, 5);
    for (std::size_t i = 0; i < 6; ++i) {
        if (stars < Threshold(*week, i)) {
            next = Threshold(*week, i);
            break;
        }
    }
    mModel.lab_keyposnum->SetTextA(std::to_string(stars) + "/" + std::to_string(next));
}

void WeekGameWeeklyRewardUIController::InitTicketTips() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (mModel.lab_timesTips == nullptr) return;
    // The ticket label follows the same rule as the box count: zero, or no player, hides it and
    // leaves its text alone.
    const int tickets = week != nullptr ? week->mTicketCount : 0;
    if (tickets > 0) mModel.lab_timesTips->SetTextA(std::to_string(tickets));
    ShowControlIf(mModel.lab_timesTips, tickets > 0);
}

// The step that GetStarCollectionProgress adds beyond the last threshold: 50 and 60 give 10.
int WeekGameWeeklyRewardUIController::GetMaxStarCountOffset() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? Threshold(*week, 5) - Threshold(*week, 4) : 0;
}

// A result of 1 means the request was passed on, not that a box was opened; 0 means nobody is
// signed in.
int WeekGameWeeklyRewardUIController::ReqOpenGiftBox() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return 0;
    week->ReqOpenWeeklyReward();
    return 1;
}

void WeekGameWeeklyRewardUIController::OpenBoxAndGetGift() {
    PostPetEntityEvent(GameEvent_BoxOpenedSound);
    // The refresh has to come before the animation: it hides the gift panels left from an earlier
    // box, which would otherwise show during the opening.
    RefreshWeelyReward();
    PlayBoxOpenAnimation();
}

void WeekGameWeeklyRewardUIController::PlayBoxOpenAnimation() {
    ShowControlIf(mGiftPanel, true);
    ShowControlIf(mGiftBG, true);
    // The opening plays once: a looping one would never end, and its end reveals the gifts.
    ReplayFirstActor(mGiftAnimFirst, true);
    // The two animation labels take turns: this one is for the result and comes on when the
    // opening has ended.
    HideControl(mGiftAnimSecond);
}

void WeekGameWeeklyRewardUIController::ShowWeelyRewardResult() {
    ShowControlIf(mGiftPanel, true);
    if (mGiftPanel != nullptr) mGiftPanel->BringToFront();
    ShowControlIf(mGiftBG, true);
    ReplayFirstActor(mGiftAnimSecond, false);
    HideControl(mGiftAnimFirst);
    if (WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer()) {
        int kind1 = 0;
        int count1 = 0;
        int kind2 = 0;
        int count2 = 0;
        // A box with a single gift leaves kind2 at 0, and the lower panel then reads None.
        ConfigWeeklyRewardStarBoxDetail(week->GetCurWeeklyRewardStarBoxDetail(), kind1, count1, kind2, count2);
        SetGiftPictureIndexAndNum(mGiftUpPicture, mGiftUpNumber, kind1, count1);
        SetGiftPictureIndexAndNum(mGiftDownPicture, mGiftDownNumber, kind2, count2);
    }
    // The gifts come in nearly transparent and are opaque two frames later.
    for (ZoGUIPanel* gift : {mGiftUp, mGiftDown}) {
        SetOpacity(gift, kGiftFadedOpacity);
        // One counter serves both gift panels, and Update makes them opaque together when it runs
        // out.
        mOpacityFrames = kGiftFadedFrames;
        if (gift != nullptr) {
            gift->SetShowAnimPlay();
            gift->Show(true);
        }
    }
}

int WeekGameWeeklyRewardUIController::CheckAniOver(ZoGUIControl* control) {
    // This test must come first: if lab_gift_anim_first was not found, a null control would match
    // it and start the reveal.
    if (control == nullptr) return 0;
    if (control == mGiftAnimFirst) {
        ShowWeelyRewardResult();
        return 1;
    }
    // The end of the second animation is recognised but starts nothing more.
    return control == mGiftAnimSecond ? 1 : 0;
}

void WeekGameWeeklyRewardUIController::Update(float) {
    // Counts calls, not time. From 2, the first call changes nothing on screen and the second
    // restores full opacity; after that the counter rests at 0 until the next reveal.
    if (mOpacityFrames <= 0) return;
    if (--mOpacityFrames == 0) {
        SetOpacity(mGiftUp, 1.0f);
        SetOpacity(mGiftDown, 1.0f);
    }
}

// Returns 1 only when two gifts were found; a single gift gives 0 but still fills kind1 and
// count1. For example, amountKind2 of 5 with itemType1 of 3 and itemAmount1 of 2 gives kind 2 with
// count 5 and kind 8 with count 2, and a value4 is then dropped.
int WeekGameWeeklyRewardUIController::ConfigWeeklyRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig& c, int& kind1,
                                                                      int& count1, int& kind2, int& count2) {
    kind1 = count1 = kind2 = count2 = 0;
    int found = 0;
    const auto take = [&](bool applies, int kind, std::uint32_t count) {
        if (applies) TakeGift(found, kind1, count1, kind2, count2, kind, count);
    };
    // The order of these calls is the priority, since only the first two that apply are kept.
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
    // The panel is hidden first so that its show keys start from a hidden state. The gift panels
    // inside stay hidden until ShowWeelyRewardResult.
    HideControl(mGiftPanel);
    PlayShowKeys(mGiftPanel);
    HideControl(mGiftUp);
    HideControl(mGiftDown);
}

void WeekGameWeeklyRewardUIController::SetGiftPictureIndexAndNum(ZoGUIPictureCondition* picture, ZoGUILabel* label,
                                                                 int kind, int count) {
    const std::int32_t frame = WeekGiftFrame(kind);
    // The index is unsigned, so the -1 for an unknown kind must not reach it; frame 0 is used with
    // the text None, where the reward window uses kFrameNone.
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(frame >= 0 ? frame : 0));
    if (label != nullptr) label->SetTextA(frame >= 0 ? "x" + std::to_string(count) : std::string("None"));
}

void WeekGameWeeklyRewardUIController::HideWeelyRewardResult() { HideControl(mGiftPanel); }

// The upper gift panel stands for both, as the two are shown together and hidden together.
bool WeekGameWeeklyRewardUIController::IsResultShown() const { return mGiftUp != nullptr && mGiftUp->mVisible; }

}  // namespace VeyGame
