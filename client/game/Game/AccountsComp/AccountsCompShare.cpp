// The timed result's rank-up, medal and shares: which friends the accepted round passed, the
// rank-up page's rows, and the share texts sent to the platforms and the game server.
#include <algorithm>
#include <string>
#include <vector>

#include "AccountsComp.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "JqPlatformRecords.h"
#include "KestrelWindow.h"
#include "LocalPlayerInfo.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PosUpImpl.h"
#include "PuzzleGameSources.h"
#include "ShareToHelper.h"
#include "ShareUIImpl.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"

namespace VeyGame {

namespace {

// The achievement keyword that records whether the round passed a friend.
constexpr int kKeywordPassedFriend = 9;

// Fills in the identity part of a row. Score, level text, rank and landlord mark are left to the
// caller, because the own row and the friends' rows get them from different places.
PosInfo RowOf(const LocalPlayerInfo& entry) {
    PosInfo row;
    row.mOpenId = entry.openId;
    row.mHeadUrl = entry.headUrl;
    row.mName = entry.name;
    row.mIsNpc = entry.isNpc;
    row.mVipLevel = entry.vipKind;
    return row;
}

}  // namespace

// Compares the old place with the one in the ranking now and collects the friends passed on the
// way up. Places count from 0. It sets mRankUp and mMedalDue afresh on each run, so a result from
// an earlier call does not linger.
void AccountsComp::ResertPosChange(int) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    const LocalPlayerInfo own = me->GetMyRankInfo();
    const std::int32_t now = own.rankNum;
    mRankUp = false;
    mMedalDue = false;
    std::vector<const LocalPlayerInfo*> passed;
    // Zero or negative when the player did not climb, and also for the starting mOldPos of -1, so
    // the search is skipped.
    const std::int32_t climbed = std::min(mOldPos - now, kMostPassed);
    if (climbed > 0) {
        // Equals now + climbed, so the loop ends just below the own place. From 7 to 2, climbed is
        // 3 and start 5, giving places 5, 4 and 3; from 4 to 2 it looks at 4 and 3.
        const std::int32_t start = std::min(mOldPos, now + kMostPassed);
        for (std::int32_t k = 0; k < climbed; ++k) {
            // Stops before the cast, which would turn a negative place into a huge index.
            if (start - k < 0) break;
            const LocalPlayerInfo& entry = me->GetPlayerBaseInfoByIndex(static_cast<unsigned>(start - k));
            // A friend counts as passed when the entry has an id, the round set a new best and the
            // friend's score is below the final score; an equal score does not count.
            if (!entry.openId.empty() && mNewBest && Player::GetScoreByType(entry, 0) < mFinalScore)
                passed.push_back(&entry);
        }
    }
    GameNetHandler* hub = GameNetHandler::GetInstance();
    const PageAsking asking(PanelType_ScoreAccounts);
    if (!passed.empty()) {
        hub->ReqSetAchievementKeyword(0, kKeywordPassedFriend, 1);
        mRankUp = true;
        RefreshPosChangeUI(own, passed);
        // The first three places, 0 to 2, earn a medal: place 1 stores 1 in mMedalPos, place 5
        // stores -1.
        mMedalDue = now < 3;
        mMedalPos = now < 3 ? now : -1;
    } else {
        hub->ReqSetAchievementKeyword(0, kKeywordPassedFriend, 0);
    }
    // Comes last because it reads the mRankUp decided above.
    SetPosUpState();
}

void AccountsComp::RefreshPosChangeUI(const LocalPlayerInfo& own, const std::vector<const LocalPlayerInfo*>& passed) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    PosInfo self = RowOf(own);
    self.mLevelText = std::to_string(mLevel);
    self.mScore = mFinalScore;
    // Shown counting from 1. It has to be read before the loop, which overwrites mOldPos.
    self.mRank = mOldPos + 1;
    self.mIsLandLord = me->IsLandLord(me->GetPvpData()) != 0;
    std::vector<PosInfo> rows;
    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(passed.size(), kMostPassed));
    for (std::int32_t k = 0; k < count; ++k) {
        const LocalPlayerInfo& entry = *passed[static_cast<std::size_t>(k)];
        PosInfo row = RowOf(entry);
        row.mScore = static_cast<std::int32_t>(Player::GetScoreByType(entry, 0));
        row.mLevelText = std::to_string(Player::GetBaseInfoLevel(entry));
        // With own place 2 and three friends the rows show ranks 5, 4 and 3, in the order the
        // friends were collected, lowest first.
        row.mRank = own.rankNum + count - k;
        row.mIsLandLord = me->IsLandLord(me->GetOtherPvpData(entry)) != 0;
        mOldPos = entry.rankNum;
        rows.push_back(row);
    }
    if (PanelCenter::self != nullptr) {
        if (auto* page = ZoDynamicCast<PosUpImpl>(PanelCenter::self->GetPanel(PanelType_PosUp, true))) {
            page->mSelfPos = self;
            page->mPosList = rows;
        }
    }
    // The first row, the lowest friend passed, becomes the one named in the share texts. The check
    // is needed because front() on an empty vector is undefined.
    if (!rows.empty()) {
        mFriendOpenId = rows.front().mOpenId;
        mFriendNickname = rows.front().mName;
    }
}

