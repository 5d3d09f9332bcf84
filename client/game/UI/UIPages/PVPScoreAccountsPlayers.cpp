// The PvP result page's two rank cards (name, wins, score, pet, rich frame, head picture) and the
// reward rows beside them.
#include <string>

#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "LabelText.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PuzzleGameSources.h"
#include "PvpConfigTables.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Login platform on which the cards print fixed guest texts instead of the names in the stored
// player info. The live rival's nickname in RefreshOtherInfo is printed on every platform.
constexpr int kPvpGuestPlatform = 5;
// Rank kind of the PvP wins.
constexpr int kPvpWinsRank = 2;

bool PvpGuestLogin() { return CvPlatformUtil::GetIns()->GetLoginPlatform() == kPvpGuestPlatform; }

// A label the panel lacks is skipped, so callers name their labels without looking for them first.
void PvpLabelText(ZoGUIPanel* panel, const char* name, const std::string& text) {
    if (auto* label = FindControl<ZoGUILabel>(panel, name)) label->SetTextA(text);
}

std::string PvpGrouped(std::int64_t value) { return addSplit(static_cast<int>(value), 3); }

// These are the stages ScreenOfStage puts on the win and lose screens. At stage 10 lab_OtherScore
// is left untouched, at stage 11 it is filled.
bool PvpShowsRivalScore(int stage) { return (stage >= 4 && stage <= 7) || (stage >= 11 && stage <= 14); }

// Null when there is no config centre or no challenge config. Callers also accept a null row and
// then count its amounts as 0.
const PkgCS::PvpRewardDetail* PvpRewardDetailOf(int id) {
    const ChallengeConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
    return config != nullptr ? config->GetServerPvpRewardDetail(id) : nullptr;
}

// Index 1 is the rich frame. It is taken when a match is on and IsRichMatch holds, and otherwise
// when rich is true, so a rich match frames both cards whatever each player's own flag says.
void PvpRichFrame(ZoGUIPanel* rank, const Player& me, bool rich) {
    auto* frame = FindControl<ZoGUIPictureCondition>(rank, "picc_bordercover");
    if (frame == nullptr) return;
    frame->SetIndex(me.IsMatch() && PVPScoreAccountsImpl::IsRichMatch(&me) ? 1 : rich ? 1 : 0);
}

// Species 0 draws nothing and leaves the picture as it was.
void PvpPetHead(ZoGUIPanel* rank, const char* name, const Player& me, int species) {
    auto* pet = FindControl<ZoGUIPicture>(rank, name);
    if (pet == nullptr || species == 0 || me.GetPetSystem() == nullptr) return;
    me.GetPetSystem()->SetPicWithPetHeadAvatar(pet, species);
}

// The request carries the open id as its key and a static callback rather than a page pointer. The
// answer finds its page and card again through ImageCallBack and SetImageContent, which compare
// that key with the ids shown.
void PvpAskAvatar(const std::string& openId, const std::string& url) {
    if (UserImageMgr::self == nullptr) return;
    UserImageMgr::self->SetContent(&PVPScoreAccountsImpl::ImageCallBack, openId,
                                   PlayerUrlUtil::GetPlayerUrl(url, false, false));
}

}  // namespace

