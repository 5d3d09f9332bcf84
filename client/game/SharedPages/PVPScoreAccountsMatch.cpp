// The PvP result page in a live match: the search, rival-found, waiting and outcome panels with
// what the stake brings each side, the rival's status marks and phrase, and the draw's message.
#include <string>

#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerSession.h"
#include "MatchSystem.h"
#include "MessageInfo.h"
#include "PVPScoreAccountsImpl.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleGameSources.h"
#include "PvpMatchStatus.h"
#include "RoundResultPageHost.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Marks of the status pictures: ready and left.
constexpr int kPvpStatusReady = 0;
constexpr int kPvpStatusLeft = 1;

// The draw box's answer goes to the page of the registry as it is when the box closes: a scene
// switch while the box is up deletes the page that showed it, and then the answer does nothing.
class PvpDrawBoxSlot : public MessageSlot {
public:
    void Invoke(int button, void* data) override {
        if (PanelCenter::self == nullptr) return;
        const auto& panels = PanelCenter::self->GetPanels();
        auto found = panels.find(PanelType_PVPScoreAccounts);
        if (found == panels.end() || found->second == nullptr) return;
        if (auto* page = ZoDynamicCast<PVPScoreAccountsImpl>(found->second)) page->OnDraw(button, data);
    }
    void* GetThis() override { return nullptr; }
};

// A status mark of the win and of the lose panel set to index, and shown when show is true.
void PvpMatchMarks(ZoGUIPictureCondition* win, ZoGUIPictureCondition* lose, int index, bool show) {
    for (ZoGUIPictureCondition* mark : {win, lose}) {
        if (mark == nullptr) continue;
        mark->SetIndex(static_cast<unsigned long>(index));
        if (show) ShowControlIf(mark, true, true);
    }
}

// The gains of one card: signs (true "-") and amounts of gold, cups and diamonds.
struct PvpMatchGain {
    bool goldLost = false;
    int gold = 0;
    bool cupsLost = false;
    int cups = 0;
    bool diamondsLost = false;
    int diamonds = 0;
};

}  // namespace

