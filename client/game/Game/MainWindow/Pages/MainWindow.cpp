// The lobby page's structure: binding its controls, its show, hide and frame update.

#include "MainWindow.h"

#include <cstdio>
#include <cstdlib>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "FreeSkillController.h"
#include "GameCenter.h"
#include "GiftController.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "WeekGameSystem.h"
#include "WorldHooks.h"
#include "ZoFontImpl.h"
#include "ZoGUIActorRef.h"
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

// Key of the player's persistent info that holds the last weekly free skill seen, as decimal text.
// CheckWhetherNewWeekFreeSkillID both reads and writes it, so changing the string makes the
// current week's skill count as new once more.
constexpr const char* kWeekFreeSkillKey = "WeekFreeSkillID";

// False also when no hooks are installed, so the callers then start on the rank-list panel.
bool StandAlone() { return WorldHooks::Get() != nullptr && WorldHooks::Get()->StandAlone(); }

// Measures the label texts of a subtree, children first.
void ProcessLabelText(ZoGUIControl* control) {
    // Ends the recursion on a null child and lets the caller pass an unbound root.
    if (control == nullptr) return;
    for (ZoGUIControl* child : control->mChildren) ProcessLabelText(child);
    auto* label = ZoDynamicCast<ZoGUILabel>(control);
    // Controls that are not labels, labels without text and a missing font are passed over; the
    // walk has already gone through their children.
    if (label != nullptr && ZoFontImpl::sInstance != nullptr && !label->mText.empty()) {
        // The measured size is dropped: the call is made only for what measuring does inside the
        // font.
        ZoFontImpl::sInstance->MearsureSizeW(label->mText, label->GetRealFontInfo(), label->GetRealFontDraw());
    }
}

// The accumulator of the heart splash, one for the class.
float sHeartSplashSeconds = 0.0f;

}  // namespace

void MainWindow::ShowAtFullScale(ZoGUIControl* panel) {
    if (panel == nullptr) return;
    panel->Show(true);
    // The layout below the panel is recomputed only when the scale really changes, which spares a
    // recursive pass on the usual show. The exact float comparison is enough because the value
    // restored here is exactly 1.0.
    if (panel->mScale.x != 1.0f || panel->mScale.y != 1.0f) {
        panel->mScale = ZoVector2(1.0f, 1.0f);
        panel->RecalcRecur();
    }
}

// OnBound makes the same choice again, so a panel number set between construction and loading does
// not last.
MainWindow::MainWindow() { mCurPanel = StandAlone() ? 2 : 1; }

// Defined here and not in the header because the header only forward-declares GiftController and
// FreeSkillController, and the unique_ptr members need the complete types to destroy them.
MainWindow::~MainWindow() = default;

// Null is accepted and detaches the controller, which is why the uses of mComponent in this file
// test it first. A page left on the item help list (3) goes back to 1, while 1 and 2 are kept.
void MainWindow::SetComponent(MainWindowComp* component) {
    mComponent = component;
    if (mCurPanel != 1 && mCurPanel != 2) mCurPanel = 1;
}

// ---- Loading ----