// Settles the reward id first, fills the bonus rows of the stage's screen from it, then hands that
// screen and the two scores to RefreshMyInfo and RefreshOtherInfo. The stage picks the screen,
// while info tells which side sent the challenge.
void PVPScoreAccountsImpl::RefreshPVPScoreInfo(const PvpScoreShowInfo& info) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    ChallengeSystem* challenges = me->GetChallengeSystem();
    // Without the flag the rival comes from the pending action, so a kind of -1 leaves nobody to
    // show. With the flag set the rival is read from info.text further down.
    if (info.flag == 0 && challenges->GetPendingAction().kind == -1) return;
    // A copy, because the branches below may replace it with info.text.
    std::string rivalId = challenges->GetPendingAction().openId;
    const bool playerRich = PlayerRich(me);
    const std::string myId = me->GetOpenId();
    mRewardId = 0;
    const bool outcome = mStage >= 4 && mStage <= 7;
    // Read only when outcome holds, so falling back to the win screen at other stages has no
    // effect.
    ResultScreen& result = (mStage == 6 || mStage == 7) ? mLose : mWin;
    if (outcome) {
        const LocalChallengeInfo* record = nullptr;
        if (!info.text.empty()) {
            rivalId = info.text;
            // The sender's id goes first and the receiver's second. A rival named in info.text
            // means the player sent this challenge; with an empty text the rival sent it, and the
            // ids change places.
            record = &challenges->GetChallResultInfoByUin(myId, rivalId);
            ShowControlIf(result.pan_Contendmore, false, true);
        } else {
            record = &challenges->GetChallResultInfoByUin(rivalId, myId);
            ShowControlIf(result.pan_Contendmore, true, true);
        }
        mRewardId = record->stake;
    } else if (mStage == 3) {
        mRewardId = challenges->GetChallInfoByUin(rivalId, myId).stake;
    } else {
        // Outside a challenge the stake comes from the server's reward for value2 of the player's
        // PvP data. Its values[1] serves as the id of the reward detail, and a missing reward
        // gives id 0.
        const ChallengeConfig* config =
            ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
        const PkgCS::PvpReward* reward =
            config != nullptr ? config->GetServerPvpReward(static_cast<std::int32_t>(me->GetPvpData().value2))
                              : nullptr;
        mRewardId = reward != nullptr ? static_cast<int>(reward->values[1]) : 0;
    }
    // Asked only now, because the outcome branch may have put another id into rivalId.
    const bool rivalRich = RivalRich(me, rivalId);
    const PkgCS::PvpRewardDetail* detail = PvpRewardDetailOf(mRewardId);
    // Not const like the other two amounts: an outcome adds the round's gold to it before the rows
    // are drawn.
    int money = detail != nullptr ? static_cast<int>(detail->value1) : 0;
    const int diamonds = detail != nullptr ? static_cast<int>(detail->value2) : 0;
    const int cups = detail != nullptr ? static_cast<int>(detail->value4) : 0;

    ZoGUIPanel* target = nullptr;
    auto richIcons = [&](ZoGUIControl* self, ZoGUIControl* other) {
        ShowControlIf(self, playerRich, true);
        ShowControlIf(other, rivalRich, true);
    };
    // The split matches ScreenOfStage: 0 and 3 use the begin screen, 1 and 2 the wait screen.
    // Stages outside 0 to 7 leave target null, and both card refreshes then return at once.
    if (mStage == 0 || mStage == 3 || mStage == 1 || mStage == 2) {
        const bool begin = mStage == 0 || mStage == 3;
        target = begin ? mBegin.pan : mWait.pan;
        RefreshBonusResult(true, FindControl<ZoGUIPanel>(target, "pan_contend"), 0, money, 0, cups, 0, diamonds, 0, 0);
        if (!begin) RefreshGetMoney();
        richIcons(begin ? mBegin.pic_RichSelfIcon : mWait.pic_RichSelfIcon,
                  begin ? mBegin.pic_RichOtherIcon : mWait.pic_RichOtherIcon);
    } else if (outcome) {
        // The winner gains money and cups, the loser loses the cups; both take the round's gold.
        const int lost = &result == &mLose ? 1 : 0;
        target = result.pan;
        // A reward of 500 with 30 gold from the round gives 530, the number written in both rows.
        money += mAccountData.gold;
        // The cups carry opposite signs in the two rows: at stage 4 the player's row shows a plus
        // and the rival's a minus, at stage 6 the other way round.
        RefreshBonusResult(true, result.pan_SelfRank, 0, money, lost, cups, 0, diamonds, 0, 0);
        RefreshBonusResult(true, result.pan_OtherRank, 1 - lost, money, 1 - lost, cups, 0, diamonds, 0, 0);
        richIcons(result.pic_RichSelfIcon, result.pic_RichOtherIcon);
    }

    int myScore = 0;
    int otherScore = 0;
    if (info.flag != 0) {
        rivalId = info.text;
        // The player is the sender of this record, so senderScore is the player's own. In the next
        // branch the rival is the sender and the two fields change roles.
        const LocalChallengeInfo& record = challenges->GetChallResultInfoByUin(myId, rivalId);
        myScore = record.senderScore;
        otherScore = record.receiverScore;
    } else if (outcome) {
        const LocalChallengeInfo& record = challenges->GetChallResultInfoByUin(rivalId, myId);
        otherScore = record.senderScore;
        myScore = record.receiverScore;
    } else {
        // The rival's score stays 0 here; stages 0 to 3 do not print it.
        myScore = mAccountData.finalScore;
    }
    ShowResultBtn(target, mStage == 1 || info.number == 0);
    RefreshMyInfo(target, myScore, -1);
    RefreshOtherInfo(target, rivalId, otherScore, -1);
}

