// The lobby page's badges and marks, the sub-menu of btn_more, the invite prompt, the feedback
// panel with its contact block, and the fruit, pet and shield figures of the item page.

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "FruitBulletSystem.h"
#include "GameAssets.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PetAttackQueue.h"
#include "PetInfo.h"
#include "PetShieldSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "ServiceContacts.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoCSSocketService.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace VeyGame {

namespace {

// Whether the level world runs any activity.
bool HasRunningActivity(const PuzzleSystem& world) {
    // Only whether the vector ends up empty counts; the collected values are dropped on return.
    std::vector<int> running;
    world.GetAllActivity(running);
    return !running.empty();
}

// Compared with LoginPlatform() by the invite prompt and the feedback panel. Platforms other than
// these two take the general branch of either.
constexpr std::int32_t kPlatformChat = 1;
constexpr std::int32_t kPlatformGuest = 5;

std::int32_t LoginPlatform() { return CvPlatformUtil::GetIns()->GetLoginPlatform(); }

// A bonus in tenths of a per cent as the figures show it: "+12%" for 125.
std::string BonusText(std::int32_t tenths) {
    // The integer division cuts the tenth off and does not round: 125 and 129 both give "+12%", 9
    // gives "+0%". The buffer holds the longest 32-bit number with room to spare.
    char text[32];
    std::snprintf(text, sizeof text, "+%d%%", tenths / 10);
    return text;
}

// Makes a control visible, untouchable, and plays its show animation.
void ShowPart(ZoGUIControl* control, bool touchable = true) {
    // Null is let through, so a sub-menu may lack some of its parts. touchable can only switch
    // touches off: passing true leaves mAcceptHits as it was, so a control switched off earlier
    // has to be switched on elsewhere.
    if (control == nullptr) return;
    SetVisibleAtOnce(control, true);
    if (!touchable) control->mAcceptHits = false;
    control->SetShowAnimPlay();
}

// A control already hidden is skipped, so its hide animation does not play a second time. Callers
// that want the animation regardless must make the control visible first.
void HidePart(ZoGUIControl* control) {
    if (control != nullptr && control->mVisible) control->SetHideAnimPlay();
}

}  // namespace

// ---- Badges ----

void MainWindow::SetNewMailCount(int count) {
    // Each swiper page has its own badge, and all of them get the same count, so a swipe shows no
    // stale number. Zero or less hides the badge and leaves its old text in place.
    for (SwiperPage& page : mPages) {
        if (count < 1) {
            HideControl(page.mailTips);
        } else {
            ShowControlIf(page.mailTips, true);
            SetLabelText(page.mailTips, std::to_string(count));
        }
    }
}

// A count that comes while the first two sub-menus are both closed changes nothing, not even for
// 0, so it has to be set again once a menu is open. With one open, a count below 1 hides the badge
// in every menu, while a positive count goes only to menus whose panel is visible.
void MainWindow::SetMailSenderCount(int count) {
    const bool open1 = mMenus[0].panel != nullptr && mMenus[0].panel->mVisible;
    const bool open2 = mMenus[1].panel != nullptr && mMenus[1].panel->mVisible;
    if (!open1 && !open2) return;
    for (SubMenu& menu : mMenus) {
        if (count < 1) {
            HideControl(menu.lbsTips);
        } else if (menu.panel != nullptr && menu.panel->mVisible) {
            ShowControlIf(menu.lbsTips, true);
            SetLabelText(menu.lbsTips, std::to_string(count));
        }
    }
}