void PVPScoreAccountsImpl::RefreshMatchScoreInfo(const PvpScoreShowInfo& info) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    MatchSystem* match = me->GetMatchSystem();
    if (info.flag == 0 && match->mBetState == 1) {
        ubxDebug("PVPScoreAccountsImpl::RefreshMatchScoreInfo MatchState_Unknow\n");
        return;
    }
    const LocalRivalInfo& rival = match->GetRival();
    const LocalMyInfo& mine = match->GetMine();
    const bool playerRich = PlayerRich(me);
    const bool rivalRich = RivalRich(me, rival.openId);
    const int roundGold = mAccountData.gold;
    const PkgCS::PvpMatchRewardConfig* config = match->GetConfigById(match->mChosenType);
    const bool gold = match->IsMoneyMatch(match->mChosenType);
    const int stake = config == nullptr ? 0 : static_cast<int>(gold ? config->value2 : config->value3);
    const int fee = config == nullptr ? 0 : static_cast<int>(gold ? config->value5 : config->value6);
    const int cups = config != nullptr ? static_cast<int>(config->value4) : 0;
    const int winScore = config != nullptr ? static_cast<int>(config->value8) : 0;
    const int loseScore = config != nullptr ? static_cast<int>(config->value9) : 0;
    // What the winner takes: both stakes less the fee.
    const int pot = 2 * stake - fee;

    auto fill = [this](const BonusRows& row, bool goldFirst, const PvpMatchGain& gain, int score, int fallback) {
        RefreshBonusResult(goldFirst, row, gain.goldLost ? 1 : 0, gain.gold, gain.cupsLost ? 1 : 0, gain.cups,
                           gain.diamondsLost ? 1 : 0, gain.diamonds, score, fallback);
    };
    const ScreenCards* cards = nullptr;
    ZoGUIButton* report = nullptr;
    ZoGUIControl* selfIcon = nullptr;
    ZoGUIControl* otherIcon = nullptr;
    switch (mStage) {
        case 8:
        case 9:
        case 10: {
            const bool waiting = mStage == 10;
            cards = waiting ? &mWaitCards : &mMatchCards;
            selfIcon = waiting ? mWait.pic_RichSelfIcon : mMatch.pic_RichSelfIcon;
            otherIcon = waiting ? mWait.pic_RichOtherIcon : mMatch.pic_RichOtherIcon;
            // Once the rival is known the round's gold rides along.
            const int found = mStage == 9 ? roundGold : 0;
            PvpMatchGain gain;
            gain.cups = cups;
            gain.gold = gold ? pot + found : found;
            gain.diamonds = gold ? 0 : pot;
            fill(cards->contend, gold, gain, winScore, loseScore);
            break;
        }
        case 11:
        case 12:
        case 13:
        case 14: {
            const bool won = mStage <= 12;
            ResultScreen& screen = won ? mWin : mLose;
            cards = &CardsOf(screen);
            report = screen.btn_report;
            selfIcon = screen.pic_RichSelfIcon;
            otherIcon = screen.pic_RichOtherIcon;
            ShowControlIf(screen.pan_Contendmore, true, true);
            // Both take the round's gold; the winner takes the pot and the cups from the loser.
            PvpMatchGain own;
            own.gold = won && gold ? pot + roundGold : roundGold;
            own.cupsLost = !won;
            own.cups = cups;
            own.diamonds = won && !gold ? pot : 0;
            PvpMatchGain theirs = own;
            theirs.goldLost = won && gold;
            theirs.cupsLost = won;
            theirs.diamondsLost = won && !gold;
            const int score = won ? winScore : 0;
            const int fallback = won ? 0 : loseScore;
            fill(cards->self.bonus, true, own, score, fallback);
            fill(cards->other.bonus, true, theirs, score, fallback);
            break;
        }
        default:
            break;
    }
    if (cards != nullptr) {
        // A rich match shows both players' landlord icons whatever their titles.
        const bool rich = IsRichMatch(me);
        ShowControlIf(selfIcon, rich || playerRich, true);
        ShowControlIf(otherIcon, rich || rivalRich, true);
        if (report != nullptr && me->IsMatch() && rival.rivalFlag) ShowControlIf(report, true, true);
    }
    ShowResultBtn(cards != nullptr ? cards->pan : nullptr, false);
    RefreshMyInfo(cards, mine.score, mine.value4);
    RefreshOtherInfo(cards, rival.openId, rival.rivalScore, rival.rivalLastValue);
}

void PVPScoreAccountsImpl::RefreshRivalInfo() {
    mRivalInfoShown = false;
    ControlModule(9);
    RefreshMatchScoreInfo(PvpScoreShowInfo{});
    GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_KNOW_RIVAL);
}

void PVPScoreAccountsImpl::RefreshRivalInfoAgain() {
    Player* me = SignedInPlayer();
    // A stage on screen is the match already shown.
    if (me == nullptr || mStage != kNoStage) return;
    MatchSystem* match = me->GetMatchSystem();
    mRivalInfoShown = true;
    ControlModule(match->mRematchStage);
    mAnimStopCount = 1;
    RefreshMatchScoreInfo(PvpScoreShowInfo{});
    match->mChatPollOn = true;
}

void PVPScoreAccountsImpl::RefreshMatchBonueGetMore(const MoreRows& more, int lose) {
    if (more.lab_addwin1 == nullptr) return;
    Player* me = SignedInPlayer();
    const MatchSystem* match = me != nullptr ? me->GetMatchSystem() : nullptr;
    const PkgCS::PvpMatchRewardConfig* config = match != nullptr ? match->GetConfigById(match->mChosenType) : nullptr;
    const bool gold = match != nullptr && match->IsMoneyMatch(match->mChosenType);
    int amount = 0;
    if (config != nullptr && match->mBetState == 0) {
        amount = gold ? 2 * static_cast<int>(config->value2) - static_cast<int>(config->value5)
                      : 2 * static_cast<int>(config->value3) - static_cast<int>(config->value6);
    }
    const char* sign = lose != 0 ? "-" : "+";
    SetLabelText(more.lab_addwin1, sign);
    // Only a won gold match adds the pot to the gold line.
    const bool won = mStage == 11 || mStage == 12;
    SetLabelText(more.lab_winnum1, std::to_string(gold && won ? amount : 0));
    SetLabelText(more.lab_addwin2, sign);
    SetLabelText(more.lab_winnum2, std::to_string(mAccountData.gold));
}