// Without a panel, a signed-in player or stored info for the player's own id, the card and
// mMyScore keep their old values. The card is looked up under the given panel, since each screen
// can hold one of the same name.
void PVPScoreAccountsImpl::RefreshMyInfo(ZoGUIPanel* panel, int score, int petAttackScore) {
    Player* me = SignedInPlayer();
    if (panel == nullptr || me == nullptr) return;
    const LocalPlayerInfo* own = me->GetPlayerBaseInfoByUin(me->GetOpenId());
    if (own == nullptr) return;
    auto* rank = FindControl<ZoGUIPanel>(panel, "pan_SelfRank");
    PvpRichFrame(rank, *me, PlayerRich(me));
    SetDottedText(FindControl<ZoGUILabel>(rank, "lab_SelfName"),
                  PvpGuestLogin() ? UIText(kTextGuestSelfName) : own->name);
    PvpLabelText(rank, "lab_Numwin", PvpGrouped(Player::GetScoreByType(*own, kPvpWinsRank)));
    PvpLabelText(rank, "lab_SelfScore", PvpGrouped(score));
    mMyScore = score;
    PvpPetHead(rank, "pic_Selfpetselected", *me, RankRows::OwnFrontPet(*me));
    PvpLabelText(rank, "lab_SelfpetAtScore", std::to_string(petAttackScore));
    PvpAskAvatar(me->GetOpenId(), own->headUrl);
}

// Takes the rival from the first source that has one: the player's stored info, the challenge
// system's info for a non-empty id, then the live match rival. With none of them the card stays as
// it is and a debug line is written.
void PVPScoreAccountsImpl::RefreshOtherInfo(ZoGUIPanel* panel, const std::string& rivalOpenId, int score,
                                            int petAttackScore) {
    Player* me = SignedInPlayer();
    if (panel == nullptr || me == nullptr) return;
    auto* rank = FindControl<ZoGUIPanel>(panel, "pan_OtherRank");
    MatchSystem* match = me->GetMatchSystem();
    const LocalRivalInfo& live = match->GetRival();
    const LocalPlayerInfo* known = me->GetPlayerBaseInfoByUin(rivalOpenId);
    if (known == nullptr && !rivalOpenId.empty())
        known = me->GetChallengeSystem()->GetPlayerBaseInfoPtrByUin(rivalOpenId);
    if (known != nullptr) {
        PvpRichFrame(rank, *me, RivalRich(me, rivalOpenId));
        SetDottedText(FindControl<ZoGUILabel>(rank, "lab_OtherName"),
                      PvpGuestLogin() ? UIText(kTextGuestRivalName) : known->name);
        PvpLabelText(rank, "lab_Numwin", PvpGrouped(Player::GetScoreByType(*known, kPvpWinsRank)));
        if (PvpShowsRivalScore(mStage)) PvpLabelText(rank, "lab_OtherScore", PvpGrouped(score));
        PvpPetHead(rank, "pic_Otherpetselected", *me, live.petSpecies);
        PvpLabelText(rank, "lab_OtherpetAtScore", std::to_string(petAttackScore));
        // Set before the picture is asked for, because SetImageContent drops a picture whose key
        // differs from this id.
        mShownRivalId = rivalOpenId;
        PvpAskAvatar(rivalOpenId, known->headUrl);
    } else if (!live.openId.empty()) {
        // No rich flag is looked up for a rival known only from the match, so the frame turns rich
        // only through a rich match.
        PvpRichFrame(rank, *me, false);
        SetDottedText(FindControl<ZoGUILabel>(rank, "lab_OtherName"), live.nickname);
        PvpLabelText(rank, "lab_Numwin", "0");
        if (PvpShowsRivalScore(mStage)) PvpLabelText(rank, "lab_OtherScore", PvpGrouped(live.rivalScore));
        PvpPetHead(rank, "pic_Otherpetselected", *me, live.petSpecies);
        PvpLabelText(rank, "lab_OtherpetAtScore", std::to_string(live.petValue1));
        // The live rival's id is kept rather than rivalOpenId, since the picture below is
        // requested under it.
        mShownRivalId = live.openId;
        PvpAskAvatar(live.openId, live.pictureUrl);
    } else {
        ubxDebug("PVPScoreAccountsImpl::RefreshOtherInfo pother is null\n");
    }
}

// Looks the page up anew on each answer. If the page is gone, or the panel found is of another
// type, the picture is dropped.
void PVPScoreAccountsImpl::ImageCallBack(const char* key, int failed) {
    if (key == nullptr || PanelCenter::self == nullptr) return;
    if (auto* page =
            ZoDynamicCast<PVPScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, false)))
        page->SetImageContent(key, failed);
}

// Null for a stage without a screen; SetImageContent then draws nothing.
ZoGUIPanel* PVPScoreAccountsImpl::ScreenOfStage(int stage) const {
    switch (stage) {
        case 0:
        case 3:
            return mBegin.pan;
        case 1:
        case 2:
        case 10:
            return mWait.pan;
        case 4:
        case 5:
        case 11:
        case 12:
            return mWin.pan;
        case 6:
        case 7:
        case 13:
        case 14:
            return mLose.pan;
        case 8:
        case 9:
            return mMatch.pan;
        default:
            return nullptr;
    }
}

