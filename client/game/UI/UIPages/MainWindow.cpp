// The lobby page's structure: binding its controls, its show, hide and frame update.

#include "MainWindow.h"

#include <cstdio>
#include <cstdlib>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "FreeSkillController.h"
#include "Game.h"
#include "GameCenter.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerSession.h"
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

// Names the stored player entry holding, as decimal text, the last weekly skill id that
// CheckWhetherNewWeekFreeSkillID accepted as new. Renaming it would orphan the saved ids, and the
// current week's skill would count as new again.
constexpr const char* kWeekFreeSkillKey = "WeekFreeSkillID";

// Answers false while no Game exists, so a window built that early starts on panel 1.
bool StandAlone() { return Game::self != nullptr && Game::self->mStandAlone != 0; }

// Measures the label texts of a subtree, children first.
void ProcessLabelText(ZoGUIControl* control) {
    // A null control ends the walk, so PrepareSwiperMain can pass m_swip_main even when the layout
    // has no swiper.
    if (control == nullptr) return;
    for (ZoGUIControl* child : control->mChildren) ProcessLabelText(child);
    auto* label = ZoDynamicCast<ZoGUILabel>(control);
    // Three things must hold before measuring: the control is a label, the font system exists, and
    // there is text. The measured size is not used here; the call is made for the work it does
    // inside the font system.
    if (label != nullptr && ZoFontImpl::sInstance != nullptr && !label->mText.empty()) {
        ZoFontImpl::sInstance->MearsureSizeW(label->mText, label->GetRealFontInfo(), label->GetRealFontDraw());
    }
}

// The accumulator of the heart splash, one for the class.
float sHeartSplashSeconds = 0.0f;

}  // namespace

// Shows a panel and undoes any scaling left on it. RecalcRecur runs only when the scale really
// changes, so calling this on every show costs no layout pass for a panel already at 1.0 by 1.0. A
// null panel is ignored.
void MainWindow::ShowAtFullScale(ZoGUIControl* panel) {
    if (panel == nullptr) return;
    panel->Show(true);
    if (panel->mScale.x != 1.0f || panel->mScale.y != 1.0f) {
        panel->mScale = ZoVector2(1.0f, 1.0f);
        panel->RecalcRecur();
    }
}

// Panel 1 is the rank-list side and panel 2 the item side. OnEventShow and InitMainWindowUI both
// choose what to show from this value, and stand-alone play begins on the items.
MainWindow::MainWindow() { mCurPanel = StandAlone() ? 2 : 1; }

// Defined here, where the headers of GiftController and FreeSkillController are included, so the
// objects held in mGifts and mFreeSkill are destroyed with their full types known.
MainWindow::~MainWindow() = default;

void MainWindow::SetComponent(MainWindowComp* component) {
    mComponent = component;
    // Any value other than 1 or 2 falls back to 1. The later code tests only for 2 and treats the
    // rest as the rank-list side, so this keeps the stored number in step with what is shown.
    if (mCurPanel != 1 && mCurPanel != 2) mCurPanel = 1;
}

// ---- Loading ----

void MainWindow::BindSubMenu(int variant, const char* name) {
    // The variant indexes mMenus directly and must lie within it; OnLoadChildren passes 0 to 2.
    // Everything below is searched for under menu.panel, because the variants use the same control
    // names and a search from the window could return another variant's button. The recall button
    // is not set here, since two of the three variants keep theirs on the main page.
    SubMenu& menu = mMenus[static_cast<std::size_t>(variant)];
    menu.panel = FindControl<ZoGUIPanel>(this, name);
    menu.lbsPanel = FindControl<ZoGUIPanel>(menu.panel, "Panel_LBS");
    menu.lbs = FindControl<ZoGUIButton>(menu.panel, "btn_LBS");
    menu.lbsTips = FindControl<ZoGUILabel>(menu.panel, "lab_LBSTips");
    menu.addPanel = FindControl<ZoGUIPanel>(menu.panel, "Panel_Add");
    menu.addTips = FindControl<ZoGUILabel>(menu.panel, "lab_AddTips");
    menu.line1 = FindControl<ZoGUIControl>(menu.panel, "pic_line1");
    menu.line2 = FindControl<ZoGUIControl>(menu.panel, "pic_line2");
    menu.line3 = FindControl<ZoGUIControl>(menu.panel, "pic_line3");
    menu.background = FindControl<ZoGUIControl>(menu.panel, "pic_moreBG");
    menu.special = FindControl<ZoGUIButton>(menu.panel, "btn_Speical");
    menu.vipPanel = FindControl<ZoGUIPanel>(menu.panel, "Panel_VIPKo");
    menu.vip = FindControl<ZoGUIButton>(menu.panel, "btn_VIPKo");
    menu.vipTips = FindControl<ZoGUILabel>(menu.panel, "lab_VIPKoTips");
    HideControl(menu.lbsTips);
    HideControl(menu.addTips);
    HideControl(menu.vipTips);
}

