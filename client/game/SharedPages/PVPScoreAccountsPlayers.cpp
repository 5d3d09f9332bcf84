// The PvP result page's two rank cards (name, wins, score, pet, rich frame, head picture) and the
// reward rows beside them.
#include <cstdint>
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
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Value of GetLoginPlatform under which the cards swap stored player names for fixed guest texts.
constexpr int kPvpGuestPlatform = 5;
// Rank kind of the PvP wins.
constexpr int kPvpWinsRank = 2;

// Reads the platform on each call, so a changed login shows at the next card refresh. Only names
// taken from a stored player record are replaced; the live match rival's nickname is printed as it
// came.
bool PvpGuestLogin() { return CvPlatformUtil::GetIns()->GetLoginPlatform() == kPvpGuestPlatform; }

// A label's text; a row a screen lacks is null.
void PvpLabelText(ZoGUILabel* label, const std::string& text) {
    if (label != nullptr) label->SetTextA(text);
}

// The value is narrowed to int before addSplit, so wins and scores passed here have to fit an int.
std::string PvpGrouped(std::int64_t value) { return addSplit(static_cast<int>(value), 3); }

// True for the stages that CardsOfStage maps to the win or lose screen. Elsewhere RefreshOtherInfo
// hides the rival's score caption and leaves the score label untouched, so a new outcome stage has
// to be added in both places.
bool PvpShowsRivalScore(int stage) { return (stage >= 4 && stage <= 7) || (stage >= 11 && stage <= 14); }

// Returns null when the config centre, its challenge config or the entry for this id is absent.
// Callers read that as a reward of zero, so the rows still print numbers instead of stopping the
// refresh.
const PkgCS::PvpRewardDetail* PvpRewardDetailOf(int id) {
    const ChallengeConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
    return config != nullptr ? config->GetServerPvpRewardDetail(id) : nullptr;
}

// Index 1 is the rich frame, 0 the plain one. In a match that IsRichMatch accepts, the frame is
// rich whatever the caller passes: the live rival comes in with rich false and still gets 1 there.
// The frame is dereferenced unchecked, so a screen that shows a card must bind one.
void PvpRichFrame(ZoGUIPictureCondition* frame, const Player& me, bool rich) {
    frame->SetIndex(me.IsMatch() && PVPScoreAccountsImpl::IsRichMatch(&me) ? 1 : rich ? 1 : 0);
}

// Species 0 stands for no pet. Then, or when the player has no pet system, the picture keeps what
// it had; it is neither cleared nor hidden here.
void PvpPetHead(ZoGUIPicture* pet, const Player& me, int species) {
    if (species == 0 || me.GetPetSystem() == nullptr) return;
    me.GetPetSystem()->SetPicWithPetHeadAvatar(pet, species);
}

// The card's pet attack score after its caption; a screen that knows no score (a challenge's, given
// a negative one) shows neither.
void PvpPetAttack(const PVPScoreAccountsImpl::RankCard& card, int score) {
    // Zero is a real score and prints as 0; only a negative one counts as unknown. The number
    // label is emptied, not hidden, so a figure from an earlier refresh cannot linger beside the
    // hidden caption.
    const bool known = score >= 0;
    ShowControlIf(card.lab_petAtTip, known, true);
    PvpLabelText(card.lab_petAtScore, known ? std::to_string(score) : std::string());
}

// Starts a request whose answer comes back through ImageCallBack. The open id serves as the key
// that SetImageContent later compares with the player's id and the shown rival's id, so pass the
// id of the player on the card. Without an image manager nothing is asked and the card keeps its
// present picture.
void PvpAskAvatar(const std::string& openId, const std::string& url) {
    if (UserImageMgr::self == nullptr) return;
    UserImageMgr::self->SetContent(&PVPScoreAccountsImpl::ImageCallBack, openId,
                                   PlayerUrlUtil::GetPlayerUrl(url, false, false));
}

}  // namespace

