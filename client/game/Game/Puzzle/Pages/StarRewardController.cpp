#include "StarRewardController.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "LevelCommon_DownBinder.h"
#include "MessageInfo.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The slot names, in slot order.
// The circle's angle uses this value of pi.
constexpr float kPi = 3.14f;

ZoVector2 Position(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }
ZoVector2 Size(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

template <class Info, class Detail>
bool CopyBoxes(const Info* info, const std::vector<Detail>* details, StarRewardController::BoxRecords& out) {
    if (info == nullptr) return false;
    out.boxes = info->value1;
    out.earned = info->value2;
    out.opened = info->value3;
    out.details.clear();
    if (details == nullptr) return true;
    for (const Detail& detail : *details) {
        StarRewardController::BoxDetail box;
        box.stars = detail.value2;
        box.itemCount = std::min<std::uint32_t>(detail.rewardCount, 4);
        for (int i = 0; i < 4; ++i) {
            box.kinds[i] = detail.rewardIds[i];
            box.values[i] = detail.rewardAmounts[i];
        }
        out.details.push_back(box);
    }
    return true;
}

}  // namespace

StarRewardController::StarRewardController(const LevelCommon_DownBinder& bar) {
    InitStarReward(bar);
    mSmallMapId = -1;
    mActivityId = -1;
}

StarRewardController::~StarRewardController() {
    mSmallMapId = -1;
    mActivityId = -1;
}

void StarRewardController::InitStarReward(const LevelCommon_DownBinder& bar) {
    mStarPanel = bar.pan_collectstar;
    mResultPanel = bar.pan_stargiftanim;
    mBlackPicture = bar.pic_BlackBG;
    m_pic_giftbox = bar.pic_giftbox;
    m_lab_giftbox_anim = bar.lab_giftbox_anim;
    m_lab_giftnumTips = bar.lab_giftnumTips;
    m_lab_boxcenter = bar.lab_boxcenter;
    m_pic_staricon = bar.pic_staricon;
    m_pic_staricon_anim = bar.pic_staricon_anim;
    m_lab_starnum = bar.lab_starnum;
    m_lab_starnumcur = bar.lab_starnumcur;
    m_lab_starcenter = bar.lab_starcenter;
    m_btn_collectstar = bar.btn_collectstar;
    const LevelCommon_DownBinder::pan_gifttype_upShape* slots[] = {&bar.pan_gifttype_up, &bar.pan_gifttype_down,
                                                                   &bar.pan_gifttype_mid};
    for (int i = 0; i < 3; ++i) {
        mSlots[i] = {slots[i]->self, slots[i]->picc_gifttype, slots[i]->pic_petall, slots[i]->lab_giftnumber};
    }
    m_lab_gift_anim_first = bar.lab_gift_anim_first;
    m_lab_gift_anim_second = bar.lab_gift_anim_second;
    m_btn_giftanim = bar.btn_giftanim;

    if (m_lab_boxcenter != nullptr) {
        const ZoVector2 centre = Position(m_lab_boxcenter);
        mCenterX = centre.x;
        mCenterY = centre.y;
        if (m_lab_starcenter != nullptr) mRadius = (Position(m_lab_starcenter) - centre).Length();
    }
    HideControl(mStarPanel);
    HideStarRewardResult();
}

bool StarRewardController::ReadBoxes(BoxRecords& out) const {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    PuzzleSystem& model = player->GetPuzzleSystem();
    if (mActivityId > 0) {
        const auto activity = static_cast<unsigned>(mActivityId);
        return CopyBoxes(model.GetActSmallMapStarRewardInfo(activity),
                         model.GetActSmallMapStarRewardDetailInfo(activity), out);
    }
    const auto map = static_cast<unsigned>(mSmallMapId);
    return CopyBoxes(model.GetSmallMapStarRewardInfo(map), model.GetSmallMapStarRewardDetailInfo(map), out);
}

