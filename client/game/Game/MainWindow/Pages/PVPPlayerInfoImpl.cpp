// The PvP stage panel: the stage thresholds of the PvP levels, the stage a player's cups reached
// (a stage is reached by exceeding its threshold), his head picture and landlord marks.

#include "PVPPlayerInfoImpl.h"

#include <cstdint>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerCore.h"
#include "LocalPlayerInfo.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PvpConfigTables.h"
#include "UserImageMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace VeyGame {

namespace {

// The rank kind of the PvP cup count.
constexpr int kStageCupKind = 2;

void ShowStageControl(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

}  // namespace

void PVPPlayerInfoImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (args.mSender == mUi.btn_Back) Hide(true);
}

// Fills every part from the entry passed in, so the panel can be reused for another player without
// closing it. Only the signed-in player's own data and his landlord test come from elsewhere;
// without a signed-in player it stops before touching a control.
void PVPPlayerInfoImpl::RefreshInfo(const LocalPlayerInfo& entry) {
    // Has to be set before the picture request further down: SetImageContent accepts an answer
    // only for this id.
    mPlayerOpenId = entry.openId;
    GameNetHandler* hub = GameNetHandler::GetInstance();
    Player* player = hub != nullptr ? hub->GetPlayer() : nullptr;
    if (player == nullptr) return;

    // The player's own cups come from his PvP record, anyone else's from the score of kind 2 in
    // the rank entry.
    const std::int32_t cups = entry.openId == player->GetOpenId()
                                  ? static_cast<std::int32_t>(player->GetPvpData().pvpScore)
                                  : static_cast<std::int32_t>(Player::GetScoreByType(entry, kStageCupKind));
    SetLabelText(mUi.lab_Numwin, std::to_string(cups));

    // A stage whose level the server did not send shows no threshold and is never reached.
    const ChallengeConfig* levels = ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
    // Index of the stage row, from 0; -1 stands for no stage reached.
    int reached = -1;
    // Rows count from 0 but PvP levels from 1, so row 0 asks for level 1.
    for (std::size_t i = 0; i < mUi.lab_Cost.size(); ++i) {
        const PkgCS::PvpLevel* level =
            levels != nullptr ? levels->GetServerPvpLevel(static_cast<std::int32_t>(i) + 1) : nullptr;
        if (level == nullptr) {
            SetLabelText(mUi.lab_Cost[i], std::string());
            continue;
        }
        SetLabelText(mUi.lab_Cost[i], ">" + std::to_string(level->value2));
        // The loop does not stop at the first hit, so the last row whose threshold lies below the
        // cups wins. With thresholds 100, 200 and 300 and exactly 200 cups, row 0 passes (100 <
        // 200) and row 1 does not (200 < 200), so reached stays 0. A negative cup count reaches
        // nothing.
        if (cups >= 0 && static_cast<std::int64_t>(level->value2) < cups) reached = static_cast<int>(i);
    }

    // ShowOneStagePanel changes a single row, so the highlight left by the previous player must be
    // cleared first.
    HideAllStagePanel();
    if (reached < 0) {
        ShowStageControl(mUi.picc_wincup, false);
        ShowStageControl(mUi.lab_None, true);
    } else {
        ShowOneStagePanel(reached);
        ShowStageControl(mUi.picc_wincup, true);
        mUi.picc_wincup->SetIndex(static_cast<unsigned long>(reached));
        ShowStageControl(mUi.lab_None, false);
    }

    // Back to the placeholder before the request goes out; otherwise the last player's picture
    // would stay up for an entry without a picture address or a download that fails.
    ShowStageControl(mUi.pic_User, false);
    ShowStageControl(mUi.pic_Defaule, true);
    if (UserImageMgr::self != nullptr && !entry.headUrl.empty())
        UserImageMgr::self->SetContent(&PVPPlayerInfoImpl::ImageCallBack, entry.openId,
                                       PlayerUrlUtil::GetPlayerUrl(entry.headUrl, false, false));

    const bool landlord = player->IsLandLord(player->GetOtherPvpData(entry)) != 0;
    ShowStageControl(mUi.pic_RichOtherIcon, landlord);
    ShowStageControl(mUi.picc_bordercover, landlord);
}

void PVPPlayerInfoImpl::HideAllStagePanel() {
    for (std::size_t i = 0; i < mUi.pan_Stage.size(); ++i) {
        ShowStageControl(mUi.pic_NomrmalBG[i], true);
        ShowStageControl(mUi.pan_HighlightBG[i], false);
    }
}

void PVPPlayerInfoImpl::ShowOneStagePanel(int index) {
    // An index outside the rows is ignored, which also keeps the array accesses below in range.
    if (index < 0 || static_cast<std::size_t>(index) >= mUi.pan_Stage.size()) return;
    const auto at = static_cast<std::size_t>(index);
    ShowStageControl(mUi.pic_NomrmalBG[at], false);
    ShowStageControl(mUi.pan_HighlightBG[at], true);
}

// Static because the image manager is given a plain function pointer, so the page is found again
// through the panel centre. When the page no longer exists the answer is dropped.
void PVPPlayerInfoImpl::ImageCallBack(const char* openId, int result) {
    if (openId == nullptr || PanelCenter::self == nullptr) return;
    auto* page = ZoDynamicCast<PVPPlayerInfoImpl>(PanelCenter::self->GetPanel(PanelType_PVPPlayerInfo, false));
    if (page != nullptr) page->SetImageContent(openId, result);
}

void PVPPlayerInfoImpl::SetImageContent(const char* openId, int result) {
    // A late answer for a player no longer shown is ignored.
    if (result != 0 || openId == nullptr || mPlayerOpenId != openId || UserImageMgr::self == nullptr) return;
    ShowStageControl(mUi.pic_User, true);
    UserImageMgr::self->setPic(openId, mUi.pic_User, mUi.pic_Defaule);
}

}  // namespace VeyGame