// Fills the screen of the current stage in a fixed order: find the rival, find the reward id,
// write the reward rows, read the two scores, then fill both cards. A non-zero info.flag means
// info.text names the rival of a stored result; with flag 0 the rival comes from the pending
// challenge action. The steps share rivalId, mRewardId and target, so they cannot be freely
// reordered.
void PVPScoreAccountsImpl::RefreshPVPScoreInfo(const PvpScoreShowInfo& info) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    ChallengeSystem* challenges = me->GetChallengeSystem();
    // With flag 0 the pending action is the only source of the rival, and kind -1 means there is
    // none. Returning here leaves the screen and mRewardId as the last refresh set them.
    if (info.flag == 0 && challenges->GetPendingAction().kind == -1) return;
    // A copy, since rivalId may be replaced by info.text below and the pending action must not
    // change with it.
    std::string rivalId = challenges->GetPendingAction().openId;
    const bool playerRich = PlayerRich(me);
    const std::string myId = me->GetOpenId();
    // Kept in a member because RefreshChallengeBonueGetMore looks up the same reward later. That
    // method therefore needs this one to have run first for the challenge on show.
    mRewardId = 0;
    const bool outcome = mStage >= 4 && mStage <= 7;
    // Stages 6 and 7 use the lose screen and the rest fall to the win screen. For stages other
    // than 4 to 7 that choice means nothing, and result is read only where outcome is true.
    ResultScreen& result = (mStage == 6 || mStage == 7) ? mLose : mWin;
    if (outcome) {
        const LocalChallengeInfo* record = nullptr;
        if (!info.text.empty()) {
            rivalId = info.text;
            // Argument order picks the direction of the challenge: the sender comes first. A rival
            // named in info.text means the player sent it, and the contend-more panel is hidden.
            record = &challenges->GetChallResultInfoByUin(myId, rivalId);
            ShowControlIf(result.pan_Contendmore, false, true);
        } else {
            // The ids are swapped here: the rival sent this challenge and the player answered it,
            // so the contend-more panel is offered.
            record = &challenges->GetChallResultInfoByUin(rivalId, myId);
            ShowControlIf(result.pan_Contendmore, true, true);
        }
        // The stake is not an amount but the id of a reward detail; PvpRewardDetailOf turns it
        // into money, diamonds and cups.
        mRewardId = record->stake;
    } else if (mStage == 3) {
        // At stage 3 the stake is read from the challenge itself, not from a result record, again
        // with the rival as sender.
        mRewardId = challenges->GetChallInfoByUin(rivalId, myId).stake;
    } else {
        // The remaining stages have no stake to read. The player's value2 selects a row of the
        // server's reward table, and values[1] of that row is the reward detail id. A missing
        // config or row gives id 0, which still goes through the detail lookup below.
        const ChallengeConfig* config =
            ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
        const PkgCS::PvpReward* reward =
            config != nullptr ? config->GetServerPvpReward(static_cast<std::int32_t>(me->GetPvpData().value2))
                              : nullptr;
        mRewardId = reward != nullptr ? static_cast<int>(reward->values[1]) : 0;
    }
    // Asked only now because the outcome branch may have changed rivalId to info.text; asked
    // earlier, the icon could describe the rival of the pending action instead.
    const bool rivalRich = RivalRich(me, rivalId);
    // Without a detail all three amounts are 0 and the rows are still written, which replaces
    // figures left by an earlier reward.
    const PkgCS::PvpRewardDetail* detail = PvpRewardDetailOf(mRewardId);
    int money = detail != nullptr ? static_cast<int>(detail->value1) : 0;
    const int diamonds = detail != nullptr ? static_cast<int>(detail->value2) : 0;
    const int cups = detail != nullptr ? static_cast<int>(detail->value4) : 0;

    // Stays null for stages outside 0 to 7. RefreshMyInfo and RefreshOtherInfo return at once on
    // null, so no card is touched then.
    const ScreenCards* target = nullptr;
    // Captures the two rich flags by reference, so it must stay within this call.
    auto richIcons = [&](ZoGUIControl* self, ZoGUIControl* other) {
        ShowControlIf(self, playerRich, true);
        ShowControlIf(other, rivalRich, true);
    };
    if (mStage == 0 || mStage == 3 || mStage == 1 || mStage == 2) {
        const bool begin = mStage == 0 || mStage == 3;
        // Must agree with CardsOfStage: the head pictures arrive later and find their card through
        // that method, so a different choice here would put names on one screen and pictures on
        // another.
        target = begin ? &mBeginCards : &mWaitCards;
        // A challenge's stake is money and cups: it has no score to show, where a Score 0 would read as one.
        RefreshBonusResult(true, target->contend, 0, money, 0, cups, 0, diamonds, 0, 0);
        // Has to follow RefreshBonusResult, which shows the score row again each time it runs.
        HideRewardScore(target->contend);
        if (!begin) RefreshGetMoney();
        richIcons(begin ? mBegin.pic_RichSelfIcon : mWait.pic_RichSelfIcon,
                  begin ? mBegin.pic_RichOtherIcon : mWait.pic_RichOtherIcon);
    } else if (outcome) {
        // The winner gains money and cups, the loser loses the cups; both take the round's gold.
        const int lost = &result == &mLose ? 1 : 0;
        // From here the player's rewards go on the self card and the rival's on the other card;
        // the shared contend rows of the begin and wait screens are empty on the win and lose
        // screens.
        target = &CardsOf(result);
        money += mAccountData.gold;
        // The cups' sign is lost for the player and 1 - lost for the rival, so the two cards are
        // opposite. With 3 cups, stage 4 gives the player +3 and the rival -3; stage 6 gives -3
        // and +3. Amounts are passed without sign, as the sign has its own label.
        RefreshBonusResult(true, target->self.bonus, 0, money, lost, cups, 0, diamonds, 0, 0);
        RefreshBonusResult(true, target->other.bonus, 1 - lost, money, 1 - lost, cups, 0, diamonds, 0, 0);
        HideRewardScore(target->self.bonus);
        HideRewardScore(target->other.bonus);
        richIcons(result.pic_RichSelfIcon, result.pic_RichOtherIcon);
    }

    int myScore = 0;
    int otherScore = 0;
    // Scores are stored by role, not by player. Here the player is the sender, so senderScore is
    // the player's own and receiverScore the rival's.
    if (info.flag != 0) {
        rivalId = info.text;
        const LocalChallengeInfo& record = challenges->GetChallResultInfoByUin(myId, rivalId);
        myScore = record.senderScore;
        otherScore = record.receiverScore;
    } else if (outcome) {
        // The rival sent this challenge, so the roles turn round. If the record holds sender 900
        // and receiver 700, the player's card shows 700 and the rival's 900.
        const LocalChallengeInfo& record = challenges->GetChallResultInfoByUin(rivalId, myId);
        otherScore = record.senderScore;
        myScore = record.receiverScore;
    } else {
        // No result exists to compare with, so the player's score is that of the round just
        // accounted. The rival's stays 0 and is not printed, since stages 0 to 3 show no rival
        // score.
        myScore = mAccountData.finalScore;
    }
    ShowResultBtn(target != nullptr ? target->pan : nullptr, mStage == 1 || info.number == 0);
    // The -1 hides the pet attack caption and number on both cards.
    RefreshMyInfo(target, myScore, -1);
    RefreshOtherInfo(target, rivalId, otherScore, -1);
}

