/*
 * Creates the in-game page, binds its layout's controls and sets the state each starts in.
 * OnLoadChildren does the binding in one pass, hiding or showing controls as it finds them, and
 * calls OnLoadKeepLifeCtrls for the dialog group held in mKeepLife. That group is then driven in
 * two steps: a Set...Params method writes the texts and hides the buttons, and the matching
 * setButtonsFor... method shows the ones that offer needs. HideAll and EnableKeepLifeButton act on
 * the group as a whole.
 */
#include "VeyGameUIDesign.h"

#include <string>

#include "ControlLookup.h"
#include "VeyGameUIImp.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"
#include "ZoStringUtil.h"

using VeyGame::FindControl;
using VeyGame::SetControlActive;
using VeyGame::SetVisibleAtOnce;

const ZoRTTI VeyGameUIDesign::sRTTI("VeyGameUIDesign", &VeyGame::VeyWindow::sRTTI);

namespace {

// The null test lets the loading code pass on a lookup's result directly, whether or not the
// layout has the control. Hide(true) and Show(true) are the animated forms; SetVisibleAtOnce is
// used where the change must be immediate.
void HideAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Hide(true);
}

void ShowAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Show(true);
}

}  // namespace

// All control pointers start null, so a test made before OnLoadChildren has run sees "not bound"
// and not a stray address. The empty braces on the four skill arrays null each of their elements.
VeyGameUIDesign::VeyGameUIDesign()
    : m_btn_pause(nullptr),
      m_label_jifen(nullptr),
      m_label_RichMoney(nullptr),
      m_pic_IconFly(nullptr),
      m_btn_Debug(nullptr),
      m_panel_Debug(nullptr),
      m_btn_Restart(nullptr),
      m_btn_SavePic(nullptr),
      m_btn_SaveVideo(nullptr),
      m_btn_LoadPic(nullptr),
      m_btn_LoadVideo(nullptr),
      m_btn_AddTime(nullptr),
      m_btn_DefaultPic(nullptr),
      m_btn_StopRecord(nullptr),
      m_pan_Ani_CrossBomb(nullptr),
      m_lab_CrossBombTips(nullptr),
      m_pan_Money(nullptr),
      m_pic_Money(nullptr),
      m_lab_Money(nullptr),
      m_panel_Pause(nullptr),
      m_pic_PauseBG(nullptr),
      m_btn_continue(nullptr),
      m_btn_quit(nullptr),
      m_btn_replay(nullptr),
      m_lab_TimeNum(nullptr),
      m_lab_Left5(nullptr),
      m_proBar_Time(nullptr),
      m_btn_SpeedPlay(nullptr),
      m_btn_Play(nullptr),
      m_ProgressBar_Red(nullptr),
      m_ProgressBar_Blue(nullptr),
      m_ProgressBar_White(nullptr),
      m_lab_GameNO(nullptr),
      m_pan_ProgressBar(nullptr),
      m_lab_Secrecy(nullptr),
      m_pan_AniCount(nullptr),
      m_pan_SuperMode(nullptr),
      m_pan_Move(nullptr),
      m_lab_Super(nullptr),
      m_pan_petSkillAd(nullptr),
      m_lab_SuperAddNum(nullptr),
      m_lab_SuperAddPet(nullptr),
      m_pan_SlowTimePB(nullptr),
      m_pic_SlowTimePB(nullptr),
      m_pan_PVP(nullptr),
      m_debug_Combo(nullptr),
      m_panel_ReadyAni(nullptr),
      m_panel_Timeover(nullptr),
      m_panel_ReadyAniPVP(nullptr),
      m_panel_TimeoverPVP(nullptr),
      m_panel_ReadyAniCoin(nullptr),
      m_panel_ReadyAniCoin1(nullptr),
      m_panel_TimeoverCoin(nullptr),
      m_panel_PetFire1(nullptr),
      m_panel_PetIn1(nullptr),
      m_panel_PetStay1(nullptr),
      m_panel_PetOut1(nullptr),
      m_pan_Skill(nullptr),
      m_picc_Skill{},
      m_lab_AniSkill{},
      m_pan_Skill1(nullptr),
      m_picc_EneSkill{},
      m_lab_EneAniSkill{},
      m_panel_LastSmileAni(nullptr),
      m_pan_petSkill(nullptr),
      m_pan_AniSlowTime(nullptr),
      m_pan_XiangQi(nullptr),
      m_panel_LaserAniPVP(nullptr) {}