void PVPScoreAccountsImpl::ShowDraw() {
    if (PopupGUI::self == nullptr) return;
    MessageInfo info;
    info.type = kMessageTypePopUpQu;
    info.texts = {UIText(kTextMatchDraw)};
    info.kind1 = kMessageButtonGo;
    info.buttonCallback = new PvpDrawBoxSlot();
    PopupGUI::self->ShowMessage(info);
}

void PVPScoreAccountsImpl::SetMatchIdle(MatchSystem* match) {
    match->CancelABet();
    match->mBetState = 1;
    match->mChosenType = 0;
    match->mRematch = false;
    match->mRematchStage = -1;
}

void PVPScoreAccountsImpl::OnDraw(int, void*) {
    // Only the round result's scene ends a drawn match.
    if (!OwnedByResult()) return;
    Player* me = SignedInPlayer();
    RoundResultPageHost* result = mAccountsComp;
    if (me != nullptr) {
        MatchSystem* match = me->GetMatchSystem();
        SetMatchIdle(match);
        match->mChatPollOn = false;
        match->mIdlePollOn = false;
    }
    result->OutPVPAccountsPage(true);
    // The lobby opens the match lobby again when it comes back.
    if (me != nullptr) me->GetChallengeSystem()->mPendingDropped = true;
}

void PVPScoreAccountsImpl::UpdateRivalChat() {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    MatchSystem* match = me->GetMatchSystem();
    // The chat reply carries the rival's latest phrase; before one came, his status record's.
    const std::string& text = !match->mChatText.empty() ? match->mChatText : match->GetRival().chatText;
    if (text.empty()) return;
    SetLabelText(mWin.lab_OtherWintips, text);
    SetLabelText(mLose.lab_OtherWintips, text);
}

void PVPScoreAccountsImpl::UpdateRivalReadyStatus() {
    PvpMatchMarks(mWin.picc_Otherstatus, mLose.picc_Otherstatus, kPvpStatusReady, true);
    // The bar held the rematch back until the rival's status came: he is ready for another.
    if (OwnedByResult() && mUi.pan_tongbu->mVisible && mUi.btn_Restart->mEnable) {
        ShowControlIf(mUi.btn_Restart, true, true);
    }
}

void PVPScoreAccountsImpl::UpdateMyReadyStatus() {
    PvpMatchMarks(mWin.picc_Selfstatus, mLose.picc_Selfstatus, kPvpStatusReady, true);
}

void PVPScoreAccountsImpl::UpdateRivalLeaveStatus() {
    if (SignedInPlayer() == nullptr) return;
    ShowControlIf(mUi.btn_Restart, false, true);
    ShowControlIf(mUi.pan_tongbu_lab_Nobodytips, true, true);
    PvpMatchMarks(mWin.picc_Otherstatus, mLose.picc_Otherstatus, kPvpStatusLeft, true);
}

void PVPScoreAccountsImpl::UpdateRivalLeaveStatusMain() {
    if (SignedInPlayer() == nullptr) return;
    for (ResultScreen* screen : {&mWin, &mLose}) {
        if (screen->pan_OtherRank != nullptr) screen->pan_OtherRank->SetUserAnimPlay();
        ShowControlIf(screen->lab_Nobodytips, true, true);
    }
    // The lobby only marks him gone; the marks show with the result.
    PvpMatchMarks(mWin.picc_Otherstatus, mLose.picc_Otherstatus, kPvpStatusLeft, false);
    SetControlActive(mUi.btn_Restart, false);
}

void PVPScoreAccountsImpl::CloseReturn() { SetControlActive(mUi.pan_tongbu_btn_Confirm, false); }

}  // namespace VeyGame