// Fills the player's own card from the stored base info and then asks for the head picture. With
// no cards, no signed-in player or no base info it returns before changing anything, mMyScore
// included.
void PVPScoreAccountsImpl::RefreshMyInfo(const ScreenCards* cards, int score, int petAttackScore) {
    Player* me = SignedInPlayer();
    if (cards == nullptr || me == nullptr) return;
    const LocalPlayerInfo* own = me->GetPlayerBaseInfoByUin(me->GetOpenId());
    if (own == nullptr) return;
    const RankCard& card = cards->self;
    PvpRichFrame(card.picc_bordercover, *me, PlayerRich(me));
    SetDottedText(card.lab_Name, PvpGuestLogin() ? UIText(kTextGuestSelfName) : own->name);
    PvpLabelText(card.lab_Numwin, PvpGrouped(Player::GetScoreByType(*own, kPvpWinsRank)));
    PvpLabelText(card.lab_Score, PvpGrouped(score));
    ShowControlIf(card.lab_ScoreCaption, true, true);
    // Holds the plain number, while the label has the grouped text.
    mMyScore = score;
    const PetSystem* pets = me->GetPetSystem();
    // No pet system gives species 0, which PvpPetHead takes as nothing to draw.
    PvpPetHead(card.pic_petselected, *me, pets != nullptr ? pets->GetFrontPetType() : 0);
    PvpPetAttack(card, petAttackScore);
    PvpAskAvatar(me->GetOpenId(), own->headUrl);
}

// Fills the rival's card from the first source that knows the rival: the player's own records,
// then the challenge system's, then the live match rival. The match system is read before a source
// is chosen, because the pet picture comes from the live rival even when the name and wins come
// from a record. It must therefore exist for challenges too.
void PVPScoreAccountsImpl::RefreshOtherInfo(const ScreenCards* cards, const std::string& rivalOpenId, int score,
                                            int petAttackScore) {
    Player* me = SignedInPlayer();
    if (cards == nullptr || me == nullptr) return;
    const RankCard& card = cards->other;
    MatchSystem* match = me->GetMatchSystem();
    const LocalRivalInfo& live = match->GetRival();
    const LocalPlayerInfo* known = me->GetPlayerBaseInfoByUin(rivalOpenId);
    // An empty id skips the challenge system, so with no stored record for it the live match rival
    // is tried next.
    if (known == nullptr && !rivalOpenId.empty())
        known = me->GetChallengeSystem()->GetPlayerBaseInfoPtrByUin(rivalOpenId);
    if (known != nullptr) {
        PvpRichFrame(card.picc_bordercover, *me, RivalRich(me, rivalOpenId));
        SetDottedText(card.lab_Name, PvpGuestLogin() ? UIText(kTextGuestRivalName) : known->name);
        PvpLabelText(card.lab_Numwin, PvpGrouped(Player::GetScoreByType(*known, kPvpWinsRank)));
        // Outside the win and lose stages the label keeps its old text; only the caption is
        // switched off.
        if (PvpShowsRivalScore(mStage)) PvpLabelText(card.lab_Score, PvpGrouped(score));
        ShowControlIf(card.lab_ScoreCaption, PvpShowsRivalScore(mStage), true);
        PvpPetHead(card.pic_petselected, *me, live.petSpecies);
        PvpPetAttack(card, petAttackScore);
        // Set before the picture is asked for. SetImageContent drops a key that differs from this
        // id, so an answer delivered during the request itself would be lost if the order were
        // reversed.
        mShownRivalId = rivalOpenId;
        PvpAskAvatar(rivalOpenId, known->headUrl);
    } else if (!live.openId.empty()) {
        // A live rival without a stored record: wins print as 0, and rich is passed as false, so
        // only a rich match gives the rich frame. The score and petAttackScore arguments are not
        // used; both figures come from the match's rival data.
        PvpRichFrame(card.picc_bordercover, *me, false);
        SetDottedText(card.lab_Name, live.nickname);
        PvpLabelText(card.lab_Numwin, "0");
        if (PvpShowsRivalScore(mStage)) PvpLabelText(card.lab_Score, PvpGrouped(live.rivalScore));
        ShowControlIf(card.lab_ScoreCaption, PvpShowsRivalScore(mStage), true);
        PvpPetHead(card.pic_petselected, *me, live.petSpecies);
        PvpPetAttack(card, live.petValue1);
        mShownRivalId = live.openId;
        PvpAskAvatar(live.openId, live.pictureUrl);
    } else {
        // Neither a record nor a live rival: the card and mShownRivalId keep their earlier values,
        // and only a debug line is written.
        ubxDebug("PVPScoreAccountsImpl::RefreshOtherInfo pother is null\n");
    }
}

// Static, so it holds no page pointer: the page may have closed while the picture was loading. It
// is looked up afresh by panel type, and if it is gone or of another class the answer is dropped.
void PVPScoreAccountsImpl::ImageCallBack(const char* key, int failed) {
    if (key == nullptr || PanelCenter::self == nullptr) return;
    if (auto* page =
            ZoDynamicCast<PVPScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, false)))
        page->SetImageContent(key, failed);
}

