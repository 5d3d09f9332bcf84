// The real-time match lobby: the stakes of the world and rich matches, the checks before joining
// one (opening hours, level, currencies, the stake), the join itself and the page's ways out.
#include "PvpNewMatchImpl.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "ChallengeSystem.h"
#include "CommonEvent.h"
#include "ControlLookup.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "GameNetHandlerUtil.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PetInfoDesignHelper.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

namespace VeyGame {

namespace {

// Data texts are filled into a 256-byte buffer: at most 255 bytes, cut on a character boundary.
constexpr std::size_t kMatchTextRoom = 256;
// Pixels of list beyond the view before an arrow shows.
constexpr float kMatchArrowSlack = 10.0f;

// A game event to the entity manager (sounds, the pet home's match flag).
void PostMatchLobbyEvent(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::EntityManager::self->OnEvent(&event);
}

// A common event without values to the GUI manager (the lobby's not-enough prompts).
void PostMatchLobbyGuiEvent(std::int32_t id) {
    if (Talum::GUIManager::self == nullptr) return;
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    Talum::GUIManager::self->OnEvent(&event);
}

void TellMatchLobby(const std::string& text) {
    // The text goes in as the single entry of the message's text list; without a popup GUI nothing
    // is told.
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {text}, kMessageButtonOk);
}

// A translation used as a printf-style format with the given texts, as the buffer holds it.
std::string FillMatchText(std::int32_t id, const std::vector<std::string>& texts) {
    // The format takes its arguments by position, so the order of texts must match the
    // translation. Numbers arrive here already turned into text by MatchNumber.
    std::vector<FormatArg> args;
    args.reserve(texts.size());
    for (const std::string& text : texts) args.push_back(FormatArg::Text(text));
    const std::string filled = SafeFormat(UIText(id), args);
    return filled.substr(0, GameNetHandlerUtil::Utf8Fit(filled, kMatchTextRoom));
}

// Shown or hidden with animation when the flag differs.
void ShowMatchControl(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

std::string MatchNumber(std::int64_t value) { return std::to_string(value); }

// The top currency bar, built when missing.
PuzzleCommonHeadImpl* MatchLobbyTopBar() {
    return PanelCenter::self != nullptr
               ? ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true))
               : nullptr;
}

}  // namespace

void PvpNewMatchImpl::OnBound() {
    // The braces fill StakePanel by position, so their order must follow the order of its members.
    // The gold panels have no score label and pass nullptr for it; RefreshStakePanel writes that
    // label only when its diamond flag is true, so the flag has to agree with the panel given.
    const PVPMatch2Binder& ui = mUi;
    mGoldMoney1 = {ui.pan_GoldMoney1, ui.pan_GoldMoney1_btn_Enter, ui.lab_CostMNum1,   ui.lab_NumMBonus1,
                   nullptr,           ui.pic_CostticketM1,         ui.lab_ticketMidM1, ui.pan_GoldMoney1_pan_ticket};
    mGoldMoney3 = {ui.pan_GoldMoney3, ui.pan_GoldMoney3_btn_Enter, ui.lab_CostMNum3,   ui.lab_NumMBonus3,
                   nullptr,           ui.pic_CostticketM3,         ui.lab_ticketMidM3, ui.pan_GoldMoney3_pan_ticket};
    mGoldDia1 = {ui.pan_GoldDia1,   ui.pan_GoldDia1_btn_Enter, ui.lab_CostDNum1,   ui.lab_NumDBonus1,
                 ui.lab_SocreDNum1, ui.pic_CostticketD1,       ui.lab_ticketMidD1, ui.pan_GoldDia1_pan_ticket};
    mGoldDia3 = {ui.pan_GoldDia3,   ui.pan_GoldDia3_btn_Enter, ui.lab_CostDNum3,   ui.lab_NumDBonus3,
                 ui.lab_SocreDNum3, ui.pic_CostticketD3,       ui.lab_ticketMidD3, ui.pan_GoldDia3_pan_ticket};
}

void PvpNewMatchImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Shows of the page's own controls reach this hook too: only the page's own show counts.
    if (args.mSender != this) return;
    // Both arrows start hidden; OnEventVScrollChanged decides about them once the list reports a
    // scroll.
    ShowMatchControl(mUi.pic_UpArrow, false);
    ShowMatchControl(mUi.pic_DownArrow, false);
    mUi.pan_PVPMatch->SetShowAnimPlay();
    if (Player* player = SignedInPlayer()) {
        RefreshBetInfo();
        BringToFront();
        // A match is chosen here: no asynchronous challenge stays current.
        ChallengeSystem* challenges = player->GetChallengeSystem();
        // A reference into the challenge system, so the resets below change its own record. The
        // rival is compared before openId is cleared, since afterwards the match could no longer
        // be recognised; a pending rival with another id is kept.
        LocalRecord& current = challenges->GetPendingAction();
        if (challenges->mPendingRival == current.openId) challenges->mPendingRival.clear();
        current.value = 0;
        current.kind = -1;
        current.openId.clear();
    }
    // Raised after the page's own BringToFront, so that the currency bar ends up above the page.
    if (PuzzleCommonHeadImpl* bar = MatchLobbyTopBar()) {
        bar->BringToFront();
        bar->Show(true);
    }
}

void PvpNewMatchImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    if (args.mSender == this) mUi.pan_PVPMatch->SetHideAnimPlay();
}

void PvpNewMatchImpl::HideMatchWnd() {
    Hide(true);
    // The page hides even without a controller; only the return to the lobby needs one.
    if (mMainWindowComp == nullptr) return;
    mMainWindowComp->BackMainWindow();
    mMainWindowComp->SetPanelAnimPlay(true);
}

// ---- Stakes ----

void PvpNewMatchImpl::RefreshStakePanel(const StakePanel& panel, int configId, bool diamond, Player& player) {
    const PkgCS::PvpMatchRewardConfig* config = player.GetMatchSystem()->GetConfigById(configId);
    if (config == nullptr) return;
    // Gold matches read value2 as stake and value5 as fee, diamond matches value3 and value6. Both
    // are held in 64 bits, so doubling the stake below cannot overflow 32 bits.
    const std::int64_t stake = diamond ? config->value3 : config->value2;
    const std::int64_t fee = diamond ? config->value6 : config->value5;
    SetLabelText(panel.lab_Cost, MatchNumber(stake));
    // The bonus is both players' stakes less the fee: a stake of 1000 with a fee of 100 shows
    // 1900.
    SetLabelText(panel.lab_Bonus, MatchNumber(2 * stake - fee));
    if (diamond) SetLabelText(panel.lab_Score, MatchNumber(config->value8));
    // Tickets held stand in for the stake.
    const int tickets = player.GetPvpItcketData(configId);
    // The cost label and the ticket controls exclude each other: with 2 tickets the cost hides and
    // the ticket panel shows 2, with none the cost returns. Each refresh sets both sides, so a
    // panel follows the ticket count in either direction.
    ShowMatchControl(panel.lab_Cost, tickets <= 0);
    ShowMatchControl(panel.pic_Costticket, tickets > 0);
    SetLabelText(panel.lab_ticketMid, MatchNumber(tickets > 0 ? tickets : 0));
    ShowMatchControl(panel.pan_ticket, tickets > 0);
}

