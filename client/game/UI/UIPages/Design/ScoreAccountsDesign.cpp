/*
 * Fills the page object with pointers to the named controls of its loaded layout and gives some of
 * them their starting visibility. OnLoadChildren runs the base class's step first, then goes
 * through the page group by group. A panel is bound before the lookups that search inside it, so
 * the order of these assignments matters. BindGold does the part that the three gold panels have
 * in common, and OnLoadChildren adds the controls in which they differ. The pointers are plain
 * references: nothing here deletes a control.
 */
#include "ScoreAccountsDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUICamera.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUISwiper.h"

using VeyGame::FindControl;

namespace {

// The binder's own hides and shows are animated, as every show and hide of the page.
template <class T>
T* Hidden(T* control) {
    // Returns the pointer it was given, so a lookup and its starting state fit into one
    // assignment.
    VeyGame::ShowControlIf(control, false, true);
    return control;
}

// The counterpart for controls that have to start visible whatever the layout says. T is deduced
// from the argument, so the caller gets its own control type back without a cast.
template <class T>
T* Shown(T* control) {
    VeyGame::ShowControlIf(control, true, true);
    return control;
}

// Binds the four controls that each gold panel has, with the panel already hidden. The children
// are searched below gold.m_pan because the three panels use the same names; searched from the
// page, all three structs would end up with the first panel's labels. Members it does not set keep
// the null of their initializer unless OnLoadChildren fills them.
void BindGold(ScoreAccountsDesign& page, ScoreAccountsDesign::GoldPanel& gold, const char* name) {
    gold.m_pan = Hidden(FindControl<ZoGUIPanel>(&page, name));
    gold.m_pic_getcoin = FindControl<ZoGUIPicture>(gold.m_pan, "pic_getcoin");
    gold.m_lab_getcoinPlus = FindControl<ZoGUILabel>(gold.m_pan, "lab_getcoinPlus");
    gold.m_lab_getcoin = FindControl<ZoGUILabel>(gold.m_pan, "lab_getcoin");
}

}  // namespace

void ScoreAccountsDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // The base's own binding comes first, so the hides and shows below act on a window the base
    // has already handled.
    VeyWindow::OnLoadChildren(args);
    m_pan_myscore = FindControl<ZoGUIPanel>(this, "pan_myscore");
    m_lab_Score = FindControl<ZoGUILabel>(this, "lab_Score");
    m_lab_BonusNum = FindControl<ZoGUILabel>(this, "lab_BonusNum");
    m_lab_GetEXP = Hidden(FindControl<ZoGUILabel>(this, "lab_GetEXP"));
    m_PBar_EXP = FindControl<ZoGUIProgressBar>(this, "PBar_EXP");
    m_lab_CurLevel = FindControl<ZoGUILabel>(this, "lab_CurLevel");
    m_pan_EffectBack = FindControl<ZoGUIPanel>(this, "pan_EffectBack");
    m_lab_ScoreTip = FindControl<ZoGUILabel>(this, "lab_ScoreTip");
    m_lab_ScoreNum = FindControl<ZoGUILabel>(this, "lab_ScoreNum");
    m_lab_ComboNum = FindControl<ZoGUILabel>(this, "lab_ComboNum");
    // These parts start hidden and have to be shown by the page when their turn comes; the score,
    // level and experience bar controls above keep the visibility they arrive with, except for
    // lab_GetEXP.
    m_pan_Ani_EXP = Hidden(FindControl<ZoGUIPanel>(this, "pan_Ani_EXP"));
    m_pan_AniCombo = Hidden(FindControl<ZoGUIPanel>(this, "pan_AniCombo"));
    m_pan_ComboNum = Hidden(FindControl<ZoGUIPanel>(this, "pan_ComboNum"));
    m_picc_hightitle = Hidden(FindControl<ZoGUIPictureCondition>(this, "picc_hightitle"));
    m_pic_AniDownFlower = FindControl<ZoGUIPicture>(this, "pic_AniDownFlower");

    // Has to precede the lookups that use m_pan_noshare as their root. The panel and its confirm
    // and restart buttons are hidden separately, so showing the panel alone does not bring those
    // two buttons back.
    m_pan_noshare = Hidden(FindControl<ZoGUIPanel>(this, "pan_noshare"));
    m_btn_Confirm = Hidden(FindControl<ZoGUIButton>(m_pan_noshare, "btn_Confirm"));
    m_btn_Restart1 = Hidden(FindControl<ZoGUIButton>(m_pan_noshare, "btn_Restart1"));
    m_btn_Confirm1 = Hidden(FindControl<ZoGUIButton>(this, "btn_Confirm1"));
    m_btn_Restart2 = Hidden(FindControl<ZoGUIButton>(this, "btn_Restart2"));
    // Sets the button's own state to shown although pan_noshare was hidden just above; once the
    // panel is shown, the back button needs no further call.
    m_btn_Back = Shown(FindControl<ZoGUIButton>(m_pan_noshare, "btn_Back"));
    m_btn_Back1 = Shown(FindControl<ZoGUIButton>(this, "btn_Back1"));
    m_pan_Skip = FindControl<ZoGUIPanel>(this, "pan_Skip");
    m_pan_bonus = FindControl<ZoGUIPanel>(m_pan_Skip, "pan_bonus");

    // Clearing first keeps the list at five entries if the binding runs again. The index follows
    // the order of the names, not their numbers: index 1 is lab_AccBG03 and index 4 is
    // lab_AccBG07. A label that is not found still takes its place as null, so the later indexes
    // do not shift.
    mActionLabels.clear();
    for (const char* name : {"lab_AccBG01", "lab_AccBG03", "lab_AccBG04", "lab_AccBG06", "lab_AccBG07"})
        mActionLabels.push_back(FindControl<ZoGUILabel>(this, name));
    m_pic_PetAnim = FindControl<ZoGUIPicture>(this, "pic_PetAnim");
    m_btn_PetAnim = FindControl<ZoGUIButton>(this, "btn_PetAnim");
    m_pan_Combo = Hidden(FindControl<ZoGUIPanel>(this, "pan_Combo"));
    m_lab_tips = Hidden(FindControl<ZoGUILabel>(this, "lab_tips"));

    // The strip's panel is not hidden here, unlike pan_noshare, so its first visibility is not
    // decided by this binding.
    m_pan_share = FindControl<ZoGUIPanel>(this, "pan_share");
    m_btn_CpShare = FindControl<ZoGUIButton>(m_pan_share, "btn_CpShare");
    m_btn_KoShare = FindControl<ZoGUIButton>(m_pan_share, "btn_KoShare");
    m_pic_AniShare = FindControl<ZoGUIPicture>(m_pan_share, "pic_AniShare");

    m_pan_shareto = FindControl<ZoGUIPanel>(this, "pan_shareto");
    m_btn_CpFriendShare = FindControl<ZoGUIButton>(this, "btn_CpFriendShare");
    m_btn_CpZoneShare = FindControl<ZoGUIButton>(this, "btn_CpZoneShare");
    m_btn_KoFriendShare = FindControl<ZoGUIButton>(this, "btn_KoFriendShare");
    m_btn_LumeoShare = FindControl<ZoGUIButton>(this, "btn_LumeoShare");
    // Shares its name with m_btn_Back but is searched from the window, so it gets the first
    // btn_Back in depth-first order. That makes the layout's order matter: with pan_noshare placed
    // ahead of the share page, both members would point to the same button.
    m_btn_ShareBack = FindControl<ZoGUIButton>(this, "btn_Back");
    // The roots form a chain: pan_shareto, then pan_Photo inside it, then lab_PlayerName inside
    // that. Each has to be bound before the next.
    m_pan_Photo = FindControl<ZoGUIPanel>(m_pan_shareto, "pan_Photo");
    m_lab_PlayerName = FindControl<ZoGUILabel>(m_pan_Photo, "lab_PlayerName");
    m_swip_picSelect = FindControl<ZoGUISwiper>(this, "swip_picSelect");
    m_LBR_iconSelect = FindControl<ZoGUIListBoxRow>(this, "LBR_iconSelect");
    m_pan_ShareUP = FindControl<ZoGUIPanel>(this, "pan_ShareUP");
    m_pan_ShareDown = FindControl<ZoGUIPanel>(this, "pan_ShareDown");
    m_lab_SaveTips = FindControl<ZoGUILabel>(m_pan_ShareDown, "lab_SaveTips");
    m_btn_Camera = Hidden(FindControl<ZoGUIButton>(this, "btn_Camera"));
    m_pan_Select = FindControl<ZoGUIPanel>(this, "pan_Select");
    // The string has to match the layout's name letter for letter; changing the spelling on one
    // side only leaves the pointer null.
    m_pan_Opiton = FindControl<ZoGUIPanel>(this, "pan_Opiton");
    m_btn_photoDown = FindControl<ZoGUIButton>(this, "btn_photoDown");
    m_btn_picDown = FindControl<ZoGUIButton>(this, "btn_picDown");
    m_btn_cancel = FindControl<ZoGUIButton>(m_pan_Select, "btn_cancel");
    m_pan_PhotoUP = FindControl<ZoGUIPanel>(this, "pan_PhotoUP");
    m_pan_PhotoDown = FindControl<ZoGUIPanel>(this, "pan_PhotoDown");
    m_btn_CameraChan = FindControl<ZoGUIButton>(this, "btn_CameraChan");
    m_btn_PressCa = FindControl<ZoGUIButton>(this, "btn_PressCa");
    m_btn_choose = FindControl<ZoGUIButton>(this, "btn_choose");
    m_btn_CancelCa = FindControl<ZoGUIButton>(this, "btn_CancelCa");
    m_btn_Androidchoose = FindControl<ZoGUIButton>(this, "btn_Androidchoose");
    m_btn_AndroidCancel = FindControl<ZoGUIButton>(this, "btn_AndroidCancel");
    m_btn_AndroidOk = FindControl<ZoGUIButton>(this, "btn_AndroidOk");
    m_pan_PreviewDown = FindControl<ZoGUIPanel>(this, "pan_PreviewDown");
    m_btn_Use = FindControl<ZoGUIButton>(this, "btn_Use");
    m_btn_ReCap = FindControl<ZoGUIButton>(this, "btn_ReCap");
    m_btn_ReChoose = FindControl<ZoGUIButton>(this, "btn_ReChoose");
    // A camera control despite the pic_ prefix. The lookup goes by the requested class as well as
    // the name, so the template argument has to follow the layout's class.
    m_pic_PhotoExtent = FindControl<ZoGUICamera>(this, "pic_PhotoExtent");
    m_pan_TopBG = FindControl<ZoGUIPanel>(this, "pan_TopBG");
    m_pic_AniCaremeShine = Hidden(FindControl<ZoGUIPicture>(this, "pic_AniCaremeShine"));
    m_pan_DownAni = FindControl<ZoGUIPanel>(this, "pan_DownAni");
    m_btn_Album = FindControl<ZoGUIButton>(this, "btn_Album");

    // The plain panel gets only lab_MoneyAdd on top of the shared four, so its icon, logo and
    // VipAdd members stay null. Code that handles a GoldPanel in general has to allow for that.
    BindGold(*this, m_NotKoVip, "pan_notKoVip");
    m_NotKoVip.m_lab_MoneyAdd = FindControl<ZoGUILabel>(m_NotKoVip.m_pan, "lab_MoneyAdd");
    BindGold(*this, m_KoVip, "pan_KoVip");
    // Only this gold panel binds the condition picture; its two logo members stay null.
    m_KoVip.m_picc_KoVIPIcon = FindControl<ZoGUIPictureCondition>(m_KoVip.m_pan, "picc_KoVIPIcon");
    m_KoVip.m_lab_VipAddtips = FindControl<ZoGUILabel>(m_KoVip.m_pan, "lab_VipAddtips");
    m_KoVip.m_lab_VipAddNum = FindControl<ZoGUILabel>(m_KoVip.m_pan, "lab_VipAddNum");
    m_KoVip.m_lab_MoneyAdd = FindControl<ZoGUILabel>(m_KoVip.m_pan, "lab_MoneyAdd");
    BindGold(*this, m_Chirpy, "pan_Chirpy");
    // This panel has two plain logo pictures where m_KoVip has a condition picture, so
    // m_picc_KoVIPIcon stays null here.
    m_Chirpy.m_pic_VipLogo = FindControl<ZoGUIPicture>(m_Chirpy.m_pan, "pic_VipLogo");
    m_Chirpy.m_pic_ChirpyLogo = FindControl<ZoGUIPicture>(m_Chirpy.m_pan, "pic_ChirpyLogo");
    m_Chirpy.m_lab_VipAddtips = FindControl<ZoGUILabel>(m_Chirpy.m_pan, "lab_VipAddtips");
    m_Chirpy.m_lab_VipAddNum = FindControl<ZoGUILabel>(m_Chirpy.m_pan, "lab_VipAddNum");
    m_Chirpy.m_lab_MoneyAdd = FindControl<ZoGUILabel>(m_Chirpy.m_pan, "lab_MoneyAdd");
    m_lab_tips250 = FindControl<ZoGUILabel>(this, "lab_tips250");

    // Hiding the panel is enough for the whole group: the controls below are looked up inside it
    // and keep their own state.
    m_pan_TaskBonus = Hidden(FindControl<ZoGUIPanel>(this, "pan_TaskBonus"));
    m_picc_Bonus = FindControl<ZoGUIPictureCondition>(m_pan_TaskBonus, "picc_Bonus");
    m_lab_Bonus = FindControl<ZoGUILabel>(m_pan_TaskBonus, "lab_Bonus");
    m_btn_Bonus = FindControl<ZoGUIButton>(m_pan_TaskBonus, "btn_Bonus");
    m_lab_Ani = FindControl<ZoGUILabel>(m_pan_TaskBonus, "lab_Ani");
    m_lab_ExplainText = FindControl<ZoGUILabel>(m_pan_TaskBonus, "lab_ExplainText");

    m_pan_PetAdd = Hidden(FindControl<ZoGUIPanel>(this, "pan_PetAdd"));
    m_lab_PetAdd1 = FindControl<ZoGUILabel>(m_pan_PetAdd, "lab_PetAdd1");
    m_lab_PetMoney = FindControl<ZoGUILabel>(m_pan_PetAdd, "lab_PetMoney");
    m_lab_PetEXP = FindControl<ZoGUILabel>(m_pan_PetAdd, "lab_PetEXP");
    m_lab_PetScore = FindControl<ZoGUILabel>(m_pan_PetAdd, "lab_PetScore");
    m_lab_PetTime = FindControl<ZoGUILabel>(m_pan_PetAdd, "lab_PetTime");
    // Searched from the window, not from pan_PetAdd, and hidden on its own, so showing the pet
    // panel does not show this button.
    m_PVEMap_Button = Hidden(FindControl<ZoGUIButton>(this, "PVEMap_Button"));
    m_remotepic_Polaroid = FindControl<ZoGUIRemotePicture>(this, "remotepic_Polaroid");
    m_pic_CoinPicture = Hidden(FindControl<ZoGUIPicture>(this, "pic_CoinPicture"));

    m_pan_mycoin = FindControl<ZoGUIPanel>(this, "pan_mycoin");
    m_lab_RichMoney = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_RichMoney");
    m_pic_pet1 = FindControl<ZoGUIPicture>(m_pan_mycoin, "pic_pet1");
    m_lab_getcoinPlus1 = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_getcoinPlus1");
    m_lab_getcoin1 = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_getcoin1");
    m_lab_shadow1 = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_shadow1");
    m_pic_pet2 = FindControl<ZoGUIPicture>(m_pan_mycoin, "pic_pet2");
    m_lab_getcoinPlus2 = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_getcoinPlus2");
    m_lab_getcoin2 = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_getcoin2");
    m_lab_shadow2 = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_shadow2");
    // The gold panels use these four names too, hence the search inside pan_mycoin and the "Money"
    // in the member names, which the layout's names lack.
    m_picc_MoneyKoVIPIcon = FindControl<ZoGUIPictureCondition>(m_pan_mycoin, "picc_KoVIPIcon");
    m_pic_MoneyVipLogo = FindControl<ZoGUIPicture>(m_pan_mycoin, "pic_VipLogo");
    m_lab_MoneyVipAddtips = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_VipAddtips");
    m_lab_MoneyVipAddNum = FindControl<ZoGUILabel>(m_pan_mycoin, "lab_VipAddNum");
    // Hidden after its children are bound, while the gold panels are hidden before; both orders
    // serve, since the lookups go by name and class.
    Hidden(m_pan_mycoin);
}