bool MainWindow::CheckShowInviteBonusRedPoint() {
    Player* player = SignedInPlayer();
    // The dot sits with btn_more, so a hidden button rules it out before the player's flag is
    // looked at.
    if (!mUi.btn_more->mVisible || player == nullptr || !player->mReturningFlag) return false;
    const std::string stored = player->GetPlayerPersistentInfoByKey("BackFlowTime");
    // No stored time, or a text that does not start with a number, counts as never followed, and
    // the dot shows.
    if (stored.empty()) return true;
    long seen = 0;
    if (std::sscanf(stored.c_str(), "%ld", &seen) != 1) return true;
    // A new calendar day on the device's own calendar since the dot was last followed.
    const std::time_t then = static_cast<std::time_t>(seen);
    // The current time is the server's, yet both times are split with the device's time zone. The
    // calendar day decides, not the hours between: 23:59 and 00:01 are two minutes apart and still
    // bring the dot back, while 00:01 and 23:59 of one day do not. The year is compared too, as
    // the same day number recurs every year.
    const std::time_t now = static_cast<std::time_t>(player->GetServerMoniTime());
    std::tm a{};
    std::tm b{};
    localtime_r(&then, &a);
    localtime_r(&now, &b);
    return a.tm_year != b.tm_year || a.tm_yday != b.tm_yday;
}

void MainWindow::CheckActivityDot() {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        // Nobody signed in: the session is over.
        ZoCSSocketService::GetInstance()->Close(true);
        GameNetHandler::GetInstance()->Logout();
        return;
    }
    ShowControlIf(mUi.lab_PZAcTips, HasRunningActivity(player->GetPuzzleSystem()));
}

void MainWindow::ShowActivityCenterTip(bool on) {
    Player* player = SignedInPlayer();
    // The request alone is not enough: without a signed-in player, or with mLoginSwitch8 set, the
    // tip stays off even for on = true.
    ShowControlIf(mUi.lab_ActivityTips, on && player != nullptr && !player->mLoginSwitch8);
}

void MainWindow::RefreshNewPvpFlag() {
    Player* player = SignedInPlayer();
    const ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr;
    // Without a challenge system the mark keeps its present state; it is not hidden.
    if (challenges == nullptr) return;
    ShowControlIf(mUi.Pane_PVP_lab_PVPTips, challenges->GetRecvCount() > 0);
}

void MainWindow::SetPetButtonShow(bool on) {
    SetVisibleAtOnce(mUi.btn_PetHome, on);
    SetVisibleAtOnce(mUi.lab_PetHomeground, on);
}

void MainWindow::SetDropHeartPanStatus(bool on) { SetVisibleAtOnce(mUi.pan_Anistart, on); }

void MainWindow::SetLBSBtnEnable() {
    // Only the first two menus are covered, and of these only one that is open; a closed menu's
    // button keeps its state.
    for (int v = 0; v < 2; ++v) {
        if (mMenus[v].panel != nullptr && mMenus[v].panel->mVisible) SetControlActive(mMenus[v].lbs, true);
    }
}

void MainWindow::EnableSharePerformance(bool on) {
    Player* player = SignedInPlayer();
    const bool active = on && CvPlatformUtil::GetIns()->mShareEnabled;
    // The recall button depends on the login switch, the same flag that picks the sub-menu in
    // OpenSubMenuButtons. Sharing must also be enabled by the platform, so on = true by itself
    // does not activate the button.
    ZoGUIButton* recall = player != nullptr && player->mLoginSwitch8 ? mUi.btn_Koadd2 : mMenus[0].recall;
    SetControlActive(recall, active);
}

void MainWindow::ShowInviteWaittingStyle(bool waiting) {
    ZoGUIControl* rowMark = nullptr;
    // A negative index means that no row is concerned. The row is looked up anew on each call, and
    // if it is gone or does not bind, rowMark stays null and only the panel's own mark changes.
    if (mInviteRowIndex >= 0) {
        ZoGUIControl* row = mUi.ChallengeList->GetItem(static_cast<unsigned long>(mInviteRowIndex));
        if (RankRowBinder cells; row != nullptr && cells.Bind(row)) rowMark = cells.InviteItem_Panel_LoadingHeart;
    }
    ShowControlIf(mUi.Panel_LoadingHeart, waiting);
    ShowControlIf(rowMark, waiting);
}