void StarRewardController::RefreshStarReward() {
    if (mSmallMapId == -1) {
        HideControl(mStarPanel);
        return;
    }
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (mStarPanel != nullptr) {
        mStarPanel->Hide(false);
        mStarPanel->Show(true);
    }
    BoxRecords boxes;
    if (!ReadBoxes(boxes)) {
        HideControl(mStarPanel);
        return;
    }
    // Every box earned, or an earned count past the detail list: the stars show against the full circle.
    std::int32_t threshold = kFullStars;
    if (boxes.earned < boxes.boxes && boxes.earned < boxes.details.size()) {
        threshold = static_cast<std::int32_t>(boxes.details[boxes.earned].stars);
    }
    const std::int32_t stars = player->GetPuzzleSystem().GetTotalStarNum(mSmallMapId, mActivityId);
    const std::int64_t waiting = std::int64_t(boxes.earned) - std::int64_t(boxes.opened);
    if (waiting >= 1) {
        HideControl(m_pic_giftbox);
        ShowControlIf(m_lab_giftbox_anim, true);
        ShowControlIf(m_lab_giftnumTips, true);
        SetLabelText(m_lab_giftnumTips, std::to_string(waiting));
    } else {
        ShowControlIf(m_pic_giftbox, true);
        HideControl(m_lab_giftbox_anim);
        HideControl(m_lab_giftnumTips);
    }
    SetProgress(stars, 0, kFullStars);
    SetLabelText(m_lab_starnum, std::to_string(stars));
    SetLabelText(m_lab_starnumcur, std::to_string(stars) + "/" + std::to_string(threshold));
}

void StarRewardController::SetProgress(std::int32_t stars, std::int32_t, std::int32_t full) {
    const std::int32_t s = stars / kStarsPerStep;
    const std::int32_t f = full / kStarsPerStep;
    if (f <= 0) return;
    const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(f);
    const float r = mRadius;
    const ZoVector2 point(r + r * std::sin(angle), r - r * std::cos(angle));
    if (m_pic_staricon != nullptr) {
        ControlAdaptor::SetRenderPosition(m_pic_staricon, point);
        if (m_lab_starnum != nullptr) {
            const ZoVector2 shift = (Size(m_pic_staricon) - Size(m_lab_starnum)) * 0.5f;
            ControlAdaptor::SetRenderPosition(m_lab_starnum, point + shift);
        }
    }
    if (m_btn_collectstar == nullptr) return;
    const auto n = static_cast<std::int32_t>(m_btn_collectstar->mFireAnimList.size());
    if (n < f || n < s || s < 0) return;
    for (std::int32_t i = 0; i < n; ++i) StopFireAnim(m_btn_collectstar, static_cast<std::size_t>(i));
    RestartFireAnim(m_btn_collectstar, static_cast<std::size_t>((n - 1) * s / f));
}

std::int32_t StarRewardController::GetGiftBoxAmount() const {
    BoxRecords boxes;
    if (!ReadBoxes(boxes)) return -1;
    return static_cast<std::int32_t>(boxes.earned) - static_cast<std::int32_t>(boxes.opened);
}

void StarRewardController::OpenGiftBox() {
    if (mSmallMapId == -1) return;
    if (Player* player = SignedInPlayer()) {
        player->GetPuzzleSystem().OpenStarReward(mSmallMapId, mActivityId);
    }
}

void StarRewardController::PlayOpenAnimation() {
    PostPetEntityEvent(GameEvent_BoxOpenedSound);
    RefreshStarReward();
    ShowStarRewardAnimation();
}

void StarRewardController::ShowStarRewardAnimation() {
    ShowControlIf(mResultPanel, true, true);
    ShowControlIf(mBlackPicture, true);
    RestartFireAnim(m_lab_gift_anim_first, 0);
    ShowControlIf(m_lab_gift_anim_first, true);
    HideControl(m_lab_gift_anim_second);
    for (Slot& slot : mSlots) HideControl(slot.panel);
}