void PvpNewMatchImpl::RefreshBetInfo() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    RefreshStakePanel(mGoldMoney1, kGoldMatchLow, false, *player);
    RefreshStakePanel(mGoldMoney3, kGoldMatchHigh, false, *player);
    // Without a diamond configuration from the server its panels stay as they are.
    if (MatchSystem::s_DiamondCheck > 0) {
        RefreshStakePanel(mGoldDia1, MatchSystem::s_DiamondCheck, true, *player);
        // The second diamond match lies two ids above the first, the same distance as between the
        // gold ids 1 and 3. WorldMatchOfButton uses the same offset, and the two must stay in step
        // or a button would join another match than its panel shows.
        RefreshStakePanel(mGoldDia3, MatchSystem::s_DiamondCheck + 2, true, *player);
    }
    const PkgCS::PvpMatchRewardConfig* rich = player->GetMatchSystem()->GetConfigById(MatchSystem::s_LandLordCheck);
    if (rich == nullptr) return;
    SetLabelText(mUi.lab_RichCostMNum, MatchNumber(rich->value3));
    // The rich match is staked in diamonds, so it uses value3 and value6 like the diamond panels.
    // The cast comes before the subtraction and widens the product to 64 bits.
    SetLabelText(mUi.lab_RichBonus, MatchNumber(2 * static_cast<std::int64_t>(rich->value3) - rich->value6));
}

// ---- Checks ----

int PvpNewMatchImpl::SlotOfTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return -1;
    // Gives 0 to 47. For 13:45 it is 13 * 2 + 45 / 30 = 26 + 1 = 27, the half-hour that starts at
    // 13:30.
    return local.tm_hour * 2 + local.tm_min / 30;
}

bool PvpNewMatchImpl::CheckWorldMatchBtn() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    const MatchSystem& match = *player->GetMatchSystem();
    // The server clock's low 32 bits are the time value.
    const auto now = static_cast<std::uint32_t>(player->GetServerClock() & 0xFFFFFFFFu);
    // A half-hour missing from the table and one whose value2 is 0 both count as closed. The
    // opening time is tested before level and currencies, so a closed match gives only the busy
    // message.
    const PkgCS::PvpMatchTimeConfig* slot = match.GetTimeConfigById(SlotOfTime(now));
    if (slot == nullptr || slot->value2 == 0) {
        TellMatchLobby(UIText(kTextMatchBusy));
        return false;
    }
    const auto minLevel = static_cast<std::uint32_t>(match.mMinLevel);
    const auto minGold = static_cast<std::uint32_t>(match.mMinGold);
    const auto minDiamonds = static_cast<std::uint32_t>(match.mMinDiamonds);
    // The level is a firm condition, unlike the currencies below, of which one is enough.
    if (player->GetLevel() < minLevel) {
        // The level comes first; a text that names all three thresholds finds them after it.
        TellMatchLobby(
            FillMatchText(kTextMatchNeeds, {MatchNumber(minLevel), MatchNumber(minGold), MatchNumber(minDiamonds)}));
        return false;
    }
    // Either currency is enough: with thresholds of 50000 gold and 100 diamonds, a player with 100
    // diamonds and no gold passes.
    if (static_cast<std::uint32_t>(player->GetDiamond()) >= minDiamonds || player->GetGold() >= minGold) return true;
    // The gold threshold is told in units of ten thousand, so 50000 appears as 5; the integer
    // division drops any remainder.
    TellMatchLobby(FillMatchText(kTextBelowThresholds, {MatchNumber(minGold / 10000), MatchNumber(minDiamonds)}));
    return false;
}

int PvpNewMatchImpl::CheckLandLordMatch() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    // Works on its own time table and the device's time, whereas CheckWorldMatchBtn looks up the
    // server clock.
    const PkgCS::PvpMatchTimeConfig* slot =
        player->GetMatchSystem()->GetRichTimeConfigById(SlotOfTime(Player::GetDeviceTime()));
    if (slot != nullptr && slot->value2 != 0) return 1;
    const std::string hours = GetRichTimeOPenTime();
    // Empty hours mean that no slot of the table is open, which has its own text instead of an
    // opening time.
    TellMatchLobby(hours.empty() ? UIText(kTextRichNeverOpen) : UIText(kTextRichOpensAt) + hours);
    return 0;
}

bool PvpNewMatchImpl::IsFirstTimeEnterLandlordMatch() {
    // Without a signed-in player the answer is false, the same as for a player who has a mark.
    const Player* player = SignedInPlayer();
    return player != nullptr && player->GetPvpData().landlordMark == 0;
}