// Deletes none of the bound controls: the page only refers to them.
VeyGameUIDesign::~VeyGameUIDesign() {}

ZoGUIWindow* VeyGameUIDesign::CreateInstance() {
    // LoadTopWindow adds the window to the desktop once and leaves it hidden.
    ZoGUIWindow* window = LoadTopWindow(kLayout, &VeyGameUIDesign::Create);
    // The window is switched off only if it is still visible, and a failed load passes through as
    // null for the caller to test.
    if (window != nullptr && window->mVisible) SetVisibleAtOnce(window, false);
    return window;
}

// Handed to LoadTopWindow as a function pointer, which makes the window a VeyGameUIImp, the class
// with the page's behaviour.
ZoGUIWindow* VeyGameUIDesign::Create() { return new VeyGame::VeyGameUIImp(); }

// The base class runs first, then each control is looked up by name and, where needed, given its
// starting state straight after. A container must be bound before the controls searched inside it.
// Controls with no Hide, Show or SetVisibleAtOnce call here keep the visibility they already had.
void VeyGameUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_btn_pause = FindControl<ZoGUIButton>(this, "btn_pause");
    HideAnimated(m_btn_pause);
    m_label_jifen = FindControl<ZoGUILabel>(this, "label_jifen");
    m_label_RichMoney = FindControl<ZoGUILabel>(this, "label_RichMoney");
    HideAnimated(m_label_RichMoney);
    m_pic_IconFly = FindControl<ZoGUIPicture>(this, "pic_IconFly");
    HideAnimated(m_pic_IconFly);
    m_btn_Debug = FindControl<ZoGUIButton>(this, "btn_Debug");
    m_panel_Debug = FindControl<ZoGUIPanel>(this, "panel_Debug");
    m_btn_Restart = FindControl<ZoGUIButton>(this, "btn_Restart");
    m_btn_SavePic = FindControl<ZoGUIButton>(this, "btn_SavePic");
    m_btn_SaveVideo = FindControl<ZoGUIButton>(this, "btn_SaveVideo");
    m_btn_LoadPic = FindControl<ZoGUIButton>(this, "btn_LoadPic");
    m_btn_LoadVideo = FindControl<ZoGUIButton>(this, "btn_LoadVideo");
    m_btn_AddTime = FindControl<ZoGUIButton>(this, "btn_AddTime");
    m_btn_DefaultPic = FindControl<ZoGUIButton>(this, "btn_DefaultPic");
    m_btn_StopRecord = FindControl<ZoGUIButton>(this, "btn_StopRecord");
    m_pan_Ani_CrossBomb = FindControl<ZoGUIPanel>(this, "pan_Ani_CrossBomb");
    m_lab_CrossBombTips = FindControl<ZoGUILabel>(this, "lab_CrossBombTips");
    m_pan_Money = FindControl<ZoGUIPanel>(this, "pan_Money");
    // Searched inside pan_Money, so the panel's lookup has to stay above these two.
    m_pic_Money = FindControl<ZoGUIPicture>(m_pan_Money, "pic_Money");
    m_lab_Money = FindControl<ZoGUILabel>(m_pan_Money, "lab_Money");
    m_panel_Pause = FindControl<ZoGUIPanel>(this, "panel_Pause");
    HideAnimated(m_panel_Pause);
    m_pic_PauseBG = FindControl<ZoGUIPicture>(this, "pic_PauseBG");
    HideAnimated(m_pic_PauseBG);
    m_btn_continue = FindControl<ZoGUIButton>(this, "btn_continue");
    m_btn_quit = FindControl<ZoGUIButton>(this, "btn_quit");
    m_btn_replay = FindControl<ZoGUIButton>(this, "btn_replay");
    m_lab_TimeNum = FindControl<ZoGUILabel>(this, "lab_TimeNum");
    m_lab_Left5 = FindControl<ZoGUILabel>(this, "lab_Left5");
    m_proBar_Time = FindControl<ZoGUIProgressBar>(this, "proBar_Time");
    m_btn_SpeedPlay = FindControl<ZoGUIButton>(this, "btn_SpeedPlay");
    m_btn_Play = FindControl<ZoGUIButton>(this, "btn_Play");
    m_ProgressBar_Red = FindControl<ZoGUIProgressBar>(this, "ProgressBar_Red");
    m_ProgressBar_Blue = FindControl<ZoGUIProgressBar>(this, "ProgressBar_Blue");
    m_ProgressBar_White = FindControl<ZoGUIProgressBar>(this, "ProgressBar_White");
    m_lab_GameNO = FindControl<ZoGUILabel>(this, "lab_GameNO");
    m_pan_ProgressBar = FindControl<ZoGUIPanel>(this, "pan_ProgressBar");
    m_lab_Secrecy = FindControl<ZoGUILabel>(this, "lab_Secrecy");
    m_pan_AniCount = FindControl<ZoGUIPanel>(this, "pan_AniCount");
    m_pan_SuperMode = FindControl<ZoGUIPanel>(this, "pan_SuperMode");
    m_pan_Move = FindControl<ZoGUIPanel>(this, "pan_Move");
    ShowAnimated(m_pan_Move);
    m_lab_Super = FindControl<ZoGUILabel>(this, "lab_Super");
    HideAnimated(m_lab_Super);
    m_pan_petSkillAd = FindControl<ZoGUIPanel>(this, "pan_petSkillAd");
    HideAnimated(m_pan_petSkillAd);
    m_lab_SuperAddNum = FindControl<ZoGUILabel>(this, "lab_SuperAddNum");
    HideAnimated(m_lab_SuperAddNum);
    m_lab_SuperAddPet = FindControl<ZoGUILabel>(this, "lab_SuperAddPet");
    HideAnimated(m_lab_SuperAddPet);
    m_pan_SlowTimePB = FindControl<ZoGUIPanel>(this, "pan_SlowTimePB");
    m_pic_SlowTimePB = FindControl<ZoGUIPicture>(m_pan_SlowTimePB, "pic_SlowTimePB");
    // Only the picture is hidden; the panel around it is left as it was.
    HideAnimated(m_pic_SlowTimePB);
    m_pan_PVP = FindControl<ZoGUIPanel>(this, "pan_PVP");
    HideAnimated(m_pan_PVP);
    HideAnimated(m_btn_Debug);
    HideAnimated(m_pan_ProgressBar);
    ShowAnimated(m_lab_Secrecy);
    // Cleared so that loading again does not append a second set of five behind stale pointers.
    mSuperLights.clear();
    for (int i = 1; i <= 5; ++i) {
        auto* light = FindControl<ZoGUIPictureCondition>(this, "piccon_Move" + std::to_string(i));
        // Null lights are stored too, so positions stay fixed: piccon_Move3 is at index 2 even if
        // piccon_Move2 was not found. Users of the list must therefore test each entry.
        mSuperLights.push_back(light);
        // SetIndex is a member call and needs a real object. The light is put on image 0 before it
        // is shown, so it does not appear with an earlier one.
        if (light != nullptr) {
            light->SetIndex(0);
            SetVisibleAtOnce(light, true);
        }
    }
    m_debug_Combo = FindControl<ZoGUILabel>(this, "debug_Combo");
    HideAnimated(m_debug_Combo);
    m_panel_ReadyAni = FindControl<ZoGUIPanel>(this, "panel_ReadyAni");
    m_panel_Timeover = FindControl<ZoGUIPanel>(this, "panel_Timeover");
    m_panel_ReadyAniPVP = FindControl<ZoGUIPanel>(this, "panel_ReadyAniPVP");
    m_panel_TimeoverPVP = FindControl<ZoGUIPanel>(this, "panel_TimeoverPVP");
    m_panel_ReadyAniCoin = FindControl<ZoGUIPanel>(this, "panel_ReadyAniCoin");
    m_panel_ReadyAniCoin1 = FindControl<ZoGUIPanel>(this, "panel_ReadyAniCoin1");
    m_panel_TimeoverCoin = FindControl<ZoGUIPanel>(this, "panel_TimeoverCoin");
    // The braced list copies the pointers as they are now, so the seven lookups must come before
    // the loop; a panel bound later would go in as null and not be hidden.
    for (ZoGUIPanel* panel : {m_panel_ReadyAni, m_panel_Timeover, m_panel_ReadyAniPVP, m_panel_TimeoverPVP,
                              m_panel_ReadyAniCoin, m_panel_ReadyAniCoin1, m_panel_TimeoverCoin}) {
        HideAnimated(panel);
    }
    m_panel_PetFire1 = FindControl<ZoGUIPanel>(this, "panel_PetFire1");
    m_panel_PetIn1 = FindControl<ZoGUIPanel>(this, "panel_PetIn1");
    m_panel_PetStay1 = FindControl<ZoGUIPanel>(this, "panel_PetStay1");
    m_panel_PetOut1 = FindControl<ZoGUIPanel>(this, "panel_PetOut1");
    for (ZoGUIPanel* panel : {m_panel_PetFire1, m_panel_PetIn1, m_panel_PetStay1, m_panel_PetOut1}) {
        HideAnimated(panel);
    }
    // Both panels are bound before the loops because they hold controls of the same names, and the
    // search root alone decides which side a control belongs to.
    m_pan_Skill = FindControl<ZoGUIPanel>(this, "pan_Skill");
    m_pan_Skill1 = FindControl<ZoGUIPanel>(this, "pan_Skill1");
    // Names count from 1 and the arrays from 0: m_picc_Skill[0] is picc_Skill1 and
    // m_lab_AniSkill[2] is lab_AniSkill3.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        m_picc_Skill[i] = FindControl<ZoGUIPictureCondition>(m_pan_Skill, "picc_Skill" + n);
        HideAnimated(m_picc_Skill[i]);
        m_lab_AniSkill[i] = FindControl<ZoGUILabel>(m_pan_Skill, "lab_AniSkill" + n);
        HideAnimated(m_lab_AniSkill[i]);
    }
    // The same names as in the loop above, now searched under pan_Skill1. Passing m_pan_Skill here
    // would make both arrays point at one side's controls.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        m_picc_EneSkill[i] = FindControl<ZoGUIPictureCondition>(m_pan_Skill1, "picc_Skill" + n);
        HideAnimated(m_picc_EneSkill[i]);
        m_lab_EneAniSkill[i] = FindControl<ZoGUILabel>(m_pan_Skill1, "lab_AniSkill" + n);
        HideAnimated(m_lab_EneAniSkill[i]);
    }
    m_panel_LastSmileAni = FindControl<ZoGUIPanel>(this, "panel_LastSmileAni");
    // Goes without the hide animation that the other panels get.
    SetVisibleAtOnce(m_panel_LastSmileAni, false);
    OnLoadKeepLifeCtrls();
    m_pan_petSkill = FindControl<ZoGUIPanel>(this, "pan_petSkill");
    m_pan_AniSlowTime = FindControl<ZoGUIPanel>(this, "pan_AniSlowTime");
    m_pan_XiangQi = FindControl<ZoGUIPanel>(this, "pan_XiangQi");
    // Rebuilt like mSuperLights, with nulls kept: pan_XiangQiLV1 is at index 0 and pan_XiangQiLV6
    // at index 5.
    mChessMarkers.clear();
    for (int i = 1; i <= 6; ++i) {
        mChessMarkers.push_back(FindControl<ZoGUIPanel>(m_pan_XiangQi, "pan_XiangQiLV" + std::to_string(i)));
    }
    m_panel_LaserAniPVP = FindControl<ZoGUIPanel>(this, "panel_LaserAniPVP");
    // Unlike the other animation panels this one is left visible; its fire animation is stopped
    // only after the panel has been shown.
    SetVisibleAtOnce(m_panel_LaserAniPVP, true);
    VeyGame::StopFireAnim(m_panel_LaserAniPVP, 0);
}

