#include "FriendItemHelper.h"

#include "ControlLookup.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "UserImageMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// Border frames: plain, a landlord friend, the player's own row.
constexpr unsigned long kBorderPlain = 0;
constexpr unsigned long kBorderLandlord = 1;
constexpr unsigned long kBorderOwn = 2;

}  // namespace

FriendItemData FriendItemHelper::ParseFriendItemData(ZoGUIControl* row) const {
    FriendItemData data;
    data.name = FindControl<ZoGUILabel>(row, "lab_name");
    data.npcName1 = FindControl<ZoGUILabel>(row, "lab_namenpc1");
    data.npcName2 = FindControl<ZoGUILabel>(row, "lab_namenpc2");
    data.rank = FindControl<ZoGUILabelCondition>(row, "labc_paiming");
    data.rankBg = FindControl<ZoGUIPictureCondition>(row, "picc_paimingBG");
    data.richIcon = FindControl<ZoGUIPicture>(row, "pic_RichIcon");
    data.border = FindControl<ZoGUIPictureCondition>(row, "picc_bordercover");
    data.score = FindControl<ZoGUILabel>(row, "lab_PuzzleScore");
    data.npcPic1 = FindControl<ZoGUIPicture>(row, "pic_NPC1");
    data.npcPic2 = FindControl<ZoGUIPicture>(row, "pic_NPC2");
    data.user = FindControl<ZoGUIRemotePicture>(row, "pic_User");
    data.placeholder = FindControl<ZoGUIPicture>(row, "pic_Defaule");
    data.top3 = FindControl<ZoGUIPictureCondition>(row, "picc_Top3");
    data.giveHeart = FindControl<ZoGUIButton>(row, "btn_giveheart");
    return data;
}

void FriendItemHelper::SetFriendItemBaseInfoByUni(const std::string& openId, const FriendItemData& row,
                                                  AvatarReady avatarReady, bool weekly) const {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    LocalPlayerInfo* entry =
        weekly ? player->GetWeekGameSystem().GetRankByOpenID(openId) : player->GetPuzzleFriendInfoByUin(openId);
    if (entry == nullptr) {
        return;
    }
    const bool own = openId == player->GetOpenId();
    const bool landlord = !weekly && player->IsLandLord(player->GetOtherPvpData(*entry)) == 1;
    ShowControlIf(row.richIcon, landlord);
    if (row.border != nullptr) {
        row.border->SetIndex(own ? kBorderOwn : (landlord ? kBorderLandlord : kBorderPlain));
    }
    if (LocalPlayerInfo::IsNpc(openId)) {
        const bool first = openId == "1";
        ShowControlIf(row.npcPic1, first);
        ShowControlIf(row.npcPic2, !first);
        ShowControlIf(row.user, false);
        ShowControlIf(row.placeholder, false);
        ShowControlIf(row.npcName1, first);
        ShowControlIf(row.npcName2, !first);
        ShowControlIf(row.name, false);
        return;
    }
    ShowControlIf(row.npcPic1, false);
    ShowControlIf(row.npcPic2, false);
    ShowControlIf(row.user, false);
    ShowControlIf(row.placeholder, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(avatarReady, entry->openId,
                                       PlayerUrlUtil::GetPlayerUrl(entry->headUrl, entry->IsNpc(), false));
    }
    SetDottedText(row.name, entry->name);
    ShowControlIf(row.name, true);
    ShowControlIf(row.npcName1, false);
    ShowControlIf(row.npcName2, false);
}

void FriendItemHelper::SetScore(const FriendItemData& row, int score) const {
    if (row.score != nullptr) {
        row.score->SetTextA(addSplit(score, 3));
    }
}

void FriendItemHelper::SetRank(const FriendItemData& row, int rank, bool own, bool hideGiveHeart) const {
    const unsigned long style = own ? 1 : 0;
    if (row.rank != nullptr) {
        row.rank->SetIndex(style);
        if (style < row.rank->mRenderTextList.size()) {
            ZoGUILabelCondition::RenderText text = row.rank->mRenderTextList[style];
            text.mText = ZoStringUtil::UTF8ToUnicode(std::to_string(rank));
            row.rank->SetRenderText(style, text);
        }
    }
    if (row.rankBg != nullptr) {
        row.rankBg->SetIndex(style);
    }
    if (rank >= 1 && rank <= 3 && row.top3 != nullptr) {
        row.top3->Show(false);
        row.top3->SetIndex(static_cast<unsigned long>(rank - 1));
    }
    ShowControlIf(row.giveHeart, !hideGiveHeart);
}

void FriendItemHelper::SetRankImageContent(const std::string& openId, const FriendItemData& row) const {
    ShowControlIf(row.user, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->setPic(openId, row.user, row.placeholder);
    }
}

}  // namespace VeyGame