// Copies the control pointers of mUi into five tables of one shape, so the refresh methods can
// work on any screen without knowing its control names. Run it after mUi is bound and before the
// first refresh, and again if mUi is bound anew, as the tables do not follow later changes.
void PVPScoreAccountsImpl::BindCards() {
    const PVPResultBinder& ui = mUi;
    // Filled by position: panel, self card, other card, contend rows, more rows. Within a card the
    // order runs from panel and frame to the bonus rows. Many neighbours are labels of the same
    // type, so two swapped entries still compile and simply print in the wrong place. The empty
    // braces leave null pointers, which the row methods test for.
    mBeginCards = {ui.pan_Begin,
                   {ui.pan_Begin_pan_SelfRank,
                    ui.pan_Begin_pan_SelfRank_picc_bordercover,
                    ui.pan_Begin_pan_SelfRank_pan_Avatar_pic_User,
                    ui.pan_Begin_pan_SelfRank_pan_Avatar_pic_Defaule,
                    ui.pan_Begin_pan_SelfRank_lab_SelfName,
                    ui.pan_Begin_pan_SelfRank_lab_Numwin,
                    ui.pan_Begin_pan_SelfRank_lab_SelfScore,
                    ui.pan_Begin_pan_SelfRank_lab_SelfScoreTip,
                    ui.pan_Begin_pan_SelfRank_pic_Selfpetselected,
                    ui.pan_Begin_pan_SelfRank_lab_SelfpetAtTip,
                    ui.pan_Begin_pan_SelfRank_lab_SelfpetAtScore,
                    {ui.pan_Begin_pan_SelfRank_picc_bonus, ui.pan_Begin_pan_SelfRank_lab_add,
                     ui.pan_Begin_pan_SelfRank_lab_addnum, ui.pan_Begin_pan_SelfRank_pic_WinCup,
                     ui.pan_Begin_pan_SelfRank_lab_addwin, ui.pan_Begin_pan_SelfRank_lab_winnum,
                     ui.pan_Begin_pan_SelfRank_lab_adddia, ui.pan_Begin_pan_SelfRank_lab_adddianum,
                     ui.pan_Begin_pan_SelfRank_lab_ScoreTip, ui.pan_Begin_pan_SelfRank_lab_getscore}},
                   {ui.pan_Begin_pan_OtherRank,
                    ui.pan_Begin_pan_OtherRank_picc_bordercover,
                    ui.pan_Begin_pan_OtherRank_pan_Avatar_pic_User,
                    ui.pan_Begin_pan_OtherRank_pan_Avatar_pic_Defaule,
                    ui.pan_Begin_pan_OtherRank_lab_OtherName,
                    ui.pan_Begin_pan_OtherRank_lab_Numwin,
                    ui.pan_Begin_pan_OtherRank_lab_OtherScore,
                    ui.pan_Begin_pan_OtherRank_lab_OtherScoreTip,
                    ui.pan_Begin_pan_OtherRank_pic_Otherpetselected,
                    ui.pan_Begin_pan_OtherRank_lab_OtherpetAtTip,
                    ui.pan_Begin_pan_OtherRank_lab_OtherpetAtScore,
                    {ui.pan_Begin_pan_OtherRank_picc_bonus, ui.pan_Begin_pan_OtherRank_lab_add,
                     ui.pan_Begin_pan_OtherRank_lab_addnum, ui.pan_Begin_pan_OtherRank_pic_WinCup,
                     ui.pan_Begin_pan_OtherRank_lab_addwin, ui.pan_Begin_pan_OtherRank_lab_winnum,
                     ui.pan_Begin_pan_OtherRank_lab_adddia, ui.pan_Begin_pan_OtherRank_lab_adddianum,
                     ui.pan_Begin_pan_OtherRank_lab_ScoreTip, ui.pan_Begin_pan_OtherRank_lab_getscore}},
                   {ui.pan_Begin_pan_bonus_pan_contend_picc_bonus, ui.pan_Begin_pan_bonus_pan_contend_lab_add,
                    ui.pan_Begin_pan_bonus_pan_contend_lab_addnum, ui.pan_Begin_pan_bonus_pan_contend_pic_WinCup,
                    ui.pan_Begin_pan_bonus_pan_contend_lab_addwin, ui.pan_Begin_pan_bonus_pan_contend_lab_winnum,
                    ui.pan_Begin_pan_bonus_pan_contend_lab_adddia, ui.pan_Begin_pan_bonus_pan_contend_lab_adddianum,
                    ui.pan_Begin_pan_bonus_pan_contend_lab_ScoreTip, ui.pan_Begin_pan_bonus_pan_contend_lab_getscore},
                   {}};
    // Same shape as the begin screen. Stages 1, 2 and 10 share this table.
    mWaitCards = {
        ui.pan_SelfResult,
        {ui.pan_SelfResult_pan_SelfRank,
         ui.pan_SelfResult_pan_SelfRank_picc_bordercover,
         ui.pan_SelfResult_pan_SelfRank_pan_Avatar_pic_User,
         ui.pan_SelfResult_pan_SelfRank_pan_Avatar_pic_Defaule,
         ui.pan_SelfResult_pan_SelfRank_lab_SelfName,
         ui.pan_SelfResult_pan_SelfRank_lab_Numwin,
         ui.pan_SelfResult_pan_SelfRank_lab_SelfScore,
         ui.pan_SelfResult_pan_SelfRank_lab_SelfScoreTip,
         ui.pan_SelfResult_pan_SelfRank_pic_Selfpetselected,
         ui.pan_SelfResult_pan_SelfRank_lab_SelfpetAtTip,
         ui.pan_SelfResult_pan_SelfRank_lab_SelfpetAtScore,
         {ui.pan_SelfResult_pan_SelfRank_picc_bonus, ui.pan_SelfResult_pan_SelfRank_lab_add,
          ui.pan_SelfResult_pan_SelfRank_lab_addnum, ui.pan_SelfResult_pan_SelfRank_pic_WinCup,
          ui.pan_SelfResult_pan_SelfRank_lab_addwin, ui.pan_SelfResult_pan_SelfRank_lab_winnum,
          ui.pan_SelfResult_pan_SelfRank_lab_adddia, ui.pan_SelfResult_pan_SelfRank_lab_adddianum,
          ui.pan_SelfResult_pan_SelfRank_lab_ScoreTip, ui.pan_SelfResult_pan_SelfRank_lab_getscore}},
        {ui.pan_SelfResult_pan_OtherRank,
         ui.pan_SelfResult_pan_OtherRank_picc_bordercover,
         ui.pan_SelfResult_pan_OtherRank_pan_Avatar_pic_User,
         ui.pan_SelfResult_pan_OtherRank_pan_Avatar_pic_Defaule,
         ui.pan_SelfResult_pan_OtherRank_lab_OtherName,
         ui.pan_SelfResult_pan_OtherRank_lab_Numwin,
         ui.pan_SelfResult_pan_OtherRank_lab_OtherScore,
         ui.pan_SelfResult_pan_OtherRank_lab_OtherScoreTip,
         ui.pan_SelfResult_pan_OtherRank_pic_Otherpetselected,
         ui.pan_SelfResult_pan_OtherRank_lab_OtherpetAtTip,
         ui.pan_SelfResult_pan_OtherRank_lab_OtherpetAtScore,
         {ui.pan_SelfResult_pan_OtherRank_picc_bonus, ui.pan_SelfResult_pan_OtherRank_lab_add,
          ui.pan_SelfResult_pan_OtherRank_lab_addnum, ui.pan_SelfResult_pan_OtherRank_pic_WinCup,
          ui.pan_SelfResult_pan_OtherRank_lab_addwin, ui.pan_SelfResult_pan_OtherRank_lab_winnum,
          ui.pan_SelfResult_pan_OtherRank_lab_adddia, ui.pan_SelfResult_pan_OtherRank_lab_adddianum,
          ui.pan_SelfResult_pan_OtherRank_lab_ScoreTip, ui.pan_SelfResult_pan_OtherRank_lab_getscore}},
        {ui.pan_SelfResult_pan_bonus_pan_contend_picc_bonus, ui.pan_SelfResult_pan_bonus_pan_contend_lab_add,
         ui.pan_SelfResult_pan_bonus_pan_contend_lab_addnum, ui.pan_SelfResult_pan_bonus_pan_contend_pic_WinCup,
         ui.pan_SelfResult_pan_bonus_pan_contend_lab_addwin, ui.pan_SelfResult_pan_bonus_pan_contend_lab_winnum,
         ui.pan_SelfResult_pan_bonus_pan_contend_lab_adddia, ui.pan_SelfResult_pan_bonus_pan_contend_lab_adddianum,
         ui.pan_SelfResult_pan_bonus_pan_contend_lab_ScoreTip, ui.pan_SelfResult_pan_bonus_pan_contend_lab_getscore},
        {}};
    // Here the contend rows are the empty part, since each card shows its own bonus, and the more
    // rows are filled: sign and amount of row 1, then of row 2.
    mWinCards = {ui.pan_SelfWinResult,
                 {ui.pan_SelfWinResult_pan_SelfRank,
                  ui.pan_SelfWinResult_pan_SelfRank_picc_bordercover,
                  ui.pan_SelfWinResult_pan_SelfRank_pan_Avatar_pic_User,
                  ui.pan_SelfWinResult_pan_SelfRank_pan_Avatar_pic_Defaule,
                  ui.pan_SelfWinResult_pan_SelfRank_lab_SelfName,
                  ui.pan_SelfWinResult_pan_SelfRank_lab_Numwin,
                  ui.pan_SelfWinResult_pan_SelfRank_lab_SelfScore,
                  ui.pan_SelfWinResult_pan_SelfRank_lab_SelfScoreTip,
                  ui.pan_SelfWinResult_pan_SelfRank_pic_Selfpetselected,
                  ui.pan_SelfWinResult_pan_SelfRank_lab_SelfpetAtTip,
                  ui.pan_SelfWinResult_pan_SelfRank_lab_SelfpetAtScore,
                  {ui.pan_SelfWinResult_pan_SelfRank_picc_bonus, ui.pan_SelfWinResult_pan_SelfRank_lab_add,
                   ui.pan_SelfWinResult_pan_SelfRank_lab_addnum, ui.pan_SelfWinResult_pan_SelfRank_pic_WinCup,
                   ui.pan_SelfWinResult_pan_SelfRank_lab_addwin, ui.pan_SelfWinResult_pan_SelfRank_lab_winnum,
                   ui.pan_SelfWinResult_pan_SelfRank_lab_adddia, ui.pan_SelfWinResult_pan_SelfRank_lab_adddianum,
                   ui.pan_SelfWinResult_pan_SelfRank_lab_ScoreTip, ui.pan_SelfWinResult_pan_SelfRank_lab_getscore}},
                 {ui.pan_SelfWinResult_pan_OtherRank,
                  ui.pan_SelfWinResult_pan_OtherRank_picc_bordercover,
                  ui.pan_SelfWinResult_pan_OtherRank_pan_Avatar_pic_User,
                  ui.pan_SelfWinResult_pan_OtherRank_pan_Avatar_pic_Defaule,
                  ui.pan_SelfWinResult_pan_OtherRank_lab_OtherName,
                  ui.pan_SelfWinResult_pan_OtherRank_lab_Numwin,
                  ui.pan_SelfWinResult_pan_OtherRank_lab_OtherScore,
                  ui.pan_SelfWinResult_pan_OtherRank_lab_OtherScoreTip,
                  ui.pan_SelfWinResult_pan_OtherRank_pic_Otherpetselected,
                  ui.pan_SelfWinResult_pan_OtherRank_lab_OtherpetAtTip,
                  ui.pan_SelfWinResult_pan_OtherRank_lab_OtherpetAtScore,
                  {ui.pan_SelfWinResult_pan_OtherRank_picc_bonus, ui.pan_SelfWinResult_pan_OtherRank_lab_add,
                   ui.pan_SelfWinResult_pan_OtherRank_lab_addnum, ui.pan_SelfWinResult_pan_OtherRank_pic_WinCup,
                   ui.pan_SelfWinResult_pan_OtherRank_lab_addwin, ui.pan_SelfWinResult_pan_OtherRank_lab_winnum,
                   ui.pan_SelfWinResult_pan_OtherRank_lab_adddia, ui.pan_SelfWinResult_pan_OtherRank_lab_adddianum,
                   ui.pan_SelfWinResult_pan_OtherRank_lab_ScoreTip, ui.pan_SelfWinResult_pan_OtherRank_lab_getscore}},
                 {},
                 {ui.pan_SelfWinResult_pan_more_lab_addwin1, ui.pan_SelfWinResult_pan_more_lab_winnum1,
                  ui.pan_SelfWinResult_pan_more_lab_addwin2, ui.pan_SelfWinResult_pan_more_lab_winnum2}};
    // Mirrors the win table entry for entry, so the outcome code can fill either one through the
    // same fields.
    mLoseCards = {
        ui.pan_SelfLoseResult,
        {ui.pan_SelfLoseResult_pan_SelfRank,
         ui.pan_SelfLoseResult_pan_SelfRank_picc_bordercover,
         ui.pan_SelfLoseResult_pan_SelfRank_pan_Avatar_pic_User,
         ui.pan_SelfLoseResult_pan_SelfRank_pan_Avatar_pic_Defaule,
         ui.pan_SelfLoseResult_pan_SelfRank_lab_SelfName,
         ui.pan_SelfLoseResult_pan_SelfRank_lab_Numwin,
         ui.pan_SelfLoseResult_pan_SelfRank_lab_SelfScore,
         ui.pan_SelfLoseResult_pan_SelfRank_lab_SelfScoreTip,
         ui.pan_SelfLoseResult_pan_SelfRank_pic_Selfpetselected,
         ui.pan_SelfLoseResult_pan_SelfRank_lab_SelfpetAtTip,
         ui.pan_SelfLoseResult_pan_SelfRank_lab_SelfpetAtScore,
         {ui.pan_SelfLoseResult_pan_SelfRank_picc_bonus, ui.pan_SelfLoseResult_pan_SelfRank_lab_add,
          ui.pan_SelfLoseResult_pan_SelfRank_lab_addnum, ui.pan_SelfLoseResult_pan_SelfRank_pic_WinCup,
          ui.pan_SelfLoseResult_pan_SelfRank_lab_addwin, ui.pan_SelfLoseResult_pan_SelfRank_lab_winnum,
          ui.pan_SelfLoseResult_pan_SelfRank_lab_adddia, ui.pan_SelfLoseResult_pan_SelfRank_lab_adddianum,
          ui.pan_SelfLoseResult_pan_SelfRank_lab_ScoreTip, ui.pan_SelfLoseResult_pan_SelfRank_lab_getscore}},
        {ui.pan_SelfLoseResult_pan_OtherRank,
         ui.pan_SelfLoseResult_pan_OtherRank_picc_bordercover,
         ui.pan_SelfLoseResult_pan_OtherRank_pan_Avatar_pic_User,
         ui.pan_SelfLoseResult_pan_OtherRank_pan_Avatar_pic_Defaule,
         ui.pan_SelfLoseResult_pan_OtherRank_lab_OtherName,
         ui.pan_SelfLoseResult_pan_OtherRank_lab_Numwin,
         ui.pan_SelfLoseResult_pan_OtherRank_lab_OtherScore,
         ui.pan_SelfLoseResult_pan_OtherRank_lab_OtherScoreTip,
         ui.pan_SelfLoseResult_pan_OtherRank_pic_Otherpetselected,
         ui.pan_SelfLoseResult_pan_OtherRank_lab_OtherpetAtTip,
         ui.pan_SelfLoseResult_pan_OtherRank_lab_OtherpetAtScore,
         {ui.pan_SelfLoseResult_pan_OtherRank_picc_bonus, ui.pan_SelfLoseResult_pan_OtherRank_lab_add,
          ui.pan_SelfLoseResult_pan_OtherRank_lab_addnum, ui.pan_SelfLoseResult_pan_OtherRank_pic_WinCup,
          ui.pan_SelfLoseResult_pan_OtherRank_lab_addwin, ui.pan_SelfLoseResult_pan_OtherRank_lab_winnum,
          ui.pan_SelfLoseResult_pan_OtherRank_lab_adddia, ui.pan_SelfLoseResult_pan_OtherRank_lab_adddianum,
          ui.pan_SelfLoseResult_pan_OtherRank_lab_ScoreTip, ui.pan_SelfLoseResult_pan_OtherRank_lab_getscore}},
        {},
        {ui.pan_SelfLoseResult_pan_more_lab_addwin1, ui.pan_SelfLoseResult_pan_more_lab_winnum1,
         ui.pan_SelfLoseResult_pan_more_lab_addwin2, ui.pan_SelfLoseResult_pan_more_lab_winnum2}};
    // Serves stages 8 and 9. RefreshPVPScoreInfo does not choose this table, but a picture
    // arriving in those stages reaches it through CardsOfStage.
    mMatchCards = {
        ui.pan_MatchBegin,
        {ui.pan_MatchBegin_pan_SelfRank,
         ui.pan_MatchBegin_pan_SelfRank_picc_bordercover,
         ui.pan_MatchBegin_pan_SelfRank_pan_Avatar_pic_User,
         ui.pan_MatchBegin_pan_SelfRank_pan_Avatar_pic_Defaule,
         ui.pan_MatchBegin_pan_SelfRank_lab_SelfName,
         ui.pan_MatchBegin_pan_SelfRank_lab_Numwin,
         ui.pan_MatchBegin_pan_SelfRank_lab_SelfScore,
         ui.pan_MatchBegin_pan_SelfRank_lab_SelfScoreTip,
         ui.pan_MatchBegin_pan_SelfRank_pic_Selfpetselected,
         ui.pan_MatchBegin_pan_SelfRank_lab_SelfpetAtTip,
         ui.pan_MatchBegin_pan_SelfRank_lab_SelfpetAtScore,
         {ui.pan_MatchBegin_pan_SelfRank_picc_bonus, ui.pan_MatchBegin_pan_SelfRank_lab_add,
          ui.pan_MatchBegin_pan_SelfRank_lab_addnum, ui.pan_MatchBegin_pan_SelfRank_pic_WinCup,
          ui.pan_MatchBegin_pan_SelfRank_lab_addwin, ui.pan_MatchBegin_pan_SelfRank_lab_winnum,
          ui.pan_MatchBegin_pan_SelfRank_lab_adddia, ui.pan_MatchBegin_pan_SelfRank_lab_adddianum,
          ui.pan_MatchBegin_pan_SelfRank_lab_ScoreTip, ui.pan_MatchBegin_pan_SelfRank_lab_getscore}},
        {ui.pan_MatchBegin_pan_OtherRank,
         ui.pan_MatchBegin_pan_OtherRank_picc_bordercover,
         ui.pan_MatchBegin_pan_OtherRank_pan_Avatar_pic_User,
         ui.pan_MatchBegin_pan_OtherRank_pan_Avatar_pic_Defaule,
         ui.pan_MatchBegin_pan_OtherRank_lab_OtherName,
         ui.pan_MatchBegin_pan_OtherRank_lab_Numwin,
         ui.pan_MatchBegin_pan_OtherRank_lab_OtherScore,
         ui.pan_MatchBegin_pan_OtherRank_lab_OtherScoreTip,
         ui.pan_MatchBegin_pan_OtherRank_pic_Otherpetselected,
         ui.pan_MatchBegin_pan_OtherRank_lab_OtherpetAtTip,
         ui.pan_MatchBegin_pan_OtherRank_lab_OtherpetAtScore,
         {ui.pan_MatchBegin_pan_OtherRank_picc_bonus, ui.pan_MatchBegin_pan_OtherRank_lab_add,
          ui.pan_MatchBegin_pan_OtherRank_lab_addnum, ui.pan_MatchBegin_pan_OtherRank_pic_WinCup,
          ui.pan_MatchBegin_pan_OtherRank_lab_addwin, ui.pan_MatchBegin_pan_OtherRank_lab_winnum,
          ui.pan_MatchBegin_pan_OtherRank_lab_adddia, ui.pan_MatchBegin_pan_OtherRank_lab_adddianum,
          ui.pan_MatchBegin_pan_OtherRank_lab_ScoreTip, ui.pan_MatchBegin_pan_OtherRank_lab_getscore}},
        {ui.pan_MatchBegin_pan_bonus_pan_contend_picc_bonus, ui.pan_MatchBegin_pan_bonus_pan_contend_lab_add,
         ui.pan_MatchBegin_pan_bonus_pan_contend_lab_addnum, ui.pan_MatchBegin_pan_bonus_pan_contend_pic_WinCup,
         ui.pan_MatchBegin_pan_bonus_pan_contend_lab_addwin, ui.pan_MatchBegin_pan_bonus_pan_contend_lab_winnum,
         ui.pan_MatchBegin_pan_bonus_pan_contend_lab_adddia, ui.pan_MatchBegin_pan_bonus_pan_contend_lab_adddianum,
         ui.pan_MatchBegin_pan_bonus_pan_contend_lab_ScoreTip, ui.pan_MatchBegin_pan_bonus_pan_contend_lab_getscore},
        {}};
}