// Follows the layout's nesting: pan_MoreTips is the root, its panels are searched in it, and the
// buttons, texts and pictures in those panels. Each level depends on the pointer bound before it,
// so the order from the outside in must be kept.
void VeyGameUIDesign::OnLoadKeepLifeCtrls() {
    KeepLifeCtrlContainer& k = mKeepLife;
    k.m_pan_MoreTips = FindControl<ZoGUIPanel>(this, "pan_MoreTips");
    k.m_panel_TimeWalk = FindControl<ZoGUIPanel>(k.m_pan_MoreTips, "panel_TimeWalk");
    k.m_PB_Count = FindControl<ZoGUIProgressBar>(k.m_panel_TimeWalk, "PB_Count");
    k.m_pan_btn = FindControl<ZoGUIPanel>(k.m_pan_MoreTips, "pan_btn");
    k.m_btn_cancel = FindControl<ZoGUIButton>(k.m_pan_btn, "btn_cancel");
    k.m_btn_use = FindControl<ZoGUIButton>(k.m_pan_btn, "btn_use");
    k.m_btn_freeuse = FindControl<ZoGUIButton>(k.m_pan_btn, "btn_freeuse");
    k.m_pic_free = FindControl<ZoGUIPicture>(k.m_pan_btn, "pic_free");
    k.m_pic_dia = FindControl<ZoGUIPicture>(k.m_pan_btn, "pic_dia");
    k.m_btn_useAll = FindControl<ZoGUIButton>(k.m_pan_btn, "btn_useAll");
    k.m_panel_AddTime = FindControl<ZoGUIPanel>(k.m_pan_MoreTips, "panel_AddTime");
    k.m_lab_PopQu = FindControl<ZoGUILabel>(k.m_panel_AddTime, "lab_PopQu");
    // richT_CostNum is looked up in both panel_AddTime and panel_ChangeFace; the parent passed
    // here keeps the two cost texts apart.
    k.m_richT_AddTimeCost = FindControl<ZoGUIRichText>(k.m_panel_AddTime, "richT_CostNum");
    k.m_panel_ChangeFace = FindControl<ZoGUIPanel>(k.m_pan_MoreTips, "panel_ChangeFace");
    k.m_richT_ChangeFaceCost = FindControl<ZoGUIRichText>(k.m_panel_ChangeFace, "richT_CostNum");
    k.m_richT_Free = FindControl<ZoGUIRichText>(k.m_panel_ChangeFace, "richT_Free");
    k.m_pan_DiaNotEnough = FindControl<ZoGUIPanel>(k.m_pan_MoreTips, "pan_DiaNotEnough");
    k.m_btn_ConfirmQu = FindControl<ZoGUIButton>(k.m_pan_DiaNotEnough, "btn_ConfirmQu");
    k.m_btn_CancelQu = FindControl<ZoGUIButton>(k.m_pan_DiaNotEnough, "btn_CancelQu");
    k.m_pan_PVPDiaNotEnough = FindControl<ZoGUIPanel>(k.m_pan_MoreTips, "pan_PVPDiaNotEnough");
    // Hides the root only. The panels inside keep their own visibility until HideAll or a caller
    // changes it.
    HideAnimated(k.m_pan_MoreTips);
}

