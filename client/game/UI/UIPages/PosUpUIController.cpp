/*
 * Carries out the steps of an overtaking display on controls and rows that a page hands in. A
 * friend's turn starts with PlaySurpass, which sets whether sharing is possible and hides the
 * share panel; RefreshSharePanel(true) later shows the buttons, and their show event decides about
 * the hint. The share result then changes the buttons' enabled state, which lasts until the next
 * PlaySurpass. The particle effect runs beside this, made once and then updated and drawn by the
 * page's calls.
 */
#include "PosUpUIController.h"

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "LabelText.h"
#include "ParticleConfig.h"
#include "PlayerUrlUtil.h"
#include "StringHelpers.h"
#include "UserImageMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoParticleSFX.h"

namespace VeyGame {

namespace {

constexpr unsigned long kBorderPlain = 0;
constexpr unsigned long kBorderLandlord = 1;

}  // namespace

PosUpUIController::~PosUpUIController() { delete mParticle; }

void PosUpUIController::SetCardInfo(CardUIModel& card, const CardUIModelData& data, bool askFirst,
                                    ImageCallBack callBack, bool blankNoRank) {
    SetDottedText(card.m_lab_Name, data.name);
    SetLabelText(card.m_lab_Score, addSplit(data.score, 3));
    SetRankPosition(card, data.rank, blankNoRank);
    // Captures by reference, which is sound because it is run only before this method returns.
    auto ask = [&]() {
        if (UserImageMgr::self != nullptr) {
            UserImageMgr::self->SetContent(callBack, data.openId,
                                           PlayerUrlUtil::GetPlayerUrl(data.headUrl, data.isNpc, false));
        }
    };
    if (askFirst) {
        ask();
        ApplyPicture(card, data.openId);
    } else {
        ApplyPicture(card, data.openId);
        ask();
    }
    SetVisibleAtOnce(card.m_picc_bordercover, true);
    SetVisibleAtOnce(card.m_pic_RichIcon, data.isLandLord);
    if (card.m_picc_bordercover != nullptr)
        card.m_picc_bordercover->SetIndex(data.isLandLord ? kBorderLandlord : kBorderPlain);
    // Guards the index below: a level of 0 would make vipLevel - 1 negative, and the cast to
    // unsigned would turn that into a huge frame number.
    const bool member = data.vipLevel == 1 || data.vipLevel == 2;
    if (member && card.m_picc_KoVIPIcon != nullptr)
        card.m_picc_KoVIPIcon->SetIndex(static_cast<unsigned long>(data.vipLevel - 1));
    SetVisibleAtOnce(card.m_picc_KoVIPIcon, member);
}

void PosUpUIController::SetRankPosition(CardUIModel& card, std::int32_t rank, bool blankNoRank) {
    // Exactly one of the two labels stays visible, so a card moving from rank 100 to 99 hides the
    // long label before the short one is filled. Negative ranks also take the short label.
    if (rank < kLongRankFrom) {
        HideControl(card.m_lab_RankL);
        ShowControlIf(card.m_lab_Rank, true);
        SetLabelText(card.m_lab_Rank, blankNoRank && rank == -1 ? std::string(" ") : std::to_string(rank));
    } else {
        HideControl(card.m_lab_Rank);
        ShowControlIf(card.m_lab_RankL, true);
        SetLabelText(card.m_lab_RankL, std::to_string(rank));
    }
}

void PosUpUIController::ApplyPicture(CardUIModel& card, const std::string& openId) {
    if (UserImageMgr::self != nullptr) UserImageMgr::self->setPic(openId, card.m_pic_User, card.m_pic_Defaule);
}

void PosUpUIController::PlaySurpass(bool friendIsNpc, Talum::Entity* owner) {
    ReplayControl(mDown.m_pan);
    ReplayControl(mUp.m_pan);
    if (owner != nullptr) {
        Talum::Event surpass(Talum::kEventTypeEntity, GameEvent_SurpassShown, nullptr);
        owner->OnEvent(&surpass);
    }
    // A computer rival cannot receive a share.
    SetControlActive(m_btn_KoShare, !friendIsNpc);
    // The enabled state is set while the buttons are about to be hidden; OnShareBtnShown reads it
    // once they are shown again, so a computer rival's turn gets no hint.
    SetControlActive(m_btn_CpShare, !friendIsNpc);
    RefreshSharePanel(false);
    ShowControlIf(m_pan_Change, true);
    if (mParticle != nullptr) mParticle->Active();
    ShowControlIf(m_pan_Change, true);
}

void PosUpUIController::RefreshSharePanel(bool show) {
    if (!show) {
        HideControl(m_btn_KoShare);
        HideControl(m_btn_CpShare);
        HideControl(m_pic_AniShare);
        HideControl(m_btn_Confirm);
        return;
    }
    ShowControlIf(m_btn_Confirm, true);
    const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatPlatform;
    ZoGUIButton* shown = chat ? m_btn_CpShare : m_btn_KoShare;
    // The hint picture is not shown here: the page routes the button's show event to
    // OnShareBtnShown, which adds it.
    if (shown != nullptr) {
        shown->Show(true);
        shown->SetShowAnimPlay();
    }
}

void PosUpUIController::OnShareBtnShown(ZoGUIControl* shown) {
    if (shown != nullptr && shown->mEnable) ShowControlIf(m_pic_AniShare, true);
}

void PosUpUIController::OnShareSuccessful() {
    // The buttons stay inactive until PlaySurpass sets them again for the next friend.
    SetControlActive(m_btn_CpShare, false);
    SetControlActive(m_btn_KoShare, false);
    HideControl(m_pic_AniShare);
}

void PosUpUIController::OnShareFailed() {
    SetControlActive(m_btn_CpShare, true);
    SetControlActive(m_btn_KoShare, true);
}

void PosUpUIController::CreateParticles() {
    // Repeated calls keep the first effect. Without the anchor picture nothing is made, so the
    // controls must be handed over before this call.
    if (mParticle != nullptr || m_pic_Anilevelup == nullptr) return;
    ZoParticleSFX* effect = ParticleConfig::GetTemplate(kParticleTemplate);
    mParticle = effect != nullptr ? effect->CreateInstance() : nullptr;
    if (mParticle == nullptr) return;
    const ZoVector2& at = m_pic_Anilevelup->GetRenderRealPTAbs();
    const ZoVector2 size = m_pic_Anilevelup->mRenderSZ.ToReal(m_pic_Anilevelup->mAcceptSZLS);
    const ZoVector2 scale = m_pic_Anilevelup->GetRenderRealScale();
    // Half the scaled size is added to the top left corner: an anchor at x 100, 200 wide and drawn
    // at scale 0.5, gives 100 + 200 * 0.5 * 0.5 = 150.
    const ZoVector3 centre(at.x + size.x * scale.x * 0.5f, at.y + size.y * scale.y * 0.5f, 0.0f);
    if (!(mParticle->mLocalTransform.mTranslation == centre)) mParticle->mLocalTransform.SetTranslation(centre);
}

void PosUpUIController::UpdateParticles(float seconds) {
    if (mParticle != nullptr) mParticle->Update(seconds);
}

void PosUpUIController::DrawParticles() {
    if (mParticle == nullptr) return;
    mParticle->Render();
    if (m_pic_Anilevelup != nullptr) m_pic_Anilevelup->Redraw();
}

}  // namespace VeyGame