void MainWindow::ShowInviteTalk() {
    Player* player = SignedInPlayer();
    // Guests and players with mLoginSwitch8 set get no prompt. Past this check exactly one of the
    // two invite buttons shows, chosen by whether the login is kPlatformChat.
    if ((player != nullptr && player->mLoginSwitch8) || LoginPlatform() == kPlatformGuest) return;
    mUi.pan_InviteForce->Show(true);
    ShowControlIf(mUi.pan_Force, true);
    mUi.pan_Force->SetShowAnimPlay();
    const bool chat = LoginPlatform() == kPlatformChat;
    ShowControlIf(mUi.btn_CpInviteForce, chat);
    ShowControlIf(mUi.btn_KoInviteForce, !chat);
}

// ---- The sub-menu ----

void MainWindow::OpenSubMenuButtons() {
    Player* player = SignedInPlayer();
    const bool switch8 = player != nullptr && player->mLoginSwitch8;
    // Menu 1 serves players with the switch set, menu 0 the others. The menus not chosen go away
    // at once, without an animation, so they cannot overlap the one opening.
    SubMenu& open = mMenus[switch8 ? 1 : 0];
    SetVisibleAtOnce(mMenus[switch8 ? 0 : 1].panel, false);
    SetVisibleAtOnce(mMenus[2].panel, false);
    // CloseSubMenuButtons takes the touches off this panel and ShowPart never gives them back, so
    // a reopened menu would stay dead without this.
    if (open.panel != nullptr) open.panel->mAcceptHits = true;
    ShowPart(open.panel);
    // The buttons take touches once their own panel's show animation has ended.
    ShowPart(open.lbsPanel);
    ShowPart(open.lbs, false);
    if (open.recall != nullptr) open.recall->mAcceptHits = false;
    ShowPart(open.addPanel);
    ShowPart(open.line1);
    ShowPart(open.background);
    if (!switch8) {
        ShowPart(open.line2);
        ShowPart(open.special, false);
    }
    ShowControlIf(mUi.btn_touchmore, true);
}

void MainWindow::CloseSubMenuButtons() {
    HideControl(mUi.btn_touchmore);
    Player* player = SignedInPlayer();
    const bool switch8 = player != nullptr && player->mLoginSwitch8;
    // The same choice as in OpenSubMenuButtons, so the menu closed is the one opened as long as
    // the switch has not changed in between.
    SubMenu& open = mMenus[switch8 ? 1 : 0];
    // Touches go off before the animations start, so a press during the closing does not reach the
    // buttons.
    if (open.panel != nullptr) open.panel->mAcceptHits = false;
    HidePart(open.lbsPanel);
    HidePart(open.addPanel);
    if (!switch8) {
        // HidePart passes over a hidden control; line1 is made visible first so that its hide
        // animation plays in any case.
        ShowControlIf(open.line1, true);
    }
    HidePart(open.line1);
    HidePart(open.background);
    if (!switch8) {
        HidePart(open.line2);
        HidePart(open.special);
    }
}

// ---- Feedback and contact ----

void MainWindow::ShowFeedbackPanel() {
    // The casts give the braced list a single element type, which cannot be deduced from pointers
    // to different control classes. mCurPanel is not touched in this method, so BackMainWindow
    // still finds the panel that was open before.
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.swip_main), static_cast<ZoGUIControl*>(mUi.pan_ChallengeList),
          static_cast<ZoGUIControl*>(mUi.ZoGUIPage2_pan_item), static_cast<ZoGUIControl*>(mUi.pan_item_PVP)}) {
        SetVisibleAtOnce(c, false);
    }
    SetVisibleAtOnce(mUi.pan_FeedBack, true);
    mUi.pan_FeedBack->SetShowAnimPlay();
    Player* player = SignedInPlayer();
    std::string text;
    // Guests find their account id already filled in; for everyone else the text is set to empty,
    // which also removes what was typed earlier.
    if (player != nullptr && LoginPlatform() == kPlatformGuest) text = UIText(kTextAccountPrefix) + player->GetOpenId();
    mUi.MultiEdit_Text->SetTextA(text);
    SetFeedBackContactPanel(true);
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(mUi.pan_itemhelp), static_cast<ZoGUIControl*>(mPages[0].start),
                            static_cast<ZoGUIControl*>(mUi.btn_startPVP), static_cast<ZoGUIControl*>(m_btn_setting[0]),
                            static_cast<ZoGUIControl*>(m_btn_setting[1]), static_cast<ZoGUIControl*>(mUi.pan_mailbox),
                            static_cast<ZoGUIControl*>(mUi.btn_more)}) {
        SetVisibleAtOnce(c, false);
    }
    if (mComponent != nullptr) mComponent->SetShowCommonHeart(false);
}