// Index 0 is the main page and 1 the item page. Both hold controls of the same names, so the
// search starts at the given page and the page pointer must be found before this call.
void MainWindow::BindSwiperPage(int index, ZoGUIControl* page) {
    SwiperPage& p = mPages[static_cast<std::size_t>(index)];
    p.addHeart = FindControl<ZoGUIButton>(page, "btn_addheart");
    p.start = FindControl<ZoGUIButton>(page, "btn_start");
    p.mailbox = FindControl<ZoGUIButton>(page, "btn_mailbox");
    p.mailTips = FindControl<ZoGUILabel>(page, "lab_mailboxTips");
    p.time = FindControl<ZoGUILabel>(page, "lab_time");
    p.gift = FindControl<ZoGUIPanel>(page, "pan_gift");
    HideControl(p.mailTips);
    // The lists are emptied first because the loop appends; a second load would otherwise leave
    // ten entries, the first five pointing at the earlier controls.
    p.hearts.clear();
    p.goldenHearts.clear();
    // Label names count from 1 while the vectors count from 0, so lab_heart1 lands at index 0 and
    // lab_heart5 at index 4. Each lookup result is pushed whatever it is, which keeps the plain
    // and golden lists the same length and aligned.
    for (int i = 1; i <= 5; ++i) {
        p.hearts.push_back(FindControl<ZoGUILabel>(page, "lab_heart" + std::to_string(i)));
        p.goldenHearts.push_back(FindControl<ZoGUILabel>(page, "lab_Fuheart" + std::to_string(i)));
    }
}