// Fills in the offer to buy more time and leaves its buttons hidden. Call it before
// setButtonsForAddTime: in the other order the loop at the end would take away the buttons just
// shown. With price "10" and seconds "5" the label reads "+5 s" and the use button "x10".
void VeyGameUIDesign::KeepLifeCtrlContainer::SetAddTimeParams(const std::string& price, const std::string& seconds) {
    if (m_richT_AddTimeCost != nullptr) {
        const auto& elems = m_richT_AddTimeCost->mRichElemList;
        if (elems.size() > 1) {
            // The element is copied, given its new text and written back, so its other properties
            // stay as the layout set them. The size test keeps a shorter text from being read past
            // its end.
            ZoGUIRichText::RichElem elem = elems[1];
            elem.mText = ZoStringUtil::UTF8ToUnicode(price);
            m_richT_AddTimeCost->SetRichElem(1, elem);
        }
        if (elems.size() > 4) {
            ZoGUIRichText::RichElem elem = elems[2];
            elem.mText = ZoStringUtil::UTF8ToUnicode(seconds);
            m_richT_AddTimeCost->SetRichElem(4, elem);
        }
    }
    // The seconds' unit as a word: the game's fonts have no seconds sign.
    if (m_lab_PopQu != nullptr) m_lab_PopQu->SetTextA("+" + seconds + " s");
    if (m_btn_use != nullptr) m_btn_use->SetTextA("x" + price);
    // The casts give all entries one type, which a braced list in a range-based for needs.
    // m_btn_useAll is not in the list and keeps its state.
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(m_btn_cancel), static_cast<ZoGUIControl*>(m_btn_use),
                            static_cast<ZoGUIControl*>(m_pic_free), static_cast<ZoGUIControl*>(m_btn_freeuse),
                            static_cast<ZoGUIControl*>(m_pic_dia)}) {
        SetVisibleAtOnce(c, false);
    }
}