void MainWindow::SetFeedBackContactPanel(bool on) {
    SetVisibleAtOnce(mUi.pan_Contact, on);
    // The contact labels are filled on each opening and left alone on closing.
    if (!on) return;
    FillServiceContacts(mUi.lab_phonenum, mUi.labc_velkefuname, mUi.lab_velkefunum);
}

void MainWindow::SetSendFeedbackBtnEnable() { SetControlActive(mUi.btn_Send, true); }

// ---- Fruit, pet and shield figures ----

void MainWindow::ResetFruitShow() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // The pet of the first attack slot and its bonuses.
    std::string score = BonusText(0);
    // Both figures start at "+0%" and stay so when the first slot is empty or its pet is not
    // found.
    std::string gold = BonusText(0);
    PetSystem* pets = player->GetPetSystem();
    // Without a pet system an empty queue takes its place, and the test of pets in the next
    // statement keeps it from being asked. A non-null pet therefore implies a non-null pets.
    const PetAttackQueue queue = pets != nullptr ? pets->GetAttackQueue() : PetAttackQueue();
    PetInfo* pet = pets != nullptr && queue.IsEquipted(0) ? pets->FindPetInfo(queue.GetEquiptPet(0)) : nullptr;
    if (pet != nullptr) {
        pets->SetAnimationWithPetHeadAvatar(mUi.pic_petselect, 0, pet->typeId);
        score = BonusText(pet->GetScoreAddtion());
        gold = BonusText(pet->GetMoneyAddtion());
        ShowControlIf(mUi.pic_petselect, true);
    } else {
        HideControl(mUi.pic_petselect);
    }
    SetLabelText(mUi.lab_PetScore, score);
    SetLabelText(mUi.lab_PetMoney, gold);
    // The fruit bullet and the gain of its next level.
    FruitBulletSystem& fruit = player->GetFruitBulletSystem();
    fruit.SetPicWithFruitAvatar(mUi.pic_Fruit, fruit.mLevel);
    SetLabelText(mUi.lab_lvnum, std::to_string(fruit.mLevel));
    SetLabelText(mUi.ZoGUIPage2_lab_pricenum, std::to_string(fruit.mNextCost));
    // The first label shows the whole attack, base plus extra, the second what the next level adds
    // to that sum. With a base of 30, an extra of 4 and a next value of 40 they read 34 and 6.
    SetLabelText(mUi.pan_Fruit.lab_At, std::to_string(fruit.mAttackPower + fruit.mExtraAttack));
    SetLabelText(mUi.pan_NextFruit.lab_At,
                 std::to_string(fruit.mNextAttackPower - fruit.mAttackPower - fruit.mExtraAttack));
    ShowControlIf(mUi.pan_Fruit.self, true);
    // The shield: its level and value from the last shield notification.
    if (PetShieldSystem* shield = player->GetPetShieldSystem()) {
        // The shield controls written below are the ones bindSPChild last pointed at, so it must
        // run first when the mode changes; SetCurrPage keeps that order.
        const std::int32_t level = shield->mLastNtf[0];
        const std::int32_t value = shield->mLastNtf[1];
        PetShieldSystem::SetPicWithShieldAvatar(m_pic_Sheld, level, PvpAssets::kLobbyShieldFrameFile);
        SetLabelText(m_lab_Sheld, std::to_string(value));
        SetLabelText(m_lab_Sheldnum, std::to_string(level));
    }
}

}  // namespace VeyGame