// Finds the page's controls by name and puts them in their starting state. The order matters: the
// item panels and both swiper pages must be found before the lookups that start from them, and the
// free-skill controller at the end needs the panels of the earlier steps.
void MainWindow::OnLoadChildren(ZoGUIEventArgs& args) {
    MainWindowUI::OnLoadChildren(args);
    Player* player = SignedInPlayer();
    // With no player signed in this is false, so the activity centre's controls are left as they
    // are.
    const bool switch8 = player != nullptr && player->mLoginSwitch8;

    // 1. The reward and more buttons; the more button comes back with the panels.
    m_btn_Reward = FindControl<ZoGUIButton>(this, "btn_Reward");
    ShowControlIf(m_btn_Reward, true);
    m_btn_more = FindControl<ZoGUIButton>(this, "btn_more");
    m_btn_touchmore = FindControl<ZoGUIButton>(this, "btn_touchmore");
    HideControl(m_btn_touchmore);
    SetVisibleAtOnce(m_btn_more, false);

    // 2. and 8. The sub-menu variants.
    BindSubMenu(0, "pan_more1");
    BindSubMenu(1, "pan_more2");
    BindSubMenu(2, "pan_moreVIPKo");
    for (SubMenu& menu : mMenus) {
        // A variant missing from the layout is skipped, because mAcceptHits is written straight
        // through the pointer.
        if (menu.panel == nullptr) continue;
        menu.panel->mAcceptHits = true;
        HideControl(menu.panel);
    }
    m_lab_moreTips = FindControl<ZoGUILabel>(this, "lab_moreTips");
    HideControl(m_lab_moreTips);

    // 3. The activity marks and the activity centre.
    m_lab_PZAcTips = FindControl<ZoGUILabel>(this, "lab_PZAcTips");
    HideControl(m_lab_PZAcTips);
    m_btn_ActivityCenter = FindControl<ZoGUIButton>(this, "btn_ActivityCenter");
    m_lab_ActivityTips = FindControl<ZoGUILabel>(this, "lab_ActivityTips");
    HideControl(m_lab_ActivityTips);
    m_pic_ACNTips = FindControl<ZoGUIPicture>(this, "pic_ACNTips");
    m_lab_Actground = FindControl<ZoGUILabel>(this, "lab_Actground");
    if (switch8) {
        HideControl(m_btn_ActivityCenter);
        HideControl(m_pic_ACNTips);
        HideControl(m_lab_Actground);
    }

    // 4. The rank list and the weekly contest and daily activity entries.
    m_pan_ChallengeList = FindControl<ZoGUIPanel>(this, "pan_ChallengeList");
    m_ChallengeList = FindControl<ZoGUIListBoxCol>(m_pan_ChallengeList, "ChallengeList");
    ShowAtFullScale(m_pan_ChallengeList);
    m_pan_weeklymatch = FindControl<ZoGUIPanel>(this, "pan_weeklymatch");
    m_btn_weeklymatch = FindControl<ZoGUIButton>(m_pan_weeklymatch, "btn_weeklymatch");
    m_pan_dayactivity = FindControl<ZoGUIPanel>(this, "pan_dayactivity");
    m_btn_activity = FindControl<ZoGUIButton>(m_pan_dayactivity, "btn_activity");

    // 5. The item panels and their slots, each slot's pictures showing its own item.
    m_pan_item = FindControl<ZoGUIPanel>(this, "pan_item");
    // The inner panel has the same name as the outer one, so it is searched for from the outer.
    // The item slots hang below this inner panel, while the PvP slots are looked up directly under
    // m_pan_item_PVP.
    m_pan_item_inner = FindControl<ZoGUIPanel>(m_pan_item, "pan_item");
    m_pan_item_PVP = FindControl<ZoGUIPanel>(this, "pan_item_PVP");
    // Binds one slot and hands back four of its controls through the reference parameters, so the
    // same code fills the normal and the PvP arrays. The lock picture gets its index here but is
    // not handed back. For i = 2 the slot is pan_item2 and its lock, unlock and select pictures
    // are all set to index 2.
    auto bindSlot = [](ZoGUIControl* container, int i, ZoGUIControl*& select, ZoGUIControl*& right,
                       ZoGUIControl*& chosen, ZoGUIControl*& unlock) {
        // Slot names count from 0, unlike the heart labels, so the loop index goes into the name
        // unchanged.
        auto* slot = FindControl<ZoGUIControl>(container, "pan_item" + std::to_string(i));
        select = FindControl<ZoGUIControl>(slot, "pan_Selectitem");
        right = FindControl<ZoGUIControl>(select, "pic_right");
        auto* lock = FindControl<ZoGUIPictureCondition>(select, "picc_itemlock");
        auto* open = FindControl<ZoGUIPictureCondition>(select, "picc_itemunlock");
        auto* mark = FindControl<ZoGUIPictureCondition>(select, "picc_itemselect");
        for (ZoGUIPictureCondition* p : {lock, open, mark}) {
            if (p != nullptr) p->SetIndex(static_cast<unsigned long>(i));
        }
        // Every slot starts unselected; the mark is kept in the chosen array so that it can be
        // switched later.
        SetVisibleAtOnce(mark, false);
        chosen = mark;
        unlock = open;
    };
    for (int i = 0; i < kItemSlots; ++i)
        bindSlot(m_pan_item_inner, i, m_itemSelect[i], m_itemRight[i], m_itemChosen[i], m_itemUnlock[i]);
    for (int i = 0; i < kPvpItemSlots; ++i)
        bindSlot(m_pan_item_PVP, i, m_pvpSelect[i], m_pvpRight[i], m_pvpChosen[i], m_pvpUnlock[i]);

    // 6. The swiper's item page and the random-item slot of the item panel.
    m_swip_main = FindControl<ZoGUISwiper>(this, "swip_main");
    if (m_swip_main != nullptr) {
        // Only the swiper's direct children are compared. The page has to be known by now because
        // the cost line in step 7 and the item page's controls in step 10 are searched for under
        // it.
        for (ZoGUIControl* child : m_swip_main->mChildren) {
            if (child->mName == "ZoGUIPage2") m_page2 = child;
        }
    }
    bindSPChild(true);
    ShowControlIf(m_pan_Sheld, true);
    for (ZoGUIPictureCondition* mark : m_piccon_item) {
        SetVisibleAtOnce(mark, true);
        if (mark != nullptr) mark->SetIndex(0);
    }
    if (m_piccon_itemSP != nullptr) m_piccon_itemSP->SetIndex(0);
    ShowControlIf(m_spSelectitem, true);
    HideControl(m_pic_AniGotShine);
    HideControl(m_pic_Anilock);
    HideControl(m_lab_newitem);
    HideControl(m_pan_itemlocked);

    // 7. The random-item panel and tutorial, the cost line, the item help, feedback and contact,
    // the settings buttons, the mail panel and the start-game animation.
    m_ItemSP_Panel = FindControl<ZoGUIPanel>(this, "ItemSP_Panel");
    m_ItemSPFirst_Panel = FindControl<ZoGUIPanel>(m_ItemSP_Panel, "ItemSPFirst_Panel");
    m_ItemSPSecond_Panel = FindControl<ZoGUIPanel>(m_ItemSP_Panel, "ItemSPSecond_Panel");
    // The outer panel stays shown and its two inner panels start hidden, so opening one later
    // takes only a change to that inner panel. OnEventShow hides both again each time the window
    // appears.
    ShowControlIf(m_ItemSP_Panel, true);
    HideControl(m_ItemSPFirst_Panel);
    HideControl(m_ItemSPSecond_Panel);
    m_ItemSP_Tutorial = FindControl<ZoGUIPanel>(this, "ItemSP_Tutorial");
    m_ItemSP_Tutorial_Anim = FindControl<ZoGUIControl>(this, "ItemSP_Tutorial_Anim");
    HideControl(m_ItemSP_Tutorial);
    m_lab_totalmoney = FindControl<ZoGUILabel>(m_page2, "lab_totalmoney");
    m_pan_itemhelp = FindControl<ZoGUIPanel>(this, "pan_itemhelp");
    m_helpClose = FindControl<ZoGUIButton>(m_pan_itemhelp, "btn_close");
    m_ListBox_itemIntro = FindControl<ZoGUIListBoxCol>(m_pan_itemhelp, "ListBox_itemIntro");
    m_pan_FeedBack = FindControl<ZoGUIPanel>(this, "pan_FeedBack");
    m_btn_Closed = FindControl<ZoGUIButton>(m_pan_FeedBack, "btn_Closed");
    m_btn_Send = FindControl<ZoGUIButton>(m_pan_FeedBack, "btn_Send");
    m_MultiEdit_Text = FindControl<ZoGUIMultiEditBox>(m_pan_FeedBack, "MultiEdit_Text");
    m_pan_Contact = FindControl<ZoGUIPanel>(this, "pan_Contact");
    // The position of a name here is the button's index in m_webButtons, so reordering the list
    // changes which button each index means. The loop runs over the size of m_webButtons, which
    // must not exceed the number of names.
    const char* web[] = {"btn_web", "btn_bbs", "btn_gameprotocol", "btn_service", "btn_privacy"};
    for (std::size_t i = 0; i < m_webButtons.size(); ++i)
        m_webButtons[i] = FindControl<ZoGUIButton>(m_pan_Contact, web[i]);
    m_lab_phonenum = FindControl<ZoGUILabel>(m_pan_Contact, "lab_phonenum");
    m_lab_velkefunum = FindControl<ZoGUILabel>(m_pan_Contact, "lab_velkefunum");
    m_labc_velkefuname = FindControl<ZoGUILabelCondition>(m_pan_Contact, "labc_velkefuname");
    // Index 0 is the button on the normal item panel and index 1 its PvP counterpart. The close
    // buttons below follow the same order, and so do the pet buttons in step 12, whose first entry
    // comes from the item page.
    m_btn_setting = {FindControl<ZoGUIButton>(m_pan_item, "btn_setting"),
                     FindControl<ZoGUIButton>(m_pan_item_PVP, "btn_setting")};
    m_itemClose = {FindControl<ZoGUIButton>(m_pan_item, "btn_close"),
                   FindControl<ZoGUIButton>(m_pan_item_PVP, "btn_close")};
    m_pan_mailbox = FindControl<ZoGUIPanel>(this, "pan_mailbox");
    m_pan_Anistart = FindControl<ZoGUIPanel>(this, "pan_Anistart");
    m_pan_Anibreak = FindControl<ZoGUIControl>(m_pan_Anistart, "pan_Anibreak");
    m_pic_AniHeart = FindControl<ZoGUIControl>(m_pan_Anistart, "pic_AniHeart");
    SetVisibleAtOnce(m_pan_Anistart, false);

    // 9. The shop, the main page's controls and hearts, the invite prompt.
    m_btn_Shop = FindControl<ZoGUIButton>(this, "btn_Shop");
    ShowControlIf(m_btn_Shop, true);
    if (m_swip_main != nullptr) {
        for (ZoGUIControl* child : m_swip_main->mChildren) {
            if (child->mName == "ZoGUIPage1") m_page1 = child;
        }
    }
    BindSwiperPage(0, m_page1);
    // The recall buttons are filled in now because variants 0 and 1 have theirs on the main page,
    // found just above. Variant 2 carries its own inside its panel. m_btn_Koadd2 and the recall
    // entry of variant 1 are the same control.
    mMenus[0].recall = FindControl<ZoGUIButton>(m_page1, "btn_Koadd");
    m_btn_Koadd2 = FindControl<ZoGUIButton>(m_page1, "btn_Koadd2");
    mMenus[1].recall = m_btn_Koadd2;
    mMenus[2].recall = FindControl<ZoGUIButton>(mMenus[2].panel, "btn_Koadd");
    m_Panel_LoadingHeart = FindControl<ZoGUIPanel>(m_page1, "Panel_LoadingHeart");
    m_pan_InviteForce = FindControl<ZoGUIPanel>(this, "pan_InviteForce");
    m_pan_Force = FindControl<ZoGUIPanel>(m_pan_InviteForce, "pan_Force");
    m_btn_CpInviteForce = FindControl<ZoGUIButton>(m_pan_InviteForce, "btn_CpInviteForce");
    m_btn_KoInviteForce = FindControl<ZoGUIButton>(m_pan_InviteForce, "btn_KoInviteForce");
    m_btn_Close = FindControl<ZoGUIButton>(m_pan_InviteForce, "btn_Close");
    HideControl(m_pan_InviteForce);

    // 10. The item page's controls and the PvP start group; every golden heart hidden.
    BindSwiperPage(1, m_page2);
    m_pan_FirstArrow = FindControl<ZoGUIControl>(m_page2, "pan_FirstArrow");
    m_pan_Skillinfo = FindControl<ZoGUIPanel>(m_page2, "pan_Skillinfo");
    m_pan_startPVP = FindControl<ZoGUIPanel>(m_pan_item_PVP, "pan_startPVP");
    m_btn_startPVP = FindControl<ZoGUIButton>(m_pan_startPVP, "btn_startPVP");
    m_pan_Ani = FindControl<ZoGUIPanel>(m_pan_startPVP, "pan_Ani");
    m_pan_PVP = FindControl<ZoGUIPanel>(m_pan_Ani, "pan_PVP");
    m_lab_name = FindControl<ZoGUILabel>(m_pan_PVP, "lab_name");
    m_pan_PVPMatch = FindControl<ZoGUIPanel>(m_pan_Ani, "pan_PVPMatch");
    m_lab_changnum = FindControl<ZoGUILabel>(m_pan_PVPMatch, "lab_changnum");
    m_picc_chang = FindControl<ZoGUIPictureCondition>(m_pan_PVPMatch, "picc_chang");
    // This has to follow both BindSwiperPage calls, since they are what fills the golden-heart
    // lists.
    for (SwiperPage& page : mPages) {
        for (ZoGUILabel* golden : page.goldenHearts) HideControl(golden);
    }

    // 11. The entries of the main page.
    m_btn_Speical = FindControl<ZoGUIButton>(this, "btn_Speical");
    m_btn_PetHome = FindControl<ZoGUIButton>(this, "btn_PetHome");
    m_lab_PetHomeground = FindControl<ZoGUILabel>(this, "lab_PetHomeground");
    ShowControlIf(m_btn_Speical, true);
    ShowControlIf(m_btn_PetHome, true);
    ShowControlIf(m_lab_PetHomeground, true);
    m_lab_AniFreePet = FindControl<ZoGUILabel>(this, "lab_AniFreePet");
    m_lab_AniFreeSkill = FindControl<ZoGUILabel>(this, "lab_AniFreeSkill");
    m_btn_Puzzle = FindControl<ZoGUIButton>(this, "btn_Puzzle");
    ShowControlIf(m_btn_Puzzle, true);
    // This search covers the whole window and the one below only Pane_PVP, so the two may return
    // different labels of the same name. Both results are hidden, and only the second is kept.
    HideControl(FindControl<ZoGUILabel>(this, "lab_PVPTips"));
    m_Pane_PVP = FindControl<ZoGUIPanel>(this, "Pane_PVP");
    ShowControlIf(m_Pane_PVP, true);
    m_lab_PVPTips = FindControl<ZoGUILabel>(m_Pane_PVP, "lab_PVPTips");
    HideControl(m_lab_PVPTips);
    m_btn_PVP = FindControl<ZoGUIButton>(m_Pane_PVP, "btn_PVP");
    ShowControlIf(m_btn_PVP, true);
    ShowAtFullScale(m_ChallengeListBK);
    // Loading puts the page back on its starting side, by the same rule as the constructor.
    mCurPanel = StandAlone() ? 2 : 1;

    // 12. Rank paging, the battle tip, the pet buttons, the fruit and pet figures.
    m_btn_Up = FindControl<ZoGUIButton>(this, "btn_Up");
    m_btn_Down = FindControl<ZoGUIButton>(this, "btn_Down");
    m_pic_UpArrow = FindControl<ZoGUIPicture>(m_pan_ChallengeList, "pic_UpArrow");
    m_pic_DownArrow = FindControl<ZoGUIPicture>(m_pan_ChallengeList, "pic_DownArrow");
    m_pan_HighTips = FindControl<ZoGUIPanel>(this, "pan_HighTips");
    m_lab_HighTips = FindControl<ZoGUILabel>(m_pan_HighTips, "lab_HighTips");
    m_pic_HighTipsCover = FindControl<ZoGUIControl>(m_pan_HighTips, "pic_HighTipsCover");
    m_btn_Mypet = {FindControl<ZoGUIButton>(m_page2, "btn_Mypet"),
                   FindControl<ZoGUIButton>(m_pan_item_PVP, "btn_Mypet")};
    m_btn_FuritUP = FindControl<ZoGUIButton>(this, "btn_FuritUP");
    m_pan_Fruit = FindControl<ZoGUIPanel>(this, "pan_Fruit");
    m_fruitAt = FindControl<ZoGUILabel>(m_pan_Fruit, "lab_At");
    m_pic_petselect = FindControl<ZoGUIPicture>(this, "pic_petselect");
    m_lab_PetMoney = FindControl<ZoGUILabel>(this, "lab_PetMoney");
    m_lab_PetScore = FindControl<ZoGUILabel>(this, "lab_PetScore");
    m_pan_petnum = FindControl<ZoGUIPanel>(this, "pan_petnum");
    ShowControlIf(m_pan_petnum, true);
    m_pic_Fruit = FindControl<ZoGUIPicture>(this, "pic_Fruit");
    m_lab_pricenum = FindControl<ZoGUILabel>(this, "lab_pricenum");
    m_lab_lvnum = FindControl<ZoGUILabel>(this, "lab_lvnum");
    m_pan_NextFruit = FindControl<ZoGUIPanel>(this, "pan_NextFruit");
    m_nextFruitAt = FindControl<ZoGUILabel>(m_pan_NextFruit, "lab_At");

    // 13. A gift-box controller over each page's gift panel.
    for (std::size_t i = 0; i < mPages.size(); ++i) {
        // A page without a gift panel gets no controller here, so an entry of mGifts can be null.
        if (mPages[i].gift != nullptr) mGifts[i] = std::make_unique<GiftController>(mPages[i].gift, 0);
    }

    // 14. The weekly free pet-skill panel, switched on once for each new weekly skill.
    if (player != nullptr) {
        // The controller exists only if a player was signed in during loading, which is why every
        // later use in this class tests mFreeSkill for null first.
        mFreeSkill = std::make_unique<FreeSkillController>(FindControl<ZoGUIControl>(m_pan_item, "pan_FreeSkill"),
                                                           FindControl<ZoGUIControl>(m_pan_item_PVP, "pan_FreeSkill"),
                                                           m_pan_Skillinfo);
        mFreeSkill->SetCheckBoxEnable(true);
        // The check also saves the new id, so it is made once and its answer shared by the two
        // calls below. A second call would find the id already saved and answer false.
        const bool fresh = CheckWhetherNewWeekFreeSkillID();
        if (PetSkillSystem* skills = player->GetPetSkillSystem()) skills->EnableWeekFreeSkill(fresh);
        mFreeSkill->InitFreeSkillUI(fresh);
    }

    // 15. The holiday decoration.
    m_pic_snow1 = FindControl<ZoGUIPicture>(this, "pic_snow1");
}