// Prepares the change-face offer as free or priced, and stores the choice in mIsFree for
// setButtonsForChangeFace, which must run afterwards. The two cost texts exclude each other: one
// is shown, the other hidden together with the buttons and their pictures.
void VeyGameUIDesign::KeepLifeCtrlContainer::SetChangeFaceParams(bool free, int price) {
    mIsFree = free;
    if (free) {
        SetVisibleAtOnce(m_richT_Free, true);
        for (ZoGUIControl* c :
             {static_cast<ZoGUIControl*>(m_richT_ChangeFaceCost), static_cast<ZoGUIControl*>(m_btn_freeuse),
              static_cast<ZoGUIControl*>(m_pic_free), static_cast<ZoGUIControl*>(m_btn_use),
              static_cast<ZoGUIControl*>(m_btn_cancel), static_cast<ZoGUIControl*>(m_pic_dia)}) {
            SetVisibleAtOnce(c, false);
        }
        // The free offer ends here, so price is ignored and the old number stays in the hidden
        // cost text.
        return;
    }
    SetVisibleAtOnce(m_richT_ChangeFaceCost, true);
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(m_richT_Free), static_cast<ZoGUIControl*>(m_btn_cancel),
                            static_cast<ZoGUIControl*>(m_pic_dia), static_cast<ZoGUIControl*>(m_btn_freeuse),
                            static_cast<ZoGUIControl*>(m_pic_free), static_cast<ZoGUIControl*>(m_btn_use)}) {
        SetVisibleAtOnce(c, false);
    }
    // Only element 1 carries the number; a text with fewer than two elements is left unchanged. A
    // price of 30 gives "30" here and "x30" on the use button.
    if (m_richT_ChangeFaceCost != nullptr && m_richT_ChangeFaceCost->mRichElemList.size() > 1) {
        ZoGUIRichText::RichElem elem = m_richT_ChangeFaceCost->mRichElemList[1];
        elem.mText = ZoStringUtil::UTF8ToUnicode(std::to_string(price));
        m_richT_ChangeFaceCost->SetRichElem(1, elem);
    }
    if (m_btn_use != nullptr) m_btn_use->SetTextA("x" + std::to_string(price));
}

