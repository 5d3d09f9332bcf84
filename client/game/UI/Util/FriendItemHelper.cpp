/*
 * Fills one friends' rank row in independent steps: identity, score, rank and picture. The
 * identity step finds the player in the weekly ranking or the level friends, then picks either a
 * rival's fixed picture and name or a friend's placeholder, dotted name and avatar request. The
 * picture itself appears later, when SetRankImageContent reveals it, so that call belongs after
 * the identity step, which hides it. Row controls used without a null test must exist in the
 * layout.
 */
#include "FriendItemHelper.h"

#include "ControlLookup.h"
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

void FriendItemHelper::SetFriendItemBaseInfoByUni(const std::string& openId, const tpl_LevelFriendBinder& row,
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
    // The weekly contest shows no landlord mark, and there the profile is not even looked up.
    const bool landlord = !weekly && player->IsLandLord(player->GetOtherPvpData(*entry)) == 1;
    ShowControlIf(row.pic_RichIcon, landlord);
    // The player's own border wins over the landlord one, while the landlord icon set above stays
    // visible on the own row too.
    row.picc_bordercover->SetIndex(own ? kBorderOwn : (landlord ? kBorderLandlord : kBorderPlain));
    if (LocalPlayerInfo::IsNpc(openId)) {
        // Id "1" picks the first rival's picture and name; every other rival id gets the second.
        // The return below keeps rivals from requesting an avatar.
        const bool first = openId == "1";
        ShowControlIf(row.pic_NPC1, first);
        ShowControlIf(row.pic_NPC2, !first);
        ShowControlIf(row.pic_User, false);
        ShowControlIf(row.pic_Defaule, false);
        ShowControlIf(row.lab_namenpc1, first);
        ShowControlIf(row.lab_namenpc2, !first);
        ShowControlIf(row.lab_name, false);
        return;
    }
    ShowControlIf(row.pic_NPC1, false);
    ShowControlIf(row.pic_NPC2, false);
    ShowControlIf(row.pic_User, false);
    // The placeholder stands in until the avatar is there; a row reused from a rival also needs
    // its rival controls hidden.
    ShowControlIf(row.pic_Defaule, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(avatarReady, entry->openId,
                                       PlayerUrlUtil::GetPlayerUrl(entry->headUrl, entry->IsNpc(), false));
    }
    SetDottedText(row.lab_name, entry->name);
    ShowControlIf(row.lab_name, true);
    ShowControlIf(row.lab_namenpc1, false);
    ShowControlIf(row.lab_namenpc2, false);
}

void FriendItemHelper::SetScore(const tpl_LevelFriendBinder& row, int score) const {
    row.lab_PuzzleScore->SetTextA(addSplit(score, 3));
}

void FriendItemHelper::SetRank(const tpl_LevelFriendBinder& row, int rank, bool own, bool hideGiveHeart) const {
    const unsigned long style = own ? 1 : 0;
    row.labc_paiming->SetIndex(style);
    if (style < row.labc_paiming->mRenderTextList.size()) {
        // Edits a copy of the style's render text, so that only the number changes and the rest of
        // its settings are written back as they were.
        ZoGUILabelCondition::RenderText text = row.labc_paiming->mRenderTextList[style];
        text.mText = ZoStringUtil::UTF8ToUnicode(std::to_string(rank));
        row.labc_paiming->SetRenderText(style, text);
    }
    row.picc_paimingBG->SetIndex(style);
    if (rank >= 1 && rank <= 3) {
        row.picc_Top3->Show(false);
        // Badge pictures count from 0, so rank 2 takes picture 1.
        row.picc_Top3->SetIndex(static_cast<unsigned long>(rank - 1));
    }
    ShowControlIf(row.btn_giveheart, !hideGiveHeart);
}

void FriendItemHelper::SetRankImageContent(const std::string& openId, const tpl_LevelFriendBinder& row) const {
    ShowControlIf(row.pic_User, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->setPic(openId, row.pic_User, row.pic_Defaule);
    }
}

}  // namespace VeyGame