// Reports a new weekly skill and remembers it in the same step. If the stored text is "12" and the
// current id is 15 with a non-zero mWeekValue, it saves "15" and returns true; the next call reads
// 15, finds it equal and returns false.
bool MainWindow::CheckWhetherNewWeekFreeSkillID() {
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return false;
    const std::string stored = player->GetPlayerPersistentInfoByKey(kWeekFreeSkillKey);
    int id = -1;
    // An empty or non-numeric entry counts as -1, so a player with nothing stored differs from any
    // real id and gets the skill as new.
    if (std::sscanf(stored.c_str(), "%d", &id) != 1) id = -1;
    if (id == skills->mWeekSkillId) return false;
    // Leaving before the save matters: while mWeekValue is zero the id stays unrecorded, and it
    // can still be reported as new once the value is set.
    if (skills->mWeekValue == 0) return false;
    player->SavePlayerPersistentInfo(kWeekFreeSkillKey, std::to_string(skills->mWeekSkillId));
    return true;
}

void MainWindow::RefreshPetSkill() {
    if (mFreeSkill != nullptr) mFreeSkill->RefreshFreeSkillUI();
}

void MainWindow::PrepareSwiperMain() { ProcessLabelText(m_swip_main); }

// ---- Show, hide and preparation ----

void MainWindow::OnEventShow(ZoGUIEventArgs& args) {
    MainWindowUI::OnEventShow(args);
    Player* player = SignedInPlayer();
    // Nothing past the base handling runs without a player and a pet system; the mark step further
    // down uses GetPetSystem without testing it again.
    if (player == nullptr || player->GetPetSystem() == nullptr) return;
    // Show events of child panels arrive here too. Either random-item panel locks the swiper while
    // it is open, and OnEventHide unlocks it.
    if (args.mSender == m_ItemSPFirst_Panel || args.mSender == m_ItemSPSecond_Panel) {
        SetSwiperCanMove(false);
        return;
    }
    // Without this test, any child that is shown would run the whole reset below, hiding the
    // invite prompt and jumping the swiper back to the current panel's page.
    if (args.mSender != this) return;

    // 1. The currency bar, when the registry has one.
    mEnable = true;
    ShowCommonHead(true);
    // 2. The holiday decoration plays only on a holiday.
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    ShowControlIf(m_pic_snow1, holiday);
    // The play flag is written on ordinary days as well, so an animation left running from a
    // holiday is stopped, not merely hidden with its picture.
    if (ZoGUIActorRef* snow = FireAnim(m_pic_snow1, 0)) snow->mPlay = holiday;
    // 3. The new-player reward button while the gift is valid.
    NewPlayerConfig* newPlayer = ConfigCenter::self != nullptr ? ConfigCenter::self->GetNewPlayerConfig() : nullptr;
    ShowControlIf(m_btn_Reward, newPlayer != nullptr && newPlayer->GetIsNewPlayerGiftValid());
    // 4. The transient flags.
    EnableSharePerformance(true);
    ShowInviteWaittingStyle(false);
    HideControl(m_pan_InviteForce);
    mInviteOnClose = false;
    mInputEnabled = true;
    mEnteredByStart = false;
    if (mComponent != nullptr) mComponent->SetMainWin(true);
    // 5. Both pages' panels at full size, the random-item panels away, the cat checked.
    ShowAtFullScale(m_pan_ChallengeList);
    ShowAtFullScale(m_ChallengeListBK);
    HideControl(m_ItemSP_Tutorial);
    HideControl(m_ItemSPFirst_Panel);
    HideControl(m_ItemSPSecond_Panel);
    if (mComponent != nullptr) mComponent->CheckCatAnim();
    // 6. The swiper page from the panel.
    if (mCurPanel == 2) {
        // Panels count from 1 and swiper pages from 0, so panel 2 is page 1, and panel 1 is page 0
        // in the other branch.
        SetCurrPage(1, false);
        ProcessPropTutorial();
        if (mFreeSkill != nullptr) mFreeSkill->RefreshFreeSkillUI();
    } else {
        SetCurrPage(0, false);
        if (mCheckPreRankOnShow) {
            // The request is good for one show. It is cleared before the call, so a show triggered
            // from inside the check would not start it again.
            mCheckPreRankOnShow = false;
            if (mComponent != nullptr) mComponent->CheckPreRank();
        }
    }
    // 7. The free pet and skill marks.
    const PetSkillSystem* skills = player->GetPetSkillSystem();
    const PetAttr& pets = player->GetPetSystem()->GetPetAttr();
    // At most one of the two marks is lit, and the skill comes first: with one free skill lesson
    // and two free gold summons, only the skill mark appears.
    if (skills != nullptr && skills->GetFreeSkillLearns() >= 1) {
        ShowControlIf(m_lab_AniFreeSkill, true);
        HideControl(m_lab_AniFreePet);
    } else if (pets.freeGoldSummons > 0 || pets.freeDiamondSummons > 0) {
        HideControl(m_lab_AniFreeSkill);
        ShowControlIf(m_lab_AniFreePet, true);
    } else {
        HideControl(m_lab_AniFreeSkill);
        HideControl(m_lab_AniFreePet);
    }
    // 8. The returning-player dot on the more button.
    if (CheckShowInviteBonusRedPoint()) SetVisibleAtOnce(m_lab_moreTips, true);
    // 9. The weekly contest and daily activity entries.
    InitWeekGameTicketNumber();
    ShowControlIf(m_pan_weeklymatch, player->GetWeekGameSystem().CheckIsWeekGameOpenTime(0));
    const bool daily = player->GetPuzzleSystem().CheckHasStageAct(6);
    ShowControlIf(m_pan_dayactivity, daily);
    ShowControlIf(m_btn_activity, daily);
}

