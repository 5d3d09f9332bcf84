/*
 * Fills and drives a stage's start card from the signed-in player's puzzle system. Refresh blanks
 * the controls first and then only switches things on, so stars, pass conditions and the boss
 * picture all depend on ResetUI having run before them. Conditions go from the stage's record
 * through SelectConditions and PassText into a flat list of labels that OnBound lays out in the
 * order kGroupFirst expects. Clicks go to the window component or, for other controls, to the rank
 * helper, which also receives the avatars that arrive through a static callback.
 */
#include "PuzzleDetailImpl.h"

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// The longest prefix of text within bytes that does not end inside a UTF-8 sequence.
std::string CutUtf8(const std::string& text, std::size_t bytes) {
    // The early return also guarantees that text[bytes] exists for the loop below.
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // With a limit of 255 and a three-byte character at bytes 254 to 256, text[255] is a
    // continuation byte, so end steps back to 254 and the whole character is dropped.
    return text.substr(0, end);
}

}  // namespace

// The callback is a static member and carries no page pointer, so it finds the page again when an
// avatar arrives.
PuzzleDetailImpl::PuzzleDetailImpl() { mRankHelper.m_pfnImageCallBack = &PuzzleDetailImpl::UserImageCallBack; }

void PuzzleDetailImpl::OnBound() {
    // The pass labels in one list, group after group, each pair a lead label and a text label.
    mPassLabels.clear();
    // The lambda is generic because the groups differ in length. Each texts array has to be at
    // least as long as its leads array, since only the leads' size bounds the loop.
    auto addGroup = [this](const auto& leads, const auto& texts) {
        for (std::size_t i = 0; i < leads.size(); ++i) {
            mPassLabels.push_back(leads[i]);
            mPassLabels.push_back(texts[i]);
        }
    };
    // The order of these three calls is what kGroupFirst encodes: three pairs fill entries 0 to 5,
    // four pairs 6 to 13 and five pairs 14 to 23. Reordering them, or changing a group's size,
    // means changing kGroupFirst too.
    addGroup(mUi.pan_pass_pan_passrow_lab_passtips, mUi.pan_pass_pan_passrow_lab_pass);
    addGroup(mUi.pan_pass2_pan_passrow_lab_passtips, mUi.pan_pass2_pan_passrow_lab_pass);
    addGroup(mUi.pan_pass3_pan_passrow_lab_passtips, mUi.pan_pass3_pan_passrow_lab_pass);
    mPassTips = {mUi.pan_pass_lab_passtips, mUi.pan_pass2_lab_passtips, mUi.pan_pass3_lab_passtips};
    mRankHelper.Bind(mUi, PanelType_PuzzleDetail);
    RegisterCtrlHandler(ZoGUIEvent_AnimStop, mUi.pan_Ani,
                        new ZoGUIEventHandlerMem<PuzzleDetailImpl>(this, &PuzzleDetailImpl::CbOnHideAnimStop));
}

void PuzzleDetailImpl::CbOnHideAnimStop(ZoGUIEventArgs&) {}

void PuzzleDetailImpl::Refresh() {
    // Runs before the player check, so without a signed-in player the stars, conditions and boss
    // of an earlier stage do not linger.
    ResetUI();
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const StageIDStruct stage = player->GetPuzzleSystem().mCurStageID;
    mUi.lab_titlenum->SetTextA(std::to_string(stage.stageId));
    RefreshStarUI();
    RefreshPassConditionUI();
    mRankHelper.Refresh(false, false, false);
}

void PuzzleDetailImpl::ResetUI() {
    for (ZoGUIPictureCondition* star : mUi.picc_levelstar) {
        star->SetIndex(0);
    }
    for (ZoGUILabel* label : mPassLabels) ShowControlIf(label, false, true);
    for (ZoGUILabel* label : mPassTips) ShowControlIf(label, false, true);
    ShowControlIf(mUi.lab_tips, false, true);
    ShowControlIf(mUi.pic_BOSSAnim, false, true);
}

void PuzzleDetailImpl::RefreshStarUI() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PkgCS::StageData data{};
    if (!player->GetPuzzleSystem().GetStageData(player->GetPuzzleSystem().mCurStageID, data)) return;
    // Only lights stars and never clears one, hence the need for ResetUI first. Stars beyond the
    // number of pictures are ignored; a count of 2 sets pictures 0 and 1.
    for (std::size_t i = 0; i < mUi.picc_levelstar.size() && i < data.stars; ++i) {
        mUi.picc_levelstar[i]->SetIndex(1);
    }
}

std::vector<CSSuccessCondition> PuzzleDetailImpl::SelectConditions(const std::vector<CSSuccessCondition>& all) {
    std::vector<CSSuccessCondition> shown;
    bool collect = false;
    bool drop = false;
    // The first condition of each limited range wins and later ones are skipped, while types
    // outside the ranges may repeat. A list of types 31, 10, 33, 36, 38, 5 comes out as 31, 36, 5.
    for (const CSSuccessCondition& condition : all) {
        const int type = condition.type;
        if (type == 10) continue;
        if (type >= 30 && type <= 35) {
            if (collect) continue;
            collect = true;
        } else if (type >= 36 && type <= 38) {
            if (drop) continue;
            drop = true;
        }
        shown.push_back(condition);
    }
    return shown;
}