// Shows cancel, use and the m_pic_dia picture, and hides the free pair explicitly, since an
// earlier free change-face offer may have left it visible.
void VeyGameUIDesign::KeepLifeCtrlContainer::setButtonsForAddTime() {
    SetVisibleAtOnce(m_btn_cancel, true);
    SetVisibleAtOnce(m_btn_use, true);
    SetVisibleAtOnce(m_pic_free, false);
    SetVisibleAtOnce(m_btn_freeuse, false);
    SetVisibleAtOnce(m_pic_dia, true);
}

// Takes its branch from the flag stored by the last SetChangeFaceParams call. A free offer shows
// just m_btn_freeuse and m_pic_free, with no cancel button; a priced one shows the same three
// controls as setButtonsForAddTime. Both branches set all five, so nothing carries over from the
// offer before.
void VeyGameUIDesign::KeepLifeCtrlContainer::setButtonsForChangeFace() {
    if (mIsFree) {
        SetVisibleAtOnce(m_btn_freeuse, true);
        SetVisibleAtOnce(m_pic_free, true);
        SetVisibleAtOnce(m_btn_use, false);
        SetVisibleAtOnce(m_btn_cancel, false);
        SetVisibleAtOnce(m_pic_dia, false);
        return;
    }
    SetVisibleAtOnce(m_btn_cancel, true);
    SetVisibleAtOnce(m_pic_dia, true);
    SetVisibleAtOnce(m_btn_freeuse, false);
    SetVisibleAtOnce(m_pic_free, false);
    SetVisibleAtOnce(m_btn_use, true);
}

// Hides the inner panels as well as the root, so that showing m_pan_MoreTips again does not bring
// back the panel used last time. The buttons inside m_pan_btn are not changed one by one.
void VeyGameUIDesign::KeepLifeCtrlContainer::HideAll() {
    for (ZoGUIPanel* panel : {m_pan_MoreTips, m_panel_TimeWalk, m_pan_btn, m_panel_AddTime, m_panel_ChangeFace,
                              m_pan_DiaNotEnough, m_pan_PVPDiaNotEnough}) {
        HideAnimated(panel);
    }
}

// Gives all four buttons the same state whether they are shown or not, so the current offer need
// not be known. The two buttons of m_pan_DiaNotEnough are not affected.
void VeyGameUIDesign::KeepLifeCtrlContainer::EnableKeepLifeButton(bool on) {
    for (ZoGUIButton* button : {m_btn_use, m_btn_freeuse, m_btn_useAll, m_btn_cancel}) {
        SetControlActive(button, on);
    }
}