void StarRewardController::ShowStarRewardResult() {
    if (mResultPanel != nullptr) {
        mResultPanel->Show(true);
        mResultPanel->BringToFront();
    }
    ShowControlIf(mBlackPicture, true);
    RestartFireAnim(m_lab_gift_anim_second, 0);
    ShowControlIf(m_lab_gift_anim_second, true);
    HideControl(m_lab_gift_anim_first);
    ShowControlIf(m_btn_giftanim, true);

    BoxRecords boxes;
    if (!ReadBoxes(boxes)) return;
    // An opened count past the details reads nothing: no slot is filled.
    if (boxes.opened < 1 || boxes.opened > boxes.earned || boxes.opened > boxes.boxes ||
        boxes.opened > boxes.details.size()) {
        return;
    }
    const BoxDetail& box = boxes.details[boxes.opened - 1];
    if (box.itemCount == 2) {
        ShowStarRewardSinglePanel(static_cast<std::int32_t>(box.kinds[0]), static_cast<std::int32_t>(box.values[0]), 0);
        ShowStarRewardSinglePanel(static_cast<std::int32_t>(box.kinds[1]), static_cast<std::int32_t>(box.values[1]), 1);
    } else if (box.itemCount == 1) {
        ShowStarRewardSinglePanel(static_cast<std::int32_t>(box.kinds[0]), static_cast<std::int32_t>(box.values[0]), 2);
    }
}

void StarRewardController::ShowStarRewardSinglePanel(std::int32_t kind, std::int32_t value, std::int32_t slotIndex) {
    Player* player = SignedInPlayer();
    if (player == nullptr || slotIndex < 0 || slotIndex >= static_cast<std::int32_t>(std::size(mSlots))) return;
    Slot& slot = mSlots[slotIndex];
    ShowControlIf(slot.panel, true, true);
    HideControl(slot.pet);
    HideControl(slot.picture);
    switch (kind) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 6: {
            static constexpr int kImages[] = {0, 0, 1, 0, 2, 3, 4};
            if (slot.picture != nullptr) slot.picture->SetIndex(static_cast<unsigned long>(kImages[kind]));
            ShowControlIf(slot.picture, true);
            SetLabelText(slot.count, "x" + std::to_string(value));
            break;
        }
        case 3:
            if (PetSystem* pets = player->GetPetSystem())
                pets->SetPicWithPetHeadAvatar(slot.pet, static_cast<PetTypeID>(value));
            ShowControlIf(slot.pet, true);
            SetLabelText(slot.count, "x1");
            break;
        case 0:
            // Nothing to show: the count is left empty.
            SetLabelText(slot.count, "");
            break;
        default:
            SetLabelText(slot.count, "erro");
            break;
    }
}

void StarRewardController::HideStarRewardResult() {
    HideControl(mResultPanel);
    HideControl(mBlackPicture);
    HideControl(m_btn_giftanim);
}

bool StarRewardController::CheckAniOver(ZoGUIControl* control) {
    if (control == nullptr) return false;
    if (control == m_lab_gift_anim_first) {
        ShowStarRewardResult();
        return true;
    }
    return control == m_lab_gift_anim_second;
}

bool StarRewardController::CheckButtonClick(ZoGUIControl* control) {
    if (control == nullptr) return false;
    if (control == m_btn_collectstar) {
        if (GetGiftBoxAmount() > 0) {
            OpenGiftBox();
            return true;
        }
        BoxRecords boxes;
        const bool known = ReadBoxes(boxes);
        if (PopupGUI::self != nullptr && known) {
            if (boxes.earned < boxes.boxes) {
                MessageInfo tip;
                tip.type = kMessageTypeCollectstarDetail;
                tip.userData = &mActivityId;
                PopupGUI::self->ShowMessage(tip);
            } else {
                PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextAllBoxesTaken)}, kMessageButtonOk);
            }
        }
        return true;
    }
    if (control == m_btn_giftanim) {
        PostPetEntityEvent(GameEvent_BoxResultClosed);
        HideStarRewardResult();
    }
    return false;
}

}  // namespace VeyGame