std::string PuzzleDetailImpl::PassText(const CSSuccessCondition& condition, bool timeLimit) {
    const int id = PuzzleSystem::GetIDByPuzzlePassType(condition.type, static_cast<int>(condition.value1));
    // Checked before the tables, so a type without a pass id reads "Unknown" even when no
    // configuration is loaded; a known type without tables gives an empty text.
    if (id == -1) return "Unknown";
    VeyGameConfig* tables = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (tables == nullptr) return std::string();
    // Only the text is swapped in a time-limit stage; the number filled in is still chosen by the
    // condition's own type.
    const int textId = condition.type == kTimeLimitScoreType && timeLimit ? kTimeLimitPassText : id;
    // Type 8 shows its second value, although the id lookup above uses value1 for it as for the
    // others.
    const std::uint32_t number = condition.type == 8 ? condition.value2 : condition.value1;
    const std::string text = SafeFormat(tables->GetPuzzlePassTextByID(textId), {FormatArg::Integer(number)});
    return CutUtf8(text, kPassTextBytes);
}

void PuzzleDetailImpl::RefreshPassConditionUI() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    const CSStageSimpleInfo* info = model.GetStageSimpleInfo(model.mCurStageID);
    if (info == nullptr) return;
    const bool timeLimit = model.IsInTimeLimitStage(model.mCurStageID);
    const std::vector<CSSuccessCondition> shown = SelectConditions(info->conditions);
    const std::size_t n = shown.size();
    // Six and more run on from the first group without a heading.
    int first = 0;
    // One to three conditions use the first group, four the second and five the third, each under
    // its own heading. An empty list still shows the first heading, with no labels under it.
    int heading = n <= 3 ? 0 : (n == 4 ? 1 : (n == 5 ? 2 : -1));
    if (heading >= 0) {
        first = kGroupFirst[heading];
        if (static_cast<std::size_t>(heading) < mPassTips.size()) ShowControlIf(mPassTips[heading], true, true);
    }
    const std::size_t pairs = mPassLabels.size() / 2;
    for (std::size_t i = 0; i < n && i < pairs; ++i) {
        const CSSuccessCondition& condition = shown[i];
        const std::string text = PassText(condition, timeLimit);
        // A boss condition brings up the tip and the boss picture in addition to its own pair of
        // labels.
        if (condition.type == kBossCondition) {
            ShowControlIf(mUi.lab_tips, true, true);
            ShowBoss(true);
        }
        // Pair i takes two neighbouring entries. With five conditions first is 14, so the last
        // pair (i = 4) lands on 22 and 23, the end of the list. With seven, first is 0 and the
        // pairs run over entries 0 to 13, across the first two groups.
        const std::size_t k = static_cast<std::size_t>(first) + 2 * i;
        // The loop bounds i by the total number of pairs without regard to first, so this check
        // keeps a later start from running past the end.
        if (k + 1 >= mPassLabels.size()) break;
        ShowControlIf(mPassLabels[k], true, true);
        ShowControlIf(mPassLabels[k + 1], true, true);
        mPassLabels[k + 1]->SetTextA(text);
    }
}

void PuzzleDetailImpl::ShowBoss(bool show) {
    if (!show) {
        ShowControlIf(mUi.pic_BOSSAnim, false, true);
        return;
    }
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    const CSStageSimpleInfo* info = model.GetStageSimpleInfo(model.mCurStageID);
    const PkgCS::StageBossCfg* boss =
        info != nullptr ? model.GetPuzzleBossCfgByBossID(static_cast<int>(info->bossId)) : nullptr;
    // Without a stage record or a boss configuration the picture keeps its state, which is hidden
    // when ResetUI ran before.
    if (boss == nullptr) return;
    if (PetSystem* pets = player->GetPetSystem()) {
        pets->SetAnimationByAvatarIndex(mUi.pic_BOSSAnim, 1, static_cast<std::int32_t>(boss->value2), kBossScale);
    }
    mUi.pic_BOSSAnim->Show(true);
}

void PuzzleDetailImpl::ControlShow(int worldType) {
    // An entry type not listed here neither shows the card nor moves on to another page.
    switch (worldType) {
        case 5:
            if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterPuzzleProp(true);
            break;
        case 0:
        case 1:
        case 2:
        case 3:
        case 7:
        case 8:
            Show(true);
            mUi.pan_Ani->SetShowAnimPlay();
            break;
        default:
            break;
    }
}

void PuzzleDetailImpl::ControlHide() { mUi.pan_Ani->SetHideAnimPlay(); }

void PuzzleDetailImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // The base handler gets every click, even those dropped by the checks below.
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (mPuzzleWindowComp == nullptr || !mVisible || sender == nullptr) return;
    if (sender == mUi.btn_start) {
        PostPetEntityEvent(GameEvent_StartSound);
        mPuzzleWindowComp->EnterPuzzleProp(true);
    } else if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        mPuzzleWindowComp->RollBack();
    } else {
        // Everything that is neither start nor back is offered to the rank helper, so a new button
        // on this card needs its own branch above.
        mRankHelper.HandleButtonClick(args);
    }
}

void PuzzleDetailImpl::UpdateRankStatus(const std::string& openId, int status) {
    mRankHelper.UpdateRankStatus(openId, static_cast<SwitchStatus>(status));
}

void PuzzleDetailImpl::InitBaseRank() { mRankHelper.InitBaseRank(); }

void PuzzleDetailImpl::InitDetailRank() { mRankHelper.InitDetailRank(); }

void PuzzleDetailImpl::UserImageCallBack(const char* key, int) {
    if (PanelCenter::self == nullptr || key == nullptr) return;
    // The page is looked up anew because it may have gone between the avatar request and the
    // answer; the cast gives null for a panel of another type.
    auto* page = ZoDynamicCast<PuzzleDetailImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleDetail, false));
    if (page != nullptr) page->mRankHelper.SetRankImageContent(key);
}

}  // namespace VeyGame