void MainWindow::OnBound() {
    // The page can be loaded before a player exists. Switch 8 then counts as off and step 14 is
    // skipped, which leaves mFreeSkill null for the rest of the code to test.
    Player* player = SignedInPlayer();
    const bool switch8 = player != nullptr && player->mLoginSwitch8;
    MainWindowBinder& ui = mUi;

    // 1. The more button comes back with the panels.
    SetVisibleAtOnce(ui.btn_more, false);

    // 2. and 8. The sub-menu variants, which take touches when they open.
    mMenus[0] = {ui.pan_more1,
                 ui.pan_more1_Panel_LBS,
                 ui.pan_more1_Panel_LBS_btn_LBS,
                 ui.pan_more1_Panel_LBS_lab_LBSTips,
                 ui.pan_more1_Panel_Add,
                 ui.pan_more1_Panel_Add_btn_Koadd,
                 ui.pan_more1_Panel_Add_lab_AddTips,
                 ui.pan_more1_pic_line1,
                 ui.pan_more1_pic_line2,
                 nullptr,
                 ui.pan_more1_pic_moreBG,
                 ui.pan_more1_btn_Speical,
                 nullptr,
                 nullptr,
                 nullptr};
    // The initialisers follow the field order of SubMenu. This variant has neither a second or
    // third line, nor the special button, nor the membership controls, so code that loops over
    // mMenus must test those fields for null.
    mMenus[1] = {ui.pan_more2,
                 ui.pan_more2_Panel_LBS,
                 ui.pan_more2_Panel_LBS_btn_LBS,
                 ui.pan_more2_Panel_LBS_lab_LBSTips,
                 ui.pan_more2_Panel_Add,
                 ui.btn_Koadd2,
                 ui.pan_more2_Panel_Add_lab_AddTips,
                 ui.pan_more2_pic_line1,
                 nullptr,
                 nullptr,
                 ui.pan_more2_pic_moreBG,
                 nullptr,
                 nullptr,
                 nullptr,
                 nullptr};
    // The one variant that fills each field of SubMenu.
    mMenus[2] = {ui.pan_moreVIPKo,
                 ui.pan_moreVIPKo_Panel_LBS,
                 ui.pan_moreVIPKo_Panel_LBS_btn_LBS,
                 ui.pan_moreVIPKo_Panel_LBS_lab_LBSTips,
                 ui.pan_moreVIPKo_Panel_Add,
                 ui.pan_moreVIPKo_Panel_Add_btn_Koadd,
                 ui.pan_moreVIPKo_lab_AddTips,
                 ui.pan_moreVIPKo_pic_line1,
                 ui.pan_moreVIPKo_pic_line2,
                 ui.pic_line3,
                 ui.pan_moreVIPKo_pic_moreBG,
                 ui.pan_moreVIPKo_btn_Speical,
                 ui.Panel_VIPKo,
                 ui.btn_VIPKo,
                 ui.lab_VIPKoTips};
    // The panel is used without a null test, so all three variants must have been bound by now.
    for (SubMenu& menu : mMenus) menu.panel->mAcceptHits = true;

    // 3. The activity centre is not offered with switch 8.
    if (switch8) {
        HideControl(ui.btn_ActivityCenter);
        HideControl(ui.pic_ACNTips);
        HideControl(ui.lab_Actground);
    }

    // 4. The rank list plays its show, its paging buttons in its head and tail rows.
    ShowAtFullScale(ui.pan_ChallengeList);
    // The two row binders are temporary; only the button pointers outlive this function. If a row
    // fails to bind, its button member stays null.
    RankHeadBinder head;
    RankTailBinder tail;
    if (head.Bind(ui.ChallengeList->mHeadItem)) m_btn_Up = head.btn_Up;
    if (tail.Bind(ui.ChallengeList->mTailItem)) m_btn_Down = tail.btn_Down;

    // The item slots' parts.
    for (int i = 0; i < kItemSlots; ++i) {
        // Filled by position: the order must match the declaration of SlotParts. Many neighbouring
        // fields are plain labels, so two swapped entries would still compile and only show up as
        // texts in the wrong place.
        mItemSlots[i] = {ui.pan_item_pan_item_pan_Selectitem_pan_seleced[i],
                         ui.pan_item_pan_item_pan_Selectitem_lab_newitem[i],
                         ui.pan_item_pan_item_pan_Selectitem_lab_Activityitem[i],
                         ui.pan_item_pan_item_pan_Selectitem_lab_locked[i],
                         ui.pan_item_pan_item_pan_Selectitem_lab_itemname[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_pic_coin[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_lab_pricenum[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_lab_Strikey[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_lab_discount[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_lab_pricenumse[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_lab_Strikew[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_lab_ItemNum[i],
                         ui.pan_item_pan_item_pan_Selectitem_pan_price_pic_free[i],
                         ui.pan_item_pan_item_pan_Selectitem_pic_Anilock[i],
                         ui.pan_item_pan_item_pan_Selectitem_picc_itemlock[i],
                         ui.pan_item_pan_item_pan_Selectitem_picc_itemunlock[i],
                         ui.pan_item_pan_item_pan_Selectitem_picc_itemselect[i]};
    }
    // Same field order as above, from the PvP panel's own rows. The two arrays differ in length (5
    // and 7), so a slot number valid here can be out of range for mItemSlots.
    for (int i = 0; i < kPvpItemSlots; ++i) {
        mPvpSlots[i] = {ui.pan_item_PVP_pan_item_pan_Selectitem_pan_seleced[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_lab_newitem[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_lab_Activityitem[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_lab_locked[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_lab_itemname[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_pic_coin[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_lab_pricenum[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_lab_Strikey[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_lab_discount[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_lab_pricenumse[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_lab_Strikew[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_lab_ItemNum[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pan_price_pic_free[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_pic_Anilock[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_picc_itemlock[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_picc_itemunlock[i],
                        ui.pan_item_PVP_pan_item_pan_Selectitem_picc_itemselect[i]};
    }
    // 5. Each slot's pictures show its own item.
    auto slotPictures = [](int i, std::initializer_list<ZoGUIPictureCondition*> pictures) {
        // The index is the slot number itself: slot 0 shows picture 0, slot 4 picture 4.
        for (ZoGUIPictureCondition* p : pictures) p->SetIndex(static_cast<unsigned long>(i));
    };
    for (int i = 0; i < kItemSlots; ++i) {
        slotPictures(i, {ui.pan_item_pan_item_pan_Selectitem_picc_itemlock[i],
                         ui.pan_item_pan_item_pan_Selectitem_picc_itemunlock[i],
                         ui.pan_item_pan_item_pan_Selectitem_picc_itemselect[i]});
    }
    for (int i = 0; i < kPvpItemSlots; ++i) {
        slotPictures(i, {ui.pan_item_PVP_pan_item_pan_Selectitem_picc_itemlock[i],
                         ui.pan_item_PVP_pan_item_pan_Selectitem_picc_itemunlock[i],
                         ui.pan_item_PVP_pan_item_pan_Selectitem_picc_itemselect[i]});
    }

    // 6. The random-item slot of the item panel, with no item marked.
    bindSPChild(true);
    // These pointers are null until bindSPChild has run, so this must stay after that call.
    for (ZoGUIPictureCondition* mark : m_piccon_item) mark->SetIndex(0);
    m_piccon_itemSP->SetIndex(0);
    HideControl(m_pic_AniGotShine);

    // 7. The contact links, the item panels' buttons and the main page's recall button.
    m_webButtons = {ui.btn_web, ui.btn_bbs, ui.btn_gameprotocol, ui.btn_service, ui.btn_privacy};
    m_btn_setting = {ui.pan_item_btn_setting, ui.pan_item_PVP_btn_setting};
    m_itemClose = {ui.pan_item_btn_close, ui.pan_item_PVP_btn_close};
    m_btn_Mypet = {ui.ZoGUIPage2_btn_Mypet, ui.pan_item_PVP_btn_Mypet};

    // 9. and 10. The two swiper pages' controls and hearts.
    mPages[0] = {ui.ZoGUIPage1_btn_addheart,
                 ui.ZoGUIPage1_btn_start,
                 ui.pan_mailbox_btn_mailbox,
                 ui.pan_mailbox_lab_mailboxTips,
                 ui.ZoGUIPage1_lab_time,
                 ui.ZoGUIPage1_pan_gift,
                 {ui.ZoGUIPage1_lab_heart.begin(), ui.ZoGUIPage1_lab_heart.end()},
                 {ui.ZoGUIPage1_lab_Fuheart.begin(), ui.ZoGUIPage1_lab_Fuheart.end()}};
    // Each entry copies the label pointers out of the binder into its own vectors; the controls
    // themselves are not duplicated. Index 0 and 1 match the page numbers that SetCurrPage takes.
    mPages[1] = {ui.ZoGUIPage2_btn_addheart,
                 ui.ZoGUIPage2_btn_start,
                 ui.ZoGUIPage2_btn_mailbox,
                 ui.ZoGUIPage2_lab_mailboxTips,
                 ui.ZoGUIPage2_lab_time,
                 ui.ZoGUIPage2_pan_gift,
                 {ui.ZoGUIPage2_lab_heart.begin(), ui.ZoGUIPage2_lab_heart.end()},
                 {ui.ZoGUIPage2_lab_Fuheart.begin(), ui.ZoGUIPage2_lab_Fuheart.end()}};
    // Depends on the bindSPChild call of step 6, which chooses the item panel this member points
    // to.
    ShowAtFullScale(m_ChallengeListBK);
    mCurPanel = StandAlone() ? 2 : 1;

    // 13. A gift-box controller over each page's gift panel.
    for (std::size_t i = 0; i < mPages.size(); ++i) mGifts[i] = std::make_unique<GiftController>(mPages[i].gift, 0);

    // 14. The weekly free pet-skill panel, switched on once for each new weekly skill.
    if (player != nullptr) {
        mFreeSkill = std::make_unique<FreeSkillController>(ui);
        mFreeSkill->SetCheckBoxEnable(true);
        // The check also stores the new id, so it must run once and its result be shared. A second
        // call would find the id already stored and return false, and the skill system and the
        // panel would then disagree.
        const bool fresh = CheckWhetherNewWeekFreeSkillID();
        if (PetSkillSystem* skills = player->GetPetSkillSystem()) skills->EnableWeekFreeSkill(fresh);
        mFreeSkill->InitFreeSkillUI(fresh);
    }
}

// Example: with "12" stored, a current skill of 13 and a week value that is not 0, this saves "13"
// and returns true; the next call reads 13, finds it equal and returns false. Calling it therefore
// uses up the news.
bool MainWindow::CheckWhetherNewWeekFreeSkillID() {
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return false;
    const std::string stored = player->GetPlayerPersistentInfoByKey(kWeekFreeSkillKey);
    int id = -1;
    // Text that does not start with a number counts as -1, that is, no skill seen yet.
    if (std::sscanf(stored.c_str(), "%d", &id) != 1) id = -1;
    if (id == skills->mWeekSkillId) return false;
    // Returns before saving, so the skill is still new when a later call finds a week value other
    // than 0.
    if (skills->mWeekValue == 0) return false;
    player->SavePlayerPersistentInfo(kWeekFreeSkillKey, std::to_string(skills->mWeekSkillId));
    return true;
}

void MainWindow::RefreshPetSkill() {
    if (mFreeSkill != nullptr) mFreeSkill->RefreshFreeSkillUI();
}

void MainWindow::PrepareSwiperMain() { ProcessLabelText(mUi.swip_main); }

// ---- Show, hide and preparation ----

void MainWindow::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    Player* player = SignedInPlayer();
    // Also guards the pet attributes read in step 7, which are taken through GetPetSystem without
    // another test.
    if (player == nullptr || player->GetPetSystem() == nullptr) return;
    // Show events of child panels arrive here too, told apart by the sender. While a random-item
    // panel is open the swiper is locked; OnEventHide unlocks it.
    if (args.mSender == mUi.ItemSPFirst_Panel || args.mSender == mUi.ItemSPSecond_Panel) {
        SetSwiperCanMove(false);
        return;
    }
    // Without this test, showing some child panel would reset the whole page as if it had been
    // opened again.
    if (args.mSender != this) return;

    // 1. The currency bar, when the registry has one.
    mEnable = true;
    ShowCommonHead(true);
    // 2. The holiday decoration plays only on a holiday.
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    ShowControlIf(mUi.pic_snow1, holiday);
    // The flag is written on ordinary days too, so a decoration left playing by an earlier show
    // stops.
    if (ZoGUIActorRef* snow = FireAnim(mUi.pic_snow1, 0)) snow->mPlay = holiday;
    // 3. The new-player reward button while the gift is valid.
    NewPlayerConfig* newPlayer = ConfigCenter::self != nullptr ? ConfigCenter::self->GetNewPlayerConfig() : nullptr;
    ShowControlIf(mUi.btn_Reward, newPlayer != nullptr && newPlayer->GetIsNewPlayerGiftValid());
    // 4. The transient flags.
    EnableSharePerformance(true);
    ShowInviteWaittingStyle(false);
    HideControl(mUi.pan_InviteForce);
    mInviteOnClose = false;
    mInputEnabled = true;
    mEnteredByStart = false;
    if (mComponent != nullptr) mComponent->SetMainWin(true);
    // 5. Both pages' panels at full size, the random-item panels away, the cat checked.
    ShowAtFullScale(mUi.pan_ChallengeList);
    ShowAtFullScale(m_ChallengeListBK);
    HideControl(mUi.ItemSP_Tutorial);
    HideControl(mUi.ItemSPFirst_Panel);
    HideControl(mUi.ItemSPSecond_Panel);
    if (mComponent != nullptr) mComponent->CheckCatAnim();
    // 6. The swiper page from the panel.
    if (mCurPanel == 2) {
        SetCurrPage(1, false);
        ProcessPropTutorial();
        if (mFreeSkill != nullptr) mFreeSkill->RefreshFreeSkillUI();
    } else {
        // Any panel other than 2 lands here, so the item help list (3) also opens the main page.
        SetCurrPage(0, false);
        if (mCheckPreRankOnShow) {
            // Cleared before the controller is tested, so the request is used up even when none is
            // attached. If the item page is shown instead, it waits for the next show of the main
            // page.
            mCheckPreRankOnShow = false;
            if (mComponent != nullptr) mComponent->CheckPreRank();
        }
    }
    // 7. The free pet and skill marks.
    const PetSkillSystem* skills = player->GetPetSkillSystem();
    const PetAttr& pets = player->GetPetSystem()->GetPetAttr();
    // At most one mark shows, and the skill wins: with 1 free learn and 2 free gold summons only
    // the skill mark appears.
    if (skills != nullptr && skills->GetFreeSkillLearns() >= 1) {
        ShowControlIf(mUi.lab_AniFreeSkill, true);
        HideControl(mUi.lab_AniFreePet);
    } else if (pets.freeGoldSummons > 0 || pets.freeDiamondSummons > 0) {
        HideControl(mUi.lab_AniFreeSkill);
        ShowControlIf(mUi.lab_AniFreePet, true);
    } else {
        HideControl(mUi.lab_AniFreeSkill);
        HideControl(mUi.lab_AniFreePet);
    }
    // 8. The returning-player dot on the more button.
    if (CheckShowInviteBonusRedPoint()) SetVisibleAtOnce(mUi.lab_moreTips, true);
    // 9. The weekly contest and daily activity entries.
    InitWeekGameTicketNumber();
    ShowControlIf(mUi.pan_weeklymatch, player->GetWeekGameSystem().CheckIsWeekGameOpenTime(0));
    const bool daily = player->GetPuzzleSystem().CheckHasStageAct(6);
    ShowControlIf(mUi.pan_dayactivity, daily);
    ShowControlIf(mUi.btn_activity, daily);
}

void MainWindow::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    if (args.mSender != mUi.ItemSPFirst_Panel && args.mSender != mUi.ItemSPSecond_Panel) return;
    Player* player = SignedInPlayer();
    // During a challenge or a match the lock set by the panel's show stays. Without a player the
    // swiper is freed.
    if (player != nullptr && (player->IsChallenge() || player->IsMatch())) return;
    SetSwiperCanMove(true);
}

void MainWindow::InitMainWindowUI() {
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false) : nullptr);
    if (head != nullptr && head->mVisible) head->mTrackPlayerValues = true;
    if (Player* player = SignedInPlayer()) {
        // Gold and diamonds are set back to the server's amounts, dropping any difference the
        // client had built up.
        player->SetGold(player->GetServerGold());
        player->SetDiamond(player->GetServerDiamond());
    }
    if (mCurPanel == 2) {
        ShowPropPanel();
        if (mComponent != nullptr) mComponent->RefreshItemCost(false);
    } else {
        ShowChallengeListPanel();
    }
    // Clears what an earlier round start left behind, so that the lobby does not open in the
    // middle of one.
    mStartAnimRunning = false;
    mBattleStarting = false;
    // Both paging rows, head (0) and tail (1), leave the loading look and show their buttons
    // again.
    SetRankLoad(0, false);
    SetRankLoad(1, false);
}

// ---- Frame update ----

void MainWindow::Update(float seconds) {
    BoundPage::Update(seconds);
    // 1. The random-item roll ends after its time; a result already there is shown.
    UpdateRandomItemRoll();
    // 2. The hearts of both pages; a splash on the first frame past the period.
    const int hearts = GetHeartNum();
    bool splash = false;
    // Tested before this frame's time is added. With frames of 0.5 s the sum is 2.0 at the fifth
    // frame, which is not past the period; the sixth sees 2.5, splashes and restarts from 0,
    // dropping the extra 0.5.
    if (sHeartSplashSeconds > kHeartSplashPeriod) {
        sHeartSplashSeconds = 0.0f;
        // Called once, ahead of the loop over the pages, and not once per page.
        RandOneHeartSplash(hearts);
        splash = true;
    }
    sHeartSplashSeconds += seconds;
    // Both pages are refreshed each frame, not just the one in view, so a swipe does not reveal
    // old hearts or an old countdown.
    for (const SwiperPage& page : mPages) RefreshHeartStatus(page.hearts, page.goldenHearts, page.time, splash);
    // 3. The flying heart and the rank list.
    UpdateDropHeart(seconds);
    UpdateChallengeList();
    RefreshRankTimeReset();
}

void MainWindow::OnEventCheckBoxChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventCheckBoxChanged(args);
    // The sound plays only when the free-skill panel exists and reports a change for this sender;
    // other check boxes stay silent here.
    if (mFreeSkill != nullptr && mFreeSkill->CheckSelectStateChanged(args.mSender)) PlaySound(kSoundButton);
}

void MainWindow::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    // Both lists share this event, so the sender decides which one fills the row; other lists get
    // only the base handling.
    if (args.mSender == mUi.ChallengeList) {
        ShowRankList(args);
    } else if (args.mSender == mUi.ListBox_itemIntro) {
        ShowItemIntroList(args);
    }
}

}  // namespace VeyGame
