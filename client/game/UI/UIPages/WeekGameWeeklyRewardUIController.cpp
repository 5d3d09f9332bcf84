#include "WeekGameWeeklyRewardUIController.h"

#include <algorithm>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameNetHandler.h"
#include "Player.h"
#include "PetEvents.h"
#include "WeekGameRewardWindowImpl.h"
#include "WeekGameSystem.h"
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

}  // namespace

WeekGameWeeklyRewardUIController::WeekGameWeeklyRewardUIController(ZoGUIControl* window, WeekGameUIComp* comp)
    : mPanAni(FindControl<ZoGUIPanel>(window, "pan_Ani")), mComp(comp) {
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
    for (int i = 0; i < 6; ++i) mArrowScores[i] = FindControl<ZoGUILabel>(mPanAni, "lab_ArrowScore" + std::to_string(i + 1));
    mGiftPanel = FindControl<ZoGUIPanel>(mPanAni, "pan_stargiftanim");
    mGiftUp = FindControl<ZoGUIPanel>(mGiftPanel, "pan_gifttype_up");
    mGiftDown = FindControl<ZoGUIPanel>(mGiftPanel, "pan_gifttype_down");
    mGiftUpPicture = FindControl<ZoGUIPictureCondition>(mGiftUp, "picc_gifttype_up");
    mGiftDownPicture = FindControl<ZoGUIPictureCondition>(mGiftDown, "picc_gifttype_down");
    mGiftUpNumber = FindControl<ZoGUILabel>(mGiftUp, "lab_giftnumber_up");
    mGiftDownNumber = FindControl<ZoGUILabel>(mGiftDown, "lab_giftnumber_down");
}

void WeekGameWeeklyRewardUIController::InitWeeklyRewardUIItem() {
    HideUnusedUIItem();
    LoadDataToSetRewardLevel();
    InitBoxTips();
    InitProgressbar();
    InitProgressLabel();
    InitTicketTips();
}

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
    const int n = week != nullptr ? week->GetCurrentCanOpenWeeklyRewardBoxTotalNumber() : 0;
    if (mModel.lab_boxTips != nullptr && n > 0) mModel.lab_boxTips->SetTextA(std::to_string(n));
    ShowControlIf(mModel.lab_boxTips, n > 0);
}

void WeekGameWeeklyRewardUIController::InitBoxAnimation() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    const bool allTaken = week->IsAllBoxesHavenBeenGet();
    const bool openable = week->GetCurrentCanOpenWeeklyRewardBoxTotalNumber() > 0;
    ShowControlIf(mModel.pic_nobox, allTaken);
    ShowControlIf(mModel.pic_AniBox, !allTaken && openable, true);
    ShowControlIf(mModel.pic_box, !allTaken && !openable);
}

float WeekGameWeeklyRewardUIController::GetStarCollectionProgress() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return 0.0f;
    const std::int32_t span = 2 * Threshold(*week, 5) - Threshold(*week, 4);
    // Thresholds not yet sent make no span: the bar stays empty.
    if (span <= 0) return 0.0f;
    const float p = static_cast<float>(week->GetStarTotal()) / static_cast<float>(span);
    return std::clamp(p, 0.0f, 1.0f);
}

void WeekGameWeeklyRewardUIController::InitProgressbar() {
    const float p = GetStarCollectionProgress();
    if (mModel.PB_box != nullptr) mModel.PB_box->SetProgress(p);
    // The marker rides along the track between the two invisible end markers.
    if (mModel.lab_keypos == nullptr || mModel.lab_loc1 == nullptr || mModel.lab_loc2 == nullptr) return;
    const ZoVector2 start = mModel.lab_loc1->mRenderPT.ToReal(mModel.lab_loc1->mAcceptPTLS);
    const ZoVector2 end = mModel.lab_loc2->mRenderPT.ToReal(mModel.lab_loc2->mAcceptPTLS);
    ControlAdaptor::SetRenderPosition(mModel.lab_keypos, ZoVector2(start.x + p * (end.x - start.x), end.y));
    if (mModel.lab_keyposnum != nullptr && mModel.lab_PBNow2 != nullptr) {
        const float width = mModel.lab_keyposnum->mRenderSZ.ToReal(mModel.lab_keyposnum->mAcceptSZLS).x;
        const ZoVector2 number = mModel.lab_PBNow2->mRenderPT.ToReal(mModel.lab_PBNow2->mAcceptPTLS);
        ControlAdaptor::SetRenderPosition(mModel.lab_keyposnum,
                                          ZoVector2(start.x - width / 5.0f + p * (end.x - start.x), number.y));
    }
}

void WeekGameWeeklyRewardUIController::InitProgressLabel() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr || mModel.lab_keyposnum == nullptr) return;
    const std::int32_t stars = week->GetStarTotal();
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
    const int tickets = week != nullptr ? week->mTicketCount : 0;
    if (tickets > 0) mModel.lab_timesTips->SetTextA(std::to_string(tickets));
    ShowControlIf(mModel.lab_timesTips, tickets > 0);
}

void WeekGameWeeklyRewardUIController::ReqOpenGiftBox() {
    if (WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer()) week->ReqOpenWeeklyReward();
}

void WeekGameWeeklyRewardUIController::OpenBoxAndGetGift() {
    PostPetEntityEvent(kEventBoxOpened);
    RefreshWeelyReward();
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    // No opening animation plays here: the gifts show at once.
    WeekGift first;
    WeekGift second;
    WeekGameRewardWindowImpl::GetGiftInfomation(week->GetCurWeeklyRewardStarBoxDetail(), first, second);
    SetGiftPictureIndexAndNum(mGiftUpPicture, mGiftUpNumber, first.kind, first.count);
    SetGiftPictureIndexAndNum(mGiftDownPicture, mGiftDownNumber, second.kind, second.count);
    ShowControlIf(mGiftUp, true, true);
    ShowControlIf(mGiftDown, second.kind != 0, true);
}

void WeekGameWeeklyRewardUIController::RefreshWeelyReward() {
    if (WeekGameSystem::OfSignedInPlayer() == nullptr) return;
    HideControl(mGiftPanel);
    PlayShowKeys(mGiftPanel);
    HideControl(mGiftUp);
    HideControl(mGiftDown);
}

void WeekGameWeeklyRewardUIController::SetGiftPictureIndexAndNum(ZoGUIPictureCondition* picture, ZoGUILabel* label,
                                                                 int kind, int count) {
    const std::int32_t frame = WeekGiftFrame(kind);
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(frame >= 0 ? frame : 0));
    if (label != nullptr) label->SetTextA(frame >= 0 ? "x" + std::to_string(count) : std::string("None"));
}

void WeekGameWeeklyRewardUIController::HideWeelyRewardResult() { HideControl(mGiftPanel); }

bool WeekGameWeeklyRewardUIController::IsResultShown() const { return mGiftPanel != nullptr && mGiftPanel->mVisible; }

}  // namespace VeyGame