// Maps a stage to the table of the screen it uses. The pointer refers to a member of the page, so
// it must not outlive the page or be freed. An unlisted stage gives null, which SetImageContent
// takes as no card to draw on.
const PVPScoreAccountsImpl::ScreenCards* PVPScoreAccountsImpl::CardsOfStage(int stage) const {
    switch (stage) {
        case 0:
        case 3:
            return &mBeginCards;
        case 1:
        case 2:
        case 10:
            return &mWaitCards;
        case 4:
        case 5:
        case 11:
        case 12:
            return &mWinCards;
        case 6:
        case 7:
        case 13:
        case 14:
            return &mLoseCards;
        case 8:
        case 9:
            return &mMatchCards;
        default:
            return nullptr;
    }
}

// Puts a loaded head picture on the card whose player it belongs to. The card is chosen by the
// stage at arrival, not at request, so a picture asked for on the wait screen lands on the win
// screen if the stage has moved to 4 meanwhile. A failed load changes nothing.
void PVPScoreAccountsImpl::SetImageContent(const char* key, int failed) {
    Player* me = SignedInPlayer();
    if (failed != 0 || key == nullptr || me == nullptr) return;
    const ScreenCards* cards = CardsOfStage(mStage);
    if (cards == nullptr) return;
    // Compares the text of the ids, not pointers. The player's own id is tested first, so it needs
    // no match with mShownRivalId.
    const bool own = me->GetOpenId() == key;
    // A slow picture of an earlier rival stays off the card of the rival shown now.
    if (!own && mShownRivalId != key) return;
    const RankCard& card = own ? cards->self : cards->other;
    ZoGUIRemotePicture* remote = card.pic_User;
    ZoGUIPicture* fallback = card.pic_Defaule;
    // Both casts go to the common base because a braced list needs a single element type. The
    // parent is read through each pointer unchecked, so both pictures must be bound on a screen
    // that can receive one.
    for (ZoGUIControl* picture : {static_cast<ZoGUIControl*>(remote), static_cast<ZoGUIControl*>(fallback)}) {
        ReplayControl(picture->mParent);
    }
    if (UserImageMgr::self != nullptr) UserImageMgr::self->setPic(key, remote, fallback);
}