// For example 7 gives "07" and 12 gives "12".
std::string PvpNewMatchImpl::FormatTime(int v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

std::string PvpNewMatchImpl::GetRichTimeOPenTime() {
    const Player* player = SignedInPlayer();
    if (player == nullptr) return std::string();
    const MatchSystem& match = *player->GetMatchSystem();
    // Turns a slot number back into a time, the reverse of SlotOfTime: slot 27 gives 27 / 2 = 13
    // and (27 % 2) * 30 = 30, so "13:30".
    const auto clock = [](int slot) { return FormatTime(slot / 2) + ":" + FormatTime((slot % 2) * 30); };
    const int count = match.GetRichTimeCount();
    std::string hours;
    // Neighbouring open slots are merged into one run. inRun tells whether a run has begun and
    // still lacks its end, runs counts the finished ones.
    bool inRun = false;
    int runs = 0;
    for (int j = 0; j < count; ++j) {
        // A slot id the table lacks counts as closed.
        const PkgCS::PvpMatchTimeConfig* slot = match.GetRichTimeConfigById(j);
        const bool open = slot != nullptr && slot->value2 != 0;
        // Only the change from closed to open writes a start. With slots 24 to 27 open, j = 24
        // writes "12:00", 25 to 27 add nothing, and 28, the first closed slot, writes the end
        // "14:00".
        if (open && !inRun) {
            // The separator goes before every run but the first, so the text never ends with a
            // comma.
            if (runs > 0) hours += ", ";
            hours += clock(j);
            inRun = true;
        } else if (!open && inRun) {
            hours += UIText(kTextRichUntil) + clock(j);
            ++runs;
            inRun = false;
        }
    }
    // A run still open at the end of the table has met no closed slot to end it, so the table's
    // length serves as its end: with 48 slots that is "24:00".
    if (inRun) hours += UIText(kTextRichUntil) + clock(count);
    return hours;
}

// ---- Joining ----

void PvpNewMatchImpl::GetMatchRecord(int configId) {
    // All checks come before the page hides, so a refused join leaves the page open and the match
    // system's choice untouched. Opening hours and level are not tested here; OnEventButtonClick
    // does that before it calls.
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    MatchSystem& match = *player->GetMatchSystem();
    const PkgCS::PvpMatchRewardConfig* config = match.GetConfigById(configId);
    if (config == nullptr) return;
    // One ticket for this configuration is enough to skip the stake check of either currency.
    const bool ticket = player->GetPvpItcketData(configId) > 0;
    if (match.IsMoneyMatch(configId)) {
        // Having exactly the stake is enough, since only a greater stake is refused. The prompt is
        // raised through the GUI manager, not as a message box from here.
        if (config->value2 > player->GetGold() && !ticket) {
            PostMatchLobbyGuiEvent(GameEvent_NotEnoughGold);
            return;
        }
    } else if (static_cast<std::int64_t>(config->value3) > player->GetDiamond() && !ticket) {
        PostMatchLobbyGuiEvent(GameEvent_NotEnoughDiamonds);
        return;
    }
    Hide(true);
    // The choice is written before MakeABet, which is handed no arguments. The rematch fields are
    // reset too, so that this join does not carry over an earlier rematch.
    match.mBetState = 0;
    match.mChosenType = configId;
    match.mRematch = false;
    match.mRematchStage = -1;
    match.MakeABet();
    if (mMainWindowComp != nullptr) {
        // The lobby's status list is emptied and begun again with the main status before the move
        // to the item page, so the pages passed on the way here are no longer in it.
        mMainWindowComp->mUIStatus.clear();
        mMainWindowComp->PushUIStatus(kUIStatusMain);
        mMainWindowComp->MatchToItemPage();
    }
    // Sent whether or not a controller is set; the back button sends the matching event that
    // clears the mark.
    PostMatchLobbyEvent(GameEvent_PetSkillMatchMarkSet);
}

// ---- Buttons and the list ----

int PvpNewMatchImpl::WorldMatchOfButton(const ZoGUIControl* sender) const {
    // A button pointer that was never bound is null as well, so without this test a null sender
    // could match it.
    if (sender == nullptr) return -1;
    if (sender == mGoldMoney1.btn_Enter) return kGoldMatchLow;
    if (sender == mGoldMoney3.btn_Enter) return kGoldMatchHigh;
    // Read at each click rather than kept from OnBound, because the diamond ids come from the
    // server.
    if (sender == mGoldDia1.btn_Enter) return MatchSystem::s_DiamondCheck;
    if (sender == mGoldDia3.btn_Enter) return MatchSystem::s_DiamondCheck + 2;
    return -1;
}

void PvpNewMatchImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    Player* player = SignedInPlayer();
    // Clicks on a hidden page are dropped, and since the branches below use the lobby without
    // further tests, a missing controller ends the call here.
    if (player == nullptr || !mVisible || mMainWindowComp == nullptr) return;
    MainWindowComp& lobby = *mMainWindowComp;
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Back) {
        PostMatchLobbyEvent(GameEvent_UiCloseSound);
        lobby.PopUIStatus();
        lobby.ResetMainState();
        lobby.ControlMainWin(true);
        lobby.BackMainWindow();
        lobby.SetPanelAnimPlay(true);
        Hide(true);
        PostMatchLobbyEvent(GameEvent_PetSkillMatchMarkCleared);
    } else if (const int world = WorldMatchOfButton(sender); world >= 0) {
        // A ticket joins even when the check fails (its message still shows).
        if (CheckWorldMatchBtn() || player->GetPvpItcketData(world) > 0) GetMatchRecord(world);
        PostMatchLobbyEvent(GameEvent_UiClickSound);
    } else if (sender == mUi.btn_Q_A) {
        PostMatchLobbyEvent(GameEvent_UiConfirmSound);
        lobby.EnterQAPVP();
    } else if (sender == mUi.btn_RichEnter) {
        // CheckLandLordMatch tells the opening hours itself when the match is closed, so nothing
        // more is said here.
        if (CheckLandLordMatch() == 1) {
            if (IsFirstTimeEnterLandlordMatch()) {
                BringToFront();
            } else {
                GetMatchRecord(MatchSystem::s_LandLordCheck);
            }
        }
        PostMatchLobbyEvent(GameEvent_UiClickSound);
    } else if (sender == mUi.btn_MyList) {
        Hide(true);
        lobby.SetPvpBtnOpen();
        lobby.ReqPvpServerInfo();
        lobby.PushUIStatus(kUIStatusChallenge);
        lobby.OpenChallengeRank();
    } else if (sender == mUi.btn_Sheldmore) {
        // The currency bar is switched off while the tip is open, and btn_Closed switches it on
        // again. Both test mEnable first, so a bar already in the wanted state is not touched.
        if (PuzzleCommonHeadImpl* bar = MatchLobbyTopBar(); bar != nullptr && bar->mEnable) {
            SetControlActive(bar, false);
        }
        mUi.pan_PVPSheldtips->SetShowAnimPlay();
    } else if (sender == mUi.btn_Closed) {
        if (PuzzleCommonHeadImpl* bar = MatchLobbyTopBar(); bar != nullptr && !bar->mEnable) {
            SetControlActive(bar, true);
        }
        mUi.pan_PVPSheldtips->SetHideAnimPlay();
    } else if (sender == mUi.btn_RichIntr) {
        BringToFront();
    }
}

void PvpNewMatchImpl::OnEventVScrollChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventVScrollChanged(args);
    // With a range of 200, a value of 5 shows only the down arrow (195 left), 100 shows both and
    // 195 only the up arrow (5 left). A list that scrolls by 10 pixels or less shows neither.
    const auto value = static_cast<float>(mUi.ScPan_Choose->mVScrollValue);
    const auto range = static_cast<float>(mUi.ScPan_Choose->mVMaxScrollValue);
    ShowMatchControl(mUi.pic_UpArrow, value > kMatchArrowSlack);
    ShowMatchControl(mUi.pic_DownArrow, range - value > kMatchArrowSlack);
}

}  // namespace VeyGame