// Either result may be null.
void PVPScoreAccountsImpl::FindPicControl(const ZoGUIPanel* panel, ZoGUIRemotePicture*& remote,
                                          ZoGUIPicture*& fallback) {
    remote = FindControl<ZoGUIRemotePicture>(panel, "pic_User");
    fallback = FindControl<ZoGUIPicture>(panel, "pic_Defaule");
    // A remote picture is a picture too: the fallback must be the plain one.
    if (fallback != nullptr && ZoDynamicCast<ZoGUIRemotePicture>(fallback) != nullptr) fallback = nullptr;
}

// Puts a loaded picture on the card its key belongs to, on the screen of the current stage, which
// may have changed since the request. A failed load leaves the card alone.
void PVPScoreAccountsImpl::SetImageContent(const char* key, int failed) {
    Player* me = SignedInPlayer();
    if (failed != 0 || key == nullptr || me == nullptr) return;
    ZoGUIPanel* screen = ScreenOfStage(mStage);
    if (screen == nullptr) return;
    const bool own = me->GetOpenId() == key;
    // A slow picture of an earlier rival stays off the card of the rival shown now.
    if (!own && mShownRivalId != key) return;
    auto* rank = FindControl<ZoGUIPanel>(screen, own ? "pan_SelfRank" : "pan_OtherRank");
    ZoGUIRemotePicture* remote = nullptr;
    ZoGUIPicture* fallback = nullptr;
    FindPicControl(rank, remote, fallback);
    // Replays the parent of each picture found, before the new image is set below.
    for (ZoGUIControl* picture : {static_cast<ZoGUIControl*>(remote), static_cast<ZoGUIControl*>(fallback)}) {
        if (picture != nullptr) ReplayControl(picture->mParent);
    }
    if (UserImageMgr::self != nullptr) UserImageMgr::self->setPic(key, remote, fallback);
}

// Signs and amounts go to separate labels, so callers pass the amount unsigned with a flag that is
// non-zero for a minus. withMoney selects picture 0 and puts money in lab_addnum; otherwise
// picture 1 is used and the diamonds go there.
void PVPScoreAccountsImpl::RefreshBonusResult(bool withMoney, ZoGUIPanel* panel, int moneyNegative, int money,
                                              int cupsNegative, int cups, int diamondsNegative, int diamonds, int score,
                                              int fallbackScore) {
    if (panel == nullptr) return;
    if (auto* kind = FindControl<ZoGUIPictureCondition>(panel, "picc_bonus")) kind->SetIndex(withMoney ? 0 : 1);
    PvpLabelText(panel, "lab_add", moneyNegative != 0 ? "-" : "+");
    PvpLabelText(panel, "lab_addnum", std::to_string(withMoney ? money : diamonds));
    PvpLabelText(panel, "lab_addwin", cupsNegative != 0 ? "-" : "+");
    PvpLabelText(panel, "lab_winnum", std::to_string(cups));
    PvpLabelText(panel, "lab_adddia", diamondsNegative != 0 ? "-" : "+");
    PvpLabelText(panel, "lab_adddianum", std::to_string(diamonds));
    // A score of 0 counts as not given and fallbackScore is printed: 0 and 40 print 40, while 25
    // and 40 print 25.
    PvpLabelText(panel, "lab_getscore", std::to_string(score != 0 ? score : fallbackScore));
}

// lab_winnum2 shows the round's gold at every stage, while lab_winnum1 depends on the stage. With
// 500 reward money and 30 gold, stage 4 prints 500, stage 6 prints 0 and stage 1 prints 30. Both
// amounts share the sign chosen by negative.
void PVPScoreAccountsImpl::RefreshChallengeBonueGetMore(ZoGUIPanel* panel, int negative) {
    if (panel == nullptr) return;
    const int gold = mAccountData.gold;
    const PkgCS::PvpRewardDetail* detail = PvpRewardDetailOf(mRewardId);
    const int rewardMoney = detail != nullptr ? static_cast<int>(detail->value1) : 0;
    PvpLabelText(panel, "lab_winnum2", std::to_string(gold));
    PvpLabelText(panel, "lab_addwin2", negative != 0 ? "-" : "+");
    // A won challenge adds the reward's money, a lost one nothing.
    const int amount = (mStage == 4 || mStage == 5) ? rewardMoney : (mStage == 6 || mStage == 7) ? 0 : gold;
    PvpLabelText(panel, "lab_addwin1", negative != 0 ? "-" : "+");
    PvpLabelText(panel, "lab_winnum1", std::to_string(amount));
}

// Touches only the wait screen, so RefreshPVPScoreInfo calls it for stages 1 and 2 alone.
void PVPScoreAccountsImpl::RefreshGetMoney() {
    ShowControlIf(mWait.pan_GotMoney, true, true);
    PvpLabelText(mWait.pan_GotMoney, "lab_addnum", std::to_string(mAccountData.gold));
}

}  // namespace VeyGame