// Writes one set of reward rows. Each amount is printed beside a separate sign label, so callers
// pass the plain size and a flag: cups 3 with cupsNegative 1 reads -3, whereas passing -3 would
// print a second minus.
void PVPScoreAccountsImpl::RefreshBonusResult(bool withMoney, const BonusRows& rows, int moneyNegative, int money,
                                              int cupsNegative, int cups, int diamondsNegative, int diamonds, int score,
                                              int fallbackScore) {
    // The bonus frame stands for the whole set: a screen whose rows were bound with empty braces
    // is skipped here.
    if (rows.picc_bonus == nullptr) return;
    rows.picc_bonus->SetIndex(withMoney ? 0 : 1);
    PvpLabelText(rows.lab_add, moneyNegative != 0 ? "-" : "+");
    // Without money this label carries the diamonds instead, matching frame index 1. With money
    // 100 and diamonds 5 it prints 100 when withMoney is true and 5 when it is false.
    PvpLabelText(rows.lab_addnum, std::to_string(withMoney ? money : diamonds));
    PvpLabelText(rows.lab_addwin, cupsNegative != 0 ? "-" : "+");
    PvpLabelText(rows.lab_winnum, std::to_string(cups));
    PvpLabelText(rows.lab_adddia, diamondsNegative != 0 ? "-" : "+");
    PvpLabelText(rows.lab_adddianum, std::to_string(diamonds));
    // A score of 0 gives way to the fallback: 0 and 30 print 30, while 40 and 30 print 40. The
    // calls above pass 0 for both and then hide the row.
    PvpLabelText(rows.lab_getscore, std::to_string(score != 0 ? score : fallbackScore));
    // Shown again on each call, because HideRewardScore may have hidden the score labels for an
    // earlier result.
    ShowControlIf(rows.pic_WinCup, true, true);
    ShowControlIf(rows.lab_ScoreTip, true, true);
    ShowControlIf(rows.lab_getscore, true, true);
}