// The counterpart of the swiper lock in OnEventShow. Hide events from any other sender, the window
// itself included, leave the swiper as it is.
void MainWindow::OnEventHide(ZoGUIEventArgs& args) {
    MainWindowUI::OnEventHide(args);
    if (args.mSender != m_ItemSPFirst_Panel && args.mSender != m_ItemSPSecond_Panel) return;
    Player* player = SignedInPlayer();
    // During a challenge or a match the swiper stays locked even after the random-item panel
    // closes. With no player signed in it is unlocked.
    if (player != nullptr && (player->IsChallenge() || player->IsMatch())) return;
    SetSwiperCanMove(true);
}

void MainWindow::InitMainWindowUI() {
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false) : nullptr);
    // A currency bar that does not exist or is hidden is left untouched.
    if (head != nullptr && head->mVisible) head->mTrackPlayerValues = true;
    if (Player* player = SignedInPlayer()) {
        // The shown gold and diamonds are overwritten with the server's figures, which drops any
        // difference built up locally.
        player->SetGold(player->GetServerGold());
        player->SetDiamond(player->GetServerDiamond());
    }
    // The panel decides the content, as it does in OnEventShow, and the item cost is refreshed
    // only on the side that displays it.
    if (mCurPanel == 2) {
        ShowPropPanel();
        if (mComponent != nullptr) mComponent->RefreshItemCost(false);
    } else {
        ShowChallengeListPanel();
    }
    // Both flags are cleared so that a battle start begun earlier does not carry over into the
    // fresh page.
    mStartAnimRunning = false;
    mBattleStarting = false;
    SetRankLoad(0, false);
    SetRankLoad(1, false);
}