// The page is due only with a signed-in player, a ranking that isn't empty and a friend passed.
void AccountsComp::SetPosUpState() {
    Player* me = SignedInPlayer();
    mPosUpPageDue = me != nullptr && me->GetRankCount() > 0 && mRankUp;
}

std::string AccountsComp::ShareText(int kind) const {
    std::string text = ShareToHelper::MessageText(kind);
    // The name goes in as typed: it is put in place, never read as a template.
    replace_string(text, "$score$", std::to_string(mFinalScore));
    // Filled in after the score, so a nickname that itself contains "$score$" stays as typed.
    replace_string(text, "$name$", mFriendNickname);
    return text;
}

void AccountsComp::Share2Ko(int kind, bool flag) { ShareToHelper::Share2Ko(kind, flag, ShareText(kind)); }

// Passes no text along, unlike Share2Ko.
void AccountsComp::Share2Chirpy(int kind, bool flag) { ShareToHelper::Share2Chirpy(kind, flag); }

void AccountsComp::BringSurpassDialog(const std::string& openId, const std::string& nickname) {
    // Stored before ShareText, which reads the nickname, and kept so that Send2Server later
    // reports the same friend.
    mFriendOpenId = openId;
    mFriendNickname = nickname;
    const std::string text = ShareText(kShareFriendPassed);
    auto* page = PanelCenter::self != nullptr
                     ? ZoDynamicCast<ShareUIImpl>(PanelCenter::self->GetPanel(PanelType_Share, true))
                     : nullptr;
    if (page == nullptr) return;
    page->Share(kShareFriendPassed, text, true);
    page->Show(true);
    page->BringToFront();
}

void AccountsComp::Send2Server(int kind) {
    const std::string text = ShareText(kind);
    // Kind 4 is addressed to the stored friend; the other kinds carry the kind and the text alone.
    if (kind == kShareFriendPassed) {
        GameNetHandler::GetInstance()->ReqShareFriendExceedMsg(mFriendOpenId, mFriendNickname, text, false);
    } else {
        GameNetHandler::GetInstance()->ReqShareToLumeoMsg(kind, text);
    }
}

// 0 means that nothing is shown, which is the case when the player cancelled; an unknown code gets
// the general text.
std::int32_t AccountsComp::ShareFailureText(std::int32_t code) {
    switch (code) {
        case eFlag_Ko_Cancelled:
        case eFlag_Cp_Cancelled:
            return 0;
        case eFlag_Ko_NotInstalled:
            return kTextShareCancelled;
        case eFlag_Ko_ApiUnsupported:
            return kTextShareRefused;
        case eFlag_Cp_NotInstalled:
            return kTextAppNotInstalled;
        case eFlag_Cp_ApiUnsupported:
            return kTextAppTooOld;
        default:
            return kTextShareNotSent;
    }
}

void AccountsComp::OnShareFailed(void* result) {
    // The record must hold at least two 32-bit words. Without a record the code is 0.
    const std::int32_t code = result != nullptr ? static_cast<const std::int32_t*>(result)[1] : 0;
    const std::int32_t textId = ShareFailureText(code);
    if (textId != 0 && PopupGUI::self != nullptr) {
        MessageInfo info;
        info.type = kMessageTypePopUpQu;
        info.texts = {UIText(textId)};
        info.kind1 = kMessageButtonOk;
        PopupGUI::self->ShowMessage(info);
    }
    // Sent even when no box was shown, so the panels also hear of a cancelled share.
    if (PanelCenter::self != nullptr) PanelCenter::self->Notify(KestrelCtrlMsg_ShareFailed, nullptr);
}

}  // namespace VeyGame