// Undoes the last part of RefreshBonusResult for results whose reward has no score; the next such
// call brings both labels back.
void PVPScoreAccountsImpl::HideRewardScore(const BonusRows& rows) {
    HideControl(rows.lab_ScoreTip);
    HideControl(rows.lab_getscore);
}

// Splits the gain into two rows: row 2 is the round's gold, row 1 what the challenge adds. It
// relies on mRewardId from RefreshPVPScoreInfo and on mAccountData. One sign flag serves both
// rows.
void PVPScoreAccountsImpl::RefreshChallengeBonueGetMore(const MoreRows& more, int negative) {
    // The last label stands for the whole set; begin, wait and match screens bind none of it.
    if (more.lab_winnum2 == nullptr) return;
    const int gold = mAccountData.gold;
    const PkgCS::PvpRewardDetail* detail = PvpRewardDetailOf(mRewardId);
    const int rewardMoney = detail != nullptr ? static_cast<int>(detail->value1) : 0;
    // With gold 20 and reward money 100, row 2 reads 20 and row 1 reads 100 at stage 4, together
    // the 120 printed on the player's card. At stage 6 row 1 reads 0, and at a stage outside 4 to
    // 7, such as 11, it repeats the gold, 20.
    PvpLabelText(more.lab_winnum2, std::to_string(gold));
    PvpLabelText(more.lab_addwin2, negative != 0 ? "-" : "+");
    // A won challenge adds the reward's money, a lost one nothing.
    const int amount = (mStage == 4 || mStage == 5) ? rewardMoney : (mStage == 6 || mStage == 7) ? 0 : gold;
    PvpLabelText(more.lab_addwin1, negative != 0 ? "-" : "+");
    PvpLabelText(more.lab_winnum1, std::to_string(amount));
}

// Shows the round's gold on the wait screen, for stages 1 and 2. It is kept apart from the contend
// rows, which there show only the stake and do not include this gold.
void PVPScoreAccountsImpl::RefreshGetMoney() {
    ShowControlIf(mWait.pan_GotMoney, true, true);
    PvpLabelText(mUi.pan_GotMoney_lab_addnum, std::to_string(mAccountData.gold));
}

}  // namespace VeyGame