// ---- Frame update ----

void MainWindow::Update(float seconds) {
    MainWindowUI::Update(seconds);
    // 1. The random-item roll ends after its time; a result already there is shown.
    UpdateRandomItemRoll();
    // 2. The hearts of both pages; a splash on the first frame past the period.
    const int hearts = GetHeartNum();
    bool splash = false;
    // The test comes before the addition, so the splash falls on the frame after the sum passes
    // the period. With a period of 3 s and frames of 0.5 s, the sum reaches 3.5 on the seventh
    // frame and the eighth one splashes. The sum then restarts from zero, and the excess is not
    // carried over.
    if (sHeartSplashSeconds > kHeartSplashPeriod) {
        sHeartSplashSeconds = 0.0f;
        // The pick is made once, ahead of the loop, and the same splash flag then goes to both
        // pages.
        RandOneHeartSplash(hearts);
        splash = true;
    }
    sHeartSplashSeconds += seconds;
    // Both pages are refreshed every frame, including the one out of view, so its hearts and timer
    // are already current when the player swipes to it.
    for (const SwiperPage& page : mPages) RefreshHeartStatus(page.hearts, page.goldenHearts, page.time, splash);
    // 3. The flying heart and the rank list.
    UpdateDropHeart(seconds);
    UpdateChallengeList();
    RefreshRankTimeReset();
}

void MainWindow::OnEventCheckBoxChanged(ZoGUIEventArgs& args) {
    MainWindowUI::OnEventCheckBoxChanged(args);
    // The click sound plays only when the free-skill controller accepts the sender as a change of
    // its own box; other check boxes make no sound here.
    if (mFreeSkill != nullptr && mFreeSkill->CheckSelectStateChanged(args.mSender)) PlaySound(kSoundButton);
}

void MainWindow::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    MainWindowUI::OnEventListBoxItemShow(args);
    // Two lists share this event and are told apart by the sender. The event arguments are passed
    // on so that the matching function can fill the row being shown; rows of any other list get
    // only the base handling.
    if (args.mSender == m_ChallengeList) {
        ShowRankList(args);
    } else if (args.mSender == m_ListBox_itemIntro) {
        ShowItemIntroList(args);
    }
}

}  // namespace VeyGame
